// Base of everything a scene owns, and Ref<T>: a weak handle that reads as absent once its
// target is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

/// Shared between an object and every Ref to it; flips to dead when the object is destroyed.
struct Liveness {
    bool alive = true;
};

/// Identity and liveness of a scene-owned thing (objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Process-unique id, never reused.
    uint64_t instanceId() const { return instanceId_; }
    /// False once the object has been destroyed (references read as absent from then on).
    bool alive() const { return liveness_->alive; }
    const std::shared_ptr<Liveness>& liveness() const { return liveness_; }

protected:
    void markDead() { liveness_->alive = false; }

private:
    std::shared_ptr<Liveness> liveness_;
    uint64_t instanceId_;
};

/// Weak, liveness-checked handle. Cheap to copy; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: handles are made from raw pointers everywhere
        if (target) {
            life_ = static_cast<const Object*>(target)->liveness();
            ptr_ = target;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    /// The target, or nullptr when unset or destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// True when the handle was set to something that has since been destroyed.
    bool wasDestroyed() const { return life_ && !life_->alive; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::shared_ptr<const Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
