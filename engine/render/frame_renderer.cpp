/*
 * Draws one camera's frame content through SDL into the render target that is bound when
 * drawCamera is called. drawCamera records the target, derives a world-to-pixel Mapping and walks
 * the items in drawOrder, handing each to drawSpriteItem or drawMeshItem. Sprites are culled, then
 * drawn by drawSprite, which splits them at texture edges and passes rectangles to drawPiece;
 * masked ones take a detour through scratch textures in drawMasked. The helpers depend on target_,
 * boundTarget_ and masksBuilt_, so drawCamera must set these first. World and texture coordinates
 * run upwards while SDL's run downwards, and the flip is made once for each.
 */
#include "engine/render/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaskInside = 0;   // scratch slot: white inside masks, black outside
constexpr int kMaskOutside = 1;  // scratch slot: black inside masks, white outside
constexpr int kColourPass = 2;   // scratch slot: the sprite premultiplied, then masked
constexpr int kCoverPass = 3;    // scratch slot: what is left of the background

// Floor of x modulo m, for wrapping texture offsets.
float wrap(float x, float m) {
    // fmod keeps the sign of x, so -3 modulo 64 gives -3 and needs 64 added to become 61.
    float r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

SDL_Rect toRect(int x0, int y0, int x1, int y1) {
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

FrameRenderer::FrameRenderer(RenderDevice& device) : device_(device) {}
FrameRenderer::~FrameRenderer() = default;

// The image of the origin becomes the translation, and the steps to the other two samples become
// the x and y columns. For an unrotated camera at the origin with size 5 on a target 100 pixels
// high, one unit is 10 pixels, so d = -10 and ty = 50; world y = 5 lands on row 0. Reads target_,
// which must already be set.
FrameRenderer::Mapping FrameRenderer::worldToPixels(const CameraView& camera) const {
    // worldToScreenPoint is affine in x and y; sample it at three points.
    Vec3 o = camera.worldToScreenPoint({0, 0, 0}, target_);
    Vec3 ux = camera.worldToScreenPoint({1, 0, 0}, target_);
    Vec3 uy = camera.worldToScreenPoint({0, 1, 0}, target_);
    float h = static_cast<float>(target_.height);
    // Screen points count y up from the bottom; SDL counts it down from the top.
    return {ux.x - o.x, -(ux.y - o.y), uy.x - o.x, -(uy.y - o.y), o.x, h - o.y};
}

// Composes flip, then sprite transform, then world to pixels. A flip negates a column of t but
// leaves its translation alone, so the sprite mirrors about its pivot, which stays in place.
FrameRenderer::Mapping FrameRenderer::spriteMapping(const Mapping& w, const Affine2& t, bool flipX,
                                                    bool flipY) const {
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    float a = t.a * fx, b = t.b * fx, c = t.c * fy, d = t.d * fy;
    return {w.a * a + w.c * b,
            w.b * a + w.d * b,
            w.a * c + w.c * d,
            w.b * c + w.d * d,
            w.a * t.tx + w.c * t.ty + w.tx,
            w.b * t.tx + w.d * t.ty + w.ty};
}

// The pixel box around the sprite's four mapped corners, rounded outwards so partly covered pixels
// count: 10.2..20.1 becomes 10..21. It is cut to the target, and a sprite beyond an edge ends with
// its start past its end.
FrameRenderer::PixelBox FrameRenderer::spriteBox(const Sprite& sprite, const Mapping& m) const {
    Rect l = sprite.localBounds();
    Vec2 p[4] = {m.apply({l.x, l.y}), m.apply({l.x + l.width, l.y}), m.apply({l.x, l.y + l.height}),
                 m.apply({l.x + l.width, l.y + l.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY))
        return {0, 0, 0, 0};
    PixelBox box{static_cast<int>(std::floor(std::max(minX, -1.0f))),
                 static_cast<int>(std::floor(std::max(minY, -1.0f))),
                 static_cast<int>(std::ceil(std::min(maxX, target_.width + 1.0f))),
                 static_cast<int>(std::ceil(std::min(maxY, target_.height + 1.0f)))};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, target_.width);
    box.y1 = std::min(box.y1, target_.height);
    return box;
}

// Draws a source rectangle, given in texels from the top row, onto a parallelogram in target
// pixels. p0, p1 and p3 are the images of its lower-left, lower-right and upper-left corners, so
// mirroring and rotation are read from the edges p0-p1 and p0-p3. The cheapest of three SDL calls
// that can show the shape is chosen: plain copy, rotated copy, or triangles.
void FrameRenderer::drawPiece(SDL_Texture* texture, int tw, int th, int sx, int sy, int sw, int sh,
                              Vec2 p0, Vec2 p1, Vec2 p3, Color32 color) {
    SDL_Renderer* r = device_.sdlRenderer();
    Vec2 ex = p1 - p0, ey = p3 - p0;
    float lx = ex.magnitude(), ly = ey.magnitude();
    // The negated comparison also rejects NaN lengths.
    if (!(lx > 1e-4f) || !(ly > 1e-4f)) return;
    SDL_Rect src{sx, sy, sw, sh};
    // The tint stays on the texture after the call, and handles are shared between sprites, so it
    // is set anew for each draw.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // Axis-aligned: a plain copy, flipped as the corners say.
    if (std::fabs(ex.y) < 1e-4f * lx && std::fabs(ey.x) < 1e-4f * ly) {
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p3.y), std::fabs(ex.x), std::fabs(ey.y)};
        // Pixel y grows downwards, so an upright sprite has its upper corner p3 above p0 and ey.y
        // negative. A positive ey.y means it is upside down.
        int flip = (ex.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ey.y > 0 ? SDL_FLIP_VERTICAL : 0);
        // A CPU renderer truncates the size to whole pixels and would stretch (and flip) the
        // pixels anew on every draw; a kept copy of that size is drawn unscaled instead.
        const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
        if (flip != 0 || width != sw || height != sh) {
            if (SDL_Texture* kept = device_.stretchedHandle(texture, {sx, sy, sw, sh}, width,
                                                            height, flip)) {
                // The kept copy is a texture of its own and does not share the tint set above. The
                // flip was handed to stretchedHandle, so a plain copy follows. When no kept copy
                // is returned, the direct draw below takes over.
                SDL_SetTextureColorMod(kept, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(kept, color.a);
                SDL_FRect whole{dst.x, dst.y, static_cast<float>(width),
                                static_cast<float>(height)};
                SDL_RenderCopyF(r, kept, nullptr, &whole);
                return;
            }
        }
        if (flip == 0)
            SDL_RenderCopyF(r, texture, &src, &dst);
        else
            SDL_RenderCopyExF(r, texture, &src, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // A rotated rectangle: SDL's rotated copy (angle clockwise on screen).
    if (std::fabs(dot(ex, ey)) < 1e-3f * lx * ly) {
        // The angle comes from the bottom edge, and up is where the sprite's top should then
        // point: (0, -1) at angle 0. If ey points the other way the image is mirrored. This covers
        // a horizontal flip too: its bottom edge runs left, giving 180 degrees, and half a turn
        // plus a vertical flip equals a horizontal one.
        double angle = std::atan2(ex.y, ex.x);
        Vec2 up{static_cast<float>(std::sin(angle)), static_cast<float>(-std::cos(angle))};
        bool flipV = dot(up, ey) < 0;
        Vec2 centre = p0 + (ex + ey) * 0.5f;
        // With a null centre SDL turns the copy about the middle of dst, so the unturned rectangle
        // is laid around the parallelogram's centre.
        SDL_FRect dst{centre.x - lx * 0.5f, centre.y - ly * 0.5f, lx, ly};
        SDL_RenderCopyExF(r, texture, &src, &dst, angle * 180.0 / 3.14159265358979323846, nullptr,
                          flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // Skewed (a rotated child of a non-uniformly scaled parent): two textured triangles.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    // The colour travels in the vertices here; a tint left on the texture would multiply it a
    // second time.
    SDL_SetTextureAlphaMod(texture, 255);
    float u0 = static_cast<float>(sx) / tw, u1 = static_cast<float>(sx + sw) / tw;
    float vTop = static_cast<float>(sy) / th, vBottom = static_cast<float>(sy + sh) / th;
    SDL_Color c{color.r, color.g, color.b, color.a};
    Vec2 p2 = p1 + ey;
    // sy is the top row of the source, so the lower corners p0 and p1 take vBottom, the larger
    // value.
    SDL_Vertex v[4] = {{{p0.x, p0.y}, c, {u0, vBottom}},
                       {{p1.x, p1.y}, c, {u1, vBottom}},
                       {{p2.x, p2.y}, c, {u1, vTop}},
                       {{p3.x, p3.y}, c, {u0, vTop}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v, 4, indices, 6);
}

// Draws the sprite's texture rectangle with the offset applied, as one to four pieces. The sprite
// must have a texture: it is dereferenced unchecked, and the callers test for it. With silhouette
// set, the device's cutoff version of the texture is drawn instead, which buildMasks uses.
void FrameRenderer::drawSprite(const Sprite& sprite, const Mapping& m, Vec2 offset, Color32 color,
                               bool silhouette, float cutoff) {
    Texture& texture = *sprite.texture();
    SDL_Texture* handle =
        silhouette ? device_.silhouetteHandle(texture, cutoff) : device_.textureHandle(texture);
    if (!handle) return;
    const int tw = texture.width(), th = texture.height();
    const Rect& rect = sprite.rect();
    Rect local = sprite.localBounds();
    // Source start, shifted by the offset in whole-texture units and wrapped.
    float fx = std::isfinite(offset.x) ? offset.x : 0.0f;
    float fy = std::isfinite(offset.y) ? offset.y : 0.0f;
    int rx = static_cast<int>(std::lround(rect.x)), ry = static_cast<int>(std::lround(rect.y));
    // At least one texel, since unitX and unitY divide by these.
    int rw = std::max(1, static_cast<int>(std::lround(rect.width)));
    int rh = std::max(1, static_cast<int>(std::lround(rect.height)));
    int sx = rx, sy = ry;
    if (fx != 0 || fy != 0) {
        // With a texture 64 wide, a start of 48 and an offset of 0.5, 48 + 32 = 80 wraps to 16.
        // The final modulo is still needed because rounding can bring 63.7 back up to 64.
        sx = static_cast<int>(std::lround(wrap(rx + fx * tw, static_cast<float>(tw)))) % tw;
        sy = static_cast<int>(std::lround(wrap(ry + fy * th, static_cast<float>(th)))) % th;
    }
    // Up to two runs per axis where the shifted rectangle crosses the texture's edge.
    struct Run {
        int start, length, along;  // texture start, length, position inside the sprite
    };
    // For a texture 64 wide, a start of 48 and a width of 32, the runs are {48, 16, 0} and {0, 16,
    // 16}. Two runs are enough as long as the rectangle is no larger than the texture.
    Run xs[2], ys[2];
    int nx = 0, ny = 0;
    if (sx + rw <= tw) {
        xs[nx++] = {sx, rw, 0};
    } else {
        xs[nx++] = {sx, tw - sx, 0};
        xs[nx++] = {0, rw - (tw - sx), tw - sx};
    }
    if (sy + rh <= th) {
        ys[ny++] = {sy, rh, 0};
    } else {
        ys[ny++] = {sy, th - sy, 0};
        ys[ny++] = {0, rh - (th - sy), th - sy};
    }
    // Sprite units per texel. Using it for both ends of a run makes the second piece begin where
    // the first one stops.
    const float unitX = local.width / rw, unitY = local.height / rh;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const Run& X = xs[i];
            const Run& Y = ys[j];
            if (X.length <= 0 || Y.length <= 0) continue;
            float lx0 = local.x + X.along * unitX, lx1 = lx0 + X.length * unitX;
            float ly0 = local.y + Y.along * unitY, ly1 = ly0 + Y.length * unitY;
            // Texture rows count from the top in SDL.
            int srcTop = th - (Y.start + Y.length);
            // The corners are named in sprite space; flips are already part of m and show up only
            // in where these points land.
            drawPiece(handle, tw, th, X.start, srcTop, X.length, Y.length, m.apply({lx0, ly0}),
                      m.apply({lx1, ly0}), m.apply({lx0, ly1}), color);
        }
    }
}

// Takes corners in target pixels with y up, and a source rectangle in texels from the texture's
// lower-left corner.
void FrameRenderer::drawTextureQuad(Texture& texture, Rect source, Vec2 p0, Vec2 p1, Vec2 p3,
                                    Color color) {
    SDL_Texture* handle = device_.textureHandle(texture);
    if (!handle) return;
    // Refreshed here because the quad can be drawn without a preceding drawCamera.
    target_ = device_.boundTargetSize();
    float h = static_cast<float>(target_.height);
    auto flipY = [h](Vec2 p) { return Vec2{p.x, h - p.y}; };
    int sx = static_cast<int>(std::lround(source.x));
    int sw = static_cast<int>(std::lround(source.width));
    int sh = static_cast<int>(std::lround(source.height));
    // For a texture 64 high, a source at y = 16 with height 8 starts at row 64 - 16 - 8 = 40 from
    // the top.
    int sy = texture.height() - static_cast<int>(std::lround(source.y)) - sh;
    drawPiece(handle, texture.width(), texture.height(), sx, sy, sw, sh, flipY(p0), flipY(p1),
              flipY(p3), toColor32(color));
}

// Renders the masks twice, as white on black and as black on white, because drawMasked needs one
// image to multiply by and its opposite to add.
void FrameRenderer::buildMasks(const CameraView& camera, const FrameContent& content) {
    // Set before any work, so a scratch target that cannot be had is not asked for again here for
    // each masked sprite.
    masksBuilt_ = true;
    SDL_Renderer* r = device_.sdlRenderer();
    const Mapping world = worldToPixels(camera);
    SDL_Rect all{0, 0, target_.width, target_.height};
    for (int slot : {kMaskInside, kMaskOutside}) {
        SDL_Texture* t = device_.scratchTarget(slot, target_);
        if (!t) continue;
        SDL_SetRenderTarget(r, t);
        SDL_RenderSetClipRect(r, &all);
        // The fill must replace what an earlier camera left in the scratch texture, not blend with
        // it.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        uint8_t base = slot == kMaskInside ? 0 : 255;
        SDL_SetRenderDrawColor(r, base, base, base, 255);
        SDL_RenderFillRect(r, &all);
        Color32 ink = slot == kMaskInside ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
        for (const auto& mask : content.masks) {
            if (!mask.sprite || !mask.sprite->texture()) continue;
            Mapping m = spriteMapping(world, mask.transform, false, false);
            drawSprite(*mask.sprite, m, {}, ink, true, mask.alphaCutoff);
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Later draws expect the target that was bound when drawCamera began.
    SDL_SetRenderTarget(r, boundTarget_);
}

// Blends a masked sprite in three passes over its box. Take a channel of 200 at half alpha over a
// background of 80. Where the sprite is kept, the colour pass holds 100 and the cover pass about
// one half, giving 80 * 0.5 + 100 = 140, the same as a normal blend. Where it is masked away,
// colour is 0 and cover is white, so the background stays 80.
void FrameRenderer::drawMasked(const Sprite& sprite, const Mapping& m, Vec2 offset, Color32 color,
                               MaskInteraction mode, const PixelBox& box) {
    SDL_Renderer* r = device_.sdlRenderer();
    SDL_Texture* keep = device_.scratchTarget(
        mode == MaskInteraction::VisibleInsideMask ? kMaskInside : kMaskOutside, target_);
    SDL_Texture* drop = device_.scratchTarget(
        mode == MaskInteraction::VisibleInsideMask ? kMaskOutside : kMaskInside, target_);
    SDL_Texture* colour = device_.scratchTarget(kColourPass, target_);
    SDL_Texture* cover = device_.scratchTarget(kCoverPass, target_);
    if (!keep || !drop || !colour || !cover) return;
    // Only this box is refreshed in the scratch textures. Outside it they hold leftovers, so each
    // copy below reads and writes b alone.
    SDL_Rect b = toRect(box.x0, box.y0, box.x1, box.y1);
    // Colour pass: the sprite over opaque black is its premultiplied colour; times the mask.
    SDL_SetRenderTarget(r, colour);
    SDL_RenderSetClipRect(r, &b);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &b);
    drawSprite(sprite, m, offset, color);
    // Multiplying by the mask image leaves the colour where it is white and blackens it elsewhere.
    SDL_SetTextureBlendMode(keep, SDL_BLENDMODE_MOD);
    SDL_RenderCopy(r, keep, &b, &b);
    // Blend modes stay on the scratch textures, and keep and drop trade places for the other mask
    // mode, so each is put back after use.
    SDL_SetTextureBlendMode(keep, SDL_BLENDMODE_BLEND);
    // Cover pass: white where the background stays, 1 - alpha where the sprite shows.
    SDL_SetRenderTarget(r, cover);
    SDL_RenderSetClipRect(r, &b);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderFillRect(r, &b);
    // A black tint with the sprite's own alpha, blended over white, leaves 1 - alpha.
    drawSprite(sprite, m, offset, Color32{0, 0, 0, color.a});
    // Adding white where the sprite is masked away saturates the cover to white there.
    SDL_SetTextureBlendMode(drop, SDL_BLENDMODE_ADD);
    SDL_RenderCopy(r, drop, &b, &b);
    SDL_SetTextureBlendMode(drop, SDL_BLENDMODE_BLEND);
    // Composite: target = target x cover + colour.
    SDL_SetRenderTarget(r, boundTarget_);
    SDL_RenderSetClipRect(r, &b);
    // Cover has to come before colour; the other way round, the sprite's own colour would be
    // multiplied down as well.
    SDL_SetTextureBlendMode(cover, SDL_BLENDMODE_MOD);
    SDL_RenderCopy(r, cover, &b, &b);
    SDL_SetTextureBlendMode(cover, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(colour, SDL_BLENDMODE_ADD);
    SDL_RenderCopy(r, colour, &b, &b);
    SDL_SetTextureBlendMode(colour, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Light changes the colour channels only, so it never alters how transparent a draw is.
Color FrameRenderer::litColor(const FrameContent& content, Color color, Vec2 point) const {
    if (content.lights.empty()) return color;
    Color light = lightAt(content.lights, point);
    return {color.r * light.r, color.g * light.g, color.b * light.b, color.a};
}

// Runs the cheap rejections first: no texture, fully transparent, then outside the camera's
// rectangle. Only a sprite that survives them can cause the masks to be built.
void FrameRenderer::drawSpriteItem(const CameraView& camera, const FrameContent& content,
                                   const SpriteDraw& s, const Mapping& world, const PixelBox& clip,
                                   const SDL_Rect& cameraRect) {
    if (!s.sprite || !s.sprite->texture()) return;
    // Light is sampled at one point, the middle of the sprite's bounds, and tints the whole sprite
    // evenly.
    Color32 c32 = toColor32(
        litColor(content, s.color, s.transform.apply(rectCenter(s.sprite->localBounds()))));
    if (c32.a == 0) {
        ++stats_.culled;
        return;
    }
    Mapping m = spriteMapping(world, s.transform, s.flipX, s.flipY);
    PixelBox box = spriteBox(*s.sprite, m);
    box.x0 = std::max(box.x0, clip.x0);
    box.x1 = std::min(box.x1, clip.x1);
    box.y0 = std::max(box.y0, clip.y0);
    box.y1 = std::min(box.y1, clip.y1);
    if (box.empty()) {
        ++stats_.culled;
        return;
    }
    if (s.mask != MaskInteraction::None) {
        // Without any mask nothing is inside one.
        if (content.masks.empty()) {
            // A sprite visible outside masks falls through to the plain draw below, since nothing
            // hides it.
            if (s.mask == MaskInteraction::VisibleInsideMask) {
                ++stats_.culled;
                return;
            }
        } else {
            SDL_Renderer* r = device_.sdlRenderer();
            // Built on the first masked sprite and reused until the next drawCamera, so a frame
            // without one skips the cost.
            if (!masksBuilt_) {
                buildMasks(camera, content);
                SDL_RenderSetClipRect(r, &cameraRect);
            }
            drawMasked(*s.sprite, m, s.textureOffset, c32, s.mask, box);
            // drawMasked leaves the clip on the sprite's own box, which would cut off the items
            // drawn next.
            SDL_RenderSetClipRect(r, &cameraRect);
            ++stats_.drawn;
            ++stats_.masked;
            return;
        }
    }
    drawSprite(*s.sprite, m, s.textureOffset, c32);
    ++stats_.drawn;
}

// Maps a mesh's vertices to pixels in a reused buffer and draws it in one call, after the same
// transparency and visibility tests as a sprite.
void FrameRenderer::drawMeshItem(const FrameContent& content, const MeshDraw& mesh,
                                 const Mapping& world, const PixelBox& clip) {
    if (!mesh.texture || mesh.vertexCount == 0 || mesh.indexCount < 3) return;
    // Both ranges must lie within the frame's shared pools; otherwise the mesh is skipped.
    if (mesh.firstVertex + mesh.vertexCount > content.meshVertices.size() ||
        mesh.firstIndex + mesh.indexCount > content.meshIndices.size())
        return;
    // A mesh is lit at its sort point, again with one tint for the whole mesh.
    Color32 c32 = toColor32(litColor(content, mesh.color, {mesh.sortPoint.x, mesh.sortPoint.y}));
    if (c32.a == 0) {
        ++stats_.culled;
        return;
    }
    SDL_Texture* handle = device_.textureHandle(*mesh.texture);
    if (!handle) return;
    // World to target pixels; SDL's texture rows count from the top, ours from the bottom.
    meshScratch_.resize(mesh.vertexCount);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    const SDL_Color colour{c32.r, c32.g, c32.b, c32.a};
    const MeshVertex* in = content.meshVertices.data() + mesh.firstVertex;
    for (uint32_t i = 0; i < mesh.vertexCount; ++i) {
        Vec2 p = world.apply(in[i].position);
        meshScratch_[i] = {{p.x, p.y}, colour, {in[i].uv.x, 1.0f - in[i].uv.y}};
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Outside the camera's rectangle, or not finite (a broken mesh draws nothing).
    if (!(maxX > clip.x0 && minX < clip.x1 && maxY > clip.y0 && minY < clip.y1)) {
        ++stats_.culled;
        return;
    }
    // A sprite using the same texture may have left its tint on the handle, while the mesh's
    // colour is already in the vertices.
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    // The vertex buffer starts at the mesh's own first vertex, matching how its indices count, so
    // they need no shifting.
    SDL_RenderGeometry(
        device_.sdlRenderer(), handle, meshScratch_.data(), static_cast<int>(mesh.vertexCount),
        content.meshIndices.data() + mesh.firstIndex, static_cast<int>(mesh.indexCount));
    ++stats_.drawn;
}

// Draws everything back to front within the camera's rectangle. The counters start at zero for
// each call, so they describe the latest camera only.
void FrameRenderer::drawCamera(const CameraView& camera, const FrameContent& content,
                               Color background, bool clear) {
    stats_ = {};
    masksBuilt_ = false;
    SDL_Renderer* r = device_.sdlRenderer();
    target_ = device_.boundTargetSize();
    // Remembered because the mask passes switch targets. Null means SDL's default target, and
    // binding null again returns to it.
    boundTarget_ = SDL_GetRenderTarget(r);
    Rect pr = camera.pixelRect(target_);
    // Only the clip is cut to the target. worldToPixels still uses the full camera rectangle, so
    // one that hangs over the edge is cropped, not squeezed.
    int cx0 = std::clamp(static_cast<int>(std::lround(pr.x)), 0, target_.width);
    int cx1 = std::clamp(static_cast<int>(std::lround(pr.x + pr.width)), 0, target_.width);
    // Turning y over swaps the ends: on a target 100 high, a rectangle from 0 to 25 up from the
    // bottom covers rows 75 to 100.
    int cy1 = std::clamp(target_.height - static_cast<int>(std::lround(pr.y)), 0, target_.height);
    int cy0 = std::clamp(target_.height - static_cast<int>(std::lround(pr.y + pr.height)), 0,
                         target_.height);
    SDL_Rect cameraRect = toRect(cx0, cy0, cx1, cy1);
    if (cameraRect.w <= 0 || cameraRect.h <= 0) return;
    SDL_RenderSetClipRect(r, &cameraRect);
    if (clear) {
        Color32 bg = toColor32(background);
        // Without blending, the background's alpha is written as it is. Sprites and meshes rely on
        // their textures' modes, and the draw mode returns to blending afterwards.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(r, &cameraRect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    const Mapping world = worldToPixels(camera);
    const PixelBox clip{cx0, cy0, cx1, cy1};
    for (DrawItem item : drawOrder(content, camera)) {
        if (item.kind == DrawItem::Kind::Mesh)
            drawMeshItem(content, content.meshes[item.index], world, clip);
        else
            drawSpriteItem(camera, content, content.sprites[item.index], world, clip, cameraRect);
    }
    // Lifts the clip so that drawing after this camera can reach the whole target.
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace engine
