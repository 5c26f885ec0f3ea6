/*
 * Replaces the system cursor with a UI image that follows the mouse and points away from the hero
 * while the left button is held and the hero is walking. The lookup at start and after a scene
 * load finds the hero, its Move2, the cursor box and its canvas by tag. Each frame then either
 * places the image or, once the walk or the press ends, restores the system cursor.
 */
#include "game/player/rotating_cursor.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/legacy_input.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "game/player/move2.h"
#include "game/player/rig_support.h"

namespace game {

void RotatingCursor::lookUp() {
    player = scene().findWithTag("Player");
    move = player ? player->getComponent<Move2>() : nullptr;
    engine::SceneObject* cursor = scene().findWithTag("Cursor");
    cursorUI = cursor ? cursor->getComponent<engine::RectBox>() : nullptr;
    canvas = cursorUI ? cursorUI->gameObject().getComponentInParent<engine::Canvas>() : nullptr;
    // A missing "Cursor" object ends up here too, since the canvas is searched for from the
    // cursor's box upwards.
    if (!canvas) {
        engine::Log::error("Cursor UI must be a child of a Canvas!");
        setEnabled(false);
    }
}

void RotatingCursor::onStart() {
    lookUp();
}

void RotatingCursor::onSceneLoaded() {
    lookUp();
}

// Only the image component is switched; its object stays active.
void RotatingCursor::setImageEnabled(bool on) {
    if (!cursorUI) return;
    if (auto* image = cursorUI->gameObject().getComponent<engine::UiImage>()) image->setEnabled(on);
}

void RotatingCursor::EnableUICursor() {
    setImageEnabled(true);
}

void RotatingCursor::DisableUICursor() {
    setImageEnabled(false);
}

void RotatingCursor::onFrame() {
    if (!cursorUI || !player) {
        DisableUICursor();
        return;
    }
    const engine::LegacyInput* in = rig::legacy(*this);
    const bool held = in && in->getMouseButton(0);
    engine::RenderDevice* device = rig::renderDevice(*this);
    if (move && move->currentState != PlayerState::stay && held) {
        // Remembers that the system cursor was hidden here, so the restoring branch runs once and
        // otherwise leaves the cursor's visibility alone.
        kek = true;
        if (device) device->setCursorVisible(false);
        EnableUICursor();
        placeCursor();
    } else if (kek) {
        if (device) device->setCursorLock(engine::CursorLock::None);
        kek = false;
        if (device) device->setCursorVisible(true);
        DisableUICursor();
    }
}

void RotatingCursor::placeCursor() {
    const engine::LegacyInput* in = rig::legacy(*this);
    const engine::Vec2 p = in ? in->mousePosition() : engine::Vec2{};
    engine::Vec2 local;
    // The anchored position is in canvas units, so the mouse's screen point is converted first; if
    // that fails, the image stays where it was.
    if (canvas && engine::screenPointToLocalPoint(canvas->box(), p, canvas->eventCamera(), local))
        cursorUI->setAnchoredPosition(local);
    if (!player) return;
    engine::Camera* camera = rig::mainCamera(*this);
    if (!camera) {
        noCamera_.warn(
            fmt::format("RotatingCursor on '{}': no main camera, the cursor is not turned",
                        gameObject().name()));
        return;
    }
    noCamera_.reset();
    // The hero is taken to screen space so that the angle is measured between two points in the
    // same units.
    const engine::Vec3 s = camera->worldToScreenPoint(player->transform().position());
    const float a = std::atan2(p.y - s.y, p.x - s.x) * engine::kRad2Deg;
    // The 90 is subtracted so that zero rotation means up: a mouse straight above the hero gives
    // 90 - 90 = 0, one to the right 0 - 90 = -90.
    cursorUI->transform().setRotation(engine::Quat::euler(0, 0, a - 90));
}

}  // namespace game
