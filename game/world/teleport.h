// Teleport: moves its own object to a point written as text ("x,y"), called from scene data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Teleport : public engine::Component {
public:
    /// Puts the object at (x, y, 0) from "x,y" (parts after a second comma are ignored).
    /// Numbers use '.' as decimal separator whatever the locale; spaces around a number and a
    /// leading sign are allowed. Text without a comma, a part that is not a finite number:
    /// a warning, and nothing moves.
    void TeleportXiYCherezZapatuyu(std::string xiy);

    /// The point written in `xiy`, or nothing (with the reason in `error`).
    static std::optional<engine::Vec2> parsePoint(std::string_view xiy,
                                                  std::string* error = nullptr);
};

}  // namespace game
