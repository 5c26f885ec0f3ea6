// FrameSystem: an engine service (input, physics, animation, cameras, rendering, dialogue) that
// takes part in the frame at fixed points; see Engine::runFrame for the order.
#pragma once

namespace engine {

class Scene;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Step 1: platform input, action notifications, pointer dispatch (UI, then colliders).
    virtual void onInput(Scene&) {}
    /// Step 3, once per physics step, after the components' onStep: simulate and notify.
    virtual void onPhysicsStep(Scene&) {}
    /// Step 4, after the frame's routine pass (the dialogue layer updates here).
    virtual void onAfterRoutines(Scene&) {}
    /// Step 5: animation controllers advance and apply.
    virtual void onAnimate(Scene&) {}
    /// Step 6, after the components' onLateFrame: cameras choose and place.
    virtual void onLateFrame(Scene&) {}
    /// Step 7: draw (always; headless into an offscreen target).
    virtual void onRender(Scene&) {}
    /// Step 8, after the end-of-frame routines: captures that need the finished frame.
    virtual void onEndOfFrame(Scene&) {}
    /// A scene was created (before its objects) or is about to be destroyed (after its objects).
    virtual void onSceneCreated(Scene&) {}
    virtual void onSceneDestroyed(Scene&) {}
};

}  // namespace engine
