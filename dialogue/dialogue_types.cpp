/*
 * Fills the engine's component registry with the dialogue layer's types, tying string names to
 * pointers to their fields and methods. Callers enter through registerDialogueTypes, which
 * registers a first group itself and ends with registerViewTypes for the views. Key fields take
 * another path: addKeyField builds a FieldInfo with its own read and write functions and appends
 * it to a type already added. The EnumNames specializations stand ahead of all this, since a
 * specialization must be declared before the first use that would instantiate the template.
 * Nothing is kept here; the results live in the registry passed in.
 */
#include "dialogue/dialogue_types.h"

#include "dialogue/conversation_starter.h"
#include "dialogue/input_device_manager.h"
#include "dialogue/interactable.h"
#include "dialogue/menu_panel.h"
#include "dialogue/nearby_selector.h"
#include "dialogue/position_saver.h"
#include "dialogue/quest_log_hotkey.h"
#include "dialogue/quest_log_window.h"
#include "dialogue/quest_tracker.h"
#include "dialogue/save_menu.h"
#include "dialogue/save_slot_panel.h"
#include "dialogue/slot_button.h"
#include "dialogue/timed_event.h"
#include "dialogue/views/quest_panels.h"
#include "dialogue/views/response_menu.h"
#include "dialogue/views/speech_bubble.h"
#include "dialogue/views/subtitle_panel.h"
#include "dialogue/views/text_message_view.h"
#include "dialogue/views/ui_dialogue_view.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/image.h"

namespace engine {

template <>
struct EnumNames<dialogue::InputDeviceKind> {
    // Each text is paired with its enumerator by name, so reordering the enum doesn't change what
    // a text means. A new enumerator needs its own pair here to have a name.
    static constexpr std::pair<const char*, dialogue::InputDeviceKind> names[] = {
        {"Joystick", dialogue::InputDeviceKind::Joystick},
        {"Keyboard", dialogue::InputDeviceKind::Keyboard},
        {"Mouse", dialogue::InputDeviceKind::Mouse},
        {"Touch", dialogue::InputDeviceKind::Touch}};
};

template <>
struct EnumNames<dialogue::SlotPanelMode> {
    // The texts for the two modes of a slot panel. Changing one changes the spelling that stands
    // for that mode, while the enumerator can be renamed freely.
    static constexpr std::pair<const char*, dialogue::SlotPanelMode> names[] = {
        {"Save", dialogue::SlotPanelMode::Save}, {"Load", dialogue::SlotPanelMode::Load}};
};

}  // namespace engine

