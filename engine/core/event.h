// Event<Args...>: a scene-configured event with code listeners and persistent targets read
// from scene data (object, component type, method, fixed argument or the event's own).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace engine {

/// One target set in scene data.
/// The component name event targets use for the object's own operations ("SetActive").
inline constexpr std::string_view kSceneObjectOperations = "SceneObject";

struct PersistentCall {
    Ref<SceneObject> target;
    std::string componentType;  // empty or kSceneObjectOperations: the object itself
    std::string method;
    std::vector<Value> fixedArgs;
    /// Pass the event's own argument instead of the fixed ones.
    bool passArgument = false;
    const ComponentType* type = nullptr;
};

/// The operation every component takes from events besides its registered methods.
inline constexpr std::string_view kSetEnabledMethod = "setEnabled";

/// Calls one persistent target with the given arguments (shared by every Event type). Besides
/// registered methods, an object takes "SetActive" (bool) and every component "setEnabled"
/// (bool).
void invokePersistent(const PersistentCall& call, std::span<const Value> eventArgs);

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    /// Adds a code listener; listeners run in the order they were added.
    ListenerId addListener(Listener fn) {
        auto next = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        ListenerId id = nextId_++;
        next->push_back({id, std::move(fn)});
        listeners_ = std::move(next);
        return id;
    }
    void removeListener(ListenerId id) {
        if (!listeners_) return;
        auto next = std::make_shared<List>();
        for (auto& l : *listeners_)
            if (l.id != id) next->push_back(l);
        listeners_ = std::move(next);
    }
    void removeAllListeners() { listeners_.reset(); }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }
    bool empty() const { return listenerCount() == 0 && persistent_.empty(); }

    /// Scene-data targets first, then the code listeners present when the invoke started.
    void invoke(Args... args) {
        // Both lists as they are now: what the targets and listeners change applies from the
        // next invoke on.
        auto snapshot = listeners_;
        if (!persistent_.empty()) {
            std::vector<Value> values{toValue(args)...};
            auto calls = persistent_;
            for (auto& c : calls) invokePersistent(c, values);
        }
        if (!snapshot) return;
        for (auto& l : *snapshot) l.fn(args...);
    }

    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> listeners_;
    std::vector<PersistentCall> persistent_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
