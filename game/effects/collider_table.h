// ColliderTable: a zone's bookkeeping of what it made for each character collider inside it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/physics/collider.h"

namespace game {

/// Keyed by the collider's instance id, which is never reused, so a collider made later at the
/// same address is never mistaken for one that has gone. Iteration follows the colliders'
/// creation order.
template <typename T>
class ColliderTable {
public:
    bool contains(const engine::Collider& c) const { return entries_.count(c.instanceId()) > 0; }
    /// The entry of `c`, or null.
    T* find(const engine::Collider& c) {
        auto it = entries_.find(c.instanceId());
        return it == entries_.end() ? nullptr : &it->second;
    }
    /// Adds the entry of `c` (replacing one it had).
    T& insert(const engine::Collider& c, T value) {
        return entries_.insert_or_assign(c.instanceId(), std::move(value)).first->second;
    }
    /// Removes the entry of `c`; false when it had none.
    bool erase(const engine::Collider& c) { return entries_.erase(c.instanceId()) > 0; }
    /// Removes the entry of `c` and hands it back; nothing when it had none.
    std::optional<T> take(const engine::Collider& c) {
        auto it = entries_.find(c.instanceId());
        if (it == entries_.end()) return std::nullopt;
        std::optional<T> value(std::move(it->second));
        entries_.erase(it);
        return value;
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<uint64_t, T> entries_;
};

}  // namespace game
