// Shared set-up of the glitch, trail and helper tests: the game world (every type registered,
// the mixer on the null sink at a low rate) and sprites built in code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/world/game_world.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace glitch_test {

/// Runs a check late in every frame (after the frame pass, before the end of the frame), so a
/// test sees what a routine's first step left before the end-of-frame steps.
class LateProbe : public engine::Component {
public:
    std::function<void()> check;
    void onLateFrame() override {
        if (check) check();
    }
};

/// The first seed whose first draw of `range(0, count)` is `wanted`.
inline uint64_t seedFor(int count, int wanted) {
    for (uint64_t s = 1;; ++s) {
        engine::Random r(s);
        if (r.range(0, count) == wanted) return s;
    }
}

class GlitchWorld : public ::testing::Test {
public:
    static constexpr int kRate = 8000;

    GlitchWorld() {
        engine::Log::setStderrEnabled(false);
        scene = &world.scene();
    }

    /// The game world, mixing at a low rate so sounds are cheap to run.
    static app::WorldOptions options() {
        app::WorldOptions o = testing_support::gameWorldOptions();
        o.audioSampleRate = kRate;
        return o;
    }

    engine::SceneObject& object(const std::string& name, engine::Vec3 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene->createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    /// An object with a sprite renderer showing a 16 x 16 sprite.
    engine::SpriteRenderer& sprite(const std::string& name, engine::Vec3 at = {},
                                   engine::SceneObject* parent = nullptr) {
        auto* r = object(name, at, parent).addComponent<engine::SpriteRenderer>();
        r->sprite = picture();
        return *r;
    }

    /// A component of type T on a new sprite object.
    template <typename T>
    T& on(const std::string& name, engine::Vec3 at = {}) {
        return *sprite(name, at).gameObject().template addComponent<T>();
    }

    static std::shared_ptr<engine::Sprite> picture() {
        static auto s = engine::Sprite::wholeTexture(engine::Texture::create(16, 16));
        return s;
    }

    /// A tone clip of `seconds` length.
    static std::shared_ptr<engine::AudioClip> clip(float seconds) {
        return engine::AudioClip::tone("glitch", engine::Waveform::Sine, 440, seconds, kRate, 0.2f);
    }

    /// The live copies named "<name> trail part".
    std::vector<engine::SpriteRenderer*> copies(const std::string& of) const {
        std::vector<engine::SpriteRenderer*> out;
        for (auto& o : scene->objects())
            if (o->alive() && !o->destroyRequested() && o->name() == of + " trail part")
                out.push_back(o->getComponent<engine::SpriteRenderer>());
        return out;
    }

    /// A probe object whose check runs late in every frame from the first frame on.
    LateProbe& probe(std::function<void()> check) {
        auto* p = object("Probe").addComponent<LateProbe>();
        p->check = std::move(check);
        return *p;
    }

    /// Whole frames of 0.02 s: one physics step each.
    void steps(int n = 1) { world.frames(n, 0.02f); }

    void seed(uint64_t s) { world.engine.context().random.seed(s); }

    testing_support::TestWorld world{options()};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace glitch_test
