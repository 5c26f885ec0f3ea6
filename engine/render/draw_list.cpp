/*
 * Works out where sprites lie in the world, the order a frame's items are drawn in, and how much
 * light reaches a point. Both drawOrder overloads turn draws into SortKey entries through
 * appendKeys and sort them with the same comparison, so sprites follow one rule with or without
 * meshes. The results are indices into the caller's lists, valid only while those lists keep their
 * order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

Affine2 Affine2::fromMatrix(const Mat4& m) {
    // Elements 0, 1 are the x column, 4, 5 the y column and 12 to 14 the translation.
    return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13], m.m[14]};
}

// Scales first, then rotates, then moves. A turn of 90 degrees with scale (2, 1) gives a = 0, b =
// 2, c = -1, d = 0, so (1, 0) lands on (0, 2) before the move.
Affine2 Affine2::trs(Vec3 position, float rotationZ, Vec2 scale) {
    float r = rotationZ * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y,
            position.x,  position.y,  position.z};
}

Rect spriteWorldBounds(const Sprite& sprite, const Affine2& t, bool flipX, bool flipY) {
    Rect local = sprite.localBounds();
    float x0 = local.x, x1 = local.x + local.width;
    float y0 = local.y, y1 = local.y + local.height;
    // A flip mirrors the sprite about its pivot.
    if (flipX) {
        // Negating swaps the ends: -1..3 becomes -3..1, with x0 still the smaller.
        float t0 = -x1;
        x1 = -x0;
        x0 = t0;
    }
    if (flipY) {
        float t0 = -y1;
        y1 = -y0;
        y0 = t0;
    }
    // Under rotation any corner can be the extreme one, so all four are measured.
    const Vec2 corners[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}),
                             t.apply({x1, y1})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

namespace {

struct SortKey {
    int rank, order;
    float distance;
    DrawItem item;
};

void sortKeys(std::vector<SortKey>& keys) {
    // Stability is part of the result: equal keys keep the order of appending, which puts sprites
    // before meshes.
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& l, const SortKey& r) {
        if (l.rank != r.rank) return l.rank < r.rank;
        if (l.order != r.order) return l.order < r.order;
        return l.distance > r.distance;
    });
}

template <typename Draw>
void appendKeys(std::vector<SortKey>& keys, const std::vector<Draw>& draws, DrawItem::Kind kind,
                const CameraView& camera) {
    for (uint32_t i = 0; i < draws.size(); ++i)
        keys.push_back({draws[i].layerRank,
                        draws[i].order,
                        camera.sortDistance(draws[i].sortPoint),
                        {kind, i}});
}

}  // namespace

std::vector<uint32_t> drawOrder(const std::vector<SpriteDraw>& sprites, const CameraView& camera) {
    std::vector<SortKey> keys;
    keys.reserve(sprites.size());
    appendKeys(keys, sprites, DrawItem::Kind::Sprite, camera);
    sortKeys(keys);
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].item.index;
    return order;
}

std::vector<DrawItem> drawOrder(const FrameContent& content, const CameraView& camera) {
    std::vector<SortKey> keys;
    keys.reserve(content.sprites.size() + content.meshes.size());
    appendKeys(keys, content.sprites, DrawItem::Kind::Sprite, camera);
    appendKeys(keys, content.meshes, DrawItem::Kind::Mesh, camera);
    sortKeys(keys);
    std::vector<DrawItem> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].item;
    return order;
}

Color lightAt(const std::vector<LightDraw>& lights, Vec2 point) {
    if (lights.empty()) return Color::white();
    Color sum{0, 0, 0, 1};
    for (const auto& l : lights) {
        float k = std::isfinite(l.intensity) ? l.intensity : 0.0f;
        if (l.type == LightType::Point) {
            float r = l.radius;
            // Written this way round so that a NaN radius is skipped too.
            if (!(r > 0)) continue;
            // At distance 1 with radius 4 and intensity 2, k = 2 * 0.75 = 1.5. Clamping waits
            // until all lights are summed.
            k *= clamp01(1.0f - distance(point, l.position) / r);
        }
        sum.r += l.color.r * k;
        sum.g += l.color.g * k;
        sum.b += l.color.b * k;
    }
    return {clamp01(sum.r), clamp01(sum.g), clamp01(sum.b), 1};
}

}  // namespace engine
