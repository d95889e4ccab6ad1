// Drawing a stretch of road that is laid out: paving, markings, the things on and beside it,
// then its users with their paths and marks on top.
#include "Lights.h"
#include "Paint.h"
#include "RoadView.h"
#include "Signs.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace roadview {

namespace {

// Paints a road that Arrange has already laid out, in layers from the grass up. The Painter struct
// holds references to the QPainter, the Road and its Layout, and turns road coordinates (s along,
// v across) into canvas shapes through the Layout's Point, Strip and Curve. Draw fixes the order:
// paving, rails, tracks, markings, then features on the road, mirror fields, path arrows,
// vehicles, railway guards, signs and lights, marks and finally gap measures. `placed` must hold
// one entry per road user, in the same order as R.Users, each with its MarkBox set.
constexpr double Width = scene::DrawnSize.width();
constexpr double Height = scene::DrawnSize.height();
using paint::Asphalt;
using paint::Grass;
const QColor Shoulder(134, 134, 138);
const QColor Bays(150, 150, 154);
const QColor Ink(30, 30, 30);
// Strips and markings run from s = -8 to 108 so that no road end shows inside the picture.
constexpr double Before = -8, After = 108;  // the road runs on beyond the picture's edges

struct Painter {
    QPainter& P;
    const Road& R;
    const Layout& L;

    double Ppu(double s) const { return L.PixelsPerUnit(s); }
    // The northmost lane edge. With no lanes it stays at Paved, and LanesBottom below stays at 0.
    double LanesTop() const
    {
        double top = L.Paved;
        for (const auto& [key, band] : L.Lanes)
            top = std::min(top, band.Top);
        return top;
    }
    double LanesBottom() const
    {
        double bottom = 0;
        for (const auto& [key, band] : L.Lanes)
            bottom = std::max(bottom, band.Bottom);
        return bottom;
    }

    void Fill(const QPolygonF& shape, const QColor& colour)
    {
        P.setPen(Qt::NoPen);
        P.setBrush(colour);
        P.drawPolygon(shape);
    }

