#pragma once

// The catalogue of traffic signs and additional plates that pictures show, alone or in a scene.
// A sign is named by words: its name and, for some, values ("speed-limit 40", "weight-limit 7.5").

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace scene {

// Why the words name no sign of the catalogue (unknown name, missing or bad value); empty when
// they do.
QString CheckSign(const QStringList& words);
// The sign's width over its height (a round sign 1, a warning triangle wider, a town board far
// wider, a countdown post narrow).
double SignAspect(const QStringList& words);
// Draws the sign so that it fills box as far as its shape allows, centred, without a post.
void DrawSign(QPainter& painter, const QRectF& box, const QStringList& words);

// The same for the additional plates under a sign ("distance 150", "time 8-18", "vehicle lorry",
// "course south east north": the layout plate, the main road's two arms first and thick).
QString CheckPlate(const QStringList& words);
// A plate's width over its height.
double PlateAspect(const QStringList& words);
void DrawPlate(QPainter& painter, const QRectF& box, const QStringList& words);

// The names of the catalogue, for the bank authors' documentation.
QStringList SignNames();
QStringList PlateNames();

}  // namespace scene
