// MobilePlayerController: the touch Use button, shown while the nearby selector has a usable
// object selected; pressing it uses that object.
#pragma once

#include "engine/core/component.h"

namespace engine {
class UiImage;
}
namespace dialogue {
class NearbySelector;
}

namespace game {

class MobilePlayerController : public engine::Component {
public:
    /// Has the nearby selector use its current selection (bound to the button's click).
    void UsableUi();

    void onStart() override;
    void onStep() override;

private:
    engine::Ref<dialogue::NearbySelector> Selector;
    engine::Ref<engine::UiImage> imageBut;
};

}  // namespace game