    void Line(double s0, double s1, double v, Style style)
    {
        P.setBrush(Qt::NoBrush);
        const auto draw = [&](double at, bool dashed, double width) {
            QPen pen(paint::Marking, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
            if (dashed)
                pen.setDashPattern({14 / width, 10 / width});
            P.setPen(pen);
            P.drawPolyline(L.Curve(s0, s1, at));
        };
        switch (style) {
        case Style::None:
            break;
        case Style::Solid:
            draw(v, false, 3);
            break;
        case Style::Dashed:
            draw(v, true, 2.6);
            break;
        case Style::DoubleSolid:
            draw(v - 3, false, 2.6);
            draw(v + 3, false, 2.6);
            break;
        case Style::SolidDashed:
        case Style::DashedSolid:
            draw(v - 3, style == Style::DashedSolid, 2.6);
            draw(v + 3, style == Style::SolidDashed, 2.6);
            break;
        }
    }

    // A marking as its pieces leave it: the later piece wins where two cover one stretch.
    void Marking(int key, double v, Style fallback)
    {
        // Samples s every half unit: index i stands for s = i / 2, so 201 entries cover 0..100.
        // Each piece overwrites every sample inside [From, To].
        std::array<Style, 201> at;
        at.fill(fallback);
        if (const auto found = R.Markings.find(key); found != R.Markings.end()) {
            for (const Piece& piece : found->second) {
                for (int i = 0; i <= 200; ++i) {
                    if (i / 2.0 >= piece.From && i / 2.0 <= piece.To)
                        at[i] = piece.Kind;
                }
            }
        }
        // Runs of equal style are drawn as one Line, ending half a unit past their last sample so
        // neighbouring runs meet. For example, a Solid piece from 40 to 60 over a Dashed fallback
        // draws dashed from Before to 40, solid from 40 to 60.5 and dashed from 60.5 to After. The
        // i == 201 test comes first so at[201] is never read.
        int start = 0;
        for (int i = 1; i <= 201; ++i) {
            if (i == 201 || at[i] != at[start]) {
                Line(start == 0 ? Before : start / 2.0, i == 201 ? After : (i - 1) / 2.0 + 0.5, v, at[start]);
                start = i;
            }
        }
    }

    void Paving()
    {
        P.fillRect(QRectF(0, 0, Width, Height), Grass);
        // Side roads are painted before the main paving so the paving covers their joint. A
        // northern one runs from just above the canvas to 2 px into the paving; a southern one
        // runs from 2 px into the paving to the bottom. Each gets a dashed centre line stopping 6
        // px short of the paving.
        for (const Feature& f : R.Features) {
            if (f.What != Feature::SideRoad)
                continue;
            const double width = SideRoadWidth(L);
            const QPointF at = L.Point(f.Position, f.At.North ? 0 : L.Paved);
            const QRectF road(at.x() - width / 2, f.At.North ? -2 : at.y() - 2, width,
                              f.At.North ? at.y() + 4 : Height);
            P.fillRect(road, Asphalt);
            QPen dashes(paint::Marking, 2.6, Qt::SolidLine, Qt::FlatCap);
            dashes.setDashPattern({14 / 2.6, 10 / 2.6});
            P.setPen(dashes);
            P.drawLine(QPointF(at.x(), f.At.North ? 0 : at.y() + 6), QPointF(at.x(), f.At.North ? at.y() - 6 : Height));
        }
        // The asphalt stops at any parking band, which ParkingBays fills in its own grey
        // afterwards.
        double top = 0, bottom = L.Paved;
        if (L.ParkingNorth)
            top = L.ParkingNorth->Bottom;
        if (L.ParkingSouth)
            bottom = L.ParkingSouth->Top;
        Fill(L.Strip(Before, After, top, bottom), Asphalt);
        for (const auto& shoulder : {L.ShoulderNorth, L.ShoulderSouth}) {
            if (shoulder)
                Fill(L.Strip(Before, After, shoulder->Top, shoulder->Bottom), Shoulder);
        }
        if (L.Tracks)
            Fill(L.Strip(Before, After, L.Tracks->Top, L.Tracks->Bottom), QColor(128, 122, 114));
        // The slip road comes after the shoulders and tracks because it repaints grass or shoulder
        // over its band wherever the extra lane does not exist.
        if (L.Slip)
            SlipRoad();
        for (const bool north : {true, false}) {
            const auto& band = north ? L.ParkingNorth : L.ParkingSouth;
            if (band)
                ParkingBays(*band, *(north ? R.ParkingNorth : R.ParkingSouth), north ? R.AngledNorth : R.AngledSouth);
        }
    }

    void SlipRoad()
    {
        const auto [from, to] = *R.Slip;
        const Layout::Band band = *L.Slip;
        // 60 px, the taper's length, expressed in units of s.
        const double taper = 60 / Ppu(from);
        // Grass where the lane is not, unless a shoulder runs on there.
        const QColor outside = L.ShoulderSouth ? Shoulder : Grass;
        // The 0.5 px overlap past the band's bottom hides a seam against the neighbouring fill.
        Fill(L.Strip(Before, from, band.Top, band.Bottom + 0.5), outside);
        Fill(L.Strip(to, After, band.Top, band.Bottom + 0.5), outside);
        // The lane narrows to nothing at its far end, and the ramp meets it at the near one.
        const double narrow = R.SlipEntry ? to : from;
        // For an entry the lane tapers away at `to` and the ramp joins at `from`; for an exit it
        // is the other way round. `far` is 60 px back from the tapered end.
        const double far = R.SlipEntry ? to - taper : from + taper;
        QPolygonF wedge{L.Point(far, band.Bottom + 0.5), L.Point(narrow, band.Top), L.Point(narrow, band.Bottom + 0.5)};
        Fill(wedge, outside);
        // The ramp leaves the lane at a slant, its mouth twice a lane long.
        const double join = R.SlipEntry ? from : to;
        const double away = R.SlipEntry ? -1 : 1;
        const double ppu = Ppu(join);
        const double mouth = 2 * L.LaneWidth / ppu;
        // The ramp runs 150 px off at about 30° below the road, in plain canvas pixels, so it does
        // not follow a bend. `away` sends it west for an entry and east for an exit.
        const QPointF run(away * 150 * 0.87, 150 * 0.5);
        const QPointF a = L.Point(join + away * mouth, band.Bottom - 0.5), b = L.Point(join, band.Bottom - 0.5);
        Fill(QPolygonF{a, b, b + run, a + run}, Asphalt);
        // The thick broken line between the through lane and the slip road's lane.
        QPen line(paint::Marking, 4, Qt::SolidLine, Qt::FlatCap);
        line.setDashPattern({6 / 4.0, 5 / 4.0});
        P.setPen(line);
        P.setBrush(Qt::NoBrush);
        // The broken line runs only along the full-width part of the slip lane and stops where the
        // taper begins. Its dashes are 6 px with 5 px gaps at width 4.
        P.drawPolyline(L.Curve(R.SlipEntry ? from : far, R.SlipEntry ? far : to, band.Top));
    }

    void ParkingBays(const Layout::Band& band, std::pair<double, double> stretch, bool angled)
    {
        Fill(L.Strip(stretch.first, stretch.second, band.Top, band.Bottom), Bays);
        P.setPen(QPen(paint::Marking, 2, Qt::SolidLine, Qt::FlatCap));
        const double ppu = Ppu(stretch.first);
        // Bay dividers are spaced 56 px for parallel bays and 30 px for angled ones. The spacing
        // is converted to s at the stretch's start, so on a bend the spacing drifts a little.
        const double step = (angled ? 30 : 56) / ppu;
        // Angled dividers lean forward by 0.6 of the band's width.
        const double lean = angled ? (band.Bottom - band.Top) * 0.6 / ppu : 0;
        // The northern band starts at v = 0 and the southern one lies beyond the lanes, so Top < 1
        // tells them apart.
        const bool north = band.Top < 1;
        // The 0.01 slack keeps a final divider at the stretch's end despite rounding in the
        // repeated additions.
        for (double s = stretch.first; s <= stretch.second + 0.01; s += step) {
            const double outer = north ? band.Top : band.Bottom;
            const double inner = north ? band.Bottom : band.Top;
            P.drawLine(L.Point(s, inner), L.Point(std::min(stretch.second, s + lean), outer));
        }
        P.drawPolyline(L.Curve(stretch.first, stretch.second, north ? band.Bottom : band.Top));
    }

    void Markings()
    {
        // Edge lines sit 3 px inside the outermost lane edges.
        const double north = LanesTop(), south = LanesBottom();
        if (R.Edges != Style::None) {
            Line(Before, After, north + 3, R.Edges);
            Line(Before, After, south - 3, R.Edges);
        }
        // The centre marking exists only when both directions have lanes. With central tram tracks
        // it becomes two solid lines flanking the tracks (and the island, if there is one);
        // otherwise it is dashed at the bottom of the innermost westbound lane.
        if (R.East > 0 && R.West > 0) {
            if (L.Tracks && R.TracksCentre) {
                Marking(0, L.Tracks->Top, Style::Solid);
                Marking(0, L.Island ? L.Island->Bottom : L.Tracks->Bottom, Style::Solid);
            } else {
                Marking(0, L.Lanes.at(-R.West).Bottom, Style::Dashed);
            }
        }
        // Eastbound lanes count up northwards from the southern kerb, so the line between lanes n
        // and n+1 is at lane n's Top. Westbound lanes count up southwards, so their lines are at
        // the Bottom. L.Lanes.at needs every lane key from 1 to East and from -1 to -West to be
        // present in the layout.
        for (int n = 1; n < R.East; ++n)
            Marking(n, L.Lanes.at(n).Top, Style::Dashed);
        for (int n = 1; n < R.West; ++n)
            Marking(-n, L.Lanes.at(-n).Bottom, Style::Dashed);
    }

    void Tracks()
    {
        if (!L.Tracks)
            return;
        P.setPen(QPen(QColor(50, 50, 54), 2));
        // Two tracks whose centres lie 14 and 42 px below the band's top, each drawn as two rails
        // 7 px either side of its centre.
        for (const double track : {0.5, 1.5}) {
            for (const double side : {-7.0, 7.0})
                P.drawPolyline(L.Curve(Before, After, L.Tracks->Top + 28 * track + side));
        }
        if (!L.Island)
            return;
        const Layout::Band island = *L.Island;
        P.save();
        QPainterPath clip;
        clip.addPolygon(L.Strip(Before, After, island.Top, island.Bottom));
        P.setClipPath(clip);
        Hatching();
        P.restore();
        for (const Feature& f : R.Features) {
            if (f.What != Feature::TramStop)
                continue;
            // A tram stop's platform is 124 px long inside the island, with a shelter a third of
            // that length.
            const double half = 62 / Ppu(f.Position);
            P.setPen(QPen(Ink, 1.5));
            P.setBrush(QColor(214, 210, 200));
            P.drawPolygon(L.Strip(f.Position - half, f.Position + half, island.Top + 1, island.Bottom - 1));
            P.setBrush(QColor(70, 110, 150));
            P.drawPolygon(L.Strip(f.Position - half / 3, f.Position + half / 3, island.Top + 4, island.Bottom - 4));
        }
    }

    // White diagonal stripes over the whole canvas, for a clipped blocked area.
    void Hatching()
    {
        P.setPen(QPen(paint::Marking, 2.4));
        // The stripes start at x = -Height so that, rising at about 45°, they still cover the left
        // edge. They are 11 px apart. Callers clip to the area they want hatched.
        for (double x = -Height; x < Width + Height; x += 11)
            P.drawLine(QPointF(x, Height + 10), QPointF(x + Height + 20, -10));
    }

    void Across(const Feature& f)
    {
        const double ppu = Ppu(f.Position);
        double v0 = LanesTop(), v1 = LanesBottom();
        // Stop and give-way lines cover only the lanes of their feature's direction, from the
        // innermost lane to the kerb lane. A zebra spans all lanes, and also widens over the tram
        // tracks when the road has tracks at a side.
        if (f.What != Feature::Zebra) {
            const bool east = f.At.Direction == Dir::East;
            const Layout::Band inner = L.Lanes.at(east ? R.East : -R.West);
            const Layout::Band kerb = L.Lanes.at(east ? 1 : -1);
            v0 = east ? inner.Top : kerb.Top;
            v1 = east ? kerb.Bottom : inner.Bottom;
        } else if (L.Tracks && R.TracksNorth) {
            v0 = std::min(v0, L.Tracks->Top);
            v1 = std::max(v1, L.Tracks->Bottom);
        }
        P.setPen(Qt::NoPen);
        P.setBrush(paint::Marking);
        switch (f.What) {
        case Feature::Zebra:
            // Zebra stripes are 28 px long along the road and 6 px wide, set every 11 px across
            // it. A stripe is drawn only if it ends at least 2 px before v1.
            for (double v = v0 + 3; v + 6 <= v1 - 2; v += 11)
                P.drawPolygon(L.Strip(f.Position - 14 / ppu, f.Position + 14 / ppu, v, v + 6));
            break;
        case Feature::StopLine:
            P.drawPolygon(L.Strip(f.Position - 3 / ppu, f.Position + 3 / ppu, v0 + 1, v1 - 1));
            break;
        case Feature::GiveWayLine:
            for (double v = v0 + 2; v + 5 <= v1 - 1; v += 9)
                P.drawPolygon(L.Strip(f.Position - 3 / ppu, f.Position + 3 / ppu, v, v + 5));
            break;
        default:
            break;
        }
    }

    void LaneThing(const Feature& f)
    {
        // Westbound lanes use negative keys in L.Lanes.
        const int key = f.At.Direction == Dir::East ? f.At.Number : -f.At.Number;
        const Layout::Band band = L.Lanes.at(key);
        const double v = (band.Top + band.Bottom) / 2;
        // A hatched area spans from Position to To, inset 3 px from the lane edges, and gets an
        // outline after the clipped hatching.
        if (f.What == Feature::Hatched) {
            const QPolygonF area = L.Strip(f.Position, f.To, band.Top + 3, band.Bottom - 3);
            P.save();
            QPainterPath clip;
            clip.addPolygon(area);
            P.setClipPath(clip);
            Hatching();
            P.restore();
            P.setPen(QPen(paint::Marking, 2.4));
            P.setBrush(Qt::NoBrush);
            P.drawPolygon(area);
            return;
        }
        if (f.What == Feature::BusStop) {
            const double half = 48 / Ppu(f.Position);
            const QPolygonF box = L.Strip(f.Position - half, f.Position + half, band.Top + 3, band.Bottom - 3);
            P.setPen(QPen(QColor(250, 210, 0), 2.6));
            P.setBrush(Qt::NoBrush);
            P.drawPolygon(box);
            paint::Caption(P, box.boundingRect(), u"BUSZ"_s, 20, QColor(250, 210, 0), true);
            return;
        }
        // A lane arrow, painted along the lane, pointing the lane's way.
        P.save();
        P.translate(L.Point(f.Position, v));
        P.rotate(L.Heading(f.Position) + (f.At.Direction == Dir::West ? 180 : 0));
        // A lane arrow needs at least one word. Its directions are matched by substring, so one
        // word such as "straightleft" draws both heads.
        const QString& kind = f.Words.front();
        const bool straight = kind.contains(u"straight"_s);
        // Turn heads reach at most 17 px sideways, less in narrow lanes, so they stay 4 px inside
        // the lane.
        const double reach = std::min(17.0, (band.Bottom - band.Top) / 2 - 4);
        P.setPen(QPen(paint::Marking, 4.5, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(-32, 0), QPointF(straight ? 14 : 0, 0));
        if (straight)
            paint::Arrow(P, QPointF(8, 0), QPointF(32, 0), 4.5, paint::Marking);
        // In the rotated frame the nose points along +x, so -y is the driver's left.
        for (const double side : {-1.0, 1.0}) {
            if ((side < 0 && kind.contains(u"left"_s)) || (side > 0 && kind.contains(u"right"_s)))
                paint::Arrow(P, QPointF(-8, 0), QPointF(14, side * reach), 4.5, paint::Marking);
        }
        P.restore();
    }

    void Rails()
    {
        if (!R.Rail)
            return;
        const double s = R.Rail->Position;
        const double ppu = Ppu(s);
        // Sleepers run 200 px beyond the paving on straight roads and only 60 px on bends. They
        // are 4 px wide every 9 px, skipped over the paving, and 26 px long along the road.
        const double far = L.Bend == 0 ? 200 : 60;
        // Sleepers and rails across the whole picture.
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(140, 110, 80));
        for (double v = -far; v < L.Paved + far; v += 9) {
            if (v > -2 && v < L.Paved + 2)
                continue;
            P.drawPolygon(L.Strip(s - 13 / ppu, s + 13 / ppu, v, v + 4));
        }
        P.setPen(QPen(QColor(50, 50, 54), 2.4));
        for (const double rail : {-7.0, 7.0})
            P.drawLine(L.Point(s + rail / ppu, -far), L.Point(s + rail / ppu, L.Paved + far));
    }

    // The barriers and lights of the railway crossing, for each direction on its right-hand side.
    void RailwayGuards()
    {
        if (!R.Rail)
            return;
        const Railway& rail = *R.Rail;
        const double ppu = Ppu(rail.Position);
        for (const Dir dir : {Dir::East, Dir::West}) {
            const bool east = dir == Dir::East;
            if ((east ? R.East : R.West) == 0)
                continue;
            const double way = east ? 1 : -1;
            // The guard stands 30 px before the crossing in its direction's travel: west of it for
            // eastbound traffic, east of it for westbound.
            const double s = rail.Position - way * 30 / ppu;
            const double kerb = east ? L.Paved : 0;
            // The inner edge of this direction's lanes, which a closed barrier reaches to within 2
            // px.
            const double centre = east ? LanesBottom() - R.East * L.LaneWidth : LanesTop() + R.West * L.LaneWidth;
            if (rail.Barriers != Railway::None) {
                const QPointF post = L.Point(s, kerb + way * 6);
                // An open barrier is drawn as a short stub pointing back along the verge.
                const QPointF end = rail.Barriers == Railway::Closed ? L.Point(s, centre - way * 2)
                                                                     : L.Point(s - way * 10 / ppu, kerb + way * 8);
                P.setPen(QPen(QColor(215, 25, 25), 6, Qt::SolidLine, Qt::FlatCap));
                P.drawLine(post, end);
                QPen white(Qt::white, 6, Qt::SolidLine, Qt::FlatCap);
                // A dash pattern of 1.2 at width 6 gives 7.2 px white segments, leaving red and
                // white bands on the boom.
                white.setDashPattern({1.2, 1.2});
                P.setPen(white);
                P.drawLine(post, end);
                P.setPen(QPen(Ink, 1));
                P.setBrush(QColor(60, 60, 60));
                P.drawEllipse(post, 4.5, 4.5);
            }
            // The signal is drawn if either the lamps are on or there are barriers. It stands 26
            // px further back than the barrier and 24 px off the kerb.
            if (rail.Lamps == Railway::Off && rail.Barriers == Railway::None)
                continue;
            // The signal: two red lamps side by side and the white one under them.
            const QPointF at = L.Point(s - way * 26 / ppu, kerb + way * 24);
            const QRectF head(at - QPointF(21, 17), QSizeF(42, 34));
            P.setPen(QPen(Ink, 1));
            P.setBrush(QColor(35, 35, 35));
            P.drawRoundedRect(head, 4, 4);
            const std::array<QPointF, 3> lamps = {head.topLeft() + QPointF(10, 10), head.topRight() + QPointF(-10, 10),
                                                  head.center() + QPointF(0, 8)};
            for (int i = 0; i < 3; ++i) {
                // The first two lamps are the red pair and the third is the white one. Lit lamps
                // get a translucent halo.
                const bool lit = i < 2 ? rail.Lamps == Railway::Red : rail.Lamps == Railway::White;
                const QColor colour = i < 2 ? (lit ? QColor(255, 40, 30) : QColor(90, 40, 40))
                                            : (lit ? QColor(255, 255, 255) : QColor(90, 90, 90));
                if (lit) {
                    P.setPen(Qt::NoPen);
                    P.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 90));
                    P.drawEllipse(lamps[i], 9, 9);
                }
                P.setPen(Qt::NoPen);
                P.setBrush(colour);
                P.drawEllipse(lamps[i], 5.5, 5.5);
            }
        }
    }

