// Which of the hero's two colliders each trigger reacts to: the solid body collider, the sensor,
// or both, for every zone the hero walks into.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/body2d.h"
#include "game/world/dark.h"
#include "game/world/door.h"
#include "game/world/door_move.h"
#include "game/world/enter_trigger.h"
#include "game/world/my_animation_door.h"
#include "game/world/stair_move.h"
#include "game/world/teleport_scene.h"
#include "game/world/visiable_text.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::Vec3;
using Reacted = std::function<bool()>;
using Setup = std::function<Reacted(DoorsTest&)>;

// Each setup builds its zone at the origin, so both points are relative to that zone: a case
// starts clear of it at x = 5, and the move to kInside is the one entry being judged.
constexpr Vec3 kOutside{5, 0, 0};
constexpr Vec3 kInside{0, -0.35f, 0};

// The setup builds the zone in a fresh scene and returns a probe. The probe is called once, after
// the walk, and answers whether the zone reacted.
struct Case {
    const char* zone;
    Setup setup;
    bool solid, sensor, both;  // whether the zone reacts to a hero carrying these colliders
};

// Fits door types that offer state() and a nested status::open. The probe keeps a reference to the
// component, so it may only run while the scene that holds the door is loaded.
template <typename D>
Reacted doorOpens(DoorsTest& t) {
    D& d = t.zone<D>("Door", {0, 0, 0});
    return [&d] { return d.state() == D::status::open; };
}

const Case kCases[] = {
    {"Door", doorOpens<game::Door>, true, false, true},
    {"DoorMove", doorOpens<game::DoorMove>, true, false, true},
    {"MyAnimationDoor", doorOpens<game::MyAnimationDoor>, true, false, true},
    {"TeleportScene",
     [](DoorsTest& t) -> Reacted {
         // With the floors 100 apart, a hero entering near x = 0 lands near x = 100 if teleported.
         // The limit of 50 lies halfway, so small movements on either floor can't change the
         // answer.
         auto& z = t.zone<game::TeleportScene>("Teleport", {0, 0, 0});
         z.thisFloor = &t.object("Floor 1", {0, 0, 0});
         z.anotherFloor = &t.object("Floor 2", {100, 0, 0});
         z.player = t.scene->find("Hero");
         return [&z] { return z.player->transform().position().x > 50; };
     },
     true, false, true},
    {"Dark",
     [](DoorsTest& t) -> Reacted {
         // The shown object is switched off first, so finding it active afterwards can only come
         // from the zone.
         auto& z = t.zone<game::Dark>("Room", {0, 0, 0});
         engine::SceneObject& show = t.object("Show");
         show.setActive(false);
         z.Show = &show;
         return [&show] { return show.activeSelf(); };
     },
     true, true, true},
    {"VisiableText",
     [](DoorsTest& t) -> Reacted {
         // The circle is added with its radius before the text component, which needs one on the
         // same object.
         engine::SceneObject& o = t.object("Sign", {0, 0, 0});
         o.addComponent<engine::CircleCollider>()->setRadius(0.5f);
         auto* text = o.addComponent<game::VisiableText>();
         return [text] { return text->isPlayerInside(); };
     },
     true, true, true},
    {"EnterTrigger",
     [](DoorsTest& t) -> Reacted {
         auto& z = t.zone<game::EnterTrigger>("Entrance", {0, 0, 0});
         // The counter is shared by both listeners and the probe because it must outlive this
         // setup function. Enter and exit add to the same number, so exactly 1 means a single
         // crossing in either direction.
         auto crossings = std::make_shared<int>(0);
         z.onEnter.addListener([crossings] { ++*crossings; });
         z.onExit.addListener([crossings] { ++*crossings; });
         return [&t, crossings] {
             // The crossing is decided when the hero leaves.
             t.place(*t.scene->find("Hero"), {0, 5, 0});
             t.steps(1);
             return *crossings == 1;
         };
     },
     false, true, true},
    {"StairMove",
     [](DoorsTest& t) -> Reacted {
         auto& z = t.zone<game::StairMove>("Stairs", {0, 0, 0});
         // Walking right on sideways stairs gives the full scale with a plus sign, so the body's
         // gravity scale reads exactly 0.5 once the stairs have taken the hero.
         z.scale = 0.5f;
         auto* body = t.scene->find("Hero")->getComponent<engine::Body2D>();
         return [body] { return body->gravityScale() == 0.5f; };
     },
     false, true, true},
};

TEST_F(DoorsTest, EachZoneReactsToTheHerosCollidersAsAuthored) {
    // Eight zones times three collider sets make 24 runs, each in a scene of its own.
    for (const Case& c : kCases) {
        for (HeroColliders colliders :
             {HeroColliders::solid, HeroColliders::sensor, HeroColliders::both}) {
            SCOPED_TRACE(std::string(c.zone) + " with the hero's " + name(colliders));
            // Unloading ends the life of what the previous probe referred to. The fixture's scene
            // pointer has to be renewed before hero() and the setup use it.
            world.engine.unloadScene();
            scene = &world.scene();
            game::Move2& m = hero(kOutside, colliders);
            // The hero must exist by now, since some setups look it up by name to wire it into
            // their zone or probe.
            Reacted reacted = c.setup(*this);
            steps(2);
            feed.press(engine::Key::D);  // the stairs act on input
            place(m, kInside);
            steps(2);
            // No step follows the release before the probe runs, so the stairs' gravity scale is
            // still the one set while D was held.
            feed.release(engine::Key::D);
            const bool expected = colliders == HeroColliders::solid    ? c.solid
                                  : colliders == HeroColliders::sensor ? c.sensor
                                                                       : c.both;
            EXPECT_EQ(reacted(), expected);
        }
    }
}

}  // namespace
}  // namespace doors_test
