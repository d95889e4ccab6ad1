#pragma once

// A crossing as its scene lines describe it: the reader checks the lines and the stated order
// against the answer lists and the right-of-way solver; the view draws it from above.

#include "Scene.h"
#include "rightofway/RightOfWay.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace scene::crossing {

using rightofway::Arm;
using rightofway::Exit;
using rightofway::Index;
using rightofway::Kind;
using rightofway::Light;
using rightofway::Path;
using rightofway::Turned;
using User = rightofway::RoadUser;
enum class Control { None, MainRoad, GiveWay, Stop };

// The arms' names in the scene lines, in the solver's order.
const QStringList& ArmNames();

struct Scene {
    std::array<bool, 4> Arms{};
    std::array<Control, 4> Controls{};
    std::array<Light, 4> Lights{};
    std::optional<std::array<Arm, 2>> MainRoad;
    std::optional<std::array<Arm, 2>> Officer;  // the arms his arms point to
    std::vector<User> Users;

    bool Has(Arm arm) const { return Arms[Index(arm)]; }
    bool HasLights() const
    {
        return std::any_of(Lights.begin(), Lights.end(), [](Light light) { return light != Light::None; });
    }
    bool MainRoadTurns() const { return MainRoad && (Index((*MainRoad)[0]) - Index((*MainRoad)[1]) + 4) % 2 == 1; }
};

// Reads the scene lines of a crossing-order question's picture and checks its order.
std::optional<Scene> ReadScene(const std::vector<Line>& lines, const std::optional<Line>& order, Problems& problems);
// The scene as the right-of-way solver sees it.
rightofway::Crossing SolverCrossing(const Scene& scene);

// The scale at which the picture shows what matters; below 1 it does not fit at a readable size.
double FitScale(const Scene& scene);
void Draw(QPainter& painter, const Scene& scene);

}  // namespace scene::crossing
