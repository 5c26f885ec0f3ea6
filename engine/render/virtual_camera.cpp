/*
 * Connects scene components to the rig's rules. Each brain update first moves the enabled virtual
 * cameras, then takes a state snapshot of each one, lets the rig choose, and copies the winner's
 * position and size to the real camera. Placing a live camera by hand reuses that last step
 * without waiting for the next update.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {

void VirtualCamera::setConfiner(ConfinerShape shape) {
    shape_ = std::move(shape);
    shapeFromCode_ = true;
    confinerPoints.clear();
    shapePoints_.clear();
}

void VirtualCamera::clearConfiner() {
    shape_ = {};
    shapeFromCode_ = false;
    confinerPoints.clear();
    shapePoints_.clear();
}

// Rebuilds the polygon only when the points differ from those it was last built from; a shape set
// from code skips this. The pointer refers to a member, so a later shape change alters what it
// shows.
const ConfinerShape* VirtualCamera::confiner() const {
    if (!shapeFromCode_ && confinerPoints != shapePoints_) {
        shapePoints_ = confinerPoints;
        shape_ = ConfinerShape::polygon(confinerPoints);
    }
    return shape_.empty() ? nullptr : &shape_;
}

VirtualCameraState VirtualCamera::state() const {
    VirtualCameraState s;
    s.live = isActiveAndEnabled();
    s.priority = priority;
    s.enabledSerial = enabledSerial_;
    s.orthographicSize = orthographicSize;
    s.position = transform().position();
    if (SceneObject* target = follow.get()) s.followTarget = target->transform().position();
    s.confiner = confiner();
    return s;
}

void VirtualCamera::updatePosition(PixelSize screen) {
    transform().setPosition(virtualCameraPosition(state(), screen));
}

void VirtualCamera::onEnable() {
    // A fresh serial on each enable lets a re-enabled camera win priority ties.
    enabledSerial_ = nextEnabledSerial();
}

void VirtualCamera::placeAt(Vec3 position) {
    transform().setPosition(position);
    for (CameraBrain* brain : scene().findAll<CameraBrain>())
        if (brain->liveCamera() == this) brain->applyCamera(*this);
}

void CameraBrain::applyCamera(const VirtualCamera& v) {
    transform().setPosition(v.transform().position());
    if (Camera* camera = getComponent<Camera>()) camera->orthographicSize = v.orthographicSize;
}

void CameraBrain::updateBrain() {
    std::vector<VirtualCamera*> cameras = scene().findAll<VirtualCamera>();
    Camera* camera = getComponent<Camera>();
    PixelSize screen = camera ? camera->pixelSize() : Screen::size();
    std::vector<VirtualCameraState> states;
    states.reserve(cameras.size());
    for (VirtualCamera* v : cameras) {
        if (v->isActiveAndEnabled()) v->updatePosition(screen);
        // Disabled cameras are pushed too, so the chosen index also fits `cameras`.
        states.push_back(v->state());
    }
    int chosen = chooseLiveCamera(states);
    VirtualCamera* next = chosen >= 0 ? cameras[chosen] : nullptr;
    // Compared before live_ is overwritten; losing the last live camera also counts as a cut.
    cut_ = next != live_.get();
    live_ = next;
    if (next) applyCamera(*next);
}

}  // namespace engine
