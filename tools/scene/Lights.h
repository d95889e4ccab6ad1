#pragma once

// Traffic lights as pictures show them, alone or in a scene: a signal head named by its state.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace scene {

// Why the words name no state of a signal head; empty when they do. The states: red, red-yellow,
// green, yellow, flashing-yellow (the yellow lamp with rays), off; a head of arrow lamps with one
// lit, COLOUR-WAY (red, yellow or green; left, straight or right: green-left is the left turn's
// green arrow); red+green-right (red, with the green additional arrow to the right lit); and the
// pedestrians' pedestrian-red and pedestrian-green.
QString CheckLight(const QStringList& words);
// The signal head's width over its height.
double LightAspect(const QStringList& words);
// Draws the head so that it fills box as far as its shape allows, centred, without a post.
void DrawLight(QPainter& painter, const QRectF& box, const QStringList& words);
// The states, for the bank authors' documentation.
QStringList LightNames();

}  // namespace scene
