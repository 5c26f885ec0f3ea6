/*
 * Binds the hero controller and the menu components to the names by which scene data creates them,
 * sets their fields and calls their methods. Types go into the component registry, while the
 * loader for the record they refer to goes into the asset cache, hence two entry points.
 */
#include "game/player/register_player_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/field_codecs.h"
#include "game/player/main_menu.h"
#include "game/player/main_menu_fix.h"
#include "game/player/move2.h"
#include "game/shared/vector_value.h"

namespace game {

// The quoted names are the link to scene data: when a C++ member is renamed, its string here has
// to stay.
void registerPlayerTypes(engine::ComponentRegistry& registry) {
    // Fields the scene editor hides (currentState, moveInput, joyInput, rb2d, animator, target)
    // are written by code only and are not scene data.
    registry.add<Move2>("Move2")
        .field("moveSpeed", &Move2::moveSpeed)
        .field("defaultColliderSizeX", &Move2::defaultColliderSizeX)
        .field("defaultColliderSizeY", &Move2::defaultColliderSizeY)
        .field("compactColliderSizeX", &Move2::compactColliderSizeX)
        .field("compactColliderSizeY", &Move2::compactColliderSizeY)
        .field("chaseRadius", &Move2::chaseRadius)
        .field("attackRadius", &Move2::attackRadius)
        .field("Movement", &Move2::Movement)
        .field("startingPos", &Move2::startingPos)
        .field("_timelineMove", &Move2::_timelineMove)
        .field("AlwaysAnimate", &Move2::AlwaysAnimate)
        .field("joy", &Move2::joy)
        .method("ActiveMove", &Move2::ActiveMove)
        .method("TimeLineMoveOn", &Move2::TimeLineMoveOn);

    registry.add<MainMenu>("MainMenu")
        .field("_indexScene", &MainMenu::_indexScene)
        .field("playerPos", &MainMenu::playerPos)
        .field("playerStorage", &MainMenu::playerStorage)
        .field("_sceneFader", &MainMenu::_sceneFader)
        .field("_fadeWait", &MainMenu::_fadeWait)
        .method("PlayGame", &MainMenu::PlayGame)
        .method("ExitGame", &MainMenu::ExitGame);

    // Has no scene fields; it is registered for its callable method alone.
    registry.add<MainMenuFix>("MainMenuFix").method("MenuFix", &MainMenuFix::MenuFix);
}

// Move2's startingPos holds a VectorValue, which is loaded as an asset and not as part of the
// component.
void registerPlayerAssetLoaders(engine::AssetCache& assets) {
    registerVectorValueLoader(assets);
}

}  // namespace game
