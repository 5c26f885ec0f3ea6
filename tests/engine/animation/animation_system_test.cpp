// The animation phase of the frame: update modes, sprites on renderers, property tracks, and a
// controller made at run time that follows another.
#include <gtest/gtest.h>

#include "animation_world.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

// Steps a small world frame by frame and checks what the animation phase has done to controllers,
// sprite renderers and component fields. Most tests parse this JSON into an asset, set parameters
// or play states, run frames with an explicit delta, then read back state, time and sprite.
// Several controllers may share one asset, as their parameters and playback time are their own.
// Parameter changes show after the next frame, so a test sets them first. Expected times follow
// from frame count over frame rate: four walk frames at 10 fps last 0.4 s, the two idle ones at 2
// fps a full second.
const char* kWalker = R"({
  "parameters": [
    {"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float", "default": -1},
    {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}, {"name": "Wave", "type": "trigger"}
  ],
  "clips": [
    {"name": "idle_down", "sheet": "hero.png", "frames": ["idle_down_0", "idle_down_1"], "frameRate": 2},
    {"name": "idle_up", "sheet": "hero.png", "frames": ["idle_up_0", "idle_up_1"], "frameRate": 2},
    {"name": "walk_down", "sheet": "hero.png", "frames": ["walk_down_0", "walk_down_1", "walk_down_2", "walk_down_3"], "frameRate": 10},
    {"name": "walk_up", "sheet": "hero.png", "frames": ["walk_up_0", "walk_up_1", "walk_up_2", "walk_up_3"], "frameRate": 10},
    {"name": "wave", "sheet": "hero.png", "frames": ["wave_0", "wave_1"], "frameRate": 4, "loop": false}
  ],
  "states": [
    {"name": "Idle", "blend": {"x": "moveX", "y": "moveY", "motions": [
      {"position": [0, -1], "clip": "idle_down"}, {"position": [0, 1], "clip": "idle_up"}]}},
    {"name": "Walk", "blend": {"x": "moveX", "y": "moveY", "motions": [
      {"position": [0, -1], "clip": "walk_down"}, {"position": [0, 1], "clip": "walk_up"}]}},
    {"name": "Wave", "clip": "wave"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "moving"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "moving", "equals": false}]},
    {"from": "*", "to": "Wave", "conditions": [{"parameter": "Wave"}]},
    {"from": "Wave", "to": "Idle", "exitTime": 1}
  ]
})";

// Gives "" both for an object with no SpriteRenderer and for a renderer with no sprite, so
// matching a real frame name also proves that both are there.
std::string spriteName(SceneObject& o) {
    auto* r = o.getComponent<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name() : "";
}

TEST(AnimationSystemTest, UnscaledControllerRunsWhileTimeScaleIsZero) {
    AnimationWorld world;
    auto asset = world.controllerAsset(kWalker);
    auto& scaled = world.controller("Scaled", asset);
    // Both controllers share one asset and differ only in update mode, so any gap in their times
    // comes from the mode.
    auto& unscaled = world.controller("Unscaled", asset);
    unscaled.setUpdateMode(AnimationUpdateMode::UnscaledTime);
    world.engine.time().timeScale = 0;
    world.frames(5, 0.1f);
    // Compared exactly, since a time scale of 0 leaves nothing to add and so no rounding error.
    EXPECT_EQ(scaled.currentStateNormalisedTime(), 0.0f);
    EXPECT_NEAR(unscaled.currentStateNormalisedTime(), 0.5f, 1e-5f);  // idle clips last 1 s
    // From here one 0.1 s frame is worth 0.2 s to the scaled controller and still 0.1 s to the
    // other, which goes from 0.5 to 0.6.
    world.engine.time().timeScale = 2;
    world.frames(1, 0.1f);
    EXPECT_NEAR(scaled.currentStateNormalisedTime(), 0.2f, 1e-5f);
    EXPECT_NEAR(unscaled.currentStateNormalisedTime(), 0.6f, 1e-5f);
}

