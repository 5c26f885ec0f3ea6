// HeroDialogueFix: hands the hero's body to a cut-scene or dialogue (kinematic, animated from its
// displacement) and gives it back (dynamic).
#pragma once

#include "engine/core/component.h"

namespace engine {
class Body2D;
}

namespace game {

class Move2;

class HeroDialogueFix : public engine::Component {
public:
    /// Finds the hero; its body turns kinematic and its controller animates from displacement.
    void SetKinematicAndEnableTimeline();
    /// Finds the hero; its body turns dynamic and its controller animates from input again.
    void SetDynamicAndDisableTimeline();

private:
    /// Looks the hero up by its tag; without one, warns and keeps the earlier references.
    void findHero();
    void apply(bool handOver);

    engine::Ref<Move2> playerMove;
    engine::Ref<engine::Body2D> playerRb;
};

}  // namespace game
