// ShowImage: puts a sprite into the full-screen story picture ("MyBackgroundImage") and plays
// its "Show" or "Hide" animation state.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

/// The picture is looked up by name once, when this starts; without it both operations do
/// nothing.
class ShowImage : public engine::Component {
public:
    /// Shows `image` in the picture and plays "Show" unless layer 0 is already in it (then
    /// only the sprite changes).
    void ShowImages(std::shared_ptr<engine::Sprite> image);
    /// Plays "Hide", also when the picture is hidden already.
    void HideImages();

    void onStart() override;
    /// The picture object found at start, or null.
    engine::SceneObject* picture() const { return BackImage.get(); }

private:
    friend void registerStoryUiTypes(engine::ComponentRegistry& registry);
    engine::Ref<engine::SceneObject> BackImage;
    // Kept for scene data; no operation reads it.
    engine::Ref<engine::UiImage> Sprites;
};

}  // namespace game