TEST(AnimationSystemTest, SpriteFramesReachTheRendererAsTheyChange) {
    AnimationWorld world;
    auto& c = world.controller("Hero", world.controllerAsset(kWalker));
    // Added after the controller already has its asset: the renderer has to be picked up by the
    // next frame.
    auto* renderer = c.gameObject().addComponent<SpriteRenderer>();
    world.frame(0.1f);
    EXPECT_EQ(spriteName(c.gameObject()), "idle_down_0");
    renderer->sprite = nullptr;  // someone else's sprite stays until the frame changes
    world.frame(0.1f);
    // At 0.2 s the clip still shows frame 0, which lasts until 0.5 s. Nothing has changed, so the
    // sprite is not written again and the null stays.
    EXPECT_EQ(renderer->sprite, nullptr);
    world.frames(4, 0.1f);  // 0.6 s: the second idle frame
    EXPECT_EQ(spriteName(c.gameObject()), "idle_down_1");
    // moveY defaults to -1, which picked idle_down. At 1 the nearest motion of the Walk blend is
    // walk_up.
    c.setFloat("moveY", 1);
    c.setBool("moving", true);
    world.frame(0.1f);
    EXPECT_EQ(c.currentStateName(), "Walk");
    // The frame that takes the transition shows the new state at time 0. Had its 0.1 s counted
    // towards Walk, the 10 fps clip would already be on walk_up_1. The two frames below then bring
    // it to 0.2 s, which is walk_up_2.
    EXPECT_EQ(spriteName(c.gameObject()), "walk_up_0");
    world.frames(2, 0.1f);
    EXPECT_EQ(spriteName(c.gameObject()), "walk_up_2");
}

TEST(AnimationSystemTest, DisabledInactiveAndDestroyedControllersDoNotAdvance) {
    AnimationWorld world;
    auto asset = world.controllerAsset(kWalker);
    auto& disabled = world.controller("Disabled", asset);
    auto& inactive = world.controller("Inactive", asset);
    auto& running = world.controller("Running", asset);
    // Two separate ways to stop: the component's own enabled flag here, the active flag of the
    // whole object on the next line.
    disabled.setEnabled(false);
    inactive.gameObject().setActive(false);
    world.frames(3, 0.1f);
    EXPECT_EQ(disabled.currentStateNormalisedTime(), 0.0f);
    EXPECT_EQ(inactive.currentStateNormalisedTime(), 0.0f);
    EXPECT_NEAR(running.currentStateNormalisedTime(), 0.3f, 1e-5f);
    // Enabling again resumes from the stored time. The three frames spent disabled are not caught
    // up, so one more frame gives 0.1 and not 0.4.
    disabled.setEnabled(true);
    world.frame(0.1f);
    EXPECT_NEAR(disabled.currentStateNormalisedTime(), 0.1f, 1e-5f);
    // The reference `running` must not be used after this. The surviving controller is checked
    // instead: 0.1 plus two frames of 0.1 is 0.3.
    running.gameObject().destroy();
    world.frames(2, 0.1f);  // the destroyed one left the walk without harm
    EXPECT_NEAR(disabled.currentStateNormalisedTime(), 0.3f, 1e-5f);
}

// Copies every parameter of `source` to `target` each frame (a set trigger is set on the
// target too), then has the target play the source's state at the source's normalised time.
struct Follower : Component {
    Ref<AnimationController> source;
    Ref<AnimationController> target;
    // State name of the target at each late frame, oldest first, so the last entry belongs to the
    // latest frame run.
    std::vector<std::string> lateSeen;
    // Runs ahead of the animation phase, which matters: the target is set to the source's time
    // before either has moved in this frame, then both advance by the same delta and end level.
    void onFrame() override {
        auto* s = source.get();
        auto* t = target.get();
        // Does nothing unless both ends resolve, so the component can exist before it is wired up.
        if (!s || !t) return;
        for (const ParameterInfo& p : s->parameters()) {
            // Parameters are addressed by hash, and the source's hash is used on the target too.
            // This fits targets that declare the same parameters, as here where both controllers
            // use one asset.
            switch (p.type) {
                case ParameterType::Float:
                    t->setFloat(p.hash, s->getFloat(p.hash));
                    break;
                case ParameterType::Int:
                    t->setInteger(p.hash, s->getInteger(p.hash));
                    break;
                case ParameterType::Bool:
                    t->setBool(p.hash, s->getBool(p.hash));
                    break;
                case ParameterType::Trigger:
                    // A trigger is passed on only while set and is never cleared here, so the
                    // target's own transition has to use it up.
                    if (s->getBool(p.hash)) t->setTrigger(p.hash);
                    break;
            }
        }
        // Speed is copied as well because the target advances itself after the play below; at
        // another speed it would drift from the source within the frame.
        t->setSpeed(s->speed());
        // Names the state by full path hash on layer 0. Passing the normalised time makes this a
        // seek to the source's position and not a restart at 0.
        t->play(s->currentStateFullPathHash(), 0, s->currentStateNormalisedTime());
    }
    void onLateFrame() override {
        if (target) lateSeen.push_back(target->currentStateName());
    }
};

