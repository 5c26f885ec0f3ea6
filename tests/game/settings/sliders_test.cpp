// The settings sliders: the volume (mixer level in dB, stored not flushed), the overlay opacity
// (kept for the run), the game speed (time controller, music pitch); the first call's restore
// and its nested run; the reset when a slider component goes.
#include <gtest/gtest.h>

#include "tests/game/settings/settings_fixture.h"

namespace settings_test {
namespace {

using engine::LogLevel;

class SlidersTest : public SettingsTest {
protected:
    /// A slider object `name` (range 0..1 at `value`) whose value-changed event runs `setter`,
    /// with the controller's references; plus the time controller, a sound switcher playing on
    /// its own source and the overlay sprite.
    static json sliderObject(int id, const std::string& name, const std::string& setter,
                             float value, json controllerFields = json::object()) {
        json controller = {{"type", "AudioAndAlphaController"}};
        controller.update(controllerFields);
        return {{"id", id},
                {"name", name},
                {"components",
                 {{{"type", "Slider"},
                   {"value", value},
                   {"onValueChanged",
                    {{{"target", id},
                      {"component", "AudioAndAlphaController"},
                      {"method", setter},
                      {"passArgument", true}}}}},
                  controller}}};
    }
    static json common() {
        return json::array(
            {{{"id", 1}, {"name", "Time"}, {"components", {{{"type", "TimeController"}}}}},
             {{"id", 2},
              {"name", "Music"},
              {"components",
               {{{"type", "SoundSource"}, {"playOnCreate", false}},
                {{"type", "SoundSwitcher"},
                 {"Pitched", true},
                 {"MinPtched", 0.9},
                 {"MaxPtched", 1.1}}}}},
             {{"id", 3}, {"name", "Overlay"}, {"components", {{{"type", "SpriteRenderer"}}}}}});
    }
    void loadWith(std::vector<json> sliders, bool withTimeController = true) {
        json objects = common();
        if (!withTimeController) objects.erase(0);
        for (auto& s : sliders) objects.push_back(s);
        load(objects);
    }
    json volumeSlider(float value = 0) {
        return sliderObject(10, "Volume", "SetVolume", value, {{"audioMixer", kMixer}});
    }
    json alphaSlider(float value = 0) {
        return sliderObject(11, "Alpha", "SetAlpha", value,
                            {{"targetSprite", {{"object", 3}, {"type", "SpriteRenderer"}}}});
    }
    json speedSlider(float value = 0) { return sliderObject(12, "Speed", "SetGameSpeed", value); }

