// InputAction: a named action fed by bindings (control paths and composites), with value,
// button and pass-through behaviour, started / performed / canceled notifications and value reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_notification.h"
#include "engine/input/binding.h"
#include "engine/input/control_path.h"
#include "engine/input/processors.h"

namespace engine {

class ActionMap;
class ActionSet;
class InputSystem;

enum class ActionType : uint8_t { Value, Button, PassThrough };
const char* actionTypeName(ActionType type);
std::optional<ActionType> parseActionType(std::string_view text);

/// Everything of an action besides its name, type and first binding.
struct ActionOptions {
    std::string id;
    /// "Button", "Axis", "Vector2", "Vector3", "Quaternion", "Integer" or empty (any control).
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    /// Button and pass-through actions: report controls already actuated when enabled.
    /// Value actions always do.
    bool initialStateCheck = false;
};

class InputAction {
public:
    /// An action made in code, belonging to no map, with an optional first binding path.
    InputAction(InputSystem& system, std::string name, ActionType type = ActionType::Value,
                std::string_view bindingPath = {}, ActionOptions options = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return options_.id; }
    /// "Map/Action", or the bare name for an action made in code.
    std::string fullName() const;
    ActionType type() const { return type_; }
    const std::string& expectedControlType() const { return options_.expectedControlType; }
    /// The value type the expected control type implies (None when any control goes).
    ValueType expectedValueType() const { return expectedValue_; }
    bool initialStateCheck() const { return options_.initialStateCheck; }
    ActionMap* map() const { return map_; }
    ActionSet* set() const { return set_; }

    /// Enabling arms the action; an initial-state check reports at the next input update.
    void enable();
    /// Disabling an action in progress reports canceled at once.
    void disable();
    bool enabled() const { return enabled_; }
    ActionPhase phase() const { return phase_; }

    /// The current value as float, Vec2, Vec3 or Quat (zero while at rest or disabled); a type
    /// the action does not give is an error in the log naming the action, and reads as zero.
    template <typename T>
    T readValue() const {
        if (!checkValueRead(*this, valueType_, ValueTraits<T>::type)) return T{};
        return valueType_ == ValueType::None ? T{} : ValueTraits<T>::from(value_);
    }
    /// Held: a button action performed, or any action's value past the press point.
    bool isPressed() const;
    /// A button or key control of this action (composite parts included) went down, or up,
    /// during this input frame. False while disabled.
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;
    /// The control that drives the current value, or nullptr.
    const InputControl* activeControl() const { return activeControl_; }

    /// The action's binding records, in order.
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    /// Every control the bindings resolve to now (composite parts included).
    const std::vector<InputControl*>& controls() const { return controls_; }
    /// Adds a plain binding; allowed while enabled. A path naming no known layout or control
    /// is logged as a warning and matches nothing.
    void addBinding(std::string_view path, std::string_view groups = {}, std::string_view processors = {});

    ActionNotification started;
    ActionNotification performed;
    ActionNotification canceled;

private:
    friend class ActionSet;
    friend class ActionMap;
    friend class InputSystem;

    struct Slot {
        InputControl* control = nullptr;  // plain binding control, or nullptr for a composite
        int composite = -1;
        int binding = -1;
        ControlValue last;
        bool ignored = false;
    };
    struct PartControl {
        InputControl* control;
        int binding;
        // The part binding's processors, or null when it has none; points into bindingData_,
        // which only grows before a resolve() that rebuilds the parts.
        const ProcessorList* processors;
    };
    struct Composite {
        int binding = -1;
        int mode = 0;  // 0 digital normalised, 1 digital, 2 analog
        std::array<std::vector<PartControl>, 4> parts;  // up, down, left, right
    };
    struct BindingData {
        std::optional<ControlPath> path;
        ProcessorList processors;
        int compositeMode = -1;  // composites: mode; -1 when the kind is unknown
    };

    /// Made by an action set for one of its maps.
    InputAction(InputSystem& system, ActionMap& map, std::string name, ActionType type, ActionOptions options);
    void init(std::string_view source);
    /// Records a binding; reports problems with the path as warnings naming `source`.
    void appendBinding(InputBinding binding, std::string_view source);
    void resolve();
    /// Follows the devices' state as it is now (a moment of the frame being replayed) and
    /// appends the notifications that state brings.
    void evaluate(std::vector<CallbackContext>& out);
    ControlValue slotValue(const Slot& slot, ValueType& type, const InputControl*& control) const;
    void resetValue();
    void detach() { system_ = nullptr; }

    InputSystem* system_;
    ActionMap* map_ = nullptr;
    ActionSet* set_ = nullptr;
    std::string name_;
    ActionType type_;
    ActionOptions options_;
    ValueType expectedValue_ = ValueType::None;
    ProcessorList processors_;
    std::vector<InputBinding> bindings_;
    std::vector<BindingData> bindingData_;

    std::vector<Slot> slots_;
    std::vector<Composite> composites_;
    std::vector<InputControl*> controls_;
    std::vector<const InputControl*> sources_;
    std::vector<const InputControl*> buttons_;

    bool enabled_ = false;
    // Evaluate at the next moment even if no control changed (initial-state check, rebinding).
    bool pendingEvaluation_ = false;
    // Changes before this point of the frame's change list came before the action was enabled:
    // it sees the frame from there on (input frame `armedFrame_`, change `armedAt_`).
    uint32_t armedFrame_ = 0;
    size_t armedAt_ = 0;
    // A control the action reads changed since its last evaluation (any kind / a button).
    bool dirty_ = false;
    bool buttonDirty_ = false;
    ActionPhase phase_ = ActionPhase::Disabled;
    ControlValue value_;
    ValueType valueType_ = ValueType::None;
    const InputControl* activeControl_ = nullptr;
    uint64_t epoch_ = 0;
    size_t slotIndex_ = 0;
};

}  // namespace engine
