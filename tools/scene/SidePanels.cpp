// Laying out and painting the side view's panels: grid places become canvas pixels, and
// vehicles, objects and marks are checked against their panel and each other.
#include "SidePanels.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace scene::sidepanels {
namespace {

using side::MarkKind;
using side::Object;
using side::Vehicle;

// The vehicle a towing vehicle is joined to: the nearest one behind it.
const Vehicle* Behind(const Panel& panel, const Vehicle& vehicle)
{
    // Picks, among the panel's vehicles, the one behind this vehicle with the smallest distance in
    // X, or nullptr when there is none. The vehicle itself, and any other at the same X, has a gap
    // of 0 and is never chosen.
    const Vehicle* behind = nullptr;
    for (const auto& [other, candidate] : panel.Vehicles) {
        // A positive gap means behind. For a right-facing vehicle that is to the left; for a
        // left-facing one it is to the right.
        const double gap = vehicle.FacingLeft ? candidate.X - vehicle.X : vehicle.X - candidate.X;
        if (gap > 0 && (!behind || std::abs(candidate.X - vehicle.X) < std::abs(behind->X - vehicle.X)))
            behind = &candidate;
    }
    return behind;
}

// A towing vehicle is joined to the nearest vehicle behind it, facing its way.
void CheckTows(const Panel& panel, const Failure& fail)
{
    for (const auto& [placed, vehicle] : panel.Vehicles) {
        if (vehicle.Towing == side::Tow::None)
            continue;
        const Vehicle* behind = Behind(panel, vehicle);
        // A tow fails when no vehicle is behind or when the one behind faces the other way.
        // PaintPanels later draws the tow line to this same vehicle.
        if (!behind || behind->FacingLeft != vehicle.FacingLeft)
            fail(placed.Line, u"the %1 has no vehicle behind it, facing its way, to tow"_s.arg(placed.Name));
    }
}

}  // namespace

// Turns grid places into canvas pixels and checks that nothing leaves its panel or overlaps.
void LayOut(std::vector<Panel>& panels, const Failure& fail)
{
    // Panels share the canvas width equally. With a drawn width of 900 and three panels, each is
    // 300 wide, and panel 1 spans 300 to 600.
    const double width = DrawnSize.width() / static_cast<double>(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Panel& panel = panels[i];
        const QRectF box(width * static_cast<double>(i), 0, width, DrawnSize.height());
        // The ground's ends are set before anything is placed, because YAt pivots the slope on
        // them.
        panel.Ground.Left = box.left();
        panel.Ground.Right = box.right();
        // Grid runs from 0 to 100 across the panel and from bottom to top. In that 300-wide panel,
        // grid x 50 is pixel 450, and on a 400-high canvas grid y 25 is pixel 300.
        const auto x = [&](double grid) { return box.left() + grid / 100 * width; };
        const auto y = [&](double grid) { return DrawnSize.height() * (1 - grid / 100); };
        struct Solid {
            int Line;
            QString Name;
            QRectF Box;
        };
        std::vector<Solid> solids;
        for (auto& [placed, vehicle] : panel.Vehicles) {
            // The pixel X is stored first because VehicleBounds places the vehicle at it.
            vehicle.X = x(placed.X);
            solids.push_back({placed.Line, placed.Name, side::VehicleBounds(vehicle, panel.Ground)});
        }
        for (auto& [placed, object] : panel.Objects) {
            const double cx = x(placed.X);
            const double height = side::ObjectSize(object).height();
            // A given Y wins. Otherwise an object that stands on the ground has its centre half
            // its height above the road at cx, and any other kind is centred in the panel's
            // height.
            const double cy = placed.Y                            ? y(*placed.Y)
                              : side::StandsOnGround(object.Kind) ? panel.Ground.YAt(cx) - height / 2
                                                                  : DrawnSize.height() / 2.0;
            object.Centre = QPointF(cx, cy);
            solids.push_back({placed.Line, placed.Name, side::ObjectBounds(object)});
        }
        for (std::size_t a = 0; a < solids.size(); ++a) {
            // The panel is grown by 1 pixel to allow for rounding. Each pair is tested once (b
            // below a), and a's box is shrunk by 1 so boxes that only touch do not count. The
            // later line of the two is blamed.
            if (!box.adjusted(-1, -1, 1, 1).contains(solids[a].Box))
                fail(solids[a].Line, u"the %1 reaches out of its panel"_s.arg(solids[a].Name));
            for (std::size_t b = 0; b < a; ++b)
                if (solids[a].Box.adjusted(1, 1, -1, -1).intersects(solids[b].Box))
                    fail(std::max(solids[a].Line, solids[b].Line),
                         u"the %1 overlaps the %2"_s.arg(solids[a].Name, solids[b].Name));
        }
        for (auto& [placed, mark] : panel.Marks) {
            mark.From = QPointF(x(placed.X), y(*placed.Y));
            // Every mark needs a Y. With ToX, a missing ToY keeps the end level with the start;
            // without ToX, the mark is a single point.
            mark.To = placed.ToX ? QPointF(x(*placed.ToX), y(placed.ToY.value_or(*placed.Y))) : mark.From;
            const QRectF bounds = side::MarkBounds(mark);
            if (!box.adjusted(-1, -1, 1, 1).contains(bounds))
                fail(placed.Line, u"the %1 reaches out of its panel"_s.arg(placed.Name));
            // Only text is kept off vehicles and objects; other marks may cross them.
            if (mark.Kind == MarkKind::Text)
                for (const Solid& solid : solids)
                    if (bounds.intersects(solid.Box))
                        fail(placed.Line, u"the text covers the %1"_s.arg(solid.Name));
        }
        // This runs as a separate pass so that every mark already has its pixel places. An arrow's
        // end must not fall inside any text or marker.
        for (const auto& [placed, arrow] : panel.Marks) {
            if (arrow.Kind != MarkKind::Arrow)
                continue;
            for (const auto& [other, mark] : panel.Marks)
                if ((mark.Kind == MarkKind::Text || mark.Kind == MarkKind::Marker) &&
                    side::MarkBounds(mark).contains(arrow.To))
                    fail(placed.Line, u"the %1 sits where the arrow ends"_s.arg(other.Name));
        }
        // Runs after the vehicles have their pixel X, which Behind compares.
        CheckTows(panel, fail);
    }
}

