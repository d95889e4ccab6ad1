/*
 * Drawing helpers shared by the scenes: cars seen from above and from the side, straight arrows,
 * centred captions, and the lettered marks with their colours. Each helper saves and restores the
 * painter, so the caller's pen, brush and transform are unchanged afterwards. A mark's size comes
 * from MarkSize alone, which lets layout code reserve the same box that Mark later fills.
 */
#include "Paint.h"

#include "Scene.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace paint {

// The body lies along x around the centre, so an angle of 0 faces positive x, with the windscreen
// on that front half. The outline's pen is at least 1 pixel wide and grows as width / 14.
void CarFromAbove(QPainter& painter, QPointF centre, double angleDegrees, double length, double width,
                  const QColor& body)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angleDegrees);
    painter.setPen(QPen(Qt::black, std::max(1.0, width / 14)));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 4, width / 4);
    // Windscreen and rear window.
    painter.setBrush(QColor(200, 225, 240));
    painter.drawRect(QRectF(length * 0.12, -width * 0.38, length * 0.14, width * 0.76));
    painter.drawRect(QRectF(-length * 0.36, -width * 0.34, length * 0.10, width * 0.68));
    painter.restore();
}

// Every part is placed as a fraction of the box. The wheels sit at 22% and 78% of its width, with
// a diameter of 32% of its height.
void CarFromSide(QPainter& painter, QRectF box, const QColor& body)
{
    painter.save();
    const double w = box.width();
    const double h = box.height();
    const double wheel = h * 0.32;
    QPainterPath shape;
    shape.moveTo(box.left(), box.bottom() - wheel * 0.6);
    shape.lineTo(box.left(), box.top() + h * 0.45);
    shape.lineTo(box.left() + w * 0.22, box.top() + h * 0.40);
    shape.lineTo(box.left() + w * 0.34, box.top());
    shape.lineTo(box.left() + w * 0.70, box.top());
    shape.lineTo(box.left() + w * 0.84, box.top() + h * 0.40);
    shape.lineTo(box.right(), box.top() + h * 0.50);
    shape.lineTo(box.right(), box.bottom() - wheel * 0.6);
    shape.closeSubpath();
    painter.setPen(QPen(Qt::black, std::max(1.0, h / 30)));
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.setBrush(QColor(200, 225, 240));
    painter.drawRect(QRectF(box.left() + w * 0.37, box.top() + h * 0.08, w * 0.14, h * 0.28));
    painter.drawRect(QRectF(box.left() + w * 0.54, box.top() + h * 0.08, w * 0.14, h * 0.28));
    painter.setBrush(Qt::black);
    for (double x : {0.22, 0.78})
        painter.drawEllipse(QPointF(box.left() + w * x, box.bottom() - wheel / 2), wheel / 2, wheel / 2);
    painter.restore();
}

void Arrow(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour)
{
    painter.save();
    const QLineF line(from, to);
    const double head = width * 3;
    const QLineF shaft(from, line.pointAt(std::max(0.0, 1.0 - head / std::max(1.0, line.length()))));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shaft);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF left = to - QPointF(std::cos(angle - 0.45) * head, std::sin(angle - 0.45) * head);
    const QPointF right = to - QPointF(std::cos(angle + 0.45) * head, std::sin(angle + 0.45) * head);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{to, left, right});
    painter.restore();
}

void Caption(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, const QColor& colour, bool bold)
{
    painter.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

// Marks of more than one character, such as "Ön", are 1.45 times as wide as they are high.
QSizeF MarkSize(const QString& mark)
{
    const double height = scene::MarkPixels + 4;
    return {mark.size() > 1 ? height * 1.45 : height, height};
}

void Mark(QPainter& painter, QPointF centre, const QString& mark, const QColor& rim)
{
    const QSizeF size = MarkSize(mark);
    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setPen(QPen(rim, 2.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 4, 4);
    painter.restore();
    // The text box is moved one pixel down within the rim.
    Caption(painter, box.adjusted(0, 1, 0, 1), mark, static_cast<int>(scene::MarkPixels), Qt::black, true);
}

// Any mark not listed here is drawn grey.
QColor MarkColour(const QString& mark)
{
    if (mark == QStringLiteral("A"))
        return {214, 40, 40};
    if (mark == QStringLiteral("B"))
        return {40, 96, 214};
    if (mark == QStringLiteral("C"))
        return {30, 150, 60};
    if (mark == QStringLiteral("T"))
        return {250, 204, 30};
    if (mark == QStringLiteral("L"))
        return {150, 60, 180};
    if (mark == QStringLiteral("Ön"))
        return {255, 140, 0};
    return {150, 150, 150};
}

}  // namespace paint
