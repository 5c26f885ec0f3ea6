// The notification context an action hands its listeners, and the listener list itself.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/input/control.h"

namespace engine {

class InputAction;

enum class ActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };
const char* actionPhaseName(ActionPhase phase);

/// Reports a read of an action's value as a type it does not give; true when the read is fine.
bool checkValueRead(const InputAction& action, ValueType current, ValueType requested);

template <typename T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr ValueType type = ValueType::Float;
    static float from(const ControlValue& v) { return v.v[0]; }
};
template <>
struct ValueTraits<Vec2> {
    static constexpr ValueType type = ValueType::Vector2;
    static Vec2 from(const ControlValue& v) { return v.vec2(); }
};
template <>
struct ValueTraits<Vec3> {
    static constexpr ValueType type = ValueType::Vector3;
    static Vec3 from(const ControlValue& v) { return v.vec3(); }
};
template <>
struct ValueTraits<Quat> {
    static constexpr ValueType type = ValueType::Quaternion;
    static Quat from(const ControlValue& v) { return v.quat(); }
};

/// What a started, performed or canceled listener receives. Valid only during the call.
class CallbackContext {
public:
    CallbackContext() = default;
    CallbackContext(InputAction* action, ActionPhase phase, ControlValue value, ValueType type,
                    const InputControl* control, double time)
        : action_(action), phase_(phase), value_(value), valueType_(type), control_(control), time_(time) {}

    InputAction& action() const { return *action_; }
    ActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == ActionPhase::Started; }
    bool performed() const { return phase_ == ActionPhase::Performed; }
    bool canceled() const { return phase_ == ActionPhase::Canceled; }
    /// The control that caused the notification (nullptr for a cancel by disabling).
    const InputControl* control() const { return control_; }
    double time() const { return time_; }
    ValueType valueType() const { return valueType_; }

    /// The value as float, Vec2, Vec3 or Quat; a type the action does not give is an error
    /// in the log naming the action, and reads as zero.
    template <typename T>
    T readValue() const {
        if (!checkValueRead(*action_, valueType_, ValueTraits<T>::type)) return T{};
        return valueType_ == ValueType::None ? T{} : ValueTraits<T>::from(value_);
    }
    /// Whether the value is past the press point (scalars) or non-zero (vectors).
    bool readValueAsButton() const;

private:
    InputAction* action_ = nullptr;
    ActionPhase phase_ = ActionPhase::Waiting;
    ControlValue value_;
    ValueType valueType_ = ValueType::None;
    const InputControl* control_ = nullptr;
    double time_ = 0;
};

/// Listeners of one phase of one action. An invoke calls the listeners present when it starts,
/// skipping any removed meanwhile; it stops if the action is destroyed by a listener.
class ActionNotification {
public:
    using Callback = std::function<void(const CallbackContext&)>;

    ActionNotification() : state_(std::make_shared<State>()) {}
    ~ActionNotification() { state_->gone = true; }
    ActionNotification(const ActionNotification&) = delete;
    ActionNotification& operator=(const ActionNotification&) = delete;

    /// Adds a listener; `owner` tags it for removeOwner. Returns an id for remove.
    int add(Callback callback, const void* owner = nullptr);
    void remove(int id);
    /// Removes the most recently added listener tagged with `owner`; false when there is none.
    bool removeOwner(const void* owner);
    size_t size() const;
    /// Calls the listeners. Listeners may add or remove listeners and destroy the action.
    void invoke(const CallbackContext& context) const;

private:
    struct Listener {
        int id;
        const void* owner;
        Callback fn;
        bool alive = true;
    };
    struct State {
        std::deque<Listener> listeners;
        int depth = 0;
        int nextId = 1;
        bool gone = false;
        bool dirty = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
