#include "game/ui/register_story_ui_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/text.h"
#include "game/ui/link_collider_2d.h"
#include "game/ui/link_controller.h"
#include "game/ui/link_object_ui.h"

namespace game {

void registerStoryUiTypes(engine::ComponentRegistry& registry) {
    using L = LinkController;
    registry.add<L>("LinkController")
        .field("richText", &L::richText)
        .field("linkString", &L::linkString)
        .field("tagStyle", &L::tagStyle)
        .field("padding", &L::padding)
        .field("links", &L::links)
        .field("onEnter", &L::onEnter)
        .field("onExit", &L::onExit)
        .method("ClearLinks", &L::ClearLinks)
        .editMode();
    // Boxes are made at run time; registered so they read by name in logs and copies.
    registry.add<LinkCollider2D>("LinkCollider2D").require("BoxCollider");
    registry.add<LinkObjectUI>("LinkObjectUI").require("RectBox").require("Image");
}

}  // namespace game
