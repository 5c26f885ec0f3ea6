// GlitchTransition: the physics-step machine shared by Glitch and PassiveGlitch: the glitch
// sound, the step counter, the disappear/appear transition, the glitch itself and the trail
// copies it scatters.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class SoundSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Acts on the sprite renderer of its own object; without one it does nothing. Each step:
/// the sound rule (on the scatter radius the step found), the counter, the transition while
/// `appearanceEffect` is set, the glitch while `isActive`, then the rest pose when not active.
/// Random draws, in this order: the glitch chance, the texture offset (x, y), the colour
/// (r, g, b, alpha) when `rgbColor`, the scale, then a copy's scatter (u, v).
class GlitchTransition : public engine::Component {
public:
    /// Seconds a fading copy of alpha 1 takes to vanish.
    float lifeTime = 0.2f;
    /// The object's sound source, taken at start.
    engine::Ref<engine::SoundSource> audioSource;
    /// The glitch sound, repeated while a transition is under way.
    std::shared_ptr<engine::AudioClip> glitch;
    /// The object's sprite renderer, taken at start.
    engine::Ref<engine::SpriteRenderer> baseRenderer;
    /// Glitching now.
    bool isActive = false;
    /// The glitch also randomises the colour.
    bool rgbColor = false;
    /// A copy is made when the step counter passes `interval` x 10.
    float interval = 1;
    /// Chance per physics step of a glitch.
    float glitchFrequency = 0.05f;
    /// Largest texture offset of a glitch, each axis.
    float glitchMagnitude = 5;
    /// Range of the uniform scale of a glitch.
    float minRange = 0;
    float maxRange = 0;
    /// Range of the alpha of a glitch colour; the transition moves both.
    float minTransparency = 1;
    float maxTransparency = 1;
    /// Scatter radius of trail copies: 0 when fully shown, the gone radius when fully gone.
    float copyPosTwitch = 0;
    /// The sprite's colour when the component started.
    engine::Color baseColor;
    /// Physics-step counter.
    int timeMilSec = 0;
    /// The transition machine runs (never cleared once set).
    bool appearanceEffect = false;
    /// Direction: true = disappearing, false = appearing.
    bool outEffect = false;
    /// Speed of the transition per physics step.
    float speedBlink = 0;

    void onStart() override;
    void onStep() override;

    /// Makes one fading copy of the sprite, scattered by `copyPosTwitch`, and starts its fade.
    void SpawnTrailPart();

protected:
    /// The scatter radius when fully gone.
    virtual float goneRadius() const = 0;
    /// The counter's largest value (it then wraps to 0).
    virtual int counterLength() const = 0;
    /// Whether the transition hides and shows the sprite itself.
    virtual bool switchesSprite() const { return true; }
    /// Called each disappearing step (before the sprite is hidden) and each shown step (after
    /// it is shown), with `on` false and true.
    virtual void switchTwin(bool /*on*/) {}
    /// The sprite's local scale at rest.
    virtual engine::Vec3 restScale() const { return {1, 1, 1}; }
    /// Runs at the very end of every step, however the step ended.
    virtual void afterStep() {}

private:
    void soundRule();
    void moveScatterRadius();
    void moveAlphaBounds();
    void disappear(engine::SpriteRenderer& sprite);
    void appear(engine::SpriteRenderer& sprite);
    /// Step 4; true when the step ends there.
    bool glitchOnce(engine::SpriteRenderer& sprite);
    void rest(engine::SpriteRenderer& sprite);
    /// A glitch copy holds the sprite's own material (texture jitter shows on live copies too)
    /// and its current colour.
    static void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source);
    engine::Routine FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer);
};

}  // namespace game
