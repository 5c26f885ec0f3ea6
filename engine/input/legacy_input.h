// LegacyInput: the older queries (keys by code, mouse buttons by number, named axes and
// buttons such as "Horizontal" and "Fire2") over the input system's current devices.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

class InputSystem;

class LegacyInput {
public:
    explicit LegacyInput(InputSystem& system) : system_(system) {}

    /// The key is held on the current keyboard / went down / went up this input frame.
    bool getKey(Key key) const;
    bool getKeyDown(Key key) const;
    bool getKeyUp(Key key) const;
    /// Any key of the current keyboard is held.
    bool anyKey() const;
    /// Mouse buttons by number: 0 left, 1 right, 2 middle, 3 back, 4 forward.
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    /// The current pointer's screen position (pixels, origin bottom-left); zero without one.
    Vec2 mousePosition() const;

    /// Named axes: "Horizontal" and "Vertical" (arrow keys, WASD, the gamepad's left stick and
    /// the joystick's stick), "Mouse X", "Mouse Y", "Mouse ScrollWheel". getAxis smooths the
    /// keys' part (3 units per second toward the target, snapping through 0); getAxisRaw
    /// gives -1, 0 or 1 for keys. An unknown name is an error in the log, once, and reads 0.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;
    /// Named buttons: "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel".
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;

    /// Advances the smoothed axes by the frame's unscaled step; called by InputSystem::update.
    void update(float deltaTime);

private:
    enum class Query { Held, Down, Up };
    float keyAxis(std::string_view name, bool& known) const;
    float analogAxis(std::string_view name) const;
    bool button(std::string_view name, Query q) const;
    bool mouse(int button, Query q) const;
    void unknown(std::string_view what, std::string_view name) const;

    InputSystem& system_;
    float horizontal_ = 0, vertical_ = 0;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
