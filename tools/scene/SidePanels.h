#pragma once

// The side view's panels as read from their lines, and how they are laid out and painted.

#include "Scene.h"
#include "SideBlocks.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace scene::sidepanels {

struct Placed {
    int Line = 0;
    QString Name;
    double X = 0;             // grid
    std::optional<double> Y;  // grid
    std::optional<double> ToX, ToY;
};

struct Panel {
    int Line = 0;
    side::Ground Ground;
    std::vector<std::pair<Placed, side::Vehicle>> Vehicles;
    std::vector<std::pair<Placed, side::Object>> Objects;
    std::vector<std::pair<Placed, side::Mark>> Marks;
    std::size_t Items() const { return Vehicles.size() + Objects.size() + Marks.size(); }
};

// Reports a problem at a line.
using Failure = std::function<void(int line, const QString& what)>;

// Turns the grid places into canvas pixels and checks that nothing leaves its panel or overlaps
// and that every towing vehicle has one behind it.
void LayOut(std::vector<Panel>& panels, const Failure& fail);
void PaintPanels(QPainter& painter, const std::vector<Panel>& panels);

}  // namespace scene::sidepanels
