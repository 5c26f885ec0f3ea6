/*
 * Keeps a rectangle's anchored position and its transform in agreement. Every placement first
 * takes in moves made directly on the transform, then computes the pivot's local position from the
 * parent's rectangle and writes it back. Sizes are worked out on demand by walking up the parents,
 * so nothing cached goes stale when an ancestor resizes. Parents must be placed before children.
 * The free functions at the end map between world, screen and local space.
 */
#include "engine/ui/rect_box.h"

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
Vec2 xy(Vec3 v) { return {v.x, v.y}; }
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// Records the starting position as the baseline, so that a later transform move is seen as a
// difference.
void RectBox::onCreate() {
    absorbTransformMove();
}

RectBox* RectBox::parentBox() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectBox>() : nullptr;
}

// placed_ holds the last local position accounted for. If it is (10, 0) and the transform is now
// at (15, 0), the anchored position grows by (5, 0). The first call only records, having nothing
// to compare with.
void RectBox::absorbTransformMove() const {
    Vec2 local = xy(transform().localPosition());
    if (hasPlaced_ && !(local == placed_)) anchoredPosition_ += local - placed_;
    placed_ = local;
    hasPlaced_ = true;
}

Vec2 RectBox::anchorReference() const {
    RectBox* parent = parentBox();
    if (!parent) return {};
    Rect pr = parent->rect();
    // With the anchors apart, the pivot picks the point between them; with equal anchors the pivot
    // drops out.
    Vec2 anchor = anchorMin_ + mul(anchorMax_ - anchorMin_, pivot_);
    return Vec2{pr.x, pr.y} + mul(Vec2{pr.width, pr.height}, anchor);
}

Vec2 RectBox::size() const {
    RectBox* parent = parentBox();
    if (!parent || drivenByCanvas_) return sizeDelta_;
    Vec2 parentSize = parent->size();
    // A parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10 give a width of 110.
    return mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectBox::setSize(Vec2 size) {
    Vec2 current = this->size();
    // Anchors stay fixed, so the delta shifts by exactly the missing amount: from 110 to 150 wide,
    // a delta of 10 becomes 50.
    setSizeDelta(sizeDelta_ + (size - current));
}

Rect RectBox::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectBox::anchoredPosition() const {
    if (!parentBox() || drivenByCanvas_) return xy(transform().localPosition());
    absorbTransformMove();
    return anchoredPosition_;
}

void RectBox::setAnchoredPosition(Vec2 position) {
    // Pending moves are absorbed first; otherwise applyLayout would add them on top of the new
    // position.
    absorbTransformMove();
    anchoredPosition_ = position;
    if (!parentBox() || drivenByCanvas_) {
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({position.x, position.y, p.z});
        // Moves the baseline along, so this write is not later counted as an outside move.
        absorbTransformMove();
        return;
    }
    applyLayout();
}

void RectBox::setAnchors(Vec2 min, Vec2 max) {
    absorbTransformMove();
    anchorMin_ = min;
    anchorMax_ = max;
    applyLayout();
}

void RectBox::setPivot(Vec2 pivot) {
    absorbTransformMove();
    pivot_ = pivot;
    applyLayout();
}

void RectBox::setSizeDelta(Vec2 delta) {
    absorbTransformMove();
    sizeDelta_ = delta;
    applyLayout();
}

void RectBox::applyLayout() {
    if (!parentBox() || drivenByCanvas_) return;
    // Must precede the target calculation, or the placement would undo a move made on the
    // transform.
    absorbTransformMove();
    Vec2 target = anchorReference() + anchoredPosition_;
    Vec3 p = transform().localPosition();
    if (!(xy(p) == target)) transform().setLocalPosition({target.x, target.y, p.z});
    placed_ = target;
}

std::array<Vec3, 4> RectBox::worldCorners() const {
    // Places this box alone; the ancestors' transforms are used as they stand.
    const_cast<RectBox*>(this)->applyLayout();
    Rect r = rect();
    const Mat4& m = transform().localToWorld();
    return {m.transformPoint({r.x, r.y, 0}), m.transformPoint({r.x, r.y + r.height, 0}),
            m.transformPoint({r.x + r.width, r.y + r.height, 0}),
            m.transformPoint({r.x + r.width, r.y, 0})};
}

Vec2 worldToScreenPixels(Vec3 world, const CameraView* camera) {
    if (!camera) return {world.x, world.y};
    Vec3 s = camera->worldToScreenPoint(world, Screen::size());
    return {s.x, s.y};
}

void placeAtWorldPosition(SceneObject& object, Vec3 worldPosition) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
    // The chain was built upwards, so walking it in reverse lays out the root first and each box
    // sees its parent's final rectangle.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* canvas = (*it)->getComponent<Canvas>(); canvas && canvas->isRoot())
            canvas->layoutForScreen(Screen::size());
        if (auto* box = (*it)->getComponent<RectBox>()) box->applyLayout();
    }
    // Comes last, so that a parented box's next absorb reads it as a move and carries it into the
    // anchored position.
    object.transform().setPosition(worldPosition);
}

bool screenPointToLocalPoint(const RectBox& box, Vec2 screenPoint, const CameraView* camera,
                             Vec2& local) {
    if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return false;
    Vec3 origin{screenPoint.x, screenPoint.y, 0};
    if (camera) origin = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, 0}, Screen::size());
    // Orthographic cameras look along +z whatever their turn about z.
    const Vec3 direction{0, 0, 1};
    const Mat4& m = box.transform().localToWorld();
    Vec3 planePoint = m.transformPoint({0, 0, 0});
    Vec3 normal = cross(m.transformDirection({1, 0, 0}), m.transformDirection({0, 1, 0}));
    float normalLength = std::sqrt(dot(normal, normal));
    // The cross product of the transformed axes vanishes when either is scaled to zero. Written as
    // a negated comparison so that NaN is refused too.
    if (!(normalLength > 1e-12f)) return false;
    float facing = dot(direction, normal) / normalLength;
    if (std::fabs(facing) < 1e-4f) return false;
    // Distance along the ray to the box's plane; a negative value is accepted, so a plane behind
    // the origin still projects.
    float t = dot(planePoint - origin, normal) / dot(direction, normal);
    Vec3 hit = origin + direction * t;
    Vec3 p = m.inverseAffine().transformPoint(hit);
    // The output is written only after this last check, so callers keep their old value on
    // failure.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

bool rectangleContainsScreenPoint(const RectBox& box, Vec2 screenPoint, const CameraView* camera) {
    Vec2 local;
    if (!screenPointToLocalPoint(box, screenPoint, camera, local)) return false;
    return box.rect().contains(local);
}

}  // namespace engine
