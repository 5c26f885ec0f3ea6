/*
 * Stores framings of a picture as keyframes and moves the picture to them, either gradually
 * through a per-frame routine or at once. Recording appends to the same list that both kinds of
 * loading index into. LoadTransform checks its index before touching the running ease, then
 * replaces that ease with a new one.
 */
#include "game/ui/zoom_and_pan_ui.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_box.h"

namespace game {

void ZoomAndPanUI::LoadTransform(int index) {
    if (index < 0 || index >= static_cast<int>(PathElements.size())) {
        engine::Log::error("Invalid index.");
        return;
    }
    stopAllRoutines();
    if (!imageRectTransform)
        engine::Log::warning("ZoomAndPanUI on '{}': no imageRectTransform; the picture does not move",
                             gameObject().name());
    const ImageTransform& key = PathElements[static_cast<size_t>(index)];
    // The position and scale are passed by value, so the running routine does not depend on the
    // list element, which a later push_back could move.
    ease_ = startRoutine(ease(key.PathElementPosition, key.PathElementScale));
    engine::Log::info("Transform loaded for index {}.", index);
}

engine::Routine ZoomAndPanUI::ease(engine::Vec2 position, float scale) {
    const engine::Vec3 target{scale, scale, 1};
    for (;;) {
        // The rectangle is fetched again after each wait, because it may have been destroyed
        // between frames.
        engine::RectBox* rect = imageRectTransform.get();
        if (!rect) co_return;
        engine::Vec2 now = rect->anchoredPosition();
        engine::Vec3 size = rect->transform().localScale();
        if (engine::distance(now, position) <= 0.01f && std::abs(size.x - scale) <= 0.01f) co_return;
        // With a frame delta of 0.02 and a speed of 5, t is 0.1, so a gap of 100 shrinks to 90,
        // then 81. The upper limit of 1 keeps a long frame from overshooting.
        const float t = engine::clamp(time().deltaTime * speedZoom, 0.0f, 1.0f);
        rect->transform().setLocalScale(size + (target - size) * t);
        rect->setAnchoredPosition(now + (position - now) * t);
        co_await engine::nextFrame();
    }
}

bool ZoomAndPanUI::easing() const { return ease_ != 0 && scene().isRoutineRunning(ease_); }

void ZoomAndPanUI::LoadTransformEditor(int index) {
    engine::RectBox* rect = imageRectTransform.get();
    if (!rect || index < 0 || index >= static_cast<int>(PathElements.size())) return;
    const ImageTransform& key = PathElements[static_cast<size_t>(index)];
    rect->setAnchoredPosition(key.PathElementPosition);
    rect->transform().setLocalScale({key.PathElementScale, key.PathElementScale, 1});
}

void ZoomAndPanUI::SaveCurrentTransform() {
    if (!imageRectTransform) {
        engine::SceneObject* picture = scene().find("MyBackgroundImage");
        engine::RectBox* rect = picture ? picture->getComponent<engine::RectBox>() : nullptr;
        if (!rect) {
            engine::Log::info("Net ReactTransa");
            return;
        }
        imageRectTransform = rect;
    }
    engine::RectBox& rect = *imageRectTransform;
    // Only scale x is kept, and loading applies it to both axes: a picture scaled (1.5, 1.2) comes
    // back as (1.5, 1.5).
    PathElements.push_back({rect.anchoredPosition(), rect.transform().localScale().x});
    engine::Log::info("Trans was saved!");
}

}  // namespace game
