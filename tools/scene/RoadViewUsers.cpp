// Road users from above, as the road and roundabout views draw them, and their path arrows.
#include "Paint.h"
#include "RoadView.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace roadview {

// KindWord turns an index in this list into a Kind, so the list must stay in the order of the Kind
// values.
const QStringList& KindWords()
{
    static const QStringList words = {u"car"_s,        u"lorry"_s,     u"bus"_s,     u"tram"_s,
                                      u"motorcycle"_s, u"moped"_s,     u"bicycle"_s, u"pedestrian"_s,
                                      u"tractor"_s,    u"ambulance"_s, u"police"_s};
    return words;
}

std::optional<Kind> KindWord(const QString& word)
{
    const qsizetype index = KindWords().indexOf(word);
    if (index < 0)
        return std::nullopt;
    return static_cast<Kind>(index);
}

// Refuses text that is no number and any value outside 0 to 100 inclusive.
std::optional<double> PositionWord(const QString& word)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || value < 0 || value > 100)
        return std::nullopt;
    return value;
}

// Width is the length along the heading and height the breadth across it, since DrawUser rotates
// the body so that +x points ahead.
QSizeF Size(Kind kind)
{
    switch (kind) {
    case Kind::Car:
    case Kind::Police:
        return {46, 22};
    case Kind::Ambulance:
        return {54, 24};
    case Kind::Lorry:
        return {72, 26};
    case Kind::Bus:
        return {82, 26};
    case Kind::Tram:
        return {100, 24};
    case Kind::Motorcycle:
        return {30, 12};
    case Kind::Moped:
        return {26, 11};
    case Kind::Bicycle:
        return {26, 10};
    case Kind::Pedestrian:
        return {18, 24};
    case Kind::Tractor:
        return {42, 26};
    }
    // Reached only for a value outside the cases above.
    return {46, 22};
}

namespace {

const QColor Glass(200, 225, 240);
const QColor Ink(30, 30, 30);

// A rounded box with a thin dark outline; it leaves that pen set for whatever is drawn after it.
void Body(QPainter& painter, const QRectF& box, const QColor& colour, double radius)
{
    painter.setPen(QPen(Ink, 1.2));
    painter.setBrush(colour);
    painter.drawRoundedRect(box, radius, radius);
}

// A two-wheeler: wheels fore and aft, the rider's shoulders and helmet between.
void TwoWheeler(QPainter& painter, double length, const QColor& colour, bool pedals)
{
    // In the rotated frame, +x ahead: the wheels are thick strokes from 0.22 to 0.5 of the length
    // on either side of the middle, and the bar across at 0.3 is the handlebar.
    painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(length * 0.22, 0), QPointF(length / 2, 0));
    painter.drawLine(QPointF(-length / 2, 0), QPointF(-length * 0.22, 0));
    painter.setPen(QPen(Ink, 1.4));
    painter.drawLine(QPointF(length * 0.3, -5.5), QPointF(length * 0.3, 5.5));
    if (pedals)
        painter.drawLine(QPointF(0, -4), QPointF(0, 4));
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(-1, 0), 5, 7);
    // A light helmet on a bicycle and a dark one on a motor two-wheeler.
    painter.setBrush(pedals ? QColor(240, 240, 240) : QColor(60, 60, 60));
    painter.drawEllipse(QPointF(0, 0), 3.6, 3.6);
}

