// Small components of the loop demo scene: objects that move under routines and events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/event.h"

namespace app {

/// Circles its start point in the physics step.
class DemoOrbit : public engine::Component {
public:
    float radius = 1;
    float degreesPerSecond = 90;
    void onStart() override;
    void onStep() override;

private:
    engine::Vec3 centre_;
    float angle_ = 0;
};

/// Every `interval` seconds of game time, raises `onPulse` from a routine.
class DemoPulse : public engine::Component {
public:
    float interval = 1;
    engine::Event<> onPulse;
    void onStart() override;

private:
    engine::Routine pulse();
};

/// Counts the calls it gets and logs them.
class DemoCounter : public engine::Component {
public:
    int count = 0;
    void Increment();
};

void registerDemoTypes(engine::ComponentRegistry& registry);

}  // namespace app
