#include "game/minigames/cocktail/cocktail.h"

#include <algorithm>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"

namespace game {

namespace {

/// The variables an empty glass zeroes, in the order it zeroes them.
constexpr const char* kResetVariables[] = {"Drink.Vodka", "Drink.Vine", "Drink.Rum", "Drink.Juce",
                                           "Drink.Cola"};

std::string variableOf(const Drink& drink) {
    return "Drink." + drink.name;
}

}  // namespace

engine::UiImage* Cocktail::liquidImage() {
    engine::UiImage* image = liquid.get();
    if (!image)
        noLiquid_.warn(fmt::format("Cocktail on '{}': no liquid image set; the glass shows nothing",
                                   gameObject().name()));
    return image;
}

engine::ParticleEmitter* Cocktail::stream() {
    engine::ParticleEmitter* emitter = Particle.get();
    if (!emitter)
        noParticle_.warn(fmt::format("Cocktail on '{}': no Particle set; no stream is shown",
                                     gameObject().name()));
    return emitter;
}

dialogue::Runtime* Cocktail::runtime() {
    auto* r = services().get<dialogue::Runtime>();
    if (!r)
        noRuntime_.warn(
            fmt::format("Cocktail on '{}': no dialogue runtime; the drink variables are not kept",
                        gameObject().name()));
    return r;
}

void Cocktail::onStart() {
    if (engine::ParticleEmitter* emitter = stream()) emitter->stop();
    ResetGame();
}

void Cocktail::StartPouring(int drinkIndex) {
    if (drinkIndex < 0 || drinkIndex >= static_cast<int>(drinks.size())) return;
    activeDrink = drinks[size_t(drinkIndex)];
}

void Cocktail::StopPouring() {
    if (engine::ParticleEmitter* emitter = stream()) emitter->stop();
    activeDrink.reset();
    if (currentVolume == maxVolume) OnFull.invoke();
}

void Cocktail::ResetGame() {
    currentVolume = 0;
    currentLiquidColor = {0, 0, 0, 0};
    if (engine::UiImage* image = liquidImage()) {
        image->transform().setLocalScale({1, 0, 1});
        image->color = currentLiquidColor;
    }
    activeDrink.reset();
    dialogue::Runtime* runtime = this->runtime();
    if (!runtime) return;
    for (const char* name : kResetVariables) runtime->variables().setNumber(name, 0.0f);
}

void Cocktail::onFrame() {
    // Exactly full: every frame stops the stream and fires OnFull until the glass is emptied.
    if (currentVolume == maxVolume) {
        StopPouring();
        return;
    }
    // A copy: what the pour's event listeners do to the active drink applies from next frame.
    if (activeDrink) PourDrink(Drink(*activeDrink));
}

void Cocktail::PourDrink(const Drink& drink) {
    if (engine::ParticleEmitter* emitter = stream()) {
        emitter->play();
        emitter->startColor = drink.color;
    }
    const float step = time().deltaTime;
    const float amount = drink.pourSpeed * step;
    const float next = currentVolume + amount;
    if (next > maxVolume) {
        // The overflow is lost; fill, colour and variable keep this frame's start values.
        currentVolume = maxVolume;
        return;
    }
    currentVolume = next;
    if (engine::UiImage* image = liquidImage())
        image->transform().setLocalScale({1, next / maxVolume, 1});
    UpdateLiquidColor(drink, step);
    addToVariable(drink, amount);
}

void Cocktail::UpdateLiquidColor(const Drink& drink, float step) {
    if (currentVolume == 0) return;
    // The share of the glass this frame's amount makes up (with colorChangeSpeed 1), so the
    // mix is the volume-weighted mean of the glass and the drink.
    const float t =
        std::clamp(drink.colorChangeSpeed * step * (drink.pourSpeed / currentVolume), 0.0f, 1.0f);
    engine::Color& c = currentLiquidColor;
    c.r += (drink.color.r - c.r) * t;
    c.g += (drink.color.g - c.g) * t;
    c.b += (drink.color.b - c.b) * t;
    c.a += (drink.color.a - c.a) * t;
    if (drink.color.a > 0.9f) c.a += 0.001f;
    if (engine::UiImage* image = liquidImage()) image->color = c;
}

void Cocktail::addToVariable(const Drink& drink, float amount) {
    dialogue::Runtime* runtime = this->runtime();
    if (!runtime) return;
    auto& variables = runtime->variables();
    const std::string name = variableOf(drink);
    float poured = static_cast<float>(variables.number(name));
    poured += amount;
    variables.setNumber(name, poured);
}

}  // namespace game
