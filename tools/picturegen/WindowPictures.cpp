// The window's own pictures: the title picture of the question collection, the advertising banner
// shown during a practice run, and the window icon.
#include "Pictures.h"
#include "scene/Paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The bold sans-serif face the pictures letter with.
QFont BoldFont(double pixelSize, int stretch = 100)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(true);
    if (stretch != 100)
        font.setStretch(stretch);
    return font;
}

// The outline of text whose baseline starts at origin.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

// Text with a soft drop shadow, a halo of halo colour around the letters and a fill.
void OutlinedText(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& halo, double haloWidth,
                  QPointF shadowOffset)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 70), haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(shadowOffset));
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.setPen(Qt::NoPen);
    painter.drawPath(path.translated(shadowOffset));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

// The largest pixel size (not above limit) at which text fits width.
double FittingSize(const QString& text, double width, double limit, int stretch = 100)
{
    double size = limit;
    while (size > 4) {
        if (QFontMetricsF(BoldFont(size, stretch)).horizontalAdvance(text) <= width)
            break;
        size -= 1;
    }
    return size;
}

// A fluffy cloud of overlapping white discs around centre.
void Cloud(QPainter& painter, QPointF centre, double scale)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    const struct {
        double x, y, r;
    } puffs[] = {{-1.1, 0.15, 0.55}, {-0.45, -0.25, 0.75}, {0.35, -0.35, 0.85}, {1.05, 0.05, 0.6}, {0.0, 0.2, 0.6}};
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    for (const auto& puff : puffs)
        cloud.addEllipse(centre + QPointF(puff.x, puff.y) * scale, puff.r * scale, puff.r * scale);
    cloud.addRoundedRect(QRectF(centre.x() - 1.4 * scale, centre.y(), 2.8 * scale, 0.65 * scale), 0.3 * scale,
                         0.3 * scale);
    painter.drawPath(cloud.simplified());
    painter.restore();
}

// A round-topped roadside tree standing on base.
void Tree(QPainter& painter, QPointF base, double height)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 75, 40));
    painter.drawRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.45, height * 0.10, height * 0.45));
    QRadialGradient crown(base + QPointF(-height * 0.12, -height * 0.78), height * 0.5);
    crown.setColorAt(0, QColor(95, 170, 70));
    crown.setColorAt(1, QColor(35, 105, 40));
    painter.setBrush(crown);
    painter.drawEllipse(base + QPointF(0, -height * 0.66), height * 0.30, height * 0.34);
    painter.restore();
}

// A sign post: a grey pole from the ground up to the sign.
void Pole(QPainter& painter, QPointF ground, double top, double width)
{
    painter.save();
    QLinearGradient metal(ground.x() - width / 2, 0, ground.x() + width / 2, 0);
    metal.setColorAt(0, QColor(120, 125, 130));
    metal.setColorAt(0.4, QColor(215, 220, 225));
    metal.setColorAt(1, QColor(110, 115, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawRect(QRectF(ground.x() - width / 2, top, width, ground.y() - top));
    painter.restore();
}

// The face of a prohibition sign: a white disc in a red rim.
void ProhibitionDisc(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 20, 30));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius * 0.78, radius * 0.78);
    painter.restore();
}

// A speed-limit sign: the red-rimmed disc with the limit in black.
void SpeedLimit(QPainter& painter, QPointF centre, double radius, const QString& limit)
{
    painter.save();
    painter.setPen(QPen(QColor(60, 60, 60), radius * 0.03));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius * 1.03, radius * 1.03);
    ProhibitionDisc(painter, centre, radius);
    const QFont font = BoldFont(radius * 0.95, 85);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(limit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(TextPath(limit, font, centre + QPointF(-width / 2, metrics.capHeight() / 2)));
    painter.restore();
}

