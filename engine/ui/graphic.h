// Graphic: the base of UI components that draw into their RectBox and take pointer hits.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class RectBox;

/// A textured quad in the object's local space: `source` is in texture pixels from the
/// lower-left; the corners are lower-left, lower-right and upper-left.
struct UiQuad {
    std::shared_ptr<Texture> texture;
    Rect source;
    Vec2 p0, p1, p3;
    Color color = Color::white();
};

/// Draws into the object's rectangle. A graphic with `raycastTarget` takes pointer hits over
/// its whole rectangle, however transparent it is drawn.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    /// The quads to draw, in local space, before the groups' alpha.
    virtual void buildQuads(std::vector<UiQuad>& out) = 0;
    /// The object's RectBox (added on first use when missing).
    RectBox& box() const;
    void onCreate() override;
};

/// A shared 1 x 1 white texture for untextured graphics.
const std::shared_ptr<Texture>& whiteTexture();

}  // namespace engine
