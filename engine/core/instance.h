// The single-instance slot behind a component's static `Instance`, and the process-wide reset
// that tests run between cases.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {

/// Process-wide state that must be cleared between test cases registers its reset here.
class ProcessReset {
public:
    static void add(std::function<void()> reset);
    /// Clears every registered piece of process-wide state.
    static void runAll();
};

/// A static `Instance`: a weak handle, so a destroyed component reads as absent.
template <typename T>
class InstanceSlot {
public:
    InstanceSlot() {
        ProcessReset::add([this] { ref_.reset(); });
    }
    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    bool operator==(const T* p) const { return ref_.get() == p; }

    /// The first-one-wins rule: when a live instance exists, destroys `self`'s object and
    /// returns false; otherwise `self` takes the slot.
    bool claimOrDestroySelf(T& self) {
        if (T* live = ref_.get(); live && live != &self) {
            self.gameObject().destroy();
            return false;
        }
        ref_ = &self;
        return true;
    }
    /// The last-one-wins rule: `self` replaces any earlier instance.
    void replace(T& self) { ref_ = &self; }
    void clear() { ref_.reset(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
