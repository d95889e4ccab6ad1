#include "practice/Marks.h"

namespace zanmor {

namespace {

void Place(Line& line, int x1, int y1, int x2, int y2)
{
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
}

}  // namespace

std::optional<int> MarkedSlot(const QString& marker)
{
    for (int slot = 1; slot <= 3; ++slot) {
        if (marker == QString::number(slot))
            return slot;
    }
    return std::nullopt;
}

int SlotRowTop(int slot)
{
    return 1080 + (slot - 1) * 720;
}

void PlaceChosenCross(Line& first, Line& second, int slot)
{
    const int top = SlotRowTop(slot);
    Place(first, 120, top, 480, top + 360);
    Place(second, 120, top + 360, 480, top);
}

void PlaceTick(Line& shortStroke, Line& longStroke, int slot)
{
    const int top = SlotRowTop(slot);
    Place(shortStroke, 720, top + 360, 600, top + 240);
    Place(longStroke, 1080, top, 720, top + 360);
}

void PlaceRightCross(Line& first, Line& second, int slot)
{
    const int top = SlotRowTop(slot);
    Place(first, 600, top, 960, top + 360);
    Place(second, 960, top, 600, top + 360);
}

}  // namespace zanmor
