/*
 * Picks the live camera and computes its position from plain state snapshots, following first and
 * confining second so that the confiner has the last word.
 */
#include "engine/render/virtual_camera_rig.h"

namespace engine {

int chooseLiveCamera(const std::vector<VirtualCameraState>& cameras) {
    int best = -1;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const auto& c = cameras[i];
        if (!c.live) continue;
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        const auto& b = cameras[best];
        // Priorities 10, 20, 20 with serials 3, 1, 2 move best from index 0 to 1 to 2.
        if (c.priority > b.priority ||
            (c.priority == b.priority && c.enabledSerial > b.enabledSerial))
            best = static_cast<int>(i);
    }
    return best;
}

Vec3 virtualCameraPosition(const VirtualCameraState& camera, PixelSize screen) {
    Vec3 p = camera.position;
    if (camera.followTarget) {
        p.x = camera.followTarget->x;
        p.y = camera.followTarget->y;
    }
    if (camera.confiner && !camera.confiner->empty()) {
        CameraView view;
        view.orthographicSize = camera.orthographicSize;
        Vec2 c = camera.confiner->confine({p.x, p.y}, view.halfExtents(screen));
        p.x = c.x;
        p.y = c.y;
    }
    return p;
}

uint64_t nextEnabledSerial() {
    // The first serial handed out is 1, above the 0 of a camera never enabled.
    static uint64_t serial = 0;
    return ++serial;
}

}  // namespace engine