TEST(AnimationSystemTest, AControllerMadeAtRunTimeFollowsAnothersStateAndTime) {
    AnimationWorld world;
    auto& hero = world.controller("Hero", world.controllerAsset(kWalker));
    hero.gameObject().addComponent<SpriteRenderer>();
    // 0.35 s into the idle clip, so a copy that merely started at 0 would fail the time check in
    // the first step.
    world.frames(7, 0.05f);

    // The copy is made mid-run and given the hero's asset, as shadow and mirror copies are.
    auto& copyObject = world.scene->createObject("HeroShadow");
    copyObject.addComponent<SpriteRenderer>();
    auto* copy = copyObject.addComponent<AnimationController>();
    copy->setAsset(hero.asset());
    auto* follower = copyObject.addComponent<Follower>();
    // Both references are set before the next frame runs, so the copy follows from its first frame
    // on.
    follower->source = &hero;
    follower->target = copy;

    // `act` runs once before the frames of its step, and `state` is the name expected once they
    // have run.
    struct Step {
        const char* note;
        std::function<void()> act;
        const char* state;
    };
    // Both wave steps must end before the clip does, or its exit transition would lead to Idle.
    // The clip lasts 0.5 s and three frames at speed 1.5 cover 0.225 s, so even two full steps
    // reach 0.45 s, which is 0.9 of the clip.
    const Step steps[] = {
        {"idle", [] {}, "Idle"},
        {"start walking up",
         [&] {
             hero.setFloat("moveY", 1);
             hero.setBool("moving", true);
         },
         "Walk"},
        {"keep walking", [] {}, "Walk"},
        {"faster", [&] { hero.setSpeed(1.5f); }, "Walk"},
        {"wave trigger on both", [&] { hero.setTrigger("Wave"); }, "Wave"},
        {"wave", [] {}, "Wave"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.note);
        s.act();
        world.frames(3, 0.05f);
        // The copy is compared with the hero and, on the next line, with a fixed name, so the two
        // cannot pass by being in the same wrong state.
        EXPECT_EQ(copy->currentStateFullPathHash(), hero.currentStateFullPathHash());
        EXPECT_EQ(copy->currentStateName(), s.state);
        EXPECT_NEAR(copy->currentStateNormalisedTime(), hero.currentStateNormalisedTime(), 1e-5f);
        EXPECT_EQ(spriteName(copyObject), spriteName(hero.gameObject()));
    }
    // The play made in onFrame showed in the same frame, before onLateFrame.
    ASSERT_FALSE(follower->lateSeen.empty());
    EXPECT_EQ(follower->lateSeen.back(), "Wave");
}

struct Fader : Component {
    // Starts at 1 while the track's first key is 0, so a track that wrote nothing would leave a
    // value the 0.4 check rejects.
    float alpha = 1;
};

