// ActionMap: a named group of actions of an action set, with its bindings in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action.h"

namespace engine {

class ActionSet;

class ActionMap {
public:
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    ActionSet& set() const { return *set_; }
    /// The actions in map order.
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    /// Every binding of the map in order (composites and their parts included).
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    /// The action of that name (without case) or id, or nullptr.
    InputAction* findAction(std::string_view nameOrId) const;

    /// Enables or disables every action of this map only.
    void enable();
    void disable();
    /// True while any action of the map is enabled.
    bool enabled() const;

private:
    friend class ActionSet;
    ActionMap(ActionSet& set, std::string name, std::string id) : set_(&set), name_(std::move(name)), id_(std::move(id)) {}

    ActionSet* set_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

}  // namespace engine
