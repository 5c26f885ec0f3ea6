/*
 * Records the runtime and a scene into slot files and brings them back in two stages. apply()
 * restores variables and quests at once and starts an asynchronous scene load, leaving the rest in
 * pending_. When that scene arrives, onSceneLoaded() moves the game into a temporary component
 * there, whose onStart hands out the kept texts and raises loaded. Slot names become paths only
 * through slotFileName(), so reading, writing and deleting share one name check.
 */
#include "dialogue/save_system.h"

#include <map>

#include "dialogue/runtime.h"
#include "dialogue/saved_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace dialogue {

// What a load in flight keeps between apply() and onSceneLoaded(). The slot stays empty when
// apply() is called directly. The game is shared so that it outlives this struct inside the
// applier.
struct SaveSystem::Pending {
    std::shared_ptr<engine::AsyncLoad> load;
    std::shared_ptr<const SavedGame> game;
    std::string slot;
};

namespace {

/// Made in the loaded scene after its objects: its onStart comes after theirs in the same frame,
/// hands every saved-state component its text, and the object goes away.
class SavedGameApplier : public engine::Component {
public:
    std::shared_ptr<const SavedGame> game;
    std::string slot;
    // The cell shared with the save system, not a plain pointer to it: the system's destructor
    // nulls the cell, so an applier that starts later sees null instead of a dangling address.
    std::shared_ptr<SaveSystem*> system;

    void onStart() override {
        size_t applied = 0;
        for (SavedState* state : scene().findAll<SavedState>(/*includeInactive=*/true)) {
            const std::string* text = game->text(state->effectiveKey());
            // A component without a kept text is still called, with an empty string, so it cannot
            // tell a missing text from an empty one.
            state->applyData(text ? *text : std::string());
            ++applied;
        }
        engine::Log::info("Saved game applied to scene '{}': {} saved-state components",
                          scene().name(), applied);
        gameObject().destroy();
        if (SaveSystem* s = system ? *system : nullptr) s->loaded.invoke(slot);
    }
};

}  // namespace

SaveSystem::SaveSystem(engine::Engine& engine, engine::SceneManager& scenes, Runtime& runtime,
                       engine::DataFolder folder)
    : engine_(engine),
      scenes_(scenes),
      runtime_(runtime),
      folder_(std::move(folder)),
      self_(std::make_shared<SaveSystem*>(this)) {
    engine_.services().provide<SaveSystem>(this);
    sceneListener_ =
        scenes_.sceneLoaded.addListener([this](engine::Scene& s) { onSceneLoaded(s); });
}

SaveSystem::~SaveSystem() {
    // The listener captures this, so it must be gone before the object is.
    scenes_.sceneLoaded.removeListener(sceneListener_);
    // Another instance may have been provided as the service since; only this one's own
    // registration is withdrawn.
    if (engine_.services().get<SaveSystem>() == this) engine_.services().remove<SaveSystem>();
    *self_ = nullptr;  // appliers still waiting in a scene no longer reach this one
}

std::string SaveSystem::slotName(int slot) {
    return std::to_string(slot);
}

std::optional<std::string> SaveSystem::slotFileName(std::string_view slot) {
    std::string file = "save_" + std::string(slot) + ".json";
    // Both the bare slot and the finished name are checked. The prefix would hide an empty slot,
    // which would otherwise become "save_.json".
    if (slot.empty() || !engine::isPlainFileName(slot) || !engine::isPlainFileName(file))
        return std::nullopt;
    return file;
}

std::optional<std::string> SaveSystem::slotPath(std::string_view slot, const char* action) const {
    auto file = slotFileName(slot);
    if (!file) {
        engine::Log::error("Saved game not {}: slot name '{}' is not a plain file name", action,
                           slot);
        return std::nullopt;
    }
    auto path = folder_.filePath(*file);
    if (!path) return std::nullopt;
    return path->string();
}

SavedGame SaveSystem::record(engine::Scene& scene, std::string summary) const {
    SavedGame game;
    game.scene = scene.name();
    game.sceneIndex = scene.buildIndex();
    // An empty summary becomes the scene's name, so a hook that clears the text still leaves a
    // label.
    game.summary = summary.empty() ? scene.name() : std::move(summary);
    for (auto& [name, value] : runtime_.variables().all()) game.variables.push_back({name, value});
    for (const QuestDef& def : runtime_.database().quests) {
        SavedQuest q{def.name, runtime_.quests().state(def.name), {}};
        int count = runtime_.quests().entryCount(def.name);
        // Quest entries are numbered from 1 and the vector from 0: entry 1 lands in entries[0],
        // which apply() reverses with e - 1.
        for (int e = 1; e <= count; ++e)
            q.entries.push_back(runtime_.quests().entryState(def.name, e));
        game.quests.push_back(std::move(q));
    }
    // Maps each key to the component that first used it. A repeated key must not reach the file,
    // because parseSavedGame() rejects the whole game over one duplicate.
    std::map<std::string, const SavedState*> owners;
    for (SavedState* state : scene.findAll<SavedState>(/*includeInactive=*/true)) {
        std::string key = state->effectiveKey();
        auto [it, fresh] = owners.emplace(key, state);
        if (!fresh) {
            engine::Log::error(
                "Saved-state key '{}' is used by '{}' and '{}'; only the first is kept", key,
                it->second->name(), state->name());
            continue;
        }
        game.states.push_back({key, state->recordData()});
    }
    return game;
}

std::optional<SavedGame> SaveSystem::record(std::string summary) const {
    engine::Scene* scene = engine_.scene();
    if (!scene) return std::nullopt;
    return record(*scene, std::move(summary));
}

