#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Drawing pieces the pictures share.
namespace paint {

// The colours of every map seen from above.
inline const QColor Grass(196, 222, 168);
inline const QColor Asphalt(112, 112, 118);
inline const QColor Marking(250, 250, 250);  // road markings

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
// A road user's mark (A, B, Ön, ...) in a white box with a rim of the user's colour, centred on
// centre, its letters at least scene::MarkPixels high.
void Mark(QPainter& painter, QPointF centre, const QString& mark, const QColor& rim);
// The size of that box.
QSizeF MarkSize(const QString& mark);
// The colour a mark's road user is painted in, the same in every picture: A red, B blue, C green,
// Ön orange, T (tram) yellow, L (cyclist) purple; other marks grey.
QColor MarkColour(const QString& mark);

}  // namespace paint
