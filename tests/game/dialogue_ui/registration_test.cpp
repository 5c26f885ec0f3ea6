/*
 * Compares a table of component type names, field names and method names with the registry in the
 * fixture's world, so that a rename in the code fails here and not later in a saved scene.
 */
#include <gtest/gtest.h>

#include "dialogue_ui_fixture.h"
#include "tests/support/registration_check.h"

namespace dialogue_ui_test {
namespace {

// Scene data, events and sequences name these exactly; a renamed member breaks saved scenes.
TEST_F(DialogueUiTest, EveryDialogueUiComponentIsRegisteredUnderItsSceneNames) {
    // Each row gives the type name, its fields, then its methods with their argument count:
    // LockOtherPanels takes the panel, so 1, and UnlockPanels takes nothing, so 0. Upper and lower
    // case count too, as in "TextField" beside "canvas".
    const testing_support::RegisteredType types[] = {
        {"PositionDialogueUI",
         {"characterTransform", "dialogueCanvas", "leftTail", "rightTail", "leftRightOffset"},
         {}},
        {"PositionDialogueUIScreenSpace", {"mainPanel", "leftTail", "rightTail", "offset"}, {}},
        {"BubbleImageManager", {"bubblePanel", "defaultSprite", "thoughtSprite"}, {}},
        {"UIFollowObject", {"canvas", "UI", "follow", "offset"}, {}},
        {"SMSConversationHandler",
         {"mySMSDialogueUI", "conversation"},
         {{"StartSMSConversation", 0}, {"StopSMSConversation", 0}}},
        {"CloseSubtitleButton", {}, {{"CloseSubtitle", 0}}},
        {"AdjustMinLayoutHeight", {}, {{"Activate", 0}}},
        {"PanelLockManager", {}, {{"LockOtherPanels", 1}, {"UnlockPanels", 0}}},
        {"OpenLinkOnClick", {"url"}, {{"OpenLinkTo", 1}}},
        {"VariableInText", {"TextField", "Variable"}, {}},
        {"RandomImage", {"MainTel"}, {}},
        {"QuitGameOnKeypress", {"key"}, {}},
    };
    testing_support::expectRegistered(world.registry(), types);
}

}  // namespace
}  // namespace dialogue_ui_test
