// The real executable given bad input from outside: corrupt settings, numbers beyond range,
// options out of range and unwritable paths. It never aborts, says what is wrong, and keeps
// what the player had.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/settings/data_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;

// Starts the built executable as a child process on a throwaway data folder and judges it from
// outside, by its exit code, its two output streams and the files it leaves. The tests prepare the
// folder or the arguments, make one run for each case through a shared helper and compare the
// text.
struct GameRun {
    int exitCode;
    std::string out;
    std::string err;
};

GameRun runGame(const test::TempDataFolder& data, std::vector<std::string> args) {
    // The program's own path has to be the first argument.
    args.insert(args.begin(), ADVENTURE_EXECUTABLE);
    const std::string output = (data / "run_output.txt").string();
    // SDL's dummy drivers and the blank display let the child run on a machine with no screen or
    // sound card.
    test::ChildProcess game(args, test::environmentWith({{"SDL_VIDEODRIVER", "dummy"},
                                                          {"SDL_AUDIODRIVER", "dummy"},
                                                          {"DISPLAY", ""}}),
                            output);
    // The code -2 marks a child that never ran.
    if (!game.started()) return {-2, "", "not started"};
    int code = game.wait(120);
    return {code, engine::readFile(output).value_or(""),
            engine::readFile(output + ".err").value_or("")};
}

TEST(BadInputTest, CorruptSettingsNeverStopTheGame) {
    struct Case {
        const char* name;
        const char* settings;
        const char* logged;
        bool keptAside;  // the file is unreadable as a whole and is kept under another name
    };
    // A double ends near 1.8e308, so 1e309 overflows. In the first case it sits inside a string:
    // the settings file itself parses, only the flags in it fail, and the file stays where it is.
    // 1e-400 is merely too small, and the run accepts it.
    const Case cases[] = {
        {"story flags whose stored text holds a number beyond range",
         R"({"HouseFlags": {"string": "1e309"}})", "the stored flags under 'HouseFlags' are "
                                                   "unreadable",
         false},
        {"a settings value beyond range", R"({"VSync": {"int": 1e309}})",
         "number overflow parsing '1e309'", true},
        {"a negative settings value beyond range", R"({"VSync": {"float": -1e309}})",
         "number overflow parsing '-1e309'", true},
        {"a settings value below range", R"({"VSync": {"float": 1e-400}})", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataFolder data;
        ASSERT_TRUE(engine::writeFileAtomic(data / "settings.json", c.settings));
        GameRun run = runGame(data, {"--headless", "--scene", "house", "--frames", "30",
                                 "--data-dir", data.path().string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("headless: frames: 30"), std::string::npos) << run.out << run.err;
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
        auto aside = engine::readFile(data / "settings.json.corrupt-1");
        EXPECT_EQ(aside.has_value(), c.keptAside);
        // The copy set aside must match the original text exactly. The guard keeps an empty
        // optional from being read.
        if (c.keptAside) EXPECT_EQ(*aside, c.settings);
    }
}

TEST(BadInputTest, CommandLineErrorsSayWhatIsValid) {
    test::TempDataFolder data;
    GameRun frames = runGame(data, {"--headless", "--frames", "-1", "--data-dir", data.path().string()});
    EXPECT_NE(frames.exitCode, 0);
    // Both streams are joined, so the message may arrive on either.
    EXPECT_NE((frames.out + frames.err).find("--frames: Value -1 not in range 0 to 2147483647"), std::string::npos)
        << frames.out << frames.err;

    // The parent folder does not exist, so the run works until it has to write the picture.
    const std::string shot = (data / "no such folder" / "shot.png").string();
    GameRun screenshot = runGame(data, {"--headless", "--scene", "main_menu", "--frames", "2",
                                    "--screenshot", shot, "--data-dir", data.path().string()});
    EXPECT_EQ(screenshot.exitCode, 1);
    EXPECT_NE(screenshot.err.find("Cannot write screenshot '" + shot + "'"), std::string::npos)
        << screenshot.err;
    // The system's own reason must follow, not just the path.
    EXPECT_NE(screenshot.err.find("No such file or directory"), std::string::npos)
        << screenshot.err;
}

}  // namespace
