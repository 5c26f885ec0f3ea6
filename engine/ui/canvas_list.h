// The enabled canvases of one scene, kept up to date by the canvases as they are enabled and
// disabled, so each frame's layout, drawing and hit-testing need not search the scene.
#pragma once

#include <vector>

namespace engine {

class Canvas;
class Scene;

class CanvasList {
public:
    /// The scene's list (a service of the scene, made on first use).
    static CanvasList& of(Scene& scene);

    /// Adds an enabled canvas, keeping the scene's creation order of their objects.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    /// Enabled canvases on active objects, in creation order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
