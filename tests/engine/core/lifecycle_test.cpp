/*
 * Checks when components receive their lifecycle hooks and when objects really go away. Recorder
 * components write each hook to one shared journal, tests add markers of their own between
 * actions, and the finished sequence is compared as a whole, so a missing, extra or misplaced hook
 * fails. Time moves only when a test asks the world for frames. Creation and enabling happen at
 * once on active objects, start waits for a frame, and destruction is carried out at a frame's
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/support/test_world.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Shared by all recorders and tests here, so it must be emptied before each sequence that is
// compared.
std::vector<std::string> journal;

/// Writes every hook it gets to the journal as "<object>:<hook>".
class Recorder : public Component {
public:
    void onCreate() override { log("create"); }
    void onEnable() override { log("enable"); }
    void onStart() override { log("start"); }
    void onStep() override { if (logSteps) log("step"); }
    void onFrame() override {
        if (logFrames) log("frame");
        if (onFrameAction) {
            // The action is taken out before it runs, so it fires once and may install a new one
            // or destroy the component's object. The explicit nullptr is needed because a
            // moved-from std::function has an unspecified state.
            auto a = std::move(onFrameAction);
            onFrameAction = nullptr;
            a(*this);
        }
    }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }
    void log(const char* hook) { journal.push_back(gameObject().name() + ":" + hook); }
    // Step and frame hooks repeat, so they stay out of the journal unless a test asks for them.
    bool logSteps = false;
    bool logFrames = false;
    std::function<void(Recorder&)> onFrameAction;
};

// Each test gets a new fixture and with it a new world; the journal is global and has to be
// cleared by hand.
class LifecycleTest : public ::testing::Test {
public:
    void SetUp() override { journal.clear(); }
    testing_support::TestWorld world;
};

TEST_F(LifecycleTest, HooksInOrderForObjectsMadeInDifferentWays) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&)> act;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"active object: create, enable now; start on the next frame",
         [](LifecycleTest& t) {
             t.world.scene().createObject("A").addComponent<Recorder>();
             journal.push_back("--");
             t.world.frames(1);
         },
         {"A:create", "A:enable", "--", "A:start"}},
        {"inactive object: nothing until activated",
         [](LifecycleTest& t) {
             auto& o = t.world.scene().createObject("B");
             // Deactivating has to come before addComponent, which on an active object would run
             // create and enable at once.
             o.setActive(false);
             o.addComponent<Recorder>();
             t.world.frames(1);
             journal.push_back("--");
             o.setActive(true);
             t.world.frames(1);
         },
         {"--", "B:create", "B:enable", "B:start"}},
        {"disabled component on an active object still gets create",
         [](LifecycleTest& t) {
             auto& o = t.world.scene().createObject("C");
             // The batch holds the hooks back until endBatch, by which time the component is
             // disabled. Without it, enable would already have run inside addComponent, as in the
             // first case.
             t.world.scene().beginBatch();
             auto* r = o.addComponent<Recorder>();
             r->setEnabled(false);
             t.world.scene().endBatch();
             t.world.frames(1);
             journal.push_back("--");
             r->setEnabled(true);
             t.world.frames(1);
         },
         {"C:create", "--", "C:enable", "C:start"}},
        {"made during a frame hook: start at the next frame",
         [](LifecycleTest& t) {
             // The maker gets a frame to start first, so that its own start does not mix with the
             // hooks of D.
             auto* maker = t.world.scene().createObject("M").addComponent<Recorder>();
             t.world.frames(1);
             maker->onFrameAction = [](Recorder& self) {
                 self.scene().createObject("D").addComponent<Recorder>();
                 journal.push_back("made");
             };
             // The first frame makes D, whose create and enable run inside the call and so come
             // before "made"; the second frame starts it.
             t.world.frames(2);
         },
         {"M:create", "M:enable", "M:start", "D:create", "D:enable", "made", "D:start"}},
        {"destroy during a frame: disable and destroy at its end, once",
         [](LifecycleTest& t) {
             auto* r = t.world.scene().createObject("E").addComponent<Recorder>();
             t.world.frames(1);
             // The second request must add nothing. "asked" comes before the disable, which shows
             // that destroy() only marks the object while the hook is running.
             r->onFrameAction = [](Recorder& self) {
                 self.gameObject().destroy();
                 self.gameObject().destroy();
                 journal.push_back("asked");
             };
             // The second frame would reveal a repeated disable or destroy.
             t.world.frames(2);
         },
         {"E:create", "E:enable", "E:start", "asked", "E:disable", "E:destroy"}},
        {"disable then enable in one frame",
         [](LifecycleTest& t) {
             auto* r = t.world.scene().createObject("F").addComponent<Recorder>();
             t.world.frames(1);
             // No frame passes after these calls, so the hooks must come from the calls
             // themselves. Deactivating the object disables its component but does not destroy it.
             r->setEnabled(false);
             r->setEnabled(true);
             r->gameObject().setActive(false);
         },
         {"F:create", "F:enable", "F:start", "F:disable", "F:enable", "F:disable"}},
    };
    for (auto& c : cases) {
        // Unloading comes before the clear so that hooks from the previous case's objects cannot
        // end up in this case's journal.
        world.engine.unloadScene();
        journal.clear();
        c.act(*this);
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, CreatedDuringAStepStartsNextFrameAndStepsAfterThat) {
    auto* maker = world.scene().createObject("M").addComponent<Recorder>();
    world.frames(1);
    // The flag limits it to one S however many steps run; a second S would add its own entries to
    // the journal.
    struct Spawner : Component {
        bool done = false;
        void onStep() override {
            if (done) return;
            done = true;
            auto* r = scene().createObject("S").addComponent<Recorder>();
            // Steps are logged from the moment S exists, so the single S:step in the result proves
            // that S did not step in the frame that made it.
            r->logSteps = true;
        }
    };
    maker->gameObject().addComponent<Spawner>();
    // Drops the entries of M, leaving those of S alone to compare.
    journal.clear();
    world.frames(1);  // Spawner starts, then steps in the same frame: S made
    world.frames(1);  // S starts, then steps
    EXPECT_EQ(journal, (std::vector<std::string>{"S:create", "S:enable", "S:start", "S:step"}));
}

TEST_F(LifecycleTest, NoHooksAfterDestroyRequestButDisableAndDestroy) {
    auto* r = world.scene().createObject("G").addComponent<Recorder>();
    // Frame and step logging are both on, so either hook running after the request would show up
    // in the journal.
    r->logFrames = true;
    r->logSteps = true;
    world.frames(1);
    journal.clear();
    r->gameObject().destroy();
    r->setEnabled(false);  // no disable now: destruction owns the object
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"G:disable", "G:destroy"}));
}

TEST_F(LifecycleTest, RefReadsAbsentAfterDestructionNotBefore) {
    auto& o = world.scene().createObject("H");
    auto* r = o.addComponent<Recorder>();
    engine::Ref<SceneObject> objRef(&o);
    engine::Ref<Recorder> compRef(r);
    // This only marks the object; the references must keep reading as present until the frame
    // ends.
    o.destroy();
    EXPECT_TRUE(objRef);  // still there until the end of the frame
    world.frames(1);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    // A reference that reads as absent could also be one that was not set, so this asks for the
    // destruction itself.
    EXPECT_TRUE(compRef.wasDestroyed());
    EXPECT_EQ(world.scene().find("H"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    auto& o = world.scene().createObject("I");
    engine::Ref<SceneObject> ref(&o);
    o.destroy(0.5f);
    // With time scaled to zero, 50 frames must use up none of the 0.5 s delay.
    world.time().timeScale = 0;
    world.frames(50);
    EXPECT_TRUE(ref);
    world.time().timeScale = 1;
    // The object lives through 24 frames and is gone after 26, which fits frames of 0.02 s: 0.48 s
    // is too early and 0.52 s is past the delay.
    world.frames(24);
    EXPECT_TRUE(ref);
    world.frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ChildrenAreDestroyedWithTheirParent) {
    auto& parent = world.scene().createObject("P");
    auto& child = world.scene().createObject("C", &parent);
    // The recorder sits on the child alone, so its disable and destroy can only come from the
    // parent's destruction.
    child.addComponent<Recorder>();
    engine::Ref<SceneObject> childRef(&child);
    parent.destroy();
    world.frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:create", "C:enable", "C:disable", "C:destroy"}));
}

}  // namespace

namespace {

/// Runs an action from its onDestroy (while the frame's destruction is under way).
class OnDestroyAction : public Component {
public:
    std::function<void(OnDestroyAction&)> action;
    void onDestroy() override {
        // The member is emptied before the call, so the action runs once even if the hook is
        // reached again.
        if (action) std::exchange(action, nullptr)(*this);
    }
};

TEST_F(LifecycleTest, ObjectsLeftUnderOrTakenFromADestroyedParentGoWithIt) {
    struct Case {
        const char* name;
        const char* leftoverName;
        // Given the parent about to be destroyed, its child and a bystander root, sets up
        // hooks that leave `leftover` under (or taken from) the parent during its destruction.
        std::function<void(SceneObject& parent, SceneObject& child, SceneObject& bystander,
                           engine::Ref<SceneObject>& leftover)>
            arrange;
    };
    const Case cases[] = {
        {"made under the parent by a child's onDestroy", "Late",
         [](SceneObject& parent, SceneObject& child, SceneObject&, engine::Ref<SceneObject>& leftover) {
             // The references captured here stay valid because the objects and leftover are owned
             // outside the hook until the frame has run. The new object does not exist earlier, so
             // leftover has to be set inside the action.
             child.addComponent<OnDestroyAction>()->action = [&parent, &leftover](OnDestroyAction& self) {
                 SceneObject& made = self.scene().createObject("Late", &parent);
                 made.addComponent<Recorder>();
                 leftover = &made;
             };
         }},
        {"moved under the parent by a child's onDestroy", "Bystander",
         [](SceneObject& parent, SceneObject& child, SceneObject& bystander, engine::Ref<SceneObject>& leftover) {
             child.addComponent<OnDestroyAction>()->action = [&parent, &bystander](OnDestroyAction&) {
                 // The bystander was a root that nobody asked to destroy; being moved under a
                 // dying parent is enough to take it along.
                 bystander.transform().setParent(&parent.transform());
             };
             leftover = &bystander;
         }},
        {"taken out from under the parent by the parent's onDestroy", "Child",
         [](SceneObject& parent, SceneObject& child, SceneObject&, engine::Ref<SceneObject>& leftover) {
             parent.addComponent<OnDestroyAction>()->action = [&child](OnDestroyAction&) {
                 // Becoming a root this late does not rescue the child, since its parent's
                 // destruction already includes it.
                 child.transform().setParent(nullptr);
             };
             leftover = &child;
         }},
    };
    for (const auto& c : cases) {
        world.engine.unloadScene();
        auto& parent = world.scene().createObject("Parent");
        auto& child = world.scene().createObject("Child", &parent);
        child.addComponent<Recorder>();
        auto& bystander = world.scene().createObject("Bystander");
        bystander.addComponent<Recorder>();
        engine::Ref<SceneObject> leftover;
        c.arrange(parent, child, bystander, leftover);
        // Cleared after the setup, so the journal holds just what destroying the parent causes.
        journal.clear();
        parent.destroy();
        world.frames(1);
        EXPECT_TRUE(leftover.wasDestroyed()) << c.name << ": destroyed with its parent";
        std::string name = c.leftoverName;
        EXPECT_NE(std::find(journal.begin(), journal.end(), name + ":destroy"), journal.end()) << c.name;
        // The reference and the hook alone are not enough: the object must also have left the
        // scene's list.
        for (auto& o : world.scene().objects()) EXPECT_NE(o->name(), name) << c.name << ": freed";
        // Runs the scene once more after the removal, before the next case unloads it.
        world.frames(1);
    }
}

}  // namespace
