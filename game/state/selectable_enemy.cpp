#include "game/state/selectable_enemy.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace game {

void SelectableEnemy::onPointerUp(const engine::PointerEvent&) {
    auto* rt = services().get<dialogue::Runtime>();
    if (!rt) {
        engine::Log::error(
            "SelectableEnemy on '{}': no dialogue runtime, the selection is not passed on",
            gameObject().name());
        return;
    }
    // The variable first: a sequence woken by the message already reads the new selection.
    rt->variables().setText("Selection", gameObject().name());
    rt->sendSequenceMessage("EnemySelected");
}

}  // namespace game
