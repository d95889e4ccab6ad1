#include "Colours.h"

namespace zanmor {

QColor ToQColor(Colour colour, const QPalette& palette)
{
    switch (colour) {
    case colours::WindowText:
        return palette.color(QPalette::WindowText);
    case colours::WindowBackground:
        return palette.color(QPalette::Base);
    case colours::ButtonFace:
        return palette.color(QPalette::Window);
    default:
        return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }
}

}  // namespace zanmor