    void Beside(const Feature& f)
    {
        const QRectF box = BesideBox(L, f);
        if (f.What == Feature::Tree) {
            P.setPen(QPen(QColor(40, 100, 40), 1.4));
            P.setBrush(QColor(70, 150, 70));
            P.drawEllipse(box);
            P.setBrush(QColor(110, 80, 50));
            P.drawEllipse(box.center(), 3, 3);
        } else if (f.What == Feature::Sign) {
            scene::DrawSign(P, box, f.Words);
        } else {
            scene::DrawLight(P, box, f.Words);
        }
    }

    void Mirrors(const User& user, const Placed& p)
    {
        const QSizeF size = Size(user.Vehicle);
        const double l = size.width(), w = size.height();
        const double edge = 1.5 * L.LaneWidth;
        P.save();
        QPainterPath clip;
        clip.addPolygon(L.Strip(Before, After, LanesTop(), LanesBottom()));
        P.setClipPath(clip);
        P.translate(p.Centre);
        // The frame follows Motion rather than Heading, so a reversing vehicle's fields point the
        // way it moves.
        P.rotate(p.Motion);
        for (const double side : {-1.0, 1.0}) {
            // The mirror sits 0.2 of the length ahead of the centre, just outside the body. `far`
            // is 3.2 lengths behind, 1.5 lane widths out. `seen` is where the line from the mirror
            // to `far` crosses x = 0, at t = 0.2 / 3.4 ≈ 0.06 of the way.
            const QPointF mirror(l * 0.2, side * (w / 2 + 2));
            const QPointF far(-3.2 * l, side * edge);
            const double shoulder = 0;
            const double t = (mirror.x() - shoulder) / (mirror.x() - far.x());
            const QPointF seen(shoulder, mirror.y() + (far.y() - mirror.y()) * t);
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(90, 170, 255, 110));
            // The blue field runs back 600 px between the body's side and the outer edge. The red
            // triangle between the mirror's sight line and that edge, from level with the centre
            // back to `far`, is the blind spot. Both are clipped to the lanes.
            P.drawPolygon(QPolygonF{mirror, QPointF(-600, side * (w / 2 + 4)), QPointF(-600, side * edge), far});
            P.setBrush(QColor(220, 30, 40, 140));
            P.drawPolygon(QPolygonF{seen, QPointF(shoulder, side * edge), far});
        }
        P.restore();
    }

    void Gap(const struct Gap& gap)
    {
        std::size_t rear = 0, front = 0;
        // A later user with the same mark wins. A mark no user has falls back to the first user,
        // so the road needs at least one user.
        for (std::size_t i = 0; i < R.Users.size(); ++i) {
            if (R.Users[i].Mark == gap.Rear)
                rear = i;
            if (R.Users[i].Mark == gap.Front)
                front = i;
        }
        const User& a = R.Users[rear];
        const User& b = R.Users[front];
        const bool east = a.At.Direction == Dir::East;
        const double way = east ? 1 : -1;
        // Size's width is the length along the heading, so s0 is the rear user's nose and s1 the
        // front user's tail, whichever way they travel.
        const double s0 = a.Position + way * Size(a.Vehicle).width() / 2 / Ppu(a.Position);
        const double s1 = b.Position - way * Size(b.Vehicle).width() / 2 / Ppu(b.Position);
        // The measure sits 7 px outside the paving on its direction's side, south for eastbound
        // traffic.
        const double v = east ? L.Paved + 7 : -7;
        const QPointF from = L.Point(s0, v), to = L.Point(s1, v);
        P.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::FlatCap));
        for (const double s : {s0, s1})
            P.drawLine(L.Point(s, v - 6), L.Point(s, v + 6));
        const QPointF middle = (from + to) / 2;
        paint::Arrow(P, middle, from, 2.2, Ink);
        paint::Arrow(P, middle, to, 2.2, Ink);
        const QPointF label = L.Point((s0 + s1) / 2, east ? v + 17 : v - 17);
        // The label box allows 13 px per character plus 8, at least 30 px wide.
        const double width = std::max(30.0, gap.Text.size() * 13.0 + 8);
        const QRectF box(label - QPointF(width / 2, 12), QSizeF(width, 24));
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 255, 255, 230));
        P.drawRoundedRect(box, 4, 4);
        paint::Caption(P, box, gap.Text, 20, Ink, true);
    }

    void Draw(const std::vector<Placed>& placed)
    {
        Paving();
        Rails();
        Tracks();
        Markings();
        // Trees are drawn here, under the vehicles; signs and lights are drawn later, over them.
        for (const Feature& f : R.Features) {
            if (f.What == Feature::Zebra || f.What == Feature::StopLine || f.What == Feature::GiveWayLine)
                Across(f);
            else if (f.What == Feature::LaneArrow || f.What == Feature::Hatched || f.What == Feature::BusStop)
                LaneThing(f);
            else if (f.What == Feature::Tree)
                Beside(f);
        }
        // Mirror fields go under the path arrows and vehicles, and the arrows under the vehicles.
        for (std::size_t i = 0; i < R.Users.size(); ++i) {
            if (R.Users[i].Mirrors)
                Mirrors(R.Users[i], placed[i]);
        }
        for (std::size_t i = 0; i < R.Users.size(); ++i) {
            for (const QPolygonF& arrow : placed[i].Arrows)
                DrawPathArrow(P, arrow, R.Users[i].Mark);
        }
        for (std::size_t i = 0; i < R.Users.size(); ++i)
            DrawUser(P, placed[i].Centre, placed[i].Heading, R.Users[i].Vehicle, R.Users[i].Mark, R.Users[i].Indicator);
        RailwayGuards();
        for (const Feature& f : R.Features) {
            if (f.What == Feature::Sign || f.What == Feature::Light)
                Beside(f);
        }
        // Marks are drawn after every vehicle and sign so none is covered. Every placed entry must
        // have its MarkBox set.
        for (std::size_t i = 0; i < R.Users.size(); ++i)
            paint::Mark(P, placed[i].MarkBox->center(), R.Users[i].Mark, paint::MarkColour(R.Users[i].Mark));
        for (const struct Gap& gap : R.Gaps)
            Gap(gap);
    }
};

}  // namespace

void DrawRoad(QPainter& painter, const Road& road, const Layout& layout, const std::vector<Placed>& placed)
{
    // The temporary Painter only holds references, so painter, road and layout must outlive this
    // call.
    Painter{painter, road, layout}.Draw(placed);
}

}  // namespace roadview