bool SaveSystem::save(std::string_view slot, std::string summary) {
    auto path = slotPath(slot, "saved");
    if (!path) return false;
    auto game = record(std::move(summary));
    if (!game) {
        engine::Log::error("Saved game not saved to slot '{}': no active scene", slot);
        return false;
    }
    // Refused before writing, since a file with a negative index would replace the old game and
    // then fail to parse on load.
    if (game->sceneIndex < 0) {
        engine::Log::error("Saved game not saved to slot '{}': scene '{}' is not in the build list",
                           slot, game->scene);
        return false;
    }
    if (!engine::writeFileAtomic(*path, savedGameText(*game))) {
        engine::Log::error("Saved game not saved to slot '{}'", slot);
        return false;
    }
    engine::Log::info("Game saved to slot '{}' ({})", slot, *path);
    saved.invoke(std::string(slot));
    return true;
}

SavedGameResult SaveSystem::read(std::string_view slot) const {
    auto path = slotPath(slot, "read");
    if (!path)
        return {std::nullopt, "slot name '" + std::string(slot) + "' is not a plain file name"};
    auto text = engine::readFile(*path);
    if (!text) return {std::nullopt, "'" + *path + "' does not exist or cannot be read"};
    return parseSavedGame(*text, "'" + *path + "'");
}

bool SaveSystem::load(std::string_view slot) {
    SavedGameResult result = read(slot);
    if (!result.ok()) {
        engine::Log::error("Saved game in slot '{}' not loaded: {}", slot, result.error);
        return false;
    }
    if (!apply(*result.game)) return false;
    // On success apply() has just created pending_ without a slot name; it is filled in here so
    // that loaded can report it.
    pending_->slot = std::string(slot);
    engine::Log::info("Loading saved game from slot '{}' (scene '{}')", slot, result.game->scene);
    return true;
}

bool SaveSystem::apply(const SavedGame& game) {
    int scenes = static_cast<int>(scenes_.buildList().size());
    // Checked before anything is touched, so a refusal leaves the running game as it was. With 3
    // scenes in the build list, 0 to 2 pass.
    if (game.sceneIndex < 0 || game.sceneIndex >= scenes) {
        engine::Log::error("Saved game not loaded: scene index {} ('{}') is not in the build list",
                           game.sceneIndex, game.scene);
        return false;
    }
    // Conversation and sequences end before the values are restored, so a variable they change
    // while stopping does not survive into the loaded game.
    runtime_.stopConversation();
    runtime_.sequencer().stopAll();
    const Database& db = runtime_.database();
    // Without the reset, a variable absent from the saved game would keep its value from the
    // current session.
    runtime_.variables().reset(db.variables);
    for (const SavedVariable& v : game.variables) runtime_.variables().set(v.name, v.value);
    runtime_.quests().reset(&db);
    for (const SavedQuest& q : game.quests) {
        if (!runtime_.quests().exists(q.name)) {
            engine::Log::warning("Saved game: quest '{}' is not in the dialogue database (skipped)",
                                 q.name);
            continue;
        }
        runtime_.quests().setState(q.name, q.state);
        // The database may have changed since the save. With 3 entries there and 5 in the file,
        // entries 1 to 3 are set; with 2 in the file, entry 3 keeps its reset state.
        int count =
            std::min<int>(runtime_.quests().entryCount(q.name), static_cast<int>(q.entries.size()));
        for (int e = 1; e <= count; ++e)
            runtime_.quests().setEntryState(q.name, e, q.entries[e - 1]);
    }
    // Replaces any game still waiting, whose texts are then never applied even if its scene
    // finishes loading.
    pending_ = std::make_unique<Pending>();
    pending_->game = std::make_shared<const SavedGame>(game);
    pending_->load = scenes_.loadSceneAsync(game.sceneIndex);
    return true;
}

bool SaveSystem::remove(std::string_view slot) {
    auto path = slotPath(slot, "deleted");
    if (!path) return false;
    if (!engine::removeFile(*path)) return false;
    engine::Log::info("Saved game in slot '{}' deleted", slot);
    return true;
}

// Goes around slotPath(), so a bad name is simply false with nothing logged. Only the file's
// presence is tested, not whether it parses.
bool SaveSystem::exists(std::string_view slot) const {
    auto file = slotFileName(slot);
    if (!file) return false;
    auto path = folder_.filePath(*file);
    return path && engine::fileExists(*path);
}

// Runs for every scene load, not just those started by apply(). A game waiting for scene 2 stays
// pending when scene 1 arrives; it is handed over once its own load has progress 1 and the index
// matches. This relies on isDone still being false while the load's own notification runs.
void SaveSystem::onSceneLoaded(engine::Scene& scene) {
    if (!pending_) return;
    if (pending_->load->isDone) {
        // Its own switch completed earlier without a scene-loaded notification: it failed.
        engine::Log::error("Saved game not applied: scene '{}' did not load",
                           pending_->game->scene);
        pending_.reset();
        return;
    }
    // A load queued before this one completes first; the saved game waits for its own.
    if (pending_->load->progress < 1 || scene.buildIndex() != pending_->game->sceneIndex) return;
    auto& object = scene.createObject("[Saved game]");
    auto* applier = object.addComponent<SavedGameApplier>();
    applier->game = pending_->game;
    applier->slot = pending_->slot;
    applier->system = self_;
    // The applier now holds all it needs. Clearing this keeps a later load of the same scene from
    // applying the game again, and makes applyPending() false before loaded is raised.
    pending_.reset();
}

}  // namespace dialogue
