#pragma once

#include "app/Controls.h"

#include <QString>

#include <optional>

namespace zanmor {

// Top of option slot 1, 2 or 3 in twips; the marks of a row are placed relative to it.
int SlotRowTop(int slot);

// The slot a marker names, or none when it holds anything but "1", "2" or "3".
std::optional<int> MarkedSlot(const QString& marker);

// The black cross in the chosen click box.
void PlaceChosenCross(Line& first, Line& second, int slot);
// The green tick beside the chosen option.
void PlaceTick(Line& shortStroke, Line& longStroke, int slot);
// The red cross beside the right option.
void PlaceRightCross(Line& first, Line& second, int slot);

}  // namespace zanmor
