// Listener lists of actions and value-type checks of reads.
#include "engine/input/action_notification.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/action.h"

namespace engine {

// Names phases, checks the type of value reads and keeps the listener lists that actions notify.
// Listeners sit in a shared State, which invoke() holds on to while it calls them. Removal during
// a call only marks an entry dead, and the outermost invoke() sweeps the marked entries once it
// finishes.
const char* actionPhaseName(ActionPhase phase) {
    switch (phase) {
        case ActionPhase::Disabled: return "Disabled";
        case ActionPhase::Waiting: return "Waiting";
        case ActionPhase::Started: return "Started";
        case ActionPhase::Performed: return "Performed";
        case ActionPhase::Canceled: return "Canceled";
    }
    return "Disabled";
}

bool checkValueRead(const InputAction& action, ValueType current, ValueType requested) {
    // The declared type outranks the current one, so a wrong read is reported even at rest. With
    // neither known the read passes, and readValue() gives zero.
    ValueType actual = action.expectedValueType() != ValueType::None ? action.expectedValueType() : current;
    if (actual == ValueType::None || actual == requested) return true;
    Log::error("Cannot read input action '{}' as {}: it gives {} values", action.fullName(),
               valueTypeName(requested), valueTypeName(actual));
    return false;
}

bool CallbackContext::readValueAsButton() const {
    float m = magnitudeOf(value_, valueType_);
    return valueType_ == ValueType::Float ? m >= InputControl::kDefaultPressPoint : m > 0;
}

int ActionNotification::add(Callback callback, const void* owner) {
    int id = state_->nextId++;
    // A deque keeps references to its elements valid on push_back, so a running listener can add
    // another without being moved itself.
    state_->listeners.push_back({id, owner, std::move(callback)});
    return id;
}

namespace {
template <typename State, typename Pred>
bool dropLast(State& s, Pred pred) {
    for (auto it = s.listeners.rbegin(); it != s.listeners.rend(); ++it) {
        if (!it->alive || !pred(*it)) continue;
        // Erasing during an invoke would shift its indices and could destroy the function being
        // run.
        if (s.depth > 0) {
            it->alive = false;
            s.dirty = true;
        } else {
            // base() points one element past its reverse iterator, hence the step with next().
            s.listeners.erase(std::next(it).base());
        }
        return true;
    }
    return false;
}
}  // namespace

void ActionNotification::remove(int id) {
    dropLast(*state_, [&](const Listener& l) { return l.id == id; });
}

bool ActionNotification::removeOwner(const void* owner) {
    return dropLast(*state_, [&](const Listener& l) { return l.owner == owner; });
}

size_t ActionNotification::size() const {
    return static_cast<size_t>(std::count_if(state_->listeners.begin(), state_->listeners.end(),
                                             [](const Listener& l) { return l.alive; }));
}

void ActionNotification::invoke(const CallbackContext& context) const {
    if (state_->listeners.empty()) return;
    std::shared_ptr<State> s = state_;  // outlives the action if a listener destroys it
    // Fixing the count makes listeners added during this call wait for the next one.
    size_t n = s->listeners.size();
    ++s->depth;
    for (size_t i = 0; i < n && !s->gone; ++i)
        if (s->listeners[i].alive) s->listeners[i].fn(context);
    if (--s->depth == 0 && s->dirty) {
        std::erase_if(s->listeners, [](const Listener& l) { return !l.alive; });
        s->dirty = false;
    }
}

}  // namespace engine
