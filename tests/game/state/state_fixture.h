// Shared fixture of the game-state suites: a test world with the state and UI types registered,
// a settings store on a temporary data folder, and a recorder component to aim scene events at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_types.h"
#include "game/state/register_state_types.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace state_test {

/// Records every call it gets, in one list shared by all recorders of a test.
class Recorder : public engine::Component {
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    void Hit(std::string what) { calls().push_back(gameObject().name() + ":" + what); }
};

class StateTest : public ::testing::Test {
protected:
    StateTest() {
        engine::Log::setStderrEnabled(false);
        Recorder::calls().clear();
        game::registerStateTypes(world.registry());
        engine::registerUiTypes(world.registry());
        world.registry().add<Recorder>("Recorder").method("Hit", &Recorder::Hit);
        openSettings();
    }
    ~StateTest() override { world.engine.services().remove<engine::SettingsStore>(); }

    /// (Re)opens the settings store from the data folder's file, as a restart would.
    void openSettings() {
        settings =
            std::make_unique<engine::SettingsStore>(folder / engine::SettingsStore::kFileName);
        world.engine.services().provide(settings.get());
    }
    /// The settings as they are on disk now (what a crash right now would leave).
    engine::SettingsStore onDisk() const {
        return engine::SettingsStore(folder / engine::SettingsStore::kFileName);
    }

    /// Ends the active scene, as a scene load does.
    void unloadScene() { world.engine.unloadScene(); }

    test::TempDataFolder folder;
    /// The process's dialogue layer; made before the world, so it outlives every scene.
    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    /// Makes the runtime the engine's service and updates it every frame.
    dialogue::EngineLink link{world.engine, runtime};
    std::unique_ptr<engine::SettingsStore> settings;
    engine::LogCapture log;
};

}  // namespace state_test
