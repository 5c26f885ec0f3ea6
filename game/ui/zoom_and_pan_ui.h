// ZoomAndPanUI: authored keyframes (anchored position and scale) of the story picture, and an
// exponential ease of the picture to the keyframe asked for. Runs in edit mode too, where the
// authoring commands record the current framing and jump to a keyframe.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ui/image_transform.h"

namespace engine {
class ComponentRegistry;
class RectBox;
}  // namespace engine

namespace game {

/// At most one ease runs: each `LoadTransform` stops the previous one where it is. Each frame
/// the ease closes clamp(frame delta × `speedZoom`, 0, 1) of the remaining gap, and ends
/// (without a final snap) once the picture is within 0.01 of the keyframe in position and in
/// scale x.
class ZoomAndPanUI : public engine::Component {
public:
    /// The keyframes in authoring order; index = keyframe number.
    std::vector<ImageTransform> PathElements;
    /// The picture's rectangle; found by the name "MyBackgroundImage" (and kept) when a
    /// keyframe is recorded without it.
    engine::Ref<engine::RectBox> imageRectTransform;

    /// Eases the picture to keyframe `index` ("Invalid index." for one outside the list, and a
    /// running ease goes on).
    void LoadTransform(int index);
    /// Sets the picture to keyframe `index` at once (authoring); nothing for a bad index or
    /// without a rectangle.
    void LoadTransformEditor(int index);
    /// Appends the picture's current framing as a keyframe (authoring).
    void SaveCurrentTransform();

    /// The ease rate per second.
    float zoomSpeed() const { return speedZoom; }
    /// True while an ease runs.
    bool easing() const;

private:
    friend void registerStoryUiTypes(engine::ComponentRegistry& registry);
    engine::Routine ease(engine::Vec2 position, float scale);

    float speedZoom = 0;
    engine::RoutineId ease_ = 0;
};

}  // namespace game
