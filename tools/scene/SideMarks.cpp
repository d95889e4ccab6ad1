// The ground of a side-view panel and the marks laid over its drawing: texts, numbered markers,
// arrows, distances and coloured bands.
#include "SideBlocks.h"

#include "Paint.h"

#include <QFont>
#include <QPolygonF>

using namespace Qt::StringLiterals;

namespace side {
namespace {

// A band's height in drawn pixels, centred on the y of its From.
constexpr double BandHeight = 28;
// The numbered marker's circle is 32 pixels across.
constexpr double MarkerRadius = 16;

}  // namespace

double TextWidth(const QString& text, double pixelSize)
{
    // Counts two thirds of the pixel size per character: "12 %" at 22 pixels is 4 × 22 × 0.66 ≈ 58
    // pixels.
    return text.size() * pixelSize * 0.66;
}

void Label(QPainter& painter, QPointF centre, const QString& text, double pixelSize, const QColor& colour, bool bold)
{
    painter.save();
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    // The text box is two pixel sizes wider than the estimate and two pixel sizes tall, so the
    // centred text still has room when the estimate falls short.
    const double width = TextWidth(text, pixelSize) + pixelSize * 2;
    painter.drawText(QRectF(centre.x() - width / 2, centre.y() - pixelSize, width, pixelSize * 2), Qt::AlignCenter,
                     text);
    painter.restore();
}

void DrawGround(QPainter& painter, const Ground& ground, const QRectF& panel)
{
    painter.save();
    // Clipped to the panel, so the night sky and the road, which both reach the panel's bottom
    // corners, stay inside the panel.
    painter.setClipRect(panel);
    if (ground.Night)
        painter.fillRect(panel, NightSky);
    if (ground.Road) {
        const QPointF left(panel.left(), ground.YAt(panel.left()));
        const QPointF right(panel.right(), ground.YAt(panel.right()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground.Night ? QColor(45, 50, 60) : QColor(222, 226, 214));
        // The ground fills the panel from the road surface down to the panel's bottom.
        painter.drawPolygon(QPolygonF{left, right, panel.bottomRight(), panel.bottomLeft()});
        if (ground.Water) {
            painter.setPen(QPen(QColor(120, 180, 240), 8, Qt::SolidLine, Qt::FlatCap));
            // The water film lies 6 pixels above the surface and sits under the road line drawn
            // next.
            painter.drawLine(left - QPointF(0, 6), right - QPointF(0, 6));
        }
        painter.setPen(QPen(QColor(110, 110, 115), 5, Qt::SolidLine, Qt::FlatCap));
        // Shifted down by half its 5-pixel width, so the line's top edge lies on the surface.
        painter.drawLine(left + QPointF(0, 2.5), right + QPointF(0, 2.5));
        if (ground.Slope != 0) {
            // The gradient is written where the ground under the road is deepest.
            const double x = ground.Slope > 0 ? panel.right() - 48 : panel.left() + 48;
            // The label sits halfway between the surface at x and the panel's bottom, 4 pixels
            // lower. std::abs drops the sign, so a slope of -8 and a slope of 8 both read "8 %".
            const double y = (ground.YAt(x) + panel.bottom()) / 2 + 4;
            Label(painter, QPointF(x, y), u"%1 %"_s.arg(std::abs(ground.Slope)), TextPixels,
                  ground.Night ? Qt::white : Ink);
        }
    }
    painter.restore();
}

QRectF MarkBounds(const Mark& mark)
{
    switch (mark.Kind) {
    case MarkKind::Text: {
        const double width = TextWidth(mark.Text, TextPixels);
        // The text box is the estimated width by 1.2 pixel sizes, centred on From.
        return {mark.From.x() - width / 2, mark.From.y() - TextPixels * 0.6, width, TextPixels * 1.2};
    }
    case MarkKind::Marker:
        return {mark.From - QPointF(MarkerRadius, MarkerRadius), QSizeF(2 * MarkerRadius, 2 * MarkerRadius)};
    case MarkKind::Band:
        // normalized lets To lie to the left of From.
        return QRectF(QPointF(mark.From.x(), mark.From.y() - BandHeight / 2),
                      QPointF(mark.To.x(), mark.From.y() + BandHeight / 2))
            .normalized();
    case MarkKind::Arrow:
    case MarkKind::Distance: {
        // The line's box grows by 8 pixels on each side for arrowheads and end ticks. A label adds
        // the same box that DrawMark centres its text in: its bottom is 8 pixels above the middle,
        // so at 22 pixels its centre is 8 + 13.2 above the middle.
        QRectF box = QRectF(mark.From, mark.To).normalized().adjusted(-8, -8, 8, 8);
        if (!mark.Text.isEmpty()) {
            const double width = TextWidth(mark.Text, TextPixels);
            const QPointF middle = (mark.From + mark.To) / 2;
            box =
                box.united(QRectF(middle.x() - width / 2, middle.y() - 8 - TextPixels * 1.2, width, TextPixels * 1.2));
        }
        return box;
    }
    }
    // Reached only for a value outside MarkKind.
    return {};
}

void DrawMark(QPainter& painter, const Mark& mark)
{
    painter.save();
    const QPointF middle = (mark.From + mark.To) / 2;
    switch (mark.Kind) {
    case MarkKind::Text:
        Label(painter, mark.From, mark.Text, TextPixels, mark.Colour);
        break;
    case MarkKind::Marker:
        painter.setPen(QPen(mark.Colour, 2.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(mark.From, MarkerRadius, MarkerRadius);
        // The number is drawn 1 pixel low, in ink whatever the colour of the ring.
        Label(painter, mark.From + QPointF(0, 1), mark.Text, TextPixels, Ink);
        break;
    case MarkKind::Band: {
        const QRectF box = MarkBounds(mark);
        painter.fillRect(box, mark.Colour);
        if (!mark.Text.isEmpty())
            Label(painter, box.center(), mark.Text, 20, Qt::white);
        break;
    }
    case MarkKind::Arrow:
        paint::Arrow(painter, mark.From, mark.To, 4, mark.Colour);
        break;
    case MarkKind::Distance: {
        QPen pen(mark.Colour, 2.5, mark.Dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        // The line stops 10 pixels short of each end, where the arrowheads point.
        painter.drawLine(mark.From + QPointF(10, 0), mark.To - QPointF(10, 0));
        painter.setPen(QPen(mark.Colour, 2.5));
        // An 18-pixel tick stands across each end.
        for (const QPointF& end : {mark.From, mark.To})
            painter.drawLine(end - QPointF(0, 9), end + QPointF(0, 9));
        // The offsets run along x only. direction flips them when To lies left of From, so both
        // heads point outward at the ticks.
        const double direction = mark.To.x() > mark.From.x() ? 1 : -1;
        paint::Arrow(painter, mark.From + QPointF(direction * 12, 0), mark.From, 2.5, mark.Colour);
        paint::Arrow(painter, mark.To - QPointF(direction * 12, 0), mark.To, 2.5, mark.Colour);
        break;
    }
    }
    // Arrows and distances share this label, drawn after the switch above the middle of the line.
    if ((mark.Kind == MarkKind::Arrow || mark.Kind == MarkKind::Distance) && !mark.Text.isEmpty())
        Label(painter, middle - QPointF(0, 8 + TextPixels * 0.6), mark.Text, TextPixels, mark.Colour);
    painter.restore();
}

}  // namespace side
