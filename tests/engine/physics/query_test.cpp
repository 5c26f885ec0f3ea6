/*
 * Checks what a physics world's point, circle, box and ray queries report against one row of
 * shapes that the QueryTest constructor builds anew for each test. Overlap results become a sorted
 * string of object names, so the order in which the world returns colliders does not matter, while
 * ray hits are checked in order and by distance.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::layerBit;
using engine::LayerMask;
using engine::Vec2;

/// Three shapes in a row: a box on layer 0 at x = 0, a trigger circle on layer 3 at x = 4 and a
/// capsule riding a body on layer 5 at x = 8.
class QueryTest : public PhysicsTest {
public:
    // The box spans -1 to 1 on x, the circle 3 to 5 and the capsule 7.5 to 8.5. The expected
    // values below rest on these edges, so moving or resizing a shape means working them out
    // again.
    QueryTest() {
        object("Box", {0, 0}).addComponent<engine::BoxCollider>()->setSize({2, 2});
        engine::SceneObject& zoneObject = object("Zone", {4, 0});
        zoneObject.setLayer(3);
        auto* circle = zoneObject.addComponent<engine::CircleCollider>();
        circle->setRadius(1);
        circle->setTrigger(true);
        engine::SceneObject& pill = object("Pill", {8, 0});
        pill.setLayer(5);
        pill.addComponent<engine::Body2D>()->setBodyType(engine::BodyType::Kinematic);
        pill.addComponent<engine::CapsuleCollider>()->setSize({1, 3});
    }
    static std::string names(const std::vector<engine::Collider*>& found) {
        std::vector<std::string> n;
        for (auto* c : found) n.push_back(c->gameObject().name());
        std::sort(n.begin(), n.end());
        std::string out;
        for (auto& s : n) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

TEST_F(QueryTest, OverlapQueriesHonourShapesAndLayerMasks) {
    struct Case {
        const char* name;
        std::function<std::vector<engine::Collider*>(engine::PhysicsWorld&)> query;
        std::string expected;
    };
    const LayerMask all = engine::kAllLayers;
    const Case cases[] = {
        {"point in the box",
         [&](auto& w) {
             return w.overlapPointAll({0.9f, 0.9f}, all);
         },
         "Box"},
        {"point in the trigger",
         [&](auto& w) {
             return w.overlapPointAll({4, 0.9f}, all);
         },
         "Zone"},
        {"point at a capsule's rounded end",
         [&](auto& w) {
             return w.overlapPointAll({8, 1.45f}, all);
         },
         "Pill"},
        {"point beside a capsule's rounded end",
         [&](auto& w) {
             // Inside the capsule's bounding rectangle, yet outside the shape: from the cap's
             // centre at (8, 1) the point is 0.45 away on both axes, about 0.64 in all, against a
             // radius of 0.5.
             return w.overlapPointAll({8.45f, 1.45f}, all);
         },
         ""},
        {"point with its layer masked out",
         [&](auto& w) {
             return w.overlapPointAll({4, 0}, ~layerBit(3));
         },
         ""},
        {"circle spanning box and zone",
         [&](auto& w) {
             return w.overlapCircleAll({2, 0}, 1.1f, all);
         },
         "Box Zone"},
        {"circle between them touching nothing",
         [&](auto& w) {
             // Reaches from 1.1 to 2.9 and so falls short of the edges at 1 and 3, which the
             // radius of 1.1 passes by 0.1.
             return w.overlapCircleAll({2, 0}, 0.9f, all);
         },
         ""},
        {"circle with layer 0 only",
         [&](auto& w) {
             return w.overlapCircleAll({2, 0}, 1.1f, layerBit(0));
         },
         "Box"},
        {"wide box over all three",
         [&](auto& w) {
             return w.overlapBoxAll({4, 0}, {10, 1}, 0, all);
         },
         "Box Pill Zone"},
        {"upright thin box between zone and capsule",
         [&](auto& w) {
             return w.overlapBoxAll({7, 0}, {0.2f, 4}, 0, all);
         },
         ""},
        {"the same box turned onto the capsule",
         [&](auto& w) {
             // Turned by -80 degrees, the 4-long box reaches x = 8.97 and crosses the capsule. Its
             // other end has a corner near (5.01, -0.25), about 1.04 from the zone's centre and so
             // just outside its radius of 1.
             return w.overlapBoxAll({7, 0}, {0.2f, 4}, -80, all);
         },
         "Pill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(c.query(*world)), c.expected);
    }
}

TEST_F(QueryTest, RaycastFindsTheNearestAndAllInOrder) {
    engine::RaycastHit hit = world->raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Box");
    EXPECT_NEAR(hit.point.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

    // The direction has length 2, yet distances come out in world units: the capsule's edge at 7.5
    // is 12.5 from the start at -5, not 6.25.
    auto all = world->raycastAll({-5, 0}, {2, 0}, 20);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "Box");
    EXPECT_EQ(all[1].collider->gameObject().name(), "Zone");
    EXPECT_EQ(all[2].collider->gameObject().name(), "Pill");
    EXPECT_NEAR(all[2].distance, 12.5f, 1e-3f);

    EXPECT_EQ(world->raycast({-5, 0}, {1, 0}, 3.9f).collider, nullptr);  // too short
    EXPECT_EQ(world->raycast({-5, 0}, {1, 0}, 20, layerBit(5)).collider->gameObject().name(),
              "Pill");
    EXPECT_EQ(world->raycast({-5, 0}, {0, 0}).collider, nullptr);  // no direction
}

TEST_F(QueryTest, TriggersCanBeLeftOutOfQueries) {
    world->setQueriesHitTriggers(false);
    EXPECT_EQ(world->overlapPoint({4, 0}), nullptr);
    // From x = 2 the zone's edge at 3 comes first; with triggers left out the ray goes on to the
    // capsule.
    EXPECT_EQ(world->raycast({2, 0}, {1, 0}).collider->gameObject().name(), "Pill");
}

TEST_F(QueryTest, QueriesSeeTransformWritesAtOnce) {
    engine::SceneObject* box = scene->find("Box");
    box->transform().setPosition({0, 10, 0});
    // No step runs between the write and the query, so the query itself has to take up the new
    // position.
    EXPECT_EQ(world->overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(names(world->overlapPointAll({0, 10})), "Box");
}

}  // namespace
}  // namespace physics_test
