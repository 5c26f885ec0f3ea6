/*
 * Passes one registry through the registration functions of the engine, dialogue and game modules
 * in a fixed sequence. The world calls it once while it is being constructed, before the scene
 * manager is made, so the types are known by the time a scene is loaded. A new module needs both
 * its include and its call here.
 */
#include "app/registration.h"

#include "dialogue/dialogue_types.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_registration.h"
#include "engine/core/component_registry.h"
#include "engine/layered/layered_registration.h"
#include "engine/physics/physics_registration.h"
#include "engine/render/render_registration.h"
#include "engine/ui/ui_types.h"
#include "game/audio/register_audio_types.h"
#include "game/effects/register_glitch_helper_types.h"
#include "game/effects/register_layered_types.h"
#include "game/effects/register_shadow_reflection_types.h"
#include "game/input/register_input_types.h"
#include "game/minigames/ball/register_ball_types.h"
#include "game/minigames/cocktail/register_cocktail_types.h"
#include "game/minigames/puzzle/register_puzzle_types.h"
#include "game/minigames/rhythm/register_rhythm_types.h"
#include "game/minigames/warehouse/register_warehouse_types.h"
#include "game/player/register_player_types.h"
#include "game/player/register_touch_camera_types.h"
#include "game/state/register_state_types.h"
#include "game/ui/register_dialogue_ui_types.h"
#include "game/ui/register_settings_types.h"
#include "game/ui/register_story_ui_types.h"
#include "game/world/register_door_floor_types.h"
#include "game/world/register_world_types.h"

namespace app {

void registerAllTypes(engine::ComponentRegistry& registry) {
    // Types only: the render asset loaders are registered separately by the world, once its
    // renderer exists.
    engine::registerRenderTypes(registry);
    engine::registerPhysicsTypes(registry);
    // The world's property bindings refer to UI types by registered names such as "CanvasGroup"
    // and "RectBox", so a renamed type must be changed there too.
    engine::registerUiTypes(registry);
    // The audio assets cannot join this list, because their registration needs the mixer of an
    // audio system made later.
    engine::registerAudioTypes(registry);
    dialogue::registerDialogueTypes(registry);
    game::registerStateTypes(registry);
    game::registerInputTypes(registry);
    game::registerPlayerTypes(registry);
    engine::registerAnimationTypes(registry);
    // The layered models' clip properties and asset loaders are two further calls in the world's
    // constructor.
    engine::registerLayeredModelTypes(registry);
    game::registerTouchAndCameraTypes(registry);
    game::registerWorldTypes(registry);
    game::registerDoorAndFloorTypes(registry);
    game::registerRhythmTypes(registry);
    game::registerLayeredTypes(registry);
    game::registerWarehouseTypes(registry);
    game::registerCocktailTypes(registry);
    game::registerPuzzleTypes(registry);
    game::registerBallTypes(registry);
    game::registerAudioTypes(registry);
    game::registerShadowAndReflectionTypes(registry);
    game::registerDialogueUiTypes(registry);
    game::registerSettingsTypes(registry);
    game::registerStoryUiTypes(registry);
    game::registerGlitchAndHelperTypes(registry);
}

}  // namespace app