// Orange flashes at the front and rear corners of one side (+1 right, -1 left).
void Flashes(QPainter& painter, QSizeF size, int side)
{
    const QColor orange(255, 150, 0);
    for (double x : {size.width() / 2 - 2, -size.width() / 2 + 2}) {
        const QPointF corner(x, side * (size.height() / 2 - 1));
        painter.setPen(QPen(orange, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double angle : {-50.0, 0.0, 50.0}) {
            // side * 90 points out of that side, and each corner's fan of three rays, 50 degrees
            // apart, is tilted 25 degrees forward or back: on the right side the front corner gets
            // rays at 15, 65 and 115 degrees, the rear at 65, 115 and 165.
            const double a = (side * 90 + angle + (x > 0 ? -25 : 25) * side) * std::numbers::pi / 180;
            const QPointF ray(std::cos(a), std::sin(a));
            painter.drawLine(corner + ray * 4.5, corner + ray * 10);
        }
        painter.setPen(QPen(Ink, 0.8));
        painter.setBrush(orange);
        painter.drawEllipse(corner, 3.2, 3.2);
    }
}

// Blue lamps on the roof, shining.
void BlueLights(QPainter& painter, double x)
{
    const QColor blue(30, 90, 255);
    painter.setPen(QPen(QColor(30, 90, 255, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Eight rays at 45-degree steps from 8 to 13 pixels out from the lamp at x, round a lamp 6
    // wide and 16 across the vehicle.
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4;
        painter.drawLine(QPointF(x, 0) + QPointF(std::cos(a), std::sin(a)) * 8,
                         QPointF(x, 0) + QPointF(std::cos(a), std::sin(a)) * 13);
    }
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(x - 3, -8, 6, 16), 2, 2);
}

}  // namespace

// Draws the body in a frame moved to centre and rotated by heading, then the indicator flashes;
// each case leaves exactly one save open, which the last restore closes.
void DrawUser(QPainter& painter, QPointF centre, double heading, Kind kind, const QString& mark, Blink indicator,
              double scale)
{
    const QSizeF size = Size(kind) * scale;
    const double l = size.width(), w = size.height();
    const QColor colour = paint::MarkColour(mark);
    painter.save();
    painter.translate(centre);
    painter.rotate(heading);
    switch (kind) {
    case Kind::Car:
        // CarFromAbove takes the centre and heading itself, so the frame is undone for it and set
        // up again afterwards for the flashes and the final restore.
        painter.restore();
        paint::CarFromAbove(painter, centre, heading, l, w, colour);
        painter.save();
        painter.translate(centre);
        painter.rotate(heading);
        break;
    case Kind::Police:
    case Kind::Ambulance: {
        const bool police = kind == Kind::Police;
        Body(painter, QRectF(-l / 2, -w / 2, l, w), Qt::white, w / 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(police ? QColor(30, 70, 170) : QColor(220, 30, 30));
        painter.drawRect(QRectF(-l / 2 + 2, -w / 2 + 1, l - 4, w * 0.18));
        painter.drawRect(QRectF(-l / 2 + 2, w / 2 - 1 - w * 0.18, l - 4, w * 0.18));
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(Glass);
        painter.drawRect(QRectF(l * 0.16, -w * 0.34, l * 0.12, w * 0.68));
        // The frame is restored and set up again as before; the band and lamps are drawn in the
        // same rotated frame.
        painter.restore();
        // The mark's colour as a band at the tail, so that the user is known by it too.
        painter.save();
        painter.translate(centre);
        painter.rotate(heading);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRectF(-l / 2 + 1.5, -w * 0.3, 5, w * 0.6));
        BlueLights(painter, 0);
        break;
    }
    case Kind::Lorry:
        Body(painter, QRectF(-l / 2, -w / 2, l * 0.74, w), QColor(235, 235, 230), 2);
        Body(painter, QRectF(l * 0.26, -w / 2 + 1, l * 0.24, w - 2), colour, 3);
        painter.setBrush(Glass);
        painter.drawRect(QRectF(l * 0.40, -w * 0.36, l * 0.07, w * 0.72));
        break;
    case Kind::Bus:
        Body(painter, QRectF(-l / 2, -w / 2, l, w), colour, 4);
        painter.setBrush(Glass);
        painter.drawRect(QRectF(l / 2 - 7, -w * 0.38, 4, w * 0.76));
        painter.setPen(QPen(Ink, 0.8));
        painter.setBrush(colour.lighter(130));
        painter.drawRect(QRectF(-l * 0.3, -w * 0.22, l * 0.5, w * 0.44));
        break;
    case Kind::Tram:
        Body(painter, QRectF(-l / 2, -w / 2, l, w), colour, 4);
        painter.drawLine(QPointF(-l / 6, -w / 2), QPointF(-l / 6, w / 2));
        painter.drawLine(QPointF(l / 6, -w / 2), QPointF(l / 6, w / 2));
        painter.setBrush(Glass);
        painter.drawRect(QRectF(l / 2 - 7, -w * 0.36, 4, w * 0.72));
        painter.drawRect(QRectF(-l / 2 + 3, -w * 0.36, 4, w * 0.72));
        painter.setPen(QPen(Ink, 1.4));
        painter.drawLine(QPointF(-6, -6), QPointF(6, 6));
        painter.drawLine(QPointF(-6, 6), QPointF(6, -6));
        break;
    case Kind::Motorcycle:
    case Kind::Moped:
        TwoWheeler(painter, l, colour, false);
        break;
    case Kind::Bicycle:
        TwoWheeler(painter, l, colour, true);
        break;
    case Kind::Pedestrian:
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(0, 0), l / 2, w / 2);
        painter.setBrush(QColor(120, 80, 50));
        painter.drawEllipse(QPointF(0.5, 0), l * 0.3, l * 0.3);
        break;
    case Kind::Tractor:
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(QColor(40, 40, 40));
        for (double side : {-1.0, 1.0}) {
            painter.drawRect(QRectF(-l * 0.42, side > 0 ? w / 2 - 7 : -w / 2, l * 0.34, 7));
            painter.drawRect(QRectF(l * 0.22, side > 0 ? w / 2 - 5 : -w / 2 + 1, l * 0.2, 4));
        }
        Body(painter, QRectF(-l * 0.3, -w * 0.28, l * 0.76, w * 0.56), colour, 2);
        painter.setBrush(Glass);
        painter.drawRect(QRectF(-l * 0.26, -w * 0.24, l * 0.24, w * 0.48));
        break;
    }
    // Hazard flashes on both sides.
    if (indicator == Blink::Left || indicator == Blink::Hazard)
        Flashes(painter, size, -1);
    if (indicator == Blink::Right || indicator == Blink::Hazard)
        Flashes(painter, size, 1);
    painter.restore();
}

