// Registers the dialogue view hooks and the small UI widgets with their scene-data fields and
// callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// PositionDialogueUI, PositionDialogueUIScreenSpace, BubbleImageManager, UIFollowObject,
/// SMSConversationHandler, CloseSubtitleButton, AdjustMinLayoutHeight, PanelLockManager,
/// OpenLinkOnClick, VariableInText, RandomImage and QuitGameOnKeypress.
void registerDialogueUiTypes(engine::ComponentRegistry& registry);

}  // namespace game