    engine::Slider& slider(const std::string& name) { return get<engine::Slider>(name); }
    game::TimeController& controller() { return get<game::TimeController>("Time"); }
    engine::SoundSource& music() { return get<engine::SoundSource>("Music"); }
};

// An empty store: the slider is restored to 0, the mixer level is -42 dB and 0 is written (but
// not flushed). A stored value is restored (the slider moves there); every change is linear in
// the slider, -42 + 65 × clamp(v, 0, 1) dB, and stored as received.
TEST_F(SlidersTest, VolumeIsRestoredAppliedInDecibelsAndStoredWithoutAFlush) {
    const std::string onDisk = storedFile();
    loadWith({volumeSlider(0.4f)});
    EXPECT_FLOAT_EQ(slider("Volume").value(), 0);
    EXPECT_FLOAT_EQ(volumeDb(), -42);
    EXPECT_TRUE(settings.hasKey("SexScene"));
    EXPECT_FLOAT_EQ(settings.getFloat("SexScene", -1), 0);
    EXPECT_EQ(storedFile(), onDisk) << "not flushed";

    struct Case {
        float value;
        float db;
    };
    for (Case c : {Case{0.5f, -9.5f}, Case{1, 23}, Case{0.2f, -29}}) {
        slider("Volume").setValue(c.value);
        EXPECT_FLOAT_EQ(volumeDb(), c.db) << c.value;
        EXPECT_FLOAT_EQ(settings.getFloat("SexScene"), c.value);
    }
    // A value from outside the slider's range is stored as received, applied clamped.
    auto& handler = get<game::AudioAndAlphaController>("Volume");
    handler.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(volumeDb(), 23);
    EXPECT_FLOAT_EQ(settings.getFloat("SexScene"), 1.5f);
    EXPECT_EQ(storedFile(), onDisk) << "still not flushed";
    ASSERT_TRUE(settings.save());
    EXPECT_FLOAT_EQ(reread().getFloat("SexScene"), 1.5f) << "a flush or an orderly quit keeps it";

    // The next scene restores the stored value, whatever the slider was authored at.
    settings.setFloat("SexScene", 0.7f);
    loadWith({volumeSlider(0.1f)});
    EXPECT_FLOAT_EQ(slider("Volume").value(), 0.7f);
    EXPECT_FLOAT_EQ(volumeDb(), -42 + 65 * 0.7f);
    EXPECT_FLOAT_EQ(settings.getFloat("SexScene"), 0.7f);
}

// Without the mixer or the sprite: the warning on every call, no restore, nothing stored.
TEST_F(SlidersTest, MissingReferencesWarnOnEveryCallAndChangeNothing) {
    loadWith({sliderObject(10, "Volume", "SetVolume", 0.4f),
              sliderObject(11, "Alpha", "SetAlpha", 0.4f)});
    EXPECT_EQ(log.count(LogLevel::Warning, "Mixer не назначен в AudioAndAlphaController!"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "SpriteRenderer не назначен в AudioAndAlphaController!"),
              1);
    slider("Volume").setValue(0.6f);
    slider("Alpha").setValue(0.6f);
    EXPECT_EQ(log.count(LogLevel::Warning, "Mixer не назначен в AudioAndAlphaController!"), 2);
    EXPECT_EQ(log.count(LogLevel::Warning, "SpriteRenderer не назначен в AudioAndAlphaController!"),
              2);
    EXPECT_FALSE(settings.hasKey("SexScene"));
    EXPECT_FLOAT_EQ(game::AudioAndAlphaController::overlayOpacity(), 0);
    EXPECT_FLOAT_EQ(volumeDb(), -3) << "the mixer's authored level";
}

// The opacity starts at 0, follows the slider and survives a scene load within the run; it is
// never stored.
TEST_F(SlidersTest, OverlayOpacityLastsForTheRun) {
    const size_t keys = settings.size();
    loadWith({alphaSlider(0.8f)});
    EXPECT_FLOAT_EQ(slider("Alpha").value(), 0);
    EXPECT_FLOAT_EQ(get<engine::SpriteRenderer>("Overlay").color.a, 0);
    slider("Alpha").setValue(0.6f);
    EXPECT_FLOAT_EQ(get<engine::SpriteRenderer>("Overlay").color.a, 0.6f);
    EXPECT_FLOAT_EQ(get<engine::SpriteRenderer>("Overlay").color.r, 1) << "colour kept";

    loadWith({alphaSlider(0.1f)});
    EXPECT_FLOAT_EQ(slider("Alpha").value(), 0.6f);
    EXPECT_FLOAT_EQ(get<engine::SpriteRenderer>("Overlay").color.a, 0.6f);
    EXPECT_EQ(settings.size(), keys) << "never stored";
}

// Game speed 0.5: the sweep goes off, the music pitch is 1.5, the controller's normal scale is
// 1.5 and the time scale follows from the next step; skip mode outside conversations still runs
// at 2. Every call logs its speed line.
TEST_F(SlidersTest, GameSpeedSetsTheNormalScaleAndTheMusicPitch) {
    loadWith({speedSlider(0)});
    world.frames(1, 0.02f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Speed = 0"));
    log.clear();
    slider("Speed").setValue(0.5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Speed = 0.5"));
    EXPECT_FALSE(get<game::SoundSwitcher>("Music").Pitched);
    EXPECT_FLOAT_EQ(music().pitch(), 1.5f);
    EXPECT_FLOAT_EQ(controller().normalTimeScale, 1.5f);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1) << "not before the controller's next step";
    world.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.5f);
    world.frames(20, 0.02f);
    EXPECT_FLOAT_EQ(music().pitch(), 1.5f) << "the sweep stays off";

    controller().ToggleTime(true);
    world.frames(2, 0.02f);
    EXPECT_FLOAT_EQ(world.time().timeScale, 2);
    controller().ToggleTime(false);

    // A new slider component restores the speed in force and moves its slider there.
    loadWith({speedSlider(0.3f)});
    EXPECT_FLOAT_EQ(slider("Speed").value(), 0) << "a new scene's controller runs at 1";
}

// The first call restores and moves the slider before it marks itself done, so the slider's
// own event runs the setter once more inside with the restored value; both runs apply it.
TEST_F(SlidersTest, TheFirstCallRestoresAndTheNestedRunAppliesTheSameValue) {
    loadWith({speedSlider(0.3f)});
    std::vector<std::string> speeds;
    for (const auto& line : log.lines())
        if (line.text.rfind("Speed = ", 0) == 0) speeds.push_back(line.text);
    EXPECT_EQ(speeds, (std::vector<std::string>{"Speed = 0.3", "Speed = 0"}));
    EXPECT_FLOAT_EQ(slider("Speed").value(), 0);
    EXPECT_FLOAT_EQ(controller().normalTimeScale, 1);
}

// Without a time controller the speed line is all; a destroyed slider component still resets
// the global scale to 1, and with a controller its normal scale too; the pitch stays.
TEST_F(SlidersTest, DestroyingASliderComponentResetsTheTimeScales) {
    loadWith({speedSlider(0)});
    world.frames(1, 0.02f);
    slider("Speed").setValue(0.5f);
    world.frames(1, 0.02f);
    ASSERT_FLOAT_EQ(world.time().timeScale, 1.5f);
    find("Speed")->destroy();
    world.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(controller().normalTimeScale, 1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_FLOAT_EQ(music().pitch(), 1.5f) << "pitch kept";

    loadWith({speedSlider(0), volumeSlider()}, false);
    log.clear();
    slider("Speed").setValue(0.5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Speed = 0.5"));
    EXPECT_TRUE(get<game::SoundSwitcher>("Music").Pitched) << "untouched without a controller";
    EXPECT_FLOAT_EQ(music().pitch(), 1);
    world.time().timeScale = 1.7f;
    find("Volume")->destroy();
    world.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1) << "whichever setter the component serves";
}

}  // namespace
}  // namespace settings_test
