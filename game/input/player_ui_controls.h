// PlayerUiControls: an action set of maps "Player" and "UI" built from an embedded JSON text, with
// named access to its maps and actions and receivers that hear every action of a map. The game's
// three sets of this shape are each their own instantiation, so their receiver interfaces and
// instances share nothing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/input/action_collection.h"

namespace game {

/// `Text` names the set (`kName`) and holds its JSON (`kJson`).
template <typename Text>
class PlayerUiControls : public ActionCollection {
public:
    /// The embedded text.
    static inline const char* const& kJson = Text::kJson;
    /// Builds a new, disabled instance on `input`; null (with the error logged) when the text
    /// does not parse or lacks one of the maps or actions looked up.
    static std::unique_ptr<PlayerUiControls> Create(engine::InputSystem& input);

    /// Receives started, performed and canceled of every "Player" action through one operation each.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const engine::CallbackContext& context) = 0;
        virtual void OnLook(const engine::CallbackContext& context) = 0;
        virtual void OnFire(const engine::CallbackContext& context) = 0;
        virtual void OnShift(const engine::CallbackContext& context) = 0;
        virtual void OnJoyDetect(const engine::CallbackContext& context) = 0;
    };

    /// Receives started, performed and canceled of every "UI" action through one operation each.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const engine::CallbackContext& context) = 0;
        virtual void OnSubmit(const engine::CallbackContext& context) = 0;
        virtual void OnCancel(const engine::CallbackContext& context) = 0;
        virtual void OnPoint(const engine::CallbackContext& context) = 0;
        virtual void OnClick(const engine::CallbackContext& context) = 0;
        virtual void OnScrollWheel(const engine::CallbackContext& context) = 0;
        virtual void OnMiddleClick(const engine::CallbackContext& context) = 0;
        virtual void OnRightClick(const engine::CallbackContext& context) = 0;
        virtual void OnTrackedDevicePosition(const engine::CallbackContext& context) = 0;
        virtual void OnTrackedDeviceOrientation(const engine::CallbackContext& context) = 0;
        virtual void OnF5(const engine::CallbackContext& context) = 0;
        virtual void OnF9(const engine::CallbackContext& context) = 0;
        virtual void OnHideDialogue(const engine::CallbackContext& context) = 0;
    };

    /// A view of the "Player" map through its set; made afresh on each read, owns nothing.
    struct PlayerActions {
        PlayerUiControls* m_Wrapper;

        explicit PlayerActions(PlayerUiControls& wrapper) : m_Wrapper(&wrapper) {}
        engine::InputAction& Move() const { return *m_Wrapper->m_Player_Move; }
        engine::InputAction& Look() const { return *m_Wrapper->m_Player_Look; }
        engine::InputAction& Fire() const { return *m_Wrapper->m_Player_Fire; }
        engine::InputAction& Shift() const { return *m_Wrapper->m_Player_Shift; }
        engine::InputAction& JoyDetect() const { return *m_Wrapper->m_Player_JoyDetect; }
        engine::ActionMap& Get() const { return *m_Wrapper->m_Player; }
        /// Enables or disables every action of this map only.
        void Enable() const { Get().enable(); }
        void Disable() const { Get().disable(); }
        bool enabled() const { return Get().enabled(); }
        operator engine::ActionMap&() const { return Get(); }  // NOLINT: converts like the map it views
        /// Connects a receiver to all three notifications of every action; null or connected: nothing.
        void AddCallbacks(IPlayerActions* instance) const;
        /// Disconnects a connected receiver; one that is not connected: nothing.
        void RemoveCallbacks(IPlayerActions* instance) const;
        /// Makes `instance` the only receiver (null: none).
        void SetCallbacks(IPlayerActions* instance) const;

    private:
        void UnregisterCallbacks(IPlayerActions* instance) const;
        std::array<CallbackRoute<IPlayerActions>, 5> routes() const;
    };

    /// A view of the "UI" map through its set; made afresh on each read, owns nothing.
    struct UIActions {
        PlayerUiControls* m_Wrapper;

        explicit UIActions(PlayerUiControls& wrapper) : m_Wrapper(&wrapper) {}
        engine::InputAction& Navigate() const { return *m_Wrapper->m_UI_Navigate; }
        engine::InputAction& Submit() const { return *m_Wrapper->m_UI_Submit; }
        engine::InputAction& Cancel() const { return *m_Wrapper->m_UI_Cancel; }
        engine::InputAction& Point() const { return *m_Wrapper->m_UI_Point; }
        engine::InputAction& Click() const { return *m_Wrapper->m_UI_Click; }
        engine::InputAction& ScrollWheel() const { return *m_Wrapper->m_UI_ScrollWheel; }
        engine::InputAction& MiddleClick() const { return *m_Wrapper->m_UI_MiddleClick; }
        engine::InputAction& RightClick() const { return *m_Wrapper->m_UI_RightClick; }
        engine::InputAction& TrackedDevicePosition() const { return *m_Wrapper->m_UI_TrackedDevicePosition; }
        engine::InputAction& TrackedDeviceOrientation() const { return *m_Wrapper->m_UI_TrackedDeviceOrientation; }
        engine::InputAction& f5() const { return *m_Wrapper->m_UI_f5; }
        engine::InputAction& f9() const { return *m_Wrapper->m_UI_f9; }
        engine::InputAction& HideDialogue() const { return *m_Wrapper->m_UI_HideDialogue; }
        engine::ActionMap& Get() const { return *m_Wrapper->m_UI; }
        /// Enables or disables every action of this map only.
        void Enable() const { Get().enable(); }
        void Disable() const { Get().disable(); }
        bool enabled() const { return Get().enabled(); }
        operator engine::ActionMap&() const { return Get(); }  // NOLINT: converts like the map it views
        /// Connects a receiver to all three notifications of every action; null or connected: nothing.
        void AddCallbacks(IUIActions* instance) const;
        /// Disconnects a connected receiver; one that is not connected: nothing.
        void RemoveCallbacks(IUIActions* instance) const;
        /// Makes `instance` the only receiver (null: none).
        void SetCallbacks(IUIActions* instance) const;

    private:
        void UnregisterCallbacks(IUIActions* instance) const;
        std::array<CallbackRoute<IUIActions>, 13> routes() const;
    };

    PlayerActions Player() { return PlayerActions(*this); }
    UIActions UI() { return UIActions(*this); }

