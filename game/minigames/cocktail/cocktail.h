// Cocktail: the bar's glass — while a bottle control is held its drink pours: the liquid rises,
// its colour mixes toward the drink's, the stream takes the drink's colour and the amount goes
// into "Drink." + the drink's name; a full glass stops pouring and fires OnFull.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/minigames/cocktail/drink.h"
#include "game/player/warn_once.h"

namespace dialogue {
class Runtime;
}  // namespace dialogue

namespace engine {
class ParticleEmitter;
class UiImage;
}  // namespace engine

namespace game {

class Cocktail : public engine::Component {
public:
    /// The liquid: its local vertical scale is the fill fraction, its colour the mix.
    engine::Ref<engine::UiImage> liquid;
    /// Volume of a full glass.
    float maxVolume = 100;
    /// The bottles, by index.
    std::vector<Drink> drinks;
    /// Fired every frame the glass is full, and when a control is released while full.
    engine::Event<> OnFull;
    /// The pouring stream.
    engine::Ref<engine::ParticleEmitter> Particle;

    /// A bottle control was pressed: that drink pours from the next frame. An index outside
    /// the list does nothing.
    void StartPouring(int drinkIndex);
    /// A bottle control was released: the stream stops and pouring ends; fires OnFull when
    /// the glass is full.
    void StopPouring();
    /// Empties the glass and zeroes the five drink variables; the stream is left as it is.
    void ResetGame();

    /// Stops the stream, then empties the glass.
    void onStart() override;
    /// Stops a full glass, or pours the active drink.
    void onFrame() override;

    float volume() const { return currentVolume; }
    engine::Color liquidColor() const { return currentLiquidColor; }
    /// The drink being poured, or null.
    const Drink* active() const { return activeDrink ? &*activeDrink : nullptr; }

private:
    void PourDrink(const Drink& drink);
    void UpdateLiquidColor(const Drink& drink, float step);
    /// The liquid image, or null with a warning once.
    engine::UiImage* liquidImage();
    /// The stream, or null with a warning once.
    engine::ParticleEmitter* stream();
    /// The runtime holding the drink variables, or null with a warning once.
    dialogue::Runtime* runtime();
    /// Adds `amount` to the drink's variable, read and written as a number.
    void addToVariable(const Drink& drink, float amount);

    float currentVolume = 0;
    engine::Color currentLiquidColor{0, 0, 0, 0};
    std::optional<Drink> activeDrink;

    WarnOnce noLiquid_, noParticle_, noRuntime_;
};

}  // namespace game
