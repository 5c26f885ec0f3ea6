// ActionCollection: what every action-set class of the game shares (the asset and the members
// forwarded to it), the strict lookup used to build one, and the receiver-connection steps.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_set.h"
#include "engine/input/input_system.h"

namespace game {

class ActionCollection {
public:
    virtual ~ActionCollection() = default;
    ActionCollection(const ActionCollection&) = delete;
    ActionCollection& operator=(const ActionCollection&) = delete;

    /// The action asset built from the text.
    engine::ActionSet& asset() const { return *asset_; }
    /// Enables or disables every action of every map.
    void Enable() { asset_->enable(); }
    void Disable() { asset_->disable(); }
    /// Destroys the asset: everything is disabled and detached from input for good.
    void Dispose() { asset_->destroy(); }

    std::optional<engine::InputBinding> bindingMask() const { return asset_->bindingMask(); }
    void bindingMask(std::optional<engine::InputBinding> mask) { asset_->setBindingMask(std::move(mask)); }
    std::optional<std::vector<engine::DeviceId>> devices() const { return asset_->devices(); }
    void devices(std::optional<std::vector<engine::DeviceId>> list) { asset_->setDevices(std::move(list)); }
    const std::vector<engine::ControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }
    bool Contains(const engine::InputAction* action) const { return asset_->contains(action); }
    /// Every action of the asset, map by map.
    std::vector<engine::InputAction*> GetEnumerator() const { return asset_->actions(); }
    std::vector<engine::InputBinding> bindings() const { return asset_->bindings(); }
    /// The action with that name or id; a miss gives null, and with `throwIfNotFound` it is
    /// also an error in the log naming it.
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    /// Index of the first binding matching the mask, its action in `action`; -1 if none.
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const {
        return asset_->findBinding(bindingMask, action);
    }

protected:
    explicit ActionCollection(std::unique_ptr<engine::ActionSet> asset) : asset_(std::move(asset)) {}

private:
    std::unique_ptr<engine::ActionSet> asset_;
};

/// Builds an action set from a fixed text and looks maps and actions up strictly: the first
/// miss (or a text that does not build) is logged as an error naming it, and ok() turns false.
class StrictLookup {
public:
    StrictLookup(engine::InputSystem& input, std::string_view text, std::string_view setName);
    engine::ActionMap* map(std::string_view name);
    engine::InputAction* action(engine::ActionMap* map, std::string_view name);
    bool ok() const { return ok_; }
    std::unique_ptr<engine::ActionSet> take() { return std::move(set_); }

private:
    void fail(const std::string& what);
    std::unique_ptr<engine::ActionSet> set_;
    std::string setName_;
    bool ok_ = true;
};

template <typename Receiver>
using ReceiverMethod = void (Receiver::*)(const engine::CallbackContext&);

/// One action of a map and the receiver operation that hears it.
template <typename Receiver>
struct CallbackRoute {
    engine::InputAction* action;
    ReceiverMethod<Receiver> method;
};

/// Subscribes `instance` to started, performed and canceled of every routed action, in order.
template <typename Receiver, size_t N>
void subscribeReceiver(Receiver* instance, const std::array<CallbackRoute<Receiver>, N>& routes) {
    for (const auto& r : routes) {
        auto call = [instance, m = r.method](const engine::CallbackContext& c) { (instance->*m)(c); };
        r.action->started.add(call, instance);
        r.action->performed.add(call, instance);
        r.action->canceled.add(call, instance);
    }
}

/// Unsubscribes `instance` from all three notifications of every routed action, in order.
template <typename Receiver, size_t N>
void unsubscribeReceiver(Receiver* instance, const std::array<CallbackRoute<Receiver>, N>& routes) {
    for (const auto& r : routes) {
        r.action->started.removeOwner(instance);
        r.action->performed.removeOwner(instance);
        r.action->canceled.removeOwner(instance);
    }
}

/// Appends and subscribes `instance` unless it is null or already in the list.
template <typename Receiver, size_t N>
void addReceiver(std::vector<Receiver*>& list, Receiver* instance,
                 const std::array<CallbackRoute<Receiver>, N>& routes) {
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end()) return;
    list.push_back(instance);
    subscribeReceiver(instance, routes);
}

/// Removes `instance` from the list; true when it was there.
template <typename Receiver>
bool removeFromList(std::vector<Receiver*>& list, Receiver* instance) {
    auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace game