TEST(AnimationSystemTest, PropertyTracksWriteComponentFieldsAndChildTransforms) {
    AnimationWorld world;
    // Has to come before the asset is parsed: the loader looks up "Fader.alpha" in these bindings
    // and rejects a property it does not find.
    world.system.bindings().addField("Fader", "alpha", &Fader::alpha);
    // A track without "target" writes to the controller's own object; the others name a child by
    // path. The last track points at a child that is never created, to show that the rest of the
    // clip plays on.
    auto asset = world.controllerAsset(R"({
      "clips": [{"name": "fade_in", "loop": false, "tracks": [
        {"property": "Fader.alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"target": "Cover", "property": "Transform.localScale",
         "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 2, 1]}]},
        {"target": "Cover", "property": "SpriteRenderer.color", "interpolation": "step",
         "keys": [{"time": 0, "value": [1, 1, 1, 0]}, {"time": 0.5, "value": [1, 0, 0, 1]}]},
        {"target": "Missing/Child", "property": "SceneObject.active", "keys": [{"time": 0, "value": false}]}
      ]}],
      "states": [{"name": "FadeIn", "clip": "fade_in"}]
    })");
    auto& c = world.controller("Fader", asset);
    auto* fader = c.gameObject().addComponent<Fader>();
    // The name and the parent both matter, as the tracks find this object by the path "Cover"
    // below the controller's object.
    auto& cover = world.scene->createObject("Cover", &c.gameObject());
    auto* coverRenderer = cover.addComponent<SpriteRenderer>();
    // Created before the first frame so that the warning about the absent child is captured
    // whenever it is logged.
    LogCapture log;
    world.frames(2, 0.2f);
    EXPECT_NEAR(fader->alpha, 0.4f, 1e-5f);
    // At 0.4 s the scale is 0.4 of the way between its keys: x is 1 + 0.4 * 2 = 1.8 and y is 1 +
    // 0.4 * 1 = 1.4.
    EXPECT_NEAR(cover.transform().localScale().x, 1.8f, 1e-5f);
    EXPECT_NEAR(cover.transform().localScale().y, 1.4f, 1e-5f);
    EXPECT_EQ(coverRenderer->color, (Color{1, 1, 1, 0}));  // step: holds until 0.5
    world.frames(4, 0.2f);                                 // past the end: the last keys hold
    EXPECT_EQ(fader->alpha, 1.0f);
    EXPECT_EQ(cover.transform().localScale(), (Vec3{3, 2, 1}));
    EXPECT_EQ(coverRenderer->color, (Color{1, 0, 0, 1}));
    // Six frames have run by now, yet the warning is logged once and not per frame.
    EXPECT_EQ(log.count(LogLevel::Warning, "child 'Missing/Child', which does not exist"), 1);
}

// Holds the field that both derived types inherit, so a binding that looked for the base type
// could match either of them.
struct Shape : Component {
    Color color = Color::white();
};
struct Square : Shape {};
struct Label : Shape {};

TEST(AnimationSystemTest, ABindingOfADerivedTypeWritesThatComponentNotItsSibling) {
    AnimationWorld world;
    // The template arguments are spelled out because `color` is declared in Shape: &Square::color
    // has the type Color Shape::*, and deduction from it would name Shape as the component.
    world.system.bindings().addField<Square, Color>("Square", "color", &Square::color);
    auto asset = world.controllerAsset(R"({"clips": [{"name": "red", "tracks": [
        {"property": "Square.color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}]}]}],
        "states": [{"name": "Red", "clip": "red"}]})");
    auto& c = world.controller("Badge", asset);
    // The label is added first on purpose. A lookup by the base type could then come upon it
    // before the square and colour the wrong component.
    auto* label = c.gameObject().addComponent<Label>();
    auto* square = c.gameObject().addComponent<Square>();
    world.frame();
    EXPECT_EQ(square->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label->color, Color::white());
}

TEST(AnimationSystemTest, RegisteredMethodsAndFieldsDriveTheController) {
    AnimationWorld world;
    auto& c = world.controller("Hero", world.controllerAsset(kWalker));
    // The name is wrapped in std::string so that the argument is text and not a const char
    // pointer.
    std::vector<Value> args{std::string("moving"), true};
    EXPECT_TRUE(world.engine.registry().call(c, "SetBool", args));
    std::vector<Value> trigger{std::string("Wave")};
    EXPECT_TRUE(world.engine.registry().call(c, "SetTrigger", trigger));
    // Two transitions are open in this frame, Idle to Walk on `moving` and any state to Wave on
    // the trigger. Wave must win although the asset lists the Walk transition first.
    world.frame(0.1f);
    EXPECT_EQ(c.currentStateName(), "Wave");
    std::vector<Value> play{std::string("Idle")};
    EXPECT_TRUE(world.engine.registry().call(c, "Play", play));
    world.frame(0.1f);
    EXPECT_EQ(c.currentStateName(), "Walk");  // Idle, then moving takes it to Walk
}

}  // namespace
}  // namespace engine::test
