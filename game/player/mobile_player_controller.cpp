#include "game/player/mobile_player_controller.h"

#include "dialogue/nearby_selector.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"

namespace game {

void MobilePlayerController::onStart() {
    imageBut = getComponent<engine::UiImage>();
    if (!imageBut)
        engine::Log::warning("Image компонент не найден на объекте: " + gameObject().name());
    Selector = scene().findFirst<dialogue::NearbySelector>();
    if (!Selector) engine::Log::warning("NearbySelector не найден на сцене!");
}

void MobilePlayerController::onStep() {
    if (Selector) {
        if (imageBut) imageBut->setEnabled(Selector->hasSelection());
    }
    if (!Selector) Selector = scene().findFirst<dialogue::NearbySelector>();
}

void MobilePlayerController::UsableUi() {
    if (Selector) Selector->useCurrentSelection();
}

}  // namespace game
