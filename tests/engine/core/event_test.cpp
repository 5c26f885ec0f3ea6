/*
 * Checks how invoking an event combines its two kinds of receivers: persistent calls, which name a
 * component type and method to be found on a target object, and listeners added from code. One
 * test covers a type that cannot be found, the other a target that edits the listener list while
 * the event is running.
 */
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
    // The search for the type has to get past a component that has no registered name and still
    // report the miss.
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

/// A scene-data target that changes the code listeners of the event calling it.
class Rewirer : public Component {
public:
    engine::Event<>* event = nullptr;
    std::vector<std::string>* seen = nullptr;
    int removable = 0;
    void Rewire() {
        seen->push_back("target");
        event->removeListener(removable);
        // The lambda copies the pointer, so it does not depend on this component staying alive.
        event->addListener([s = seen] { s->push_back("added by target"); });
    }
};

TEST(EventTest, CodeListenersAreThosePresentBeforeThePersistentTargetsRan) {
    testing_support::TestWorld world;
    world.registry().add<Rewirer>("Rewirer").method("Rewire", &Rewirer::Rewire);
    auto& object = world.scene().createObject("Wiring");
    // The cast holds because the entry looked up is the one registered for Rewirer just above.
    auto* rewirer = static_cast<Rewirer*>(world.registry().addTo(object, *world.registry().find("Rewirer")));
    engine::Event<> e;
    std::vector<std::string> seen;
    rewirer->event = &e;
    rewirer->seen = &seen;
    rewirer->removable = e.addListener([&] { seen.push_back("present at start"); });
    engine::PersistentCall call;
    call.target = &object;
    call.componentType = "Rewirer";
    call.method = "Rewire";
    e.persistentCalls().push_back(call);
    e.invoke();
    // The listener removed by the target still runs and the one it added does not: the set of
    // listeners is fixed before the first persistent call.
    EXPECT_EQ(seen, (std::vector<std::string>{"target", "present at start"}));
}

}  // namespace