void PaintPanels(QPainter& painter, const std::vector<Panel>& panels)
{
    // Uses the same split as LayOut, so each panel paints into the box its contents were checked
    // against.
    const double width = DrawnSize.width() / static_cast<double>(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        const QRectF box(width * static_cast<double>(i), 0, width, DrawnSize.height());
        painter.save();
        // Clipping keeps anything drawn past the panel, such as a light beam, out of the
        // neighbouring panels.
        painter.setClipRect(box);
        side::DrawGround(painter, panel.Ground, box);
        // Garaged vehicles go first so the other vehicles paint over their shells.
        for (const auto& [placed, vehicle] : panel.Vehicles)
            if (vehicle.Garage)
                side::DrawVehicle(painter, vehicle, panel.Ground);
        for (const auto& [placed, vehicle] : panel.Vehicles)
            if (!vehicle.Garage)
                side::DrawVehicle(painter, vehicle, panel.Ground);
        for (const auto& [placed, vehicle] : panel.Vehicles) {
            if (vehicle.Towing == side::Tow::None)
                continue;
            // Finds the same vehicle CheckTows tested. The line runs from this vehicle's rear
            // hitch to that vehicle's front hitch.
            const Vehicle* behind = Behind(panel, vehicle);
            side::DrawTowLine(painter, side::VehicleRear(vehicle, panel.Ground),
                              side::VehicleFront(*behind, panel.Ground), vehicle.Towing, vehicle.Flag);
        }
        const Object* previous = nullptr;
        for (const auto& [placed, object] : panel.Objects) {
            // A linked object is handed the object listed just before it. The first object, and
            // any unlinked one, gets nullptr.
            side::DrawObject(painter, object, object.Linked != side::Link::None ? previous : nullptr);
            previous = &object;
        }
        // Marks are painted last so they lie on top of everything else.
        for (const auto& [placed, mark] : panel.Marks)
            side::DrawMark(painter, mark);
        // Restored before the divider so the clip does not cut the divider's 2-pixel pen. Every
        // panel after the first gets a dashed line on its left edge.
        painter.restore();
        if (i > 0) {
            painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
            painter.drawLine(box.topLeft(), box.bottomLeft());
        }
    }
}

}  // namespace scene::sidepanels
