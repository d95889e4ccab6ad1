#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Drawing pieces the pictures share.
namespace paint {

// A car seen from above, centred on centre, its nose pointing at angleDegrees (0 = right,
// 90 = down), length along the nose and width across.
void CarFromAbove(QPainter& painter, QPointF centre, double angleDegrees, double length, double width,
                  const QColor& body);
// A car seen from the side, filling box, nose to the right.
void CarFromSide(QPainter& painter, QRectF box, const QColor& body);
// A thick arrow from one point to another, with its head at `to`.
void Arrow(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour);
// Text centred in a box, in the sans-serif font at the given pixel size.
void Caption(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
             bool bold = false);
// A road sign: a white disc with a red rim.
void ProhibitionDisc(QPainter& painter, QPointF centre, double radius);

}  // namespace paint
