/*
 * Logs one line per frame, and "False" also covers the case where no legacy input is available.
 */
#include "game/player/buttun_click.h"

#include "engine/core/log.h"
#include "engine/input/legacy_input.h"
#include "game/player/rig_support.h"

namespace game {

void ButtunClick::onFrame() {
    const engine::LegacyInput* in = rig::legacy(*this);
    engine::Log::info(in && in->getButtonDown("Fire2") ? "True" : "False");
}

}  // namespace game
