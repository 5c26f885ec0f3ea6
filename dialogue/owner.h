// The liveness of whoever registered a function or command with the dialogue layer.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace dialogue {

/// Tells whether the owner of a registration still exists. A registration whose owner is gone
/// is never called: the layer returns the registration's default and logs a warning instead.
/// An owner made with no argument belongs to nobody and is always alive.
class Owner {
public:
    Owner() = default;
    /// Alive while the token has not expired (a component's liveness token).
    Owner(std::weak_ptr<const void> token) : token_(std::move(token)), hasToken_(true) {}
    /// Alive while the check answers true.
    Owner(std::function<bool()> aliveCheck) : check_(std::move(aliveCheck)) {}
    /// Alive until the scene object or component is destroyed (only its small liveness record
    /// is kept, never the object).
    Owner(const engine::Object& object) : life_(object.liveness()) {}

    /// Whether calling into the owner is still safe.
    bool alive() const {
        if (life_) return life_->alive;
        if (hasToken_) return !token_.expired();
        if (check_) return check_();
        return true;
    }

private:
    std::shared_ptr<const engine::Liveness> life_;
    std::weak_ptr<const void> token_;
    bool hasToken_ = false;
    std::function<bool()> check_;
};

}  // namespace dialogue