// The priority-road sign: a yellow square on its point with a white border.
void PriorityRoad(QPainter& painter, QPointF centre, double halfDiagonal)
{
    painter.save();
    auto diamond = [&](double r) {
        return QPolygonF{centre + QPointF(0, -r), centre + QPointF(r, 0), centre + QPointF(0, r),
                         centre + QPointF(-r, 0)};
    };
    painter.setPen(QPen(QColor(60, 60, 60), halfDiagonal * 0.04, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(diamond(halfDiagonal));
    painter.setPen(QPen(Qt::black, halfDiagonal * 0.025));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPolygon(diamond(halfDiagonal * 0.62));
    painter.restore();
}

// A car seen from behind, standing on the road at bottomCentre, width wide.
void CarFromBehind(QPainter& painter, QPointF bottomCentre, double width, const QColor& body)
{
    painter.save();
    painter.translate(bottomCentre);
    const double w = width;
    const double h = width * 0.74;
    const QColor outline(40, 20, 20);
    painter.setPen(Qt::NoPen);
    // Shadow on the road.
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(QPointF(0, -h * 0.01), w * 0.56, h * 0.07);
    // Tyres.
    painter.setBrush(QColor(25, 25, 28));
    painter.drawRoundedRect(QRectF(-w * 0.46, -h * 0.22, w * 0.2, h * 0.22), w * 0.03, w * 0.03);
    painter.drawRoundedRect(QRectF(w * 0.26, -h * 0.22, w * 0.2, h * 0.22), w * 0.03, w * 0.03);
    // Cabin: a trapezoid narrowing to the roof.
    QPainterPath cabin;
    cabin.moveTo(-w * 0.44, -h * 0.56);
    cabin.lineTo(-w * 0.34, -h * 0.95);
    cabin.quadTo(-w * 0.33, -h * 1.0, -w * 0.28, -h * 1.0);
    cabin.lineTo(w * 0.28, -h * 1.0);
    cabin.quadTo(w * 0.33, -h * 1.0, w * 0.34, -h * 0.95);
    cabin.lineTo(w * 0.44, -h * 0.56);
    cabin.closeSubpath();
    QLinearGradient paint(0, -h, 0, -h * 0.1);
    paint.setColorAt(0, body.lighter(125));
    paint.setColorAt(0.55, body);
    paint.setColorAt(1, body.darker(140));
    painter.setPen(QPen(outline, w * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(paint);
    painter.drawPath(cabin);
    // Mirrors.
    painter.drawRoundedRect(QRectF(-w * 0.55, -h * 0.68, w * 0.11, h * 0.09), w * 0.02, w * 0.02);
    painter.drawRoundedRect(QRectF(w * 0.44, -h * 0.68, w * 0.11, h * 0.09), w * 0.02, w * 0.02);
    // Lower body.
    painter.drawRoundedRect(QRectF(-w * 0.5, -h * 0.6, w, h * 0.44), w * 0.06, w * 0.06);
    // Rear window.
    QPainterPath glass;
    glass.moveTo(-w * 0.36, -h * 0.62);
    glass.lineTo(-w * 0.28, -h * 0.92);
    glass.lineTo(w * 0.28, -h * 0.92);
    glass.lineTo(w * 0.36, -h * 0.62);
    glass.closeSubpath();
    QLinearGradient sky(0, -h * 0.92, 0, -h * 0.62);
    sky.setColorAt(0, QColor(60, 80, 105));
    sky.setColorAt(1, QColor(150, 185, 215));
    painter.setPen(QPen(outline, w * 0.01, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(sky);
    painter.drawPath(glass);
    // A glint across the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawPolygon(QPolygonF{QPointF(-w * 0.12, -h * 0.92), QPointF(w * 0.02, -h * 0.92),
                                  QPointF(-w * 0.12, -h * 0.62), QPointF(-w * 0.26, -h * 0.62)});
    // Tail lights.
    for (double side : {-1.0, 1.0}) {
        const QRectF lamp(side < 0 ? -w * 0.46 : w * 0.28, -h * 0.53, w * 0.18, h * 0.1);
        QLinearGradient red(lamp.topLeft(), lamp.bottomLeft());
        red.setColorAt(0, QColor(255, 90, 70));
        red.setColorAt(1, QColor(170, 0, 0));
        painter.setPen(QPen(outline, w * 0.008));
        painter.setBrush(red);
        painter.drawRoundedRect(lamp, w * 0.02, w * 0.02);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 160, 40));
        painter.drawRect(QRectF(side < 0 ? lamp.right() - w * 0.05 : lamp.left(), lamp.top() + h * 0.02, w * 0.05,
                                lamp.height() - h * 0.04));
    }
    // Number plate: white with the blue strip.
    const QRectF plate(-w * 0.17, -h * 0.42, w * 0.34, h * 0.11);
    painter.setPen(QPen(Qt::black, w * 0.006));
    painter.setBrush(Qt::white);
    painter.drawRect(plate);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 60, 170));
    painter.drawRect(QRectF(plate.left(), plate.top(), plate.width() * 0.12, plate.height()));
    const QFont plateFont = BoldFont(plate.height() * 0.75, 80);
    const QFontMetricsF plateMetrics(plateFont);
    const QString number = QStringLiteral("ZAN-160");
    const double numberWidth = plateMetrics.horizontalAdvance(number);
    painter.setBrush(Qt::black);
    painter.drawPath(TextPath(number, plateFont,
                              QPointF(plate.left() + plate.width() * 0.56 - numberWidth / 2,
                                      plate.center().y() + plateMetrics.capHeight() / 2)));
    // Bumper.
    painter.setPen(QPen(outline, w * 0.008));
    painter.setBrush(QColor(55, 55, 60));
    painter.drawRoundedRect(QRectF(-w * 0.5, -h * 0.26, w, h * 0.09), w * 0.03, w * 0.03);
    painter.restore();
}

