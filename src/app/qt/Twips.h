#pragma once

#include "app/Controls.h"

#include <QWidget>

namespace zanmor {

// Twips to the device-independent pixels widgets are placed in.
class Twips {
public:
    explicit Twips(double pixelsPerInch) : PixelsPerTwip(pixelsPerInch / 1440.0) {}
    // The scale of the screen the widget will show on.
    static Twips ForScreenOf(const QWidget* widget);
    int Px(double twips) const;
    double FromPx(int pixels) const { return pixels / PixelsPerTwip; }

private:
    double PixelsPerTwip;
};

// Sizes a window's client area and places it on the screen as its model says.
void PlaceWindow(QWidget& window, const WindowSettings& settings, const Twips& scale);

}  // namespace zanmor
