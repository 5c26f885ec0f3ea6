/*
 * Moves an object on a circle, raises a timed event and counts calls, and registers the three
 * components by name with the fields and the method that scene data can reach.
 */
#include "app/demo_components.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/scene/field_codecs.h"

namespace app {

void DemoOrbit::onStart() { centre_ = transform().position(); }

void DemoOrbit::onStep() {
    // At 90 degrees per second, a step of 1/60 s adds 1.5 degrees.
    angle_ += degreesPerSecond * time().deltaTime * engine::kDeg2Rad;
    transform().setPosition(centre_ + engine::Vec3(std::cos(angle_), std::sin(angle_), 0) * radius);
}

void DemoPulse::onStart() { startRoutine(pulse()); }

engine::Routine DemoPulse::pulse() {
    for (;;) {
        // The wait comes first, so the first pulse is raised one interval after the start.
        co_await engine::seconds(interval);
        onPulse.invoke();
    }
}

void DemoCounter::Increment() {
    ++count;
    engine::Log::info("[DemoCounter] {} pulse {}", gameObject().name(), count);
}

void registerDemoTypes(engine::ComponentRegistry& registry) {
    registry.add<DemoOrbit>("DemoOrbit").field("radius", &DemoOrbit::radius).field("degreesPerSecond", &DemoOrbit::degreesPerSecond);
    registry.add<DemoPulse>("DemoPulse").field("interval", &DemoPulse::interval).field("onPulse", &DemoPulse::onPulse);
    registry.add<DemoCounter>("DemoCounter").method("Increment", &DemoCounter::Increment);
}

}  // namespace app
