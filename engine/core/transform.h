// Transform: an object's place in the hierarchy and its local position, rotation and scale.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat r);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// World scale as the product of the local scales up the hierarchy.
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat r);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverseAffine(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
    /// Rotation only (no scale), local to world.
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    /// Position and rotation (no scale) applied, like a vector carried by the object.
    Vec3 transformVector(Vec3 v) const { return localToWorld().transformDirection(v); }

    void translate(Vec3 d, bool worldSpace = false);
    /// Rotates by Euler degrees, in the object's own space or in world space.
    void rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void rotateAround(Vec3 axis, float degrees, bool worldSpace = false);

    Transform* parent() const { return parent_; }
    /// Re-parents; keepWorld keeps the world pose (position, rotation, approximate scale).
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& ancestor) const;
    Transform* find(const std::string& childName) const;
    Transform& root();

    /// Called after any change of this transform's world pose (this object and its descendants).
    using ChangeListener = std::function<void(Transform&)>;
    void setChangeListener(ChangeListener l) { changeListener_ = std::move(l); }

private:
    friend class SceneObject;
    friend class Scene;
    void markDirty();
    void detachFromParent();

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable bool dirty_ = true;
    ChangeListener changeListener_;
};

}  // namespace engine