namespace dialogue {
namespace {

/// A key field written as the key's name ("Space", "J"; null or "None" for no key).
template <typename T>
void addKeyField(engine::ComponentRegistry& registry, const std::string& type,
                 const std::string& field, engine::Key T::*member) {
    // T is deduced from the member pointer, but the registry finds the type by the `type` string.
    // The two must mean the same class, because the functions below cast the component to T
    // without a check.
    engine::FieldInfo info;
    info.name = field;
    // Returns an empty string on success and the error text otherwise. The member is written only
    // on success, so a bad value leaves the component's key as it was. `member` is captured by
    // value because the function is stored and runs after addKeyField has returned.
    info.read = [member](engine::Component& c, const nlohmann::json& j,
                         engine::FieldReader&) -> std::string {
        // Null is an explicit "no key" and is handled before the string test, which would refuse
        // it.
        if (j.is_null()) {
            static_cast<T&>(c).*member = engine::Key::None;
            return {};
        }
        if (!j.is_string()) return engine::expected("a key name", j);
        // "None" is matched here and not left to keyFromName, so it can't end up as an unknown
        // key. The explicit optional gives both branches of the conditional the same type.
        auto key = j.get<std::string>() == "None" ? std::optional<engine::Key>(engine::Key::None)
                                                  : engine::keyFromName(j.get<std::string>());
        if (!key) return "unknown key '" + j.get<std::string>() + "'";
        static_cast<T&>(c).*member = *key;
        return {};
    };
    // The counterpart of `read`: it writes the key's name as a text. A member set to Key::None
    // also goes through keyName, so null is accepted on reading but not written by this function.
    info.write = [member](const engine::Component& c, engine::FieldWriter&) -> nlohmann::json {
        return std::string(engine::keyName(static_cast<const T&>(c).*member));
    };
    // Appends to a type that is looked up by name, so the call belongs after the registry.add for
    // that type, as in both uses below.
    registry.mutableType(type).fields.push_back(std::move(info));
}

/// The views drawn over the UI toolkit and their parts.
void registerViewTypes(engine::ComponentRegistry& registry) {
    // The strings are what the registry knows a type, field or method by, and the compiler doesn't
    // compare them with the members. When a member is renamed, only the pointer has to follow;
    // changing the string changes the name that data must use.
    registry.add<SubtitlePanel>("SubtitlePanel")
        .field("nameText", &SubtitlePanel::nameText)
        .field("lineText", &SubtitlePanel::lineText)
        .field("portraitImage", &SubtitlePanel::portraitImage)
        .field("continueButton", &SubtitlePanel::continueButton)
        .method("close", &SubtitlePanel::close)
        .method("pressContinue", &SubtitlePanel::pressContinue);

    // The requirement is given by registered name, so it must match the string used for
    // SubtitlePanel above.
    registry.add<SpeechBubble>("SpeechBubble")
        .field("speaker", &SpeechBubble::speaker)
        .field("bubbleImage", &SpeechBubble::bubbleImage)
        .field("speechSprite", &SpeechBubble::speechSprite)
        .field("thoughtSprite", &SpeechBubble::thoughtSprite)
        .field("offset", &SpeechBubble::offset)
        .field("followSpeaker", &SpeechBubble::followSpeaker)
        .require("SubtitlePanel");

    registry.add<ResponseMenu>("ResponseMenu")
        .field("buttonTemplate", &ResponseMenu::buttonTemplate)
        .field("rowHeight", &ResponseMenu::rowHeight)
        .field("fontSize", &ResponseMenu::fontSize)
        .method("choose", &ResponseMenu::choose);

    registry.add<UiDialogueView>("UiDialogueView")
        .field("useWhenEnabled", &UiDialogueView::useWhenEnabled)
        .field("npcSubtitle", &UiDialogueView::npcSubtitle)
        .field("pcSubtitle", &UiDialogueView::pcSubtitle)
        .field("responseMenu", &UiDialogueView::responseMenu)
        .field("alertPanel", &UiDialogueView::alertPanel)
        .field("alertText", &UiDialogueView::alertText)
        .field("alertSeconds", &UiDialogueView::alertSeconds)
        .field("waitForContinue", &UiDialogueView::waitForContinue)
        .field("useBubbles", &UiDialogueView::useBubbles)
        .field("portraits", &UiDialogueView::portraits)
        .method("useForConversations", &UiDialogueView::useForConversations)
        .method("hideAlert", &UiDialogueView::hideAlert);

    // Here one name differs from its method: "restoreHistory" calls restore(). The other names in
    // this chain equal their members.
    registry.add<TextMessageView>("TextMessageView")
        .field("useWhenEnabled", &TextMessageView::useWhenEnabled)
        .field("panel", &TextMessageView::panel)
        .field("messageTemplate", &TextMessageView::messageTemplate)
        .field("playerMessageTemplate", &TextMessageView::playerMessageTemplate)
        .field("messageArea", &TextMessageView::messageArea)
        .field("responseMenu", &TextMessageView::responseMenu)
        .field("continueButton", &TextMessageView::continueButton)
        .field("historyVariablePrefix", &TextMessageView::historyVariablePrefix)
        .field("waitForContinue", &TextMessageView::waitForContinue)
        .field("rowHeight", &TextMessageView::rowHeight)
        .field("fontSize", &TextMessageView::fontSize)
        .method("useForConversations", &TextMessageView::useForConversations)
        .method("restoreHistory", &TextMessageView::restore)
        .method("recordHistory", &TextMessageView::recordHistory);

    registry.add<QuestRow>("QuestRow")
        .field("title", &QuestRow::title)
        .field("description", &QuestRow::description)
        .field("entries", &QuestRow::entries);

    // Registered with fields only, so no method of this type can be called by name. It shares five
    // field names with QuestTrackerPanel, but its source is `window` where that one has `tracker`.
    registry.add<QuestLogPanel>("QuestLogPanel")
        .field("window", &QuestLogPanel::window)
        .field("panel", &QuestLogPanel::panel)
        .field("questTemplate", &QuestLogPanel::questTemplate)
        .field("emptyNotice", &QuestLogPanel::emptyNotice)
        .field("rowHeight", &QuestLogPanel::rowHeight)
        .field("fontSize", &QuestLogPanel::fontSize)
        .field("activeHeading", &QuestLogPanel::activeHeading)
        .field("completedHeading", &QuestLogPanel::completedHeading);

    registry.add<QuestTrackerPanel>("QuestTrackerPanel")
        .field("tracker", &QuestTrackerPanel::tracker)
        .field("panel", &QuestTrackerPanel::panel)
        .field("questTemplate", &QuestTrackerPanel::questTemplate)
        .field("emptyNotice", &QuestTrackerPanel::emptyNotice)
        .field("rowHeight", &QuestTrackerPanel::rowHeight)
        .field("fontSize", &QuestTrackerPanel::fontSize);
}

}  // namespace

// Adds to the registry it is given and reports nothing back. Each key field is added straight
// after its own type, and the views come last.
void registerDialogueTypes(engine::ComponentRegistry& registry) {
    registry.add<InputDeviceManager>("InputDeviceManager")
        .field("inputDevice", &InputDeviceManager::inputDevice);

    registry.add<Interactable>("Interactable")
        .field("displayName", &Interactable::displayName)
        .field("onUse", &Interactable::onUse);

    // startWith and onUse take a scene object and are not registered. A scene event reaches this
    // component through startConversation, which needs no argument and finds the actor by tag.
    registry.add<ConversationStarter>("ConversationStarter")
        .field("conversation", &ConversationStarter::conversation)
        .method("startConversation", &ConversationStarter::startConversation);

    registry.add<PositionSaver>("PositionSaver").field("key", &PositionSaver::key);

    registry.add<NearbySelector>("NearbySelector")
        .field("useButton", &NearbySelector::useButton)
        .field("enableTouch", &NearbySelector::enableTouch)
        .field("range", &NearbySelector::range)
        .method("useCurrentSelection", &NearbySelector::useCurrentSelection);
    // Kept out of the chain above because a key needs the special reading and writing by name. It
    // is therefore listed after the type's other fields.
    addKeyField(registry, "NearbySelector", "useKey", &NearbySelector::useKey);

    registry.add<TimedEvent>("TimedEvent")
        .field("duration", &TimedEvent::duration)
        .field("startOnEnable", &TimedEvent::startOnEnable)
        .field("onTimeReached", &TimedEvent::onTimeReached)
        .method("startTimer", &TimedEvent::startTimer)
        .method("stopTimer", &TimedEvent::stopTimer);

    registry.add<MenuPanel>("MenuPanel")
        .field("onOpen", &MenuPanel::onOpen)
        .field("onClose", &MenuPanel::onClose)
        .method("open", &MenuPanel::open)
        .method("close", &MenuPanel::close)
        .method("toggle", &MenuPanel::toggle);

    // Has methods but no fields, so there is nothing to set on it through the registry.
    registry.add<SaveMenu>("SaveMenu")
        .method("saveSlot", &SaveMenu::saveSlot)
        .method("loadSlot", &SaveMenu::loadSlot)
        .method("deleteSlot", &SaveMenu::deleteSlot);

    registry.add<SaveSlotPanel>("SaveSlotPanel")
        .field("mode", &SaveSlotPanel::mode)
        .field("menu", &SaveSlotPanel::menu)
        .field("slotButtons", &SaveSlotPanel::slotButtons)
        .method("selectSlot", &SaveSlotPanel::selectSlot)
        .method("refresh", &SaveSlotPanel::refresh);

    registry.add<SlotButton>("SlotButton")
        .field("image", &SlotButton::image)
        .method("click", &SlotButton::click)
        .method("deleteGame", &SlotButton::deleteGame);

    registry.add<QuestLogWindow>("QuestLogWindow")
        .method("open", &QuestLogWindow::open)
        .method("close", &QuestLogWindow::close)
        .method("toggle", &QuestLogWindow::toggle)
        .method("showActiveQuests", &QuestLogWindow::showActiveQuests)
        .method("showCompletedQuests", &QuestLogWindow::showCompletedQuests);

    registry.add<QuestTracker>("QuestTracker")
        .field("visible", &QuestTracker::visible)
        .method("show", &QuestTracker::show)
        .method("hide", &QuestTracker::hide);

    registry.add<QuestLogHotkey>("QuestLogHotkey")
        .field("buttonName", &QuestLogHotkey::buttonName)
        .field("window", &QuestLogHotkey::window);
    // The type string must repeat the one used in the add above, since it alone decides which type
    // receives the field.
    addKeyField(registry, "QuestLogHotkey", "key", &QuestLogHotkey::key);

    registerViewTypes(registry);
}

}  // namespace dialogue
