// An opaque reference to a scene object, filled in and understood by the scene bridge.
#pragma once

#include <cstdint>

namespace dialogue {

/// The dialogue layer never looks inside a handle: the scene bridge makes handles for scene
/// objects (a speaker, a listener, a sequence target) and resolves them again, treating a handle
/// whose object has been destroyed as absent. Zero is no object.
struct ObjectHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const ObjectHandle&) const = default;
};

}  // namespace dialogue
