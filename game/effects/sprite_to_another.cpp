/*
 * Walks the source controller's parameter list and writes each value to the target under the same
 * hash; nothing goes back to the source except the reset of a moved trigger.
 */
#include "game/effects/sprite_to_another.h"

#include "engine/animation/animation_controller.h"

namespace game {

void SpriteToAnother::onFrame() {
    engine::AnimationController* source = sourceAnimator.get();
    engine::AnimationController* target = targetAnimator.get();
    if (!source || !target) return;
    for (const engine::ParameterInfo& p : source->parameters()) {
        switch (p.type) {
            case engine::ParameterType::Float: target->setFloat(p.hash, source->getFloat(p.hash)); break;
            case engine::ParameterType::Int: target->setInteger(p.hash, source->getInteger(p.hash)); break;
            case engine::ParameterType::Bool: target->setBool(p.hash, source->getBool(p.hash)); break;
            case engine::ParameterType::Trigger:
                // A pending trigger reads as true through getBool. Without the reset, one still
                // pending on the next frame would be set on the target again.
                if (source->getBool(p.hash)) {
                    target->setTrigger(p.hash);
                    source->resetTrigger(p.hash);
                }
                break;
        }
    }
}

}  // namespace game
