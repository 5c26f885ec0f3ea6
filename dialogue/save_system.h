// The save system: saved games in slots of the data folder, recorded from the active scene and
// loaded by switching to their scene and handing the kept texts back to its components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/saved_game.h"
#include "engine/core/event.h"
#include "engine/settings/data_folder.h"

namespace engine {
class Engine;
class Scene;
class SceneManager;
struct AsyncLoad;
}  // namespace engine

namespace dialogue {

class Runtime;

/// One per process, made after the engine, scene manager and runtime and destroyed before them.
/// While alive it is the engine's `SaveSystem` service (components find it with
/// `services().get<dialogue::SaveSystem>()`).
///
/// A saved game holds the active scene's name and build index, every dialogue variable, every
/// quest's state and entry states, and the text of each saved-state component. Loading parses
/// the whole file first: a missing or corrupt file, or one naming a scene outside the build
/// list, is logged as an error and changes nothing. Otherwise the conversation and sequences
/// stop, variables and quests take the saved values (anything the game does not mention keeps
/// the database default), the scene loads asynchronously, and once its components have had
/// `onStart` the kept texts are applied, so the saved state overrides what `onStart` set up.
class SaveSystem {
public:
    SaveSystem(engine::Engine& engine, engine::SceneManager& scenes, Runtime& runtime,
               engine::DataFolder folder);
    ~SaveSystem();
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    /// The slot name of a numbered slot ("3").
    static std::string slotName(int slot);
    /// The data-folder file of a slot ("save_3.json"); nothing for a name that is not a plain
    /// file name (it could reach outside the folder).
    static std::optional<std::string> slotFileName(std::string_view slot);

    /// The active scene's state as a saved game (nothing without an active scene).
    std::optional<SavedGame> record(std::string summary = {}) const;
    /// The given scene's state as a saved game.
    SavedGame record(engine::Scene& scene, std::string summary = {}) const;

    /// Records the active scene into the slot, replacing what it held. False (logged) for a bad
    /// slot name, no active scene or a failed write; the old file is then untouched.
    bool save(std::string_view slot, std::string summary = {});
    /// Loads the slot's saved game (see the class comment). False (logged) when it cannot.
    bool load(std::string_view slot);
    /// Deletes the slot's saved game; a slot that holds none is fine.
    bool remove(std::string_view slot);
    /// Whether the slot holds a saved game file.
    bool exists(std::string_view slot) const;
    /// Reads and parses the slot's saved game without applying it; the error when it cannot.
    SavedGameResult read(std::string_view slot) const;

    /// Applies a parsed saved game (the second half of `load`).
    bool apply(const SavedGame& game);
    /// Whether a loaded game waits for its scene to start.
    bool applyPending() const { return pending_ != nullptr; }

    /// Raised after a game was saved or its texts were applied, with the slot ("" for `apply`).
    engine::Event<const std::string&> saved;
    engine::Event<const std::string&> loaded;

    const engine::DataFolder& dataFolder() const { return folder_; }

private:
    struct Pending;
    void onSceneLoaded(engine::Scene& scene);
    std::optional<std::string> slotPath(std::string_view slot, const char* action) const;

    engine::Engine& engine_;
    engine::SceneManager& scenes_;
    Runtime& runtime_;
    engine::DataFolder folder_;
    std::unique_ptr<Pending> pending_;
    int sceneListener_ = 0;
    std::shared_ptr<SaveSystem*> self_;  // cleared on destruction; appliers hold a copy
};

}  // namespace dialogue
