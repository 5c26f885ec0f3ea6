// Simple2DController: pushes its body sideways from the "Horizontal" axis every frame.
#pragma once

#include "engine/core/component.h"
#include "game/player/warn_once.h"

namespace engine {
class Body2D;
}

namespace game {

class Simple2DController : public engine::Component {
public:
    float speed = 10;

    /// The object's own body, found on creation.
    engine::Body2D* rb() const { return rb_.get(); }

    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<engine::Body2D> rb_;
    WarnOnce noBody_;
};

}  // namespace game
