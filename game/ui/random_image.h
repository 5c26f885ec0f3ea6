// RandomImage: shows a random sprite of its list each time it is enabled, none while disabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

void registerDialogueUiTypes(engine::ComponentRegistry& registry);

/// Each enabling draws anew from the game's random source (the same sprite may come twice in
/// a row); an empty list draws nothing and shows no sprite.
class RandomImage : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    friend void registerDialogueUiTypes(engine::ComponentRegistry& registry);

    /// The sprites to choose from (scene data).
    std::vector<std::shared_ptr<engine::Sprite>> MainTel;
    /// The image on the same object, found when enabled.
    engine::Ref<engine::UiImage> Image;
};

}  // namespace game
