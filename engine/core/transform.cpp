/*
 * Stores each pose relative to the parent and derives world values on demand. Local setters mark
 * the transform and its subtree dirty, and localToWorld rebuilds the cached matrix on the next
 * read, refreshing dirty ancestors first. World setters convert into the parent's space and then
 * use the local setters, so they invalidate the cache too. Re-parenting also notifies the owner,
 * which recomputes its active state.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(Quat r) {
    localRotation_ = r.normalized();
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorld();
    return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat r) {
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    setLocalRotation(parent_ ? parent_->rotation().inverse() * r : r);
}

void Transform::translate(Vec3 d, bool worldSpace) {
    setPosition(position() + (worldSpace ? d : transformDirection(d)));
}

void Transform::rotate(Vec3 eulerDegrees, bool worldSpace) {
    Quat q = Quat::euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes, on the right about the object's own
        // axes.
        setRotation(q * rotation());
    } else {
        setLocalRotation(localRotation_ * q);
    }
}

void Transform::rotateAround(Vec3 axis, float degrees, bool worldSpace) {
    Quat q = Quat::angleAxis(degrees, axis);
    if (worldSpace) {
        setRotation(q * rotation());
    } else {
        setLocalRotation(localRotation_ * q);
    }
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Refuse cycles: a transform cannot move under its own descendant.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;
    // The world pose depends on the old parent, so it is read before the link is cut.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        if (parent_) {
            localPosition_ = parent_->inverseTransformPoint(worldPos);
            localRotation_ = (parent_->rotation().inverse() * worldRot).normalized();
            Vec3 ps = parent_->lossyScale();
            // A world scale of 6 under a parent scale of 3 becomes a local 2; a zero parent axis
            // gives 0 instead of a division by zero.
            auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Marked before the owner is notified, so hooks run by the active-state refresh read the new
    // world pose.
    markDirty();
    owner_.onParentChanged();
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_.rootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 9 puts it last.
    index = clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform* Transform::find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->owner_.name() == childName) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::markDirty() {
    dirty_ = true;
    // Descends even into children already dirty, so their listeners hear of each change. This flag
    // is set first, so a child's listener reading its world pose does not get this transform's old
    // matrix.
    for (Transform* c : children_) c->markDirty();
    if (changeListener_) changeListener_(*this);
}

}  // namespace engine
