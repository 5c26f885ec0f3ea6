#include "app/world/input_pointer_source.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

bool held(const engine::ControlValue& v) {
    return v.v[0] >= engine::InputControl::kDefaultPressPoint;
}

}  // namespace

std::vector<engine::PointerSample> InputPointerSource::pointers() const {
    std::vector<engine::PointerSample> out;
    auto add = [&](int id, const engine::ControlValue& position, bool pressed, int button) {
        out.push_back({id, position.vec2(), pressed, button, ui_.sampleOverUi(out.size())});
    };
    // One sample after each moment a button changed, where the pointer was then (row 0 is how
    // the frame found it), so a click inside one frame is a press and a release.
    if (engine::Mouse* mouse = input_.mouse()) {
        const std::array<int, 3> controls = {mouse->findControl("position")->index(),
                                             mouse->button(engine::MouseButton::Left).index(),
                                             mouse->button(engine::MouseButton::Right).index()};
        const auto rows = input_.controlMoments(*mouse, controls);
        for (size_t i = 1; i < rows.size(); ++i) {
            const bool left = held(rows[i][1]), right = held(rows[i][2]);
            add(-1, rows[i][0], left || right, right && !left ? 1 : 0);
        }
    }
    if (engine::Touchscreen* touch = input_.touchscreen()) {
        // The primary touch is listed in the frames it is down in, and in the frame it ends,
        // released where it ended; after that it is gone.
        const std::array<int, 2> controls = {touch->findControl("primaryTouch/position")->index(),
                                             touch->findControl("primaryTouch/press")->index()};
        const auto rows = input_.controlMoments(*touch, controls);
        if (std::any_of(rows.begin(), rows.end(), [](const auto& row) { return held(row[1]); }))
            for (size_t i = 1; i < rows.size(); ++i) add(0, rows[i][0], held(rows[i][1]), -1);
    }
    return out;
}

}  // namespace app
