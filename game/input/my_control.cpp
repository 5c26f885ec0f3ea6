// Building MyControl and connecting receivers to its maps.
#include "game/input/my_control.h"

namespace game {

// Works in two phases: it first looks up both maps and all fourteen actions into locals, then
// builds the object and copies the pointers over. A new action needs a lookup and an assignment
// here, an entry in the matching routes() table with its array size raised, and a definition in
// kJson.
std::unique_ptr<MyControl> MyControl::Create(engine::InputSystem& input) {
    StrictLookup lookup(input, kJson, "My Control");
    // Names are matched against the kJson text, and actions are looked up within their map:
    // "RightClick" is asked of the "UI" map, not of "Player".
    engine::ActionMap* player = lookup.map("Player");
    engine::InputAction* playerMove = lookup.action(player, "Move");
    engine::InputAction* playerLook = lookup.action(player, "Look");
    engine::InputAction* playerFire = lookup.action(player, "Fire");
    engine::InputAction* playerShift = lookup.action(player, "Shift");
    engine::ActionMap* ui = lookup.map("UI");
    engine::InputAction* uiNavigate = lookup.action(ui, "Navigate");
    engine::InputAction* uiSubmit = lookup.action(ui, "Submit");
    engine::InputAction* uiCancel = lookup.action(ui, "Cancel");
    engine::InputAction* uiPoint = lookup.action(ui, "Point");
    engine::InputAction* uiClick = lookup.action(ui, "Click");
    engine::InputAction* uiScrollWheel = lookup.action(ui, "ScrollWheel");
    engine::InputAction* uiMiddleClick = lookup.action(ui, "MiddleClick");
    engine::InputAction* uiRightClick = lookup.action(ui, "RightClick");
    engine::InputAction* uiTrackedDevicePosition = lookup.action(ui, "TrackedDevicePosition");
    engine::InputAction* uiTrackedDeviceOrientation = lookup.action(ui, "TrackedDeviceOrientation");
    // One check covers all the lookups above. On failure the caller gets null, and no MyControl
    // with only some of its pointers filled in ever exists.
    if (!lookup.ok()) return nullptr;
    // take() comes after the last lookup and the ok() check, since it hands the lookup's result
    // over to the new object.
    std::unique_ptr<MyControl> controls(new MyControl(lookup.take()));
    controls->m_Player = player;
    controls->m_Player_Move = playerMove;
    controls->m_Player_Look = playerLook;
    controls->m_Player_Fire = playerFire;
    controls->m_Player_Shift = playerShift;
    controls->m_UI = ui;
    controls->m_UI_Navigate = uiNavigate;
    controls->m_UI_Submit = uiSubmit;
    controls->m_UI_Cancel = uiCancel;
    controls->m_UI_Point = uiPoint;
    controls->m_UI_Click = uiClick;
    controls->m_UI_ScrollWheel = uiScrollWheel;
    controls->m_UI_MiddleClick = uiMiddleClick;
    controls->m_UI_RightClick = uiRightClick;
    controls->m_UI_TrackedDevicePosition = uiTrackedDevicePosition;
    controls->m_UI_TrackedDeviceOrientation = uiTrackedDeviceOrientation;
    return controls;
}

// Pairs each Player action with the receiver method that handles it. Subscribing and unsubscribing
// both go through this table, so whatever one attaches the other can detach. The table is built
// anew on each call from the wrapper's current pointers.
std::array<CallbackRoute<MyControl::IPlayerActions>, 4> MyControl::PlayerActions::routes() const {
    return {{
        {m_Wrapper->m_Player_Move, &IPlayerActions::OnMove},
        {m_Wrapper->m_Player_Look, &IPlayerActions::OnLook},
        {m_Wrapper->m_Player_Fire, &IPlayerActions::OnFire},
        {m_Wrapper->m_Player_Shift, &IPlayerActions::OnShift},
    }};
}

// The receiver list belongs to the wrapper, not to this view, so all PlayerActions views of one
// MyControl share it. The method can be const because it changes only what m_Wrapper points to.
void MyControl::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    addReceiver(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance, routes());
}

// Detaches the handlers but leaves the receiver list untouched. That lets SetCallbacks call it
// while iterating over the list; callers take care of the list themselves.
void MyControl::PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const { unsubscribeReceiver(instance, routes()); }

void MyControl::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    // Unsubscribes only if the instance was really in the list, so removing an unknown receiver,
    // or the same one a second time, has no further effect.
    if (removeFromList(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance)) UnregisterCallbacks(instance);
}

// Makes the instance the sole receiver. With A and B in the list, SetCallbacks(C) unsubscribes A
// and B, empties the list and then adds C.
void MyControl::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    for (IPlayerActions* receiver : m_Wrapper->m_PlayerActionsCallbackInterfaces) UnregisterCallbacks(receiver);
    // Must follow the loop: clearing first would leave nothing to iterate over, and the old
    // receivers would stay subscribed. It must also precede the add, so that an instance that was
    // already listed is added afresh.
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

// The UI counterpart of the Player table, with ten entries. Since each row names both the action
// pointer and the method, a mismatched pair would still compile and deliver one action's events to
// another's handler.
std::array<CallbackRoute<MyControl::IUIActions>, 10> MyControl::UIActions::routes() const {
    return {{
        {m_Wrapper->m_UI_Navigate, &IUIActions::OnNavigate},
        {m_Wrapper->m_UI_Submit, &IUIActions::OnSubmit},
        {m_Wrapper->m_UI_Cancel, &IUIActions::OnCancel},
        {m_Wrapper->m_UI_Point, &IUIActions::OnPoint},
        {m_Wrapper->m_UI_Click, &IUIActions::OnClick},
        {m_Wrapper->m_UI_ScrollWheel, &IUIActions::OnScrollWheel},
        {m_Wrapper->m_UI_MiddleClick, &IUIActions::OnMiddleClick},
        {m_Wrapper->m_UI_RightClick, &IUIActions::OnRightClick},
        {m_Wrapper->m_UI_TrackedDevicePosition, &IUIActions::OnTrackedDevicePosition},
        {m_Wrapper->m_UI_TrackedDeviceOrientation, &IUIActions::OnTrackedDeviceOrientation},
    }};
}

// Uses the UI receiver list, which is separate from the Player one: an object that implements both
// interfaces has to be added to each view, and removed from each.
void MyControl::UIActions::AddCallbacks(IUIActions* instance) const {
    addReceiver(m_Wrapper->m_UIActionsCallbackInterfaces, instance, routes());
}

// As in the Player view, only the subscriptions go; the list entry stays until RemoveCallbacks or
// SetCallbacks drops it.
void MyControl::UIActions::UnregisterCallbacks(IUIActions* instance) const { unsubscribeReceiver(instance, routes()); }

void MyControl::UIActions::RemoveCallbacks(IUIActions* instance) const {
    // The list decides here too: a receiver not found in it isn't unsubscribed.
    if (removeFromList(m_Wrapper->m_UIActionsCallbackInterfaces, instance)) UnregisterCallbacks(instance);
}

// Replaces all UI receivers with the one given and leaves Player receivers alone. The order is the
// same: unsubscribe everyone, clear the list, then add.
void MyControl::UIActions::SetCallbacks(IUIActions* instance) const {
    for (IUIActions* receiver : m_Wrapper->m_UIActionsCallbackInterfaces) UnregisterCallbacks(receiver);
    m_Wrapper->m_UIActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

}  // namespace game
