/*
 * Ties the runtime to the engine for the link's lifetime, publishing it as a service and updating
 * it from a frame system.
 */
#include "dialogue/engine_link.h"

#include "dialogue/input_layer.h"
#include "engine/core/scene.h"

namespace dialogue {

void DialogueFrameSystem::onAfterRoutines(engine::Scene& scene) {
    runtime_.update(scene.time().frameDeltaTime);
}

EngineLink::EngineLink(engine::Engine& engine, Runtime& runtime)
    : engine_(engine), system_(runtime) {
    engine_.services().provide<Runtime>(&runtime);
    engine_.addSystem(&system_);
    InputLayer::attachServices(&engine_.services());
}

// `system_` leaves the engine here, while the member still exists.
EngineLink::~EngineLink() {
    InputLayer::attachServices(nullptr);
    engine_.removeSystem(&system_);
    engine_.services().remove<Runtime>();
}

}  // namespace dialogue
