/*
 * Picks the nearest enabled Interactable each frame, then asks a use test whether to use it. One
 * process-wide test serves every selector; while none is set, the built-in touch, key and button
 * checks answer. Selection runs first, so the test sees this frame's choice.
 */
#include "dialogue/nearby_selector.h"

#include "dialogue/input_layer.h"
#include "engine/core/instance.h"
#include "engine/core/scene.h"

namespace dialogue {
namespace {

struct UseTestSlot {
    NearbySelector::UseTest test;
    UseTestSlot() {
        // Capturing this holds because the slot is a function-local static, built once on first
        // use and never moved.
        engine::ProcessReset::add([this] { test = nullptr; });
    }
};

UseTestSlot& useTestSlot() {
    static UseTestSlot slot;
    return slot;
}

}  // namespace

void NearbySelector::setUseTest(UseTest test) {
    useTestSlot().test = std::move(test);
}

bool NearbySelector::askUseTest() const {
    // Copied so that a test replacing itself mid-call stays alive until it returns.
    if (UseTest test = useTestSlot().test) return test(*this);
    return defaultUseTest();
}

bool NearbySelector::touchedThisFrame() const {
    return InputLayer::touchBegan();
}

bool NearbySelector::defaultUseTest() const {
    if (InputLayer::inputDisabled()) return false;
    if (enableTouch && touchedThisFrame()) return true;
    if (InputLayer::keyDown(useKey)) return true;
    return !useButton.empty() && InputLayer::isButtonDown(useButton);
}

void NearbySelector::updateSelection() {
    engine::Vec3 here = transform().position();
    float best = range * range;
    Interactable* chosen = nullptr;
    for (Interactable* candidate : scene().findAll<Interactable>()) {
        if (!candidate->isActiveAndEnabled()) continue;
        engine::Vec3 there = candidate->transform().position();
        float dx = there.x - here.x, dy = there.y - here.y;
        float d2 = dx * dx + dy * dy;
        // The first candidate may lie exactly on the edge: range 1.5 and offset (1.5, 0) give 2.25
        // <= 2.25. Later ones must be strictly nearer, so ties keep the earlier.
        if (d2 <= best && (!chosen || d2 < best)) {
            best = d2;
            chosen = candidate;
        }
    }
    selection_ = chosen;
}

void NearbySelector::useCurrentSelection() {
    if (Interactable* target = currentSelection()) target->use(gameObject());
}

void NearbySelector::onFrame() {
    updateSelection();
    // At time scale 0 the selection still follows the player, but the test isn't asked.
    if (time().timeScale <= 0) return;
    if (askUseTest()) useCurrentSelection();
}

void NearbySelector::onDisable() {
    selection_.reset();
}

}  // namespace dialogue
