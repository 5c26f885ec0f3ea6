// The frame's pointer samples, in the order they came, from the input system's mouse and
// primary touch, for the UI and the colliders; `overUi` of each sample comes from the UI's
// pointer pass, which runs first.
#pragma once

#include "engine/core/pointer_source.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace app {

class InputPointerSource : public engine::PointerSource {
public:
    InputPointerSource(engine::InputSystem& input, const engine::UiSystem& ui)
        : input_(input), ui_(ui) {}
    std::vector<engine::PointerSample> pointers() const override;

private:
    engine::InputSystem& input_;
    const engine::UiSystem& ui_;
};

}  // namespace app
