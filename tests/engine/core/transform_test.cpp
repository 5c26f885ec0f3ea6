/*
 * Checks transforms and single-instance slots on real scenes. The pose tests reparent or move
 * objects and compare positions within a tolerance; the slot tests add components whose onCreate
 * claims or replaces a static slot, then run a frame so that pending destruction takes effect.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/instance.h"
#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Rotations and scales leave rounding errors, so positions are compared by distance and not for
// equality.
bool near(Vec3 a, Vec3 b) { return (a - b).magnitude() < 1e-4f; }

TEST(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    struct Case {
        const char* name;
        Vec3 parentPos, parentEuler, parentScale;
        bool keepWorld;
    };
    const Case cases[] = {
        {"translated parent", {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},
        {"rotated parent", {1, 2, 0}, {0, 0, 90}, {1, 1, 1}, true},
        {"scaled and rotated parent", {-3, 1, 0}, {0, 0, 30}, {2, 0.5f, 1}, true},
        {"mirrored parent", {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, true},
        {"local pose kept", {5, 5, 0}, {0, 0, 45}, {2, 2, 1}, false},
    };
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        auto& parent = world.scene().createObject("Parent");
        parent.transform().setPosition(c.parentPos);
        parent.transform().setEulerAngles(c.parentEuler);
        parent.transform().setLocalScale(c.parentScale);
        auto& child = world.scene().createObject("Child");
        // Set while the child has no parent, so these world values are its local ones too, which
        // the case that keeps the local pose relies on.
        child.transform().setPosition({2, 3, 0});
        child.transform().setEulerAngles({0, 0, 10});
        Vec3 worldPos = child.transform().position();
        // A point one unit along the child's x axis shows changes of rotation and scale that the
        // position alone would miss.
        Vec3 probe = child.transform().transformPoint({1, 0, 0});
        child.transform().setParent(&parent.transform(), c.keepWorld);
        if (c.keepWorld) {
            EXPECT_TRUE(near(child.transform().position(), worldPos)) << c.name;
            // A turned child under a parent with unequal scales would need a shear, which
            // position, rotation and scale cannot express, so just its position is checked there.
            // The condition also leaves out the mirrored parent, with -1 and 1.
            if (c.parentScale.x == c.parentScale.y)
                EXPECT_TRUE(near(child.transform().transformPoint({1, 0, 0}), probe)) << c.name;
        } else {
            EXPECT_TRUE(near(child.transform().localPosition(), Vec3(2, 3, 0))) << c.name;
        }
        // Moving the parent carries the child.
        Vec3 before = child.transform().position();
        // With true the move follows the world axes, so a parent turned by 90 degrees still
        // carries the child by (1, 0, 0).
        parent.transform().translate({1, 0, 0}, true);
        EXPECT_TRUE(near(child.transform().position(), before + Vec3(1, 0, 0))) << c.name;
    }
}

TEST(TransformTest, ZeroScaleAxisKeepsConversionsFinite) {
    testing_support::TestWorld world;
    auto& parent = world.scene().createObject("Parent");
    parent.transform().setLocalScale({0, 1, 1});
    // Undoing a scale of 0 by plain division would give infinity for x; y has scale 1 and stays 4.
    Vec3 local = parent.transform().inverseTransformPoint({3, 4, 0});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_FLOAT_EQ(local.y, 4);
    auto& child = world.scene().createObject("Child");
    child.transform().setPosition({1, 1, 0});
    // Keeping the world position needs the same inverse, through the flattened axis.
    child.transform().setParent(&parent.transform(), true);
    EXPECT_TRUE(std::isfinite(child.transform().localPosition().x));
}

TEST(TransformTest, SiblingsChildrenAndAncestors) {
    testing_support::TestWorld world;
    auto& root = world.scene().createObject("Root");
    auto& a = world.scene().createObject("A", &root);
    auto& b = world.scene().createObject("B", &root);
    EXPECT_EQ(b.transform().siblingIndex(), 1);
    b.transform().setSiblingIndex(0);
    EXPECT_EQ(root.transform().child(0), &b.transform());
    EXPECT_EQ(root.transform().child(5), nullptr);
    EXPECT_TRUE(a.transform().isChildOf(root.transform()));
    EXPECT_FALSE(root.transform().isChildOf(a.transform()));
    root.transform().setParent(&a.transform());  // a cycle is refused
    EXPECT_EQ(root.parent(), nullptr);
    struct Marker : engine::Component {};
    root.addComponent<Marker>();
    EXPECT_EQ(a.getComponentInParent<Marker>(), root.getComponent<Marker>());
}

class Single : public engine::Component {
public:
    static engine::InstanceSlot<Single> Instance;
    // Runs within addComponent, so the test can read claimed right after adding. A component that
    // finds the slot taken gets its object destroyed.
    void onCreate() override { claimed = Instance.claimOrDestroySelf(*this); }
    bool claimed = false;
};
engine::InstanceSlot<Single> Single::Instance;

class LastWins : public engine::Component {
public:
    static engine::InstanceSlot<LastWins> Instance;
    // Replacing leaves the previous holder's object alive, as L1 shows at the end of the test.
    void onCreate() override { Instance.replace(*this); }
};
engine::InstanceSlot<LastWins> LastWins::Instance;

TEST(InstanceTest, FirstWinsDestroysTheSecondAndLastWinsReplaces) {
    testing_support::TestWorld world;
    auto* first = world.scene().createObject("First").addComponent<Single>();
    auto* second = world.scene().createObject("Second").addComponent<Single>();
    EXPECT_TRUE(first->claimed);
    // Second still exists here; it is gone after the next frame.
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(Single::Instance.get(), first);
    world.frames(1);
    EXPECT_EQ(world.scene().find("Second"), nullptr);
    first->gameObject().destroy();
    world.frames(1);
    EXPECT_FALSE(Single::Instance) << "a destroyed instance reads as absent";
    auto* third = world.scene().createObject("Third").addComponent<Single>();
    EXPECT_TRUE(third->claimed);

    auto* l1 = world.scene().createObject("L1").addComponent<LastWins>();
    EXPECT_EQ(LastWins::Instance.get(), l1);
    auto* l2 = world.scene().createObject("L2").addComponent<LastWins>();
    EXPECT_EQ(LastWins::Instance.get(), l2);
    world.frames(1);
    EXPECT_NE(world.scene().find("L1"), nullptr);
}

}  // namespace
