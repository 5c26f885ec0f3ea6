/*
 * Registers the story UI components under text names, with the fields scene data fills and the
 * methods events can call. Beyond plain fields and methods, some chains also state which other
 * components a type requires, or mark the type to run in edit mode. State that the components work
 * out while running stays out of the chains.
 */
#include "game/ui/register_story_ui_types.h"

#include "dialogue/save_slot_panel.h"
#include "engine/core/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "game/ui/custom_bench_example.h"
#include "game/ui/custom_save_info.h"
#include "game/ui/link_collider_2d.h"
#include "game/ui/link_controller.h"
#include "game/ui/link_object_ui.h"
#include "game/ui/save_load_screen.h"
#include "game/ui/show_image.h"
#include "game/ui/zoom_and_pan_ui.h"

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
    // Boxes are made at run time; registered so their types have names.
    registry.add<LinkCollider2D>("LinkCollider2D").require("BoxCollider");
    // Requirements are given as strings, so the compiler does not notice a misspelled or renamed
    // component type.
    registry.add<LinkObjectUI>("LinkObjectUI").require("RectBox").require("Image");

    // savePath is not a field: it is set when the component starts and again after each screenshot
    // that was written successfully.
    registry.add<SaveLoadScreen>("SaveLoadScreen")
        .field("savePreviewImage", &SaveLoadScreen::savePreviewImage)
        .method("SaveGame", &SaveLoadScreen::SaveGame)
        .method("LoadGame", &SaveLoadScreen::LoadGame);
    registry.add<CustomSaveInfo>("CustomSaveInfo")
        .field("saveGamePanel", &CustomSaveInfo::saveGamePanel)
        .field("loadGamePanel", &CustomSaveInfo::loadGamePanel)
        .field("benchImages", &CustomSaveInfo::benchImages);
    registry.add<CustomBenchExample>("CustomBenchExample")
        .method("OnUse", &CustomBenchExample::OnUse);

    // BackImage is not bound, because onStart finds it by name; scene data cannot point it at
    // another picture.
    registry.add<ShowImage>("ShowImage")
        .field("Sprites", &ShowImage::Sprites)
        .method("ShowImages", &ShowImage::ShowImages)
        .method("HideImages", &ShowImage::HideImages);
    using Z = ZoomAndPanUI;
    // speedZoom is 0 in the class, so the ease only moves the picture once scene data supplies a
    // rate above 0. It is private and bound through the friend declaration.
    registry.add<Z>("ZoomAndPanUI")
        .field("PathElements", &Z::PathElements)
        .field("imageRectTransform", &Z::imageRectTransform)
        .field("speedZoom", &Z::speedZoom)
        .method("LoadTransform", &Z::LoadTransform)
        .method("LoadTransformEditor", &Z::LoadTransformEditor)
        .method("SaveCurrentTransform", &Z::SaveCurrentTransform)
        .editMode();
}

}  // namespace game
