// Hands the input system's mouse and primary touch to the UI as pointers.
#pragma once

#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace app {

class InputPointerSource : public engine::PointerSource {
public:
    explicit InputPointerSource(engine::InputSystem& input) : input_(input) {}
    void pollPointers(std::vector<engine::PointerInput>& out) override;

private:
    engine::InputSystem& input_;
};

}  // namespace app
