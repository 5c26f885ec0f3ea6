/*
 * Gives the component registry a text name for each dialogue UI component and, under it, text
 * names for the members that scene data may fill or scene events may call. One function does this
 * in a row of separate add chains, and no chain refers to another. A chain only pairs strings with
 * member pointers; no component is created or run here. A member left out of its chain simply
 * keeps the value its class gives it.
 */
#include "game/ui/register_dialogue_ui_types.h"

#include "dialogue/views/text_message_view.h"
#include "engine/core/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "game/shared/key_field_codec.h"
#include "game/ui/adjust_min_layout_height.h"
#include "game/ui/bubble_image_manager.h"
#include "game/ui/close_subtitle_button.h"
#include "game/ui/open_link_on_click.h"
#include "game/ui/panel_lock_manager.h"
#include "game/ui/position_dialogue_ui.h"
#include "game/ui/position_dialogue_ui_screen_space.h"
#include "game/ui/quit_game_on_keypress.h"
#include "game/ui/random_image.h"
#include "game/ui/sms_conversation_handler.h"
#include "game/ui/ui_follow_object.h"
#include "game/ui/variable_in_text.h"

namespace game {

// The string and the member pointer in each pair are independent: renaming a C++ member only needs
// the pointer changed, while changing the string changes the name the registry knows.
// VariableInText::TextField is private and can be bound only because that class declares this
// exact function a friend, so a new signature or namespace here must be repeated there.
void registerDialogueUiTypes(engine::ComponentRegistry& registry) {
    registry.add<PositionDialogueUI>("PositionDialogueUI")
        .field("characterTransform", &PositionDialogueUI::characterTransform)
        .field("dialogueCanvas", &PositionDialogueUI::dialogueCanvas)
        .field("leftTail", &PositionDialogueUI::leftTail)
        .field("rightTail", &PositionDialogueUI::rightTail)
        .field("leftRightOffset", &PositionDialogueUI::leftRightOffset);

    registry.add<PositionDialogueUIScreenSpace>("PositionDialogueUIScreenSpace")
        .field("mainPanel", &PositionDialogueUIScreenSpace::mainPanel)
        .field("leftTail", &PositionDialogueUIScreenSpace::leftTail)
        .field("rightTail", &PositionDialogueUIScreenSpace::rightTail)
        .field("offset", &PositionDialogueUIScreenSpace::offset);

    registry.add<BubbleImageManager>("BubbleImageManager")
        .field("bubblePanel", &BubbleImageManager::bubblePanel)
        .field("defaultSprite", &BubbleImageManager::defaultSprite)
        .field("thoughtSprite", &BubbleImageManager::thoughtSprite);

    // canvas, UI and follow must all be set for onFrame to move anything. The warned_ flag is left
    // out because it is run-time state that starts false.
    registry.add<UIFollowObject>("UIFollowObject")
        .field("canvas", &UIFollowObject::canvas)
        .field("UI", &UIFollowObject::UI)
        .field("follow", &UIFollowObject::follow)
        .field("offset", &UIFollowObject::offset);

    // Both methods take no arguments, so the title comes from the conversation field and each
    // component instance opens one configured conversation.
    registry.add<SMSConversationHandler>("SMSConversationHandler")
        .field("mySMSDialogueUI", &SMSConversationHandler::mySMSDialogueUI)
        .field("conversation", &SMSConversationHandler::conversation)
        .method("StartSMSConversation", &SMSConversationHandler::StartSMSConversation)
        .method("StopSMSConversation", &SMSConversationHandler::StopSMSConversation);

    registry.add<CloseSubtitleButton>("CloseSubtitleButton")
        .method("CloseSubtitle", &CloseSubtitleButton::CloseSubtitle);

    registry.add<AdjustMinLayoutHeight>("AdjustMinLayoutHeight")
        .method("Activate", &AdjustMinLayoutHeight::Activate);

    registry.add<PanelLockManager>("PanelLockManager")
        .method("LockOtherPanels", &PanelLockManager::LockOtherPanels)
        .method("UnlockPanels", &PanelLockManager::UnlockPanels);

    registry.add<OpenLinkOnClick>("OpenLinkOnClick")
        .field("url", &OpenLinkOnClick::url)
        .method("OpenLinkTo", &OpenLinkOnClick::OpenLinkTo);

    // Both fields are read in onEnable, so a value filled in later shows only after the next
    // enabling.
    registry.add<VariableInText>("VariableInText")
        .field("TextField", &VariableInText::TextField)
        .field("Variable", &VariableInText::Variable);

    registry.add<RandomImage>("RandomImage").field("MainTel", &RandomImage::MainTel);

    registry.add<QuitGameOnKeypress>("QuitGameOnKeypress").field("key", &QuitGameOnKeypress::key);
}

}  // namespace game
