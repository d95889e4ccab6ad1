#pragma once

#include "app/Controls.h"

#include <QString>

// A window model's controls laid out from a table: a row a control, with its place and size in
// twips and how it starts.
namespace zanmor::layout {

// How a control starts, beyond its place and caption.
enum : unsigned {
    Shown = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Ticked = 1u << 2,
    Bordered = 1u << 3,
    Bold = 1u << 4,
    Underlined = 1u << 5,
    SizedToText = 1u << 6,
    Default = 1u << 7,
    BlackText = 1u << 8,
    WhiteBackground = 1u << 9,
    Centered = 1u << 10,
    Wrapped = 1u << 11,
};

void Lay(Control& control, const QString& name, ControlKind kind, const QString& caption, int left, int top, int width,
         int height, unsigned flags);
// A line from (x1, y1) to (x2, y2), hidden until an answer shows it.
void Lay(Line& line, const QString& name, int x1, int y1, int x2, int y2, Colour colour, int width);

}  // namespace zanmor::layout
