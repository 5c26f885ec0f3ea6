/*
 * Fades a text in as the player nears the centre of a circular trigger. Creation prepares the
 * circle, hides the text and finds the player; enter and exit keep playerInside, and each stay
 * call recomputes the alpha. The text also depends on a reference sprite being visible and on no
 * conversation running.
 */
#include "game/world/visiable_text.h"

#include <algorithm>
#include <cmath>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {
/// The reference sprite's alpha from which the text may show.
constexpr float kShownAlpha = 0.77f;
/// Alpha at distance d from the centre: kFull - d / r.
constexpr float kFull = 1.23f;
}  // namespace

void VisiableText::onCreate() {
    triggerArea = getComponent<engine::CircleCollider>();
    if (!triggerArea) triggerArea = gameObject().addComponent<engine::CircleCollider>();
    triggerArea->setTrigger(true);
    setTextAlpha(0);
    // Looked up once; a player object created later is not picked up.
    playerTransform = scene().findWithTag("Player");
    if (!playerTransform)
        engine::Log::warning(
            "VisiableText on '{}': no object tagged \"Player\" was found; the text stays hidden",
            gameObject().name());
}

void VisiableText::setTextAlpha(float alpha) {
    if (auto* text = targetText.get()) text->color.a = alpha;
}

bool VisiableText::conversationActive() const {
    auto* runtime = services().get<dialogue::Runtime>();
    // Without a dialogue runtime no conversation counts as active.
    return runtime && runtime->isConversationActive();
}

void VisiableText::onTriggerEnter(engine::Collider& other) {
    if (trigger_filters::isPlayer(other)) playerInside = true;
}

void VisiableText::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isPlayer(other)) return;
    playerInside = false;
    setTextAlpha(0);
}

// The collider is not looked at: playerInside is the gate, and the distance comes from the
// player's own position.
void VisiableText::onTriggerStay(engine::Collider&) {
    auto* reference = targetSpriteRenderer.get();
    auto* player = playerTransform.get();
    auto* area = triggerArea.get();
    if (!playerInside || !reference || !targetText || !player || !area) return;
    float alpha = 0;
    if (reference->color.a >= kShownAlpha && reference->gameObject().activeInHierarchy() &&
        !conversationActive()) {
        const engine::Vec3 scale = transform().lossyScale();
        // The larger axis scale sets the radius, and fabs keeps a mirrored object's radius
        // positive.
        const float r = area->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const float d =
            engine::distance(player->transform().position().xy(), area->bounds().center);
        // A circle scaled to nothing has no inside to show the text in.
        alpha = r > 0 ? engine::clamp01(kFull - d / r) : 0.0f;
    }
    setTextAlpha(alpha);
}

}  // namespace game
