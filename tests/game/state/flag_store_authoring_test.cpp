/*
 * Runs methods of the flag store as authoring commands on a scene file, outside a playing scene.
 * It checks what reaches the settings on disk, that the scene file still holds its flags and that
 * no live store is left behind.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/authoring.h"
#include "engine/settings/data_folder.h"
#include "game/state/global_variables_manager.h"
#include "tests/game/state/state_fixture.h"

namespace {

using FlagStoreAuthoringTest = state_test::StateTest;

TEST_F(FlagStoreAuthoringTest, SaveAllVariablesAsAnAuthoringCommand) {
    auto file = folder / "flags_scene.json";
    // The default and current values differ, so loading as in play, which turns defaults into
    // current values, would change the stored text.
    std::ofstream(file) << R"({"name":"Edit","objects":[{"id":1,"name":"Flags","components":[
        {"type":"GlobalVariablesManager","SaveKey":"Flags",
         "variables":[{"variableName":"A","defaultValue":false,"currentValue":true}]}]}]})";
    ASSERT_TRUE(
        engine::runAuthoringCommand(world.engine, world.assets, file, "Flags", "SaveAllVariables"));
    // In edit mode the store neither loads nor merges: the list is stored as authored.
    EXPECT_EQ(onDisk().getString("Flags"),
              R"({"variables":[{"variableName":"A","defaultValue":false,"currentValue":true}]})");
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    EXPECT_EQ(doc["objects"][0]["components"][0]["variables"][0]["variableName"], "A");
    // The command's scene is gone by now, and the global instance must not keep pointing into it.
    EXPECT_FALSE(game::GlobalVariablesManager::Instance);

    std::vector<std::string> seen;
    game::GlobalVariablesManager::OnVariableChanged.addListener(
        [&](const std::string& n) { seen.push_back(n); });
    // The listener is static, so it hears the store that the command creates for itself.
    ASSERT_TRUE(
        engine::runAuthoringCommand(world.engine, world.assets, file, "Flags", "RefreshVar"));
    EXPECT_EQ(seen, std::vector<std::string>{"A"});
}

}  // namespace
