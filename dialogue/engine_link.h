// Plugs the dialogue runtime into the engine: a process-wide service and the per-frame update.
#pragma once

#include "dialogue/runtime.h"
#include "engine/core/engine.h"
#include "engine/core/frame_system.h"

namespace dialogue {

/// Updates the runtime once per frame, right after the frame's routine pass, with the frame's
/// scaled game time.
class DialogueFrameSystem : public engine::FrameSystem {
public:
    explicit DialogueFrameSystem(Runtime& runtime) : runtime_(runtime) {}
    void onAfterRoutines(engine::Scene& scene) override;

private:
    Runtime& runtime_;
};

/// While alive, the runtime is the engine context's `Runtime` service (so components find it with
/// `context().services.get<dialogue::Runtime>()`) and is updated every frame, and the input layer
/// finds the engine's `InputSystem` service. Make it before the first scene; both the engine and
/// the runtime must outlive it.
class EngineLink {
public:
    EngineLink(engine::Engine& engine, Runtime& runtime);
    ~EngineLink();
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;

private:
    engine::Engine& engine_;
    DialogueFrameSystem system_;
};

}  // namespace dialogue
