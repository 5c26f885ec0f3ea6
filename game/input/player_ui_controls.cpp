// Building a Player/UI action set and connecting receivers to its maps; instantiated for the
// game's three sets of that shape.
#include "game/input/player_ui_controls.h"

#include "game/input/demo_input_controls.h"
#include "game/input/my_new_control.h"
#include "game/input/new_controls.h"

namespace game {

// Resolves both maps and their 18 actions by name first, and only then builds the object, so a
// caller gets either a fully filled set or nullptr. Text supplies the JSON and the name, which is
// all that differs between the instantiations here. Adding an action takes a lookup and an
// assignment here, plus an entry in the matching routes() table if receivers are to hear it.
template <typename Text>
std::unique_ptr<PlayerUiControls<Text>> PlayerUiControls<Text>::Create(engine::InputSystem& input) {
    StrictLookup lookup(input, Text::kJson, Text::kName);
    // Map and action results are passed along unchecked; the single ok() test after the last
    // lookup decides for all of them.
    engine::ActionMap* player = lookup.map("Player");
    engine::InputAction* playerMove = lookup.action(player, "Move");
    engine::InputAction* playerLook = lookup.action(player, "Look");
    engine::InputAction* playerFire = lookup.action(player, "Fire");
    engine::InputAction* playerShift = lookup.action(player, "Shift");
    engine::InputAction* playerJoyDetect = lookup.action(player, "JoyDetect");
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
    // The lookup strings are lower case for f5 and f9, although their handlers are OnF5 and OnF9.
    engine::InputAction* uiF5 = lookup.action(ui, "f5");
    engine::InputAction* uiF9 = lookup.action(ui, "f9");
    engine::InputAction* uiHideDialogue = lookup.action(ui, "HideDialogue");
    // Must come before take() and the constructor, so that no object is built from an incomplete
    // lookup.
    if (!lookup.ok()) return nullptr;
    // The pointers found above are stored after take() has run, so they must stay valid across
    // that handover.
    std::unique_ptr<PlayerUiControls> controls(new PlayerUiControls(lookup.take()));
    controls->m_Player = player;
    controls->m_Player_Move = playerMove;
    controls->m_Player_Look = playerLook;
    controls->m_Player_Fire = playerFire;
    controls->m_Player_Shift = playerShift;
    controls->m_Player_JoyDetect = playerJoyDetect;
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
    controls->m_UI_f5 = uiF5;
    controls->m_UI_f9 = uiF9;
    controls->m_UI_HideDialogue = uiHideDialogue;
    return controls;
}

// Pairs each Player action with its handler. The table is rebuilt from the wrapper's pointers on
// every call, and adding and unregistering both use it, so the two cover the same five pairs. A
// sixth entry needs the array size raised here and in the declaration.
template <typename Text>
std::array<CallbackRoute<typename PlayerUiControls<Text>::IPlayerActions>, 5> PlayerUiControls<Text>::PlayerActions::routes() const {
    return {{
        {m_Wrapper->m_Player_Move, &IPlayerActions::OnMove},
        {m_Wrapper->m_Player_Look, &IPlayerActions::OnLook},
        {m_Wrapper->m_Player_Fire, &IPlayerActions::OnFire},
        {m_Wrapper->m_Player_Shift, &IPlayerActions::OnShift},
        {m_Wrapper->m_Player_JoyDetect, &IPlayerActions::OnJoyDetect},
    }};
}

// Passes the wrapper's receiver list along with the routes, since that list is what
// RemoveCallbacks and SetCallbacks later consult.
template <typename Text>
void PlayerUiControls<Text>::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    addReceiver(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance, routes());
}

// Works on the routes alone and leaves the receiver list untouched; callers update the list
// themselves.
template <typename Text>
void PlayerUiControls<Text>::PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const { unsubscribeReceiver(instance, routes()); }

template <typename Text>
void PlayerUiControls<Text>::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    // Unsubscribes only when the list removal reports true, so a receiver that was not registered
    // is left alone.
    if (removeFromList(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance)) UnregisterCallbacks(instance);
}

// Makes instance the sole receiver, replacing whatever was registered. With A and B listed,
// SetCallbacks(C) unsubscribes A and B, empties the list, then adds C. Passing A again
// unsubscribes it first and then adds it afresh.
template <typename Text>
void PlayerUiControls<Text>::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    // UnregisterCallbacks is used rather than RemoveCallbacks because the latter edits the list
    // this loop is walking.
    for (IPlayerActions* receiver : m_Wrapper->m_PlayerActionsCallbackInterfaces) UnregisterCallbacks(receiver);
    // Clearing before the add keeps the old receivers, already unsubscribed, from lingering in the
    // list beside the new one.
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

// The UI counterpart of the Player table, with 13 pairs; the action pointer and handler in a row
// must belong together, as nothing else ties an action to its method.
template <typename Text>
std::array<CallbackRoute<typename PlayerUiControls<Text>::IUIActions>, 13> PlayerUiControls<Text>::UIActions::routes() const {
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
        {m_Wrapper->m_UI_f5, &IUIActions::OnF5},
        {m_Wrapper->m_UI_f9, &IUIActions::OnF9},
        {m_Wrapper->m_UI_HideDialogue, &IUIActions::OnHideDialogue},
    }};
}

// UI receivers live in their own list, so registering here does not affect the Player receivers.
template <typename Text>
void PlayerUiControls<Text>::UIActions::AddCallbacks(IUIActions* instance) const {
    addReceiver(m_Wrapper->m_UIActionsCallbackInterfaces, instance, routes());
}

template <typename Text>
void PlayerUiControls<Text>::UIActions::UnregisterCallbacks(IUIActions* instance) const { unsubscribeReceiver(instance, routes()); }

template <typename Text>
void PlayerUiControls<Text>::UIActions::RemoveCallbacks(IUIActions* instance) const {
    // The list entry goes first, and its result gates the unsubscribe, as in the Player version.
    if (removeFromList(m_Wrapper->m_UIActionsCallbackInterfaces, instance)) UnregisterCallbacks(instance);
}

template <typename Text>
void PlayerUiControls<Text>::UIActions::SetCallbacks(IUIActions* instance) const {
    // Every listed receiver is unsubscribed while the list is still intact; clearing it first
    // would leave their subscriptions with no record to undo them by.
    for (IUIActions* receiver : m_Wrapper->m_UIActionsCallbackInterfaces) UnregisterCallbacks(receiver);
    m_Wrapper->m_UIActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

// The member templates are defined in this source file, so other sources can link only against the
// sets instantiated here. A further set needs its own line, with a Text type that provides kJson
// and kName.
template class PlayerUiControls<NewControlsText>;
template class PlayerUiControls<MyNewControlText>;
template class PlayerUiControls<DemoInputControlsText>;

}  // namespace game
