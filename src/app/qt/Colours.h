#pragma once

#include "app/Controls.h"

#include <QColor>
#include <QPalette>

namespace zanmor {

// A colour of the model as Qt draws it: the system colours from the desktop's palette.
QColor ToQColor(Colour colour, const QPalette& palette);

}  // namespace zanmor
