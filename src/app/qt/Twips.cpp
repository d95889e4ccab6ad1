#include "Twips.h"

#include <QScreen>

#include <cmath>

namespace zanmor {

Twips Twips::ForScreenOf(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : nullptr;
    return Twips(screen ? screen->logicalDotsPerInch() : 96.0);
}

int Twips::Px(double twips) const
{
    return static_cast<int>(std::lround(twips * PixelsPerTwip));
}

void PlaceWindow(QWidget& window, const WindowSettings& settings, const Twips& scale)
{
    window.setFixedSize(scale.Px(settings.Width - FrameWidth), scale.Px(settings.Height - FrameHeight));
    window.move(scale.Px(settings.Left), scale.Px(settings.Top));
}

}  // namespace zanmor
