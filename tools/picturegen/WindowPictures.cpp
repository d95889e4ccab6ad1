// The window's own pictures: the title picture of the question collection, the advertising banner
// shown during a practice run, and the window icon.
#include "Pictures.h"
#include "scene/Paint.h"
#include "scene/Signs.h"
#include "scene/SignsDraw.h"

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

using namespace Qt::StringLiterals;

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
        double X, Y, R;
    } puffs[] = {{-1.1, 0.15, 0.55}, {-0.45, -0.25, 0.75}, {0.35, -0.35, 0.85}, {1.05, 0.05, 0.6}, {0.0, 0.2, 0.6}};
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    for (const auto& puff : puffs)
        cloud.addEllipse(centre + QPointF(puff.X, puff.Y) * scale, puff.R * scale, puff.R * scale);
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

// A sign of the scene catalogue, its box 2 * radius wide and high around centre.
void CatalogueSign(QPainter& painter, QPointF centre, double radius, const QStringList& words)
{
    scene::DrawSign(painter, QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), words);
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
        CatalogueSign(painter, QPointF(x, y - H * 1.2 * scale), H * 0.30 * scale, {u"priority-road"_s});
    }
    {
        const double y = H * 0.93;
        const double scale = (y - horizon) / (H - horizon);
        const double x = across(W * 0.495, y);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawEllipse(QPointF(x + H * 0.01, y), H * 0.03, H * 0.008);
        Pole(painter, QPointF(x, y), y - H * 0.52 * scale, H * 0.022);
        CatalogueSign(painter, QPointF(x, y - H * 0.58 * scale), H * 0.105, {u"speed-limit"_s, u"50"_s});
    }

    // Our car, in the right-hand lane.
    {
        const double y = H * 0.975;
        const double laneCentre = across(centreFoot + (rightFoot - centreFoot) * 0.48, y);
        const double width = (across(rightFoot, y) - across(leftFoot, y)) * 0.28;
        const double height = width * 0.74;
        // Its shadow on the road.
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawEllipse(QPointF(laneCentre, y), width * 0.56, height * 0.07);
        scene::signs::CarFromBehind(painter, QRectF(laneCentre - width / 2, y - height, width, height),
                                    QColor(215, 30, 35), QColor(60, 80, 105));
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

// The icon's sign, smooth at any size: the catalogue's round frame with its black car. It is the
// desktop's icon, for menus and launchers, on a transparent ground.
void DrawIconSign(QPainter& painter, QSize size)
{
    painter.save();
    scene::signs::EnterUnits(painter, QRectF(QPointF(0, 0), size), 1);
    scene::signs::RoundFrame(painter);
    scene::signs::Car(painter, QRectF(-32, -17, 64, 34), scene::signs::Black);
    painter.restore();
}

// The window icon keeps to the sixteen standard colours, so the sign is drawn large, then each
// pixel of the icon takes the plain colour that covers most of it: red rim, black car or white
// ground, with grey where the car only half covers a pixel.
void DrawIcon(QPainter& painter, QSize size)
{
    constexpr int Fine = 16;
    const int n = size.width();
    QImage sign(n * Fine, n * Fine, QImage::Format_RGB32);
    sign.fill(Qt::white);
    {
        QPainter fine(&sign);
        fine.setRenderHint(QPainter::Antialiasing);
        DrawIconSign(fine, sign.size());
    }
    // A fine pixel mixes the rim's red, the car's black and white; its red and green tell how much of
    // each, as the rim's red is far redder than green and the black is grey.
    const QColor red = scene::signs::Red;
    const QColor black = scene::signs::Black;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double rimCover = 0;
            double carCover = 0;
            for (int sy = 0; sy < Fine; ++sy) {
                const auto* line = reinterpret_cast<const QRgb*>(sign.constScanLine(y * Fine + sy)) + x * Fine;
                for (int sx = 0; sx < Fine; ++sx) {
                    const double rim = double(qRed(line[sx]) - qGreen(line[sx])) / (red.red() - red.green());
                    rimCover += rim;
                    carCover += (255 - qGreen(line[sx]) - (255 - red.green()) * rim) / (255 - black.green());
                }
            }
            rimCover /= Fine * Fine;
            carCover /= Fine * Fine;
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

}  // namespace

const std::vector<Picture>& WindowPictures()
{
    static const std::vector<Picture> pictures = {
        {"title.jpg", QSize(276, 91), DrawTitle},
        {"banner.bmp", QSize(246, 91), DrawBanner},
        {"icon.png", QSize(32, 32), DrawIcon},
        // The sizes of the desktop's icon theme.
        {"desktop-16.png", QSize(16, 16), DrawIconSign, true},
        {"desktop-32.png", QSize(32, 32), DrawIconSign, true},
        {"desktop-48.png", QSize(48, 48), DrawIconSign, true},
        {"desktop-64.png", QSize(64, 64), DrawIconSign, true},
        {"desktop-128.png", QSize(128, 128), DrawIconSign, true},
        {"desktop-256.png", QSize(256, 256), DrawIconSign, true},
    };
    return pictures;
}
