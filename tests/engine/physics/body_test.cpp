#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;

TEST_F(PhysicsTest, DynamicBodyFallsUnderWorldGravity) {
    engine::Body2D* body = boxBody("Crate", {0, 10}, BodyType::Dynamic);
    step(10);
    EXPECT_LT(body->position().y, 10.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(body->gameObject().transform().position().y, body->position().y);
}

}  // namespace
}  // namespace physics_test
