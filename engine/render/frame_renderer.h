// Draws what a camera sees (sprites and meshes in order, masks, lights) onto the device's bound
// target.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"

struct SDL_Rect;
struct SDL_Vertex;

namespace engine {

/// Counts of the last camera pass, for tests and profiling.
struct DrawStats {
    int drawn = 0;
    int culled = 0;
    int masked = 0;
};

/// Turns a FrameContent into SDL draws for one camera at a time.
class FrameRenderer {
public:
    explicit FrameRenderer(RenderDevice& device);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Draws `content` as `camera` sees it into the device's bound target, first filling the
    /// camera's rectangle with `background` when `clear` is set.
    void drawCamera(const CameraView& camera, const FrameContent& content, Color background,
                    bool clear = true);
    /// Draws the part `source` (texture pixels from the lower-left) of a texture as a quad whose
    /// lower-left, lower-right and upper-left corners land on p0, p1 and p3 (target pixels from
    /// the lower-left). Used for screen-space drawing such as UI.
    void drawTextureQuad(Texture& texture, Rect source, Vec2 p0, Vec2 p1, Vec2 p3,
                         Color color = Color::white());
    const DrawStats& lastStats() const { return stats_; }

private:
    // Local (sprite space) to target pixels, y down.
    struct Mapping {
        float a, b, c, d, tx, ty;
        Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    };
    struct PixelBox {
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    Mapping worldToPixels(const CameraView& camera) const;
    Mapping spriteMapping(const Mapping& world, const Affine2& t, bool flipX, bool flipY) const;
    PixelBox spriteBox(const Sprite& sprite, const Mapping& m) const;
    // Draws the sprite through `m`, with the texture offset wrapping, modulated by `color`;
    // `silhouette` draws the mask form of the texture instead.
    void drawSprite(const Sprite& sprite, const Mapping& m, Vec2 textureOffset, Color32 color,
                    bool silhouette = false, float cutoff = 0);
    void drawPiece(SDL_Texture* texture, int textureWidth, int textureHeight, int srcX, int srcY,
                   int srcW, int srcH, Vec2 p0, Vec2 p1, Vec2 p3, Color32 color);
    void buildMasks(const CameraView& camera, const FrameContent& content);
    // The colour times the light at `point` (unchanged without lights).
    Color litColor(const FrameContent& content, Color color, Vec2 point) const;
    void drawSpriteItem(const CameraView& camera, const FrameContent& content,
                        const SpriteDraw& sprite, const Mapping& world, const PixelBox& clip,
                        const SDL_Rect& cameraRect);
    // Meshes ignore masks: no masked renderer draws one.
    void drawMeshItem(const FrameContent& content, const MeshDraw& mesh, const Mapping& world,
                      const PixelBox& clip);
    void drawMasked(const Sprite& sprite, const Mapping& m, Vec2 offset, Color32 color,
                    MaskInteraction mode, const PixelBox& box);

    RenderDevice& device_;
    DrawStats stats_;
    PixelSize target_;
    SDL_Texture* boundTarget_ = nullptr;
    bool masksBuilt_ = false;
    std::vector<SDL_Vertex> meshScratch_;  // one mesh's vertices in pixels, reused
};

}  // namespace engine