void DrawPathArrow(QPainter& painter, const QPolygonF& points, const QString& mark)
{
    // A single point gives no direction for an arrowhead.
    if (points.size() < 2)
        return;
    const QPointF tip = points.back();
    // The arrowhead takes the direction of the last few pixels of the path.
    QPointF base = points[points.size() - 2];
    // Walks back while points lie within 10 pixels of the tip; for a path from Lay the last leg is
    // 18 pixels long, so base stays the point before the tip.
    for (qsizetype i = points.size() - 2; i >= 0 && QLineF(points[i], tip).length() < 10; --i)
        base = points[i];
    // The line stops at base, where the arrowhead begins.
    QPolygonF shaft = points;
    shaft.removeLast();
    shaft.append(base);
    const QColor ink = paint::MarkColour(mark).darker(mark == u"T"_s ? 125 : 100);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A white halo is drawn first, wider than the line and with its head 1.8 pixels past the tip,
    // so that the coloured arrow drawn over it stands out on the road.
    painter.setPen(QPen(QColor(255, 255, 255, 210), 6.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(shaft);
    // The length is held at 1 or more, so a base on the tip gives no division by zero.
    const QPointF along = (tip - base) / std::max(1.0, QLineF(base, tip).length());
    paint::Arrow(painter, base, tip + along * 1.8, 5.5, QColor(255, 255, 255, 210));
    painter.setPen(QPen(ink, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(shaft);
    paint::Arrow(painter, base, tip, 3.6, ink);
    painter.restore();
}

}  // namespace roadview
