#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

using engine::Component;

/// A component of a class the registry does not know.
class Unregistered : public Component {};

TEST(EventTest, ATargetNamingAnUnknownTypeIsReportedEvenBesideUnregisteredComponents) {
    testing_support::TestWorld world;
    auto& target = world.scene().createObject("Target");
    target.addComponent<Unregistered>();
    engine::Event<> e;
    engine::PersistentCall call;
    call.target = &target;
    call.componentType = "Nope";
    call.method = "Ping";
    e.persistentCalls().push_back(call);
    engine::LogCapture log;
    e.invoke();
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Event target 'Target' has no component 'Nope'"), 1);
}

}  // namespace
