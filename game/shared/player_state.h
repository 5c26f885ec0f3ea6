// PlayerState: the player controller's state (walk, run, stay, pointer walk).
#pragma once

#include <cstdint>

namespace game {

/// Stored as a 32-bit integer; the numbers are part of the scene-data contract.
enum class PlayerState : int32_t {
    walk = 0,
    run = 1,
    stay = 2,
    mouseMove = 3,  ///< walking toward the point under the pointer
};

}  // namespace game