private:
    explicit PlayerUiControls(std::unique_ptr<engine::ActionSet> asset) : ActionCollection(std::move(asset)) {}

    engine::ActionMap* m_Player = nullptr;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    engine::InputAction* m_Player_Move = nullptr;
    engine::InputAction* m_Player_Look = nullptr;
    engine::InputAction* m_Player_Fire = nullptr;
    engine::InputAction* m_Player_Shift = nullptr;
    engine::InputAction* m_Player_JoyDetect = nullptr;
    engine::ActionMap* m_UI = nullptr;
    std::vector<IUIActions*> m_UIActionsCallbackInterfaces;
    engine::InputAction* m_UI_Navigate = nullptr;
    engine::InputAction* m_UI_Submit = nullptr;
    engine::InputAction* m_UI_Cancel = nullptr;
    engine::InputAction* m_UI_Point = nullptr;
    engine::InputAction* m_UI_Click = nullptr;
    engine::InputAction* m_UI_ScrollWheel = nullptr;
    engine::InputAction* m_UI_MiddleClick = nullptr;
    engine::InputAction* m_UI_RightClick = nullptr;
    engine::InputAction* m_UI_TrackedDevicePosition = nullptr;
    engine::InputAction* m_UI_TrackedDeviceOrientation = nullptr;
    engine::InputAction* m_UI_f5 = nullptr;
    engine::InputAction* m_UI_f9 = nullptr;
    engine::InputAction* m_UI_HideDialogue = nullptr;
};

}  // namespace game
