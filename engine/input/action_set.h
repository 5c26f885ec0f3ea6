// ActionSet: maps of actions and their bindings built from an action-set JSON text, with
// control schemes, a binding mask and a device restriction.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_map.h"
#include "engine/input/device.h"

namespace engine {

class InputSystem;

struct ControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

class ActionSet;

/// A built set, or the error that stopped the build (with the text's name and position).
struct ActionSetResult {
    std::unique_ptr<ActionSet> set;
    std::string error;
    explicit operator bool() const { return set != nullptr; }
};

class ActionSet {
public:
    /// Builds a set on `system` from a JSON text. `source` names the text in messages. Faults of
    /// form (syntax, a missing or mistyped key) fail the build; bindings that cannot match
    /// anything are logged as warnings and kept, silent.
    static ActionSetResult fromJson(InputSystem& system, std::string_view text, std::string_view source);

    ~ActionSet();
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<ActionMap>>& maps() const { return maps_; }
    /// The map of that name (without case) or id, or nullptr.
    ActionMap* findMap(std::string_view nameOrId) const;
    /// An action by "Map/Action", by name (first map that has it) or by id; nullptr if none.
    InputAction* findAction(std::string_view nameOrId) const;
    /// Every action, map by map.
    std::vector<InputAction*> actions() const;
    bool contains(const InputAction* action) const;
    /// Every binding, map by map.
    std::vector<InputBinding> bindings() const;
    /// Index (in bindings()) of the first binding that passes `mask`, with its action; -1 and
    /// nullptr when none does.
    int findBinding(const InputBinding& mask, InputAction*& action) const;
    const std::vector<ControlScheme>& controlSchemes() const { return schemes_; }

    void enable();
    void disable();
    /// True while any action of the set is enabled.
    bool enabled() const;

    /// Only bindings that pass the mask are used while it is set.
    const std::optional<InputBinding>& bindingMask() const { return mask_; }
    void setBindingMask(std::optional<InputBinding> mask);
    /// Only these devices feed the set while the list is set.
    const std::optional<std::vector<DeviceId>>& devices() const { return devices_; }
    void setDevices(std::optional<std::vector<DeviceId>> devices);

    /// Disables everything and detaches the set from input for good; it can no longer be enabled.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    explicit ActionSet(InputSystem& system) : system_(&system), alive_(std::make_shared<bool>(true)) {}
    void rebind();

    InputSystem* system_;
    std::string name_;
    std::vector<std::unique_ptr<ActionMap>> maps_;
    std::vector<ControlScheme> schemes_;
    std::optional<InputBinding> mask_;
    std::optional<std::vector<DeviceId>> devices_;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_;  // false once destroyed; loops that call listeners check it
    friend class ActionMap;
};

}  // namespace engine
