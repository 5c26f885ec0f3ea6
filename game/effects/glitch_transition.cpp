/*
 * Each physics step takes the sprite through sound, counter, transition and glitch in a fixed
 * order, with copyPosTwitch as the shared measure of progress. The transition moves that radius
 * and the alpha bounds, then decides isActive, which picks glitching or the rest pose for the same
 * step. Trail copies use the radius for their scatter and fade in routines of their own.
 */
#include "game/effects/glitch_transition.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/trail_part.h"

namespace game {

void GlitchTransition::onStart() {
    audioSource = getComponent<engine::SoundSource>();
    baseRenderer = getComponent<engine::SpriteRenderer>();
    // A step that does not end in a random colour writes this one back, so a colour set from
    // outside after start does not last.
    if (auto* sprite = baseRenderer.get()) baseColor = sprite->color;
}

void GlitchTransition::onStep() {
    engine::SpriteRenderer* sprite = baseRenderer.get();
    if (!sprite) return;
    // Runs before the radius moves, so the sound stops one step after the radius reaches 0 or 0.5.
    soundRule();
    // Runs while idle too, so a transition's first copy may come early.
    timeMilSec = timeMilSec >= counterLength() ? 0 : timeMilSec + 1;
    if (appearanceEffect) {
        moveScatterRadius();
        moveAlphaBounds();
        if (outEffect)
            disappear(*sprite);
        else
            appear(*sprite);
    }
    // The order of the test matters: an idle sprite makes no random draws. While active without
    // rgbColor only the colour is put back; the jittered offset and scale stay until the next
    // glitch or the rest pose.
    if (!(isActive && glitchOnce(*sprite))) {
        sprite->color = baseColor;
        if (!isActive) rest(*sprite);
    }
    afterStep();
}

void GlitchTransition::soundRule() {
    engine::SoundSource* source = audioSource.get();
    if (!source) return;
    // Both ends are tested as 0 and 0.5 whatever the gone radius.
    const bool atAnEnd = copyPosTwitch == 0.0f || copyPosTwitch == 0.5f;
    // No clip, or a source that cannot sound: nothing to play, and nothing worth a message.
    if (!atAnEnd && glitch && source->isActiveAndEnabled() && !source->isPlaying())
        source->playOneShot(glitch);
    if (atAnEnd) source->stop();
}

void GlitchTransition::moveScatterRadius() {
    if (outEffect) {
        // Half speed lets a radius of 0.5 and an alpha range of 1 finish together: at speedBlink
        // 0.1 both take about 10 steps. The clamps land exactly on the ends, which the equality
        // tests in disappear, appear and soundRule rely on.
        copyPosTwitch += speedBlink / 2;
        if (copyPosTwitch > goneRadius()) copyPosTwitch = goneRadius();
        if (!(copyPosTwitch > 0)) copyPosTwitch = 0;
    } else {
        copyPosTwitch -= speedBlink / 2;
        if (!(copyPosTwitch > 0)) copyPosTwitch = 0;
    }
}

void GlitchTransition::moveAlphaBounds() {
    const float change = outEffect ? -speedBlink : speedBlink;
    minTransparency = engine::clamp01(minTransparency + change);
    maxTransparency = engine::clamp01(maxTransparency + change);
}

void GlitchTransition::disappear(engine::SpriteRenderer& sprite) {
    switchTwin(false);
    isActive = true;
    if (switchesSprite()) sprite.setEnabled(false);
    // On arrival the glitch is off within this same step, so onStep goes straight on to the rest
    // pose.
    if (copyPosTwitch == goneRadius()) isActive = false;
}

void GlitchTransition::appear(engine::SpriteRenderer& sprite) {
    if (copyPosTwitch != 0) {
        isActive = true;
        return;
    }
    if (switchesSprite()) sprite.setEnabled(true);
    isActive = false;
    switchTwin(true);
}

bool GlitchTransition::glitchOnce(engine::SpriteRenderer& sprite) {
    engine::Random& rng = random();
    if (rng.value() < glitchFrequency) {
        const float offsetX = rng.range(-glitchMagnitude, glitchMagnitude);
        const float offsetY = rng.range(-glitchMagnitude, glitchMagnitude);
        // The sprite's own material: no other sprite that shared it jitters.
        sprite.material()->mainTextureOffset = {offsetX, offsetY};
        if (rgbColor) {
            const float r = rng.value();
            const float g = rng.value();
            const float b = rng.value();
            const float a = rng.range(minTransparency, maxTransparency);
            sprite.color = {r, g, b, a};
        }
        const float s = rng.range(minRange, maxRange);
        transform().setLocalScale({s, s, 0});
    }
    // With interval 1 the first count above 10 is 11, so a sprite that stays active settles to one
    // copy every 11 steps. An interval whose tenfold reaches counterLength() gives none.
    if (interval * 10 < static_cast<float>(timeMilSec)) {
        timeMilSec = 0;
        SpawnTrailPart();
    }
    // True keeps the random colour, which then lasts across steps until another glitch replaces
    // it.
    return isActive && rgbColor;
}

void GlitchTransition::rest(engine::SpriteRenderer& sprite) {
    sprite.material()->mainTextureOffset = {0, 0};
    transform().setLocalScale(restScale());
}

void GlitchTransition::SpawnTrailPart() {
    engine::SpriteRenderer* sprite = baseRenderer.get();
    if (!sprite) return;
    engine::SpriteRenderer& copy = trail_part::make(*sprite);
    CopySpriteRenderer(copy, *sprite);
    const engine::Vec3 at = transform().position();
    engine::Random& rng = random();
    const float u = rng.range(-copyPosTwitch, copyPosTwitch);
    const float v = rng.range(-copyPosTwitch, copyPosTwitch);
    trail_part::place(copy.gameObject(), {at.x - u, at.y - v, 0}, gameObject());
    startRoutine(FadeTrailPart(&copy));
}

void GlitchTransition::CopySpriteRenderer(engine::SpriteRenderer& copy,
                                          const engine::SpriteRenderer& source) {
    copy.setSharedMaterial(source.sharedMaterial);
    trail_part::copyLook(copy, source);
    copy.color = source.color;
}

engine::Routine GlitchTransition::FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer) {
    return trail_part::fade(time(), std::move(trailPartRenderer), lifeTime);
}

}  // namespace game