// The title picture. It is shown stretched into a wide, low box (about 2.7 to 3.1 times as wide as
// tall), so it is drawn on a virtual canvas of that shape and squeezed sideways into the file: on
// screen the letters and the round sign come out in their true proportions.
void DrawTitle(QPainter& painter, QSize size)
{
    const double H = size.height();
    const double W = H * 2.8;
    painter.save();
    painter.scale(size.width() / W, 1.0);

    const double horizon = H * 0.56;
    // Sky.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(40, 110, 200));
    sky.setColorAt(0.7, QColor(120, 180, 235));
    sky.setColorAt(1, QColor(200, 228, 248));
    painter.fillRect(QRectF(0, 0, W, horizon + 1), sky);
    // Sun glow to the right of the vanishing point.
    QRadialGradient sun(QPointF(W * 0.86, H * 0.16), H * 0.35);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(0.12, QColor(255, 245, 200, 230));
    sun.setColorAt(0.3, QColor(255, 240, 200, 60));
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawRect(QRectF(0, 0, W, horizon));
    Cloud(painter, QPointF(W * 0.60, H * 0.14), H * 0.07);
    Cloud(painter, QPointF(W * 0.72, H * 0.30), H * 0.05);
    Cloud(painter, QPointF(W * 0.96, H * 0.36), H * 0.045);

    // Distant hills.
    QPainterPath hills;
    hills.moveTo(0, horizon);
    hills.cubicTo(W * 0.15, horizon - H * 0.12, W * 0.3, horizon - H * 0.02, W * 0.45, horizon - H * 0.08);
    hills.cubicTo(W * 0.6, horizon - H * 0.14, W * 0.75, horizon - H * 0.02, W * 0.88, horizon - H * 0.09);
    hills.cubicTo(W * 0.95, horizon - H * 0.12, W, horizon - H * 0.06, W, horizon - H * 0.06);
    hills.lineTo(W, horizon + 1);
    hills.lineTo(0, horizon + 1);
    hills.closeSubpath();
    painter.setBrush(QColor(120, 170, 110));
    painter.drawPath(hills);

    // Fields.
    QLinearGradient grass(0, horizon, 0, H);
    grass.setColorAt(0, QColor(110, 175, 80));
    grass.setColorAt(1, QColor(55, 140, 50));
    painter.fillRect(QRectF(0, horizon, W, H - horizon), grass);

    // The road runs from the bottom edge to a vanishing point on the horizon.
    const QPointF vanish(W * 0.75, horizon);
    const double leftFoot = W * 0.56;
    const double rightFoot = W * 1.06;
    auto across = [&](double foot, double y) {
        return vanish.x() + (foot - vanish.x()) * (y - horizon) / (H - horizon);
    };
    QLinearGradient asphalt(0, horizon, 0, H);
    asphalt.setColorAt(0, QColor(150, 150, 155));
    asphalt.setColorAt(1, QColor(80, 82, 88));
    painter.setBrush(asphalt);
    painter.drawPolygon(QPolygonF{QPointF(vanish.x() - 2, horizon), QPointF(vanish.x() + 2, horizon),
                                  QPointF(rightFoot, H), QPointF(leftFoot, H)});
    // Edge lines.
    const double edgeInset = 0.04;
    for (auto [outer, inner] : {std::pair{leftFoot, rightFoot}, std::pair{rightFoot, leftFoot}}) {
        const double a = outer + (inner - outer) * edgeInset;
        const double b = outer + (inner - outer) * (edgeInset + 0.025);
        painter.setBrush(QColor(245, 245, 245));
        painter.drawPolygon(QPolygonF{QPointF(vanish.x(), horizon), QPointF(a, H), QPointF(b, H)});
    }
    // Centre line, dashed, its dashes shortening with distance.
    const double centreFoot = (leftFoot + rightFoot) / 2;
    const double halfDash = (rightFoot - leftFoot) * 0.012;
    painter.setBrush(QColor(245, 245, 245));
    for (double depth = 1.0; depth < 40; depth += 1.6) {
        const double y1 = horizon + (H - horizon) / depth;
        const double y2 = horizon + (H - horizon) / (depth + 0.8);
        const double s1 = (y1 - horizon) / (H - horizon);
        const double s2 = (y2 - horizon) / (H - horizon);
        const double x1 = across(centreFoot, y1);
        const double x2 = across(centreFoot, y2);
        painter.drawPolygon(QPolygonF{QPointF(x1 - halfDash * s1, y1), QPointF(x1 + halfDash * s1, y1),
                                      QPointF(x2 + halfDash * s2, y2), QPointF(x2 - halfDash * s2, y2)});
    }

    // Trees along the far side.
    for (double y : {horizon + H * 0.03, horizon + H * 0.06, horizon + H * 0.11})
        Tree(painter, QPointF(across(W * 0.42, y), y), H * 0.9 * (y - horizon) / (H - horizon) + H * 0.06);

    // Roadside signs on the left verge: priority road further away, the speed limit nearer.
    {
        const double y = horizon + H * 0.13;
        const double scale = (y - horizon) / (H - horizon);
        const double x = across(W * 0.40, y);
        Pole(painter, QPointF(x, y), y - H * 1.2 * scale, H * 0.022 * scale + 2);
        PriorityRoad(painter, QPointF(x, y - H * 1.2 * scale), H * 0.30 * scale);
    }
    {
        const double y = H * 0.93;
        const double scale = (y - horizon) / (H - horizon);
        const double x = across(W * 0.495, y);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawEllipse(QPointF(x + H * 0.01, y), H * 0.03, H * 0.008);
        Pole(painter, QPointF(x, y), y - H * 0.52 * scale, H * 0.022);
        SpeedLimit(painter, QPointF(x, y - H * 0.58 * scale), H * 0.105, QStringLiteral("50"));
    }

    // Our car, in the right-hand lane.
    {
        const double y = H * 0.975;
        const double laneCentre = across(centreFoot + (rightFoot - centreFoot) * 0.48, y);
        CarFromBehind(painter, QPointF(laneCentre, y), (across(rightFoot, y) - across(leftFoot, y)) * 0.28,
                      QColor(215, 30, 35));
    }

    // The title and the subtitle, to the left.
    const double textLeft = W * 0.02;
    const double textWidth = W * 0.44;
    {
        const QString title = QStringLiteral("Zanmor");
        const double pixel = FittingSize(title, textWidth, H * 0.40);
        const QFont font = BoldFont(pixel);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(title);
        const QPainterPath path = TextPath(title, font, QPointF(textLeft + (textWidth - width) / 2, H * 0.36));
        QLinearGradient fill(0, H * 0.36 - metrics.capHeight(), 0, H * 0.36);
        fill.setColorAt(0, QColor(30, 60, 160));
        fill.setColorAt(1, QColor(10, 25, 85));
        OutlinedText(painter, path, fill, Qt::white, H * 0.03, QPointF(H * 0.012, H * 0.016));
    }
    {
        // A red plate carries the subtitle.
        const QRectF plate(textLeft + textWidth * 0.02, H * 0.43, textWidth * 0.96, H * 0.30);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawRoundedRect(plate.translated(H * 0.012, H * 0.016), H * 0.05, H * 0.05);
        painter.setPen(QPen(Qt::white, H * 0.014));
        QLinearGradient red(0, plate.top(), 0, plate.bottom());
        red.setColorAt(0, QColor(230, 40, 45));
        red.setColorAt(1, QColor(165, 10, 20));
        painter.setBrush(red);
        painter.drawRoundedRect(plate, H * 0.05, H * 0.05);
        const QString subtitle = QStringLiteral("Vizsgateszt");
        const double pixel = FittingSize(subtitle, plate.width() * 0.9, plate.height() * 0.78);
        const QFont font = BoldFont(pixel);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(subtitle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(TextPath(
            subtitle, font, QPointF(plate.center().x() - width / 2, plate.center().y() + metrics.capHeight() / 2)));
    }
    {
        const QString tagline = QStringLiteral("A közlekedési szabályok gyakorlása");
        const double pixel = FittingSize(tagline, textWidth * 0.96, H * 0.15);
        const QFont font = BoldFont(pixel);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(tagline);
        const QPainterPath path =
            TextPath(tagline, font, QPointF(textLeft + (textWidth - width) / 2, H * 0.80 + metrics.capHeight()));
        OutlinedText(painter, path, QBrush(Qt::white), QColor(20, 70, 20), H * 0.018, QPointF(H * 0.006, H * 0.008));
    }
    painter.restore();
}

// The advertising banner shown during a practice run.
void DrawBanner(QPainter& painter, QSize size)
{
    const QRectF box(0, 0, size.width(), size.height());
    const double w = box.width();
    const double h = box.height();
    // Sunny yellow ground framed in dark blue.
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(255, 236, 110));
    ground.setColorAt(1, QColor(255, 196, 20));
    painter.fillRect(box, ground);

    // A road strip along the bottom with a small car driving on it.
    const double roadTop = h * 0.76;
    painter.fillRect(QRectF(0, roadTop, w, h - roadTop), QColor(85, 88, 95));
    painter.fillRect(QRectF(0, roadTop, w, 1.5), QColor(240, 240, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (double x = 4; x < w; x += 26)
        painter.drawRect(QRectF(x, roadTop + (h - roadTop) * 0.55, 13, 2));
    const QRectF carBox(w * 0.38, roadTop - h * 0.12, w * 0.22, h * 0.265);
    // Speed lines behind the car.
    painter.setPen(QPen(QColor(15, 35, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (auto [dy, length] : {std::pair{0.22, 0.10}, std::pair{0.40, 0.16}}) {
        const double y = carBox.top() + carBox.height() * dy;
        painter.drawLine(QPointF(carBox.left() - w * 0.03, y), QPointF(carBox.left() - w * (0.03 + length), y));
    }
    painter.setPen(QPen(QColor(235, 235, 235), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (auto [dy, length] : {std::pair{0.62, 0.20}, std::pair{0.80, 0.12}}) {
        const double y = carBox.top() + carBox.height() * dy;
        painter.drawLine(QPointF(carBox.left() - w * 0.03, y), QPointF(carBox.left() - w * (0.03 + length), y));
    }
    paint::CarFromSide(painter, carBox, QColor(215, 30, 35));

    // The message.
    const double textLeft = w * 0.04;
    const double textRight = w * 0.96;
    {
        const QString line = QStringLiteral("Itt a helye");
        const double pixel = FittingSize(line, textRight - textLeft, h * 0.36);
        const QFont font = BoldFont(pixel);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(line);
        const QPainterPath path = TextPath(
            line, font, QPointF(textLeft + (textRight - textLeft - width) / 2, h * 0.06 + metrics.capHeight()));
        OutlinedText(painter, path, QBrush(QColor(200, 15, 25)), Qt::white, 2.5, QPointF(1, 1.2));
    }
    {
        const QString line = QStringLiteral("az Ön hirdetésének!");
        const double pixel = FittingSize(line, w * 0.94, h * 0.22, 90);
        const QFont font = BoldFont(pixel, 90);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(line);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(15, 35, 110));
        painter.drawPath(TextPath(line, font, QPointF((w - width) / 2, h * 0.455 + metrics.capHeight())));
    }

    painter.setPen(QPen(QColor(15, 35, 110), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
}

// The icon's sign: a round prohibition sign with a black car on white, in the pixels of a
// 32-pixel icon (centre 16, 16).
constexpr double IconPixels = 32;

QPainterPath IconRim()
{
    const double c = IconPixels / 2;
    const double outer = c - 0.1;
    const double inner = outer - 4.3;
    QPainterPath ring;
    ring.addEllipse(QPointF(c, c), outer, outer);
    ring.addEllipse(QPointF(c, c), inner, inner);
    return ring;
}

// The car from the side, nose to the right: a black silhouette with white windows.
QPainterPath IconCar()
{
    const double sill = 3.5;
    QPainterPath body;
    body.moveTo(-9, sill);
    body.lineTo(-9, -0.5);
    body.quadTo(-9, -1.5, -8, -1.5);
    body.lineTo(-6, -1.5);
    body.lineTo(-3.5, -5.5);
    body.lineTo(2.5, -5.5);
    body.lineTo(5, -1.5);
    body.lineTo(8, -1.2);
    body.quadTo(9, -1, 9, 0);
    body.lineTo(9, sill);
    body.closeSubpath();
    QPainterPath windows;
    windows.moveTo(-4.8, -1.5);
    windows.lineTo(-2.9, -4.5);
    windows.lineTo(-1, -4.5);
    windows.lineTo(-1, -1.5);
    windows.closeSubpath();
    windows.moveTo(0, -1.5);
    windows.lineTo(0, -4.5);
    windows.lineTo(1.9, -4.5);
    windows.lineTo(3.8, -1.5);
    windows.closeSubpath();
    QPainterPath arches;
    QPainterPath wheels;
    for (double x : {-5.0, 5.0}) {
        arches.addEllipse(QPointF(x, sill), 2.7, 2.7);
        wheels.addEllipse(QPointF(x, sill), 2.0, 2.0);
    }
    return body.subtracted(windows).subtracted(arches).united(wheels).translated(IconPixels / 2, IconPixels / 2 + 0.5);
}

// The window icon keeps to the sixteen standard colours, so the sign is drawn large, then each
// pixel of the icon takes the plain colour that covers most of it: red rim, black car or white
// ground, with grey where the car only half covers a pixel.
void DrawIcon(QPainter& painter, QSize size)
{
    constexpr int Fine = 16;
    const int n = size.width();

    // One coverage mask per material, drawn Fine times larger, in icon pixels.
    auto mask = [&](const QPainterPath& path) {
        QImage image(n * Fine, n * Fine, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Fine * n / IconPixels, Fine * n / IconPixels);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
        return image;
    };
    const QImage rim = mask(IconRim());
    const QImage car = mask(IconCar());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double rimCover = 0;
            double carCover = 0;
            for (int sy = 0; sy < Fine; ++sy) {
                const uchar* rimLine = rim.constScanLine(y * Fine + sy) + x * Fine;
                const uchar* carLine = car.constScanLine(y * Fine + sy) + x * Fine;
                for (int sx = 0; sx < Fine; ++sx) {
                    rimCover += rimLine[sx];
                    carCover += carLine[sx];
                }
            }
            rimCover /= 255.0 * Fine * Fine;
            carCover /= 255.0 * Fine * Fine;
            QColor colour = Qt::white;
            if (rimCover >= 0.5)
                colour = QColor(0xff, 0x00, 0x00);
            else if (carCover >= 0.6)
                colour = Qt::black;
            else if (carCover >= 0.3)
                colour = QColor(0x80, 0x80, 0x80);
            painter.fillRect(QRect(x, y, 1, 1), colour);
        }
    }
    painter.restore();
}

// The desktop's icon, for menus and launchers: the same sign in full colour, smooth at any size,
// on a transparent ground.
void DrawDesktopIcon(QPainter& painter, QSize size)
{
    painter.save();
    painter.scale(size.width() / IconPixels, size.height() / IconPixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(IconPixels / 2, IconPixels / 2), IconPixels / 2 - 2, IconPixels / 2 - 2);
    painter.setBrush(QColor(0xd8, 0x10, 0x10));
    painter.drawPath(IconRim());
    painter.setBrush(Qt::black);
    painter.drawPath(IconCar());
    painter.restore();
}

}  // namespace

const std::vector<Picture>& WindowPictures()
{
    static const std::vector<Picture> pictures = {
        {"title.jpg", QSize(276, 91), DrawTitle},
        {"banner.bmp", QSize(246, 91), DrawBanner},
        {"icon.png", QSize(32, 32), DrawIcon},
        // The sizes of the desktop's icon theme.
        {"desktop-16.png", QSize(16, 16), DrawDesktopIcon, true},
        {"desktop-32.png", QSize(32, 32), DrawDesktopIcon, true},
        {"desktop-48.png", QSize(48, 48), DrawDesktopIcon, true},
        {"desktop-64.png", QSize(64, 64), DrawDesktopIcon, true},
        {"desktop-128.png", QSize(128, 128), DrawDesktopIcon, true},
        {"desktop-256.png", QSize(256, 256), DrawDesktopIcon, true},
    };
    return pictures;
}
