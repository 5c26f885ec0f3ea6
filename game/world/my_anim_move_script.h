// MyAnimMoveScript: the scripted hero walk — freezes the player, walks or teleports the hero
// once through its points (each point's sequence, event and delay), then hands control back.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/shared/path_points.h"

namespace game {

class MyAnimMoveScript : public engine::Component {
public:
    /// The player character (carries Move2 and a 2D collider).
    engine::Ref<engine::SceneObject> Hero;
    /// The path, walked once in list order, in the local space of the script's object.
    std::vector<PathPoint> PathElements;
    /// Walking speed in units per second.
    float MovementSpeed = 1;
    /// At the start, move the script's object onto the hero (points relative to the hero).
    bool MoveThisToChar = false;

    /// Starts the walk unless one is running.
    void StarMoves();

    /// True while a walk runs.
    bool running() const { return acivka; }

private:
    friend struct WalkEnd;
    engine::Routine walk();
    /// The walk's last step: collider solid, control released, "System.PauseOff" false.
    void finishWalk();

    bool acivka = false;
};

}  // namespace game
