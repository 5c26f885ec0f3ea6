// Strict lookups and the forwarded members of the game's action-set classes.
#include "game/input/action_collection.h"

#include "engine/core/log.h"

namespace game {

engine::InputAction* ActionCollection::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    engine::InputAction* action = asset_->findAction(actionNameOrId);
    // Despite the flag's name nothing is thrown: the caller gets null either way and has to check
    // for it.
    if (!action && throwIfNotFound)
        engine::Log::error("Cannot find action '{}' in action set '{}'", actionNameOrId, asset_->name());
    return action;
}

// The name is stored before the body runs, because fail already needs it when the text does not
// build.
StrictLookup::StrictLookup(engine::InputSystem& input, std::string_view text, std::string_view setName)
    : setName_(setName) {
    engine::ActionSetResult built = engine::ActionSet::fromJson(input, text, setName);
    if (!built) fail(built.error);
    set_ = std::move(built.set);
}

void StrictLookup::fail(const std::string& what) {
    if (ok_) engine::Log::error("Action set '{}' cannot be built: {}", setName_, what);
    ok_ = false;
}

engine::ActionMap* StrictLookup::map(std::string_view name) {
    // A failed build has already been reported, so lookups can be made in a row and ok() tested
    // once at the end. After take() the set is gone as well: map then returns null and ok() keeps
    // its value.
    if (!set_) return nullptr;
    engine::ActionMap* m = set_->findMap(name);
    if (!m) fail("it has no map '" + std::string(name) + "'");
    return m;
}

engine::InputAction* StrictLookup::action(engine::ActionMap* map, std::string_view name) {
    // A null map comes from a lookup that has already failed, so it adds no second error.
    if (!map) return nullptr;
    engine::InputAction* a = map->findAction(name);
    if (!a) fail("its map '" + map->name() + "' has no action '" + std::string(name) + "'");
    return a;
}

}  // namespace game
