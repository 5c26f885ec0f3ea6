// The windowed game under a virtual X display: the test starts Xvfb itself, runs the real
// executable against it, and checks that a window was opened, frames were drawn and the
// screenshot is a picture rather than one flat colour.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "engine/render/image.h"
#include "engine/settings/data_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_data_folder.h"

namespace {

using test::ChildProcess;
using test::environmentWith;
using test::onPath;

TEST(WindowSmokeTest, TheGameOpensAWindowOnAVirtualDisplayAndDrawsItsMenu) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy")
        GTEST_SKIP() << "this run makes no windows (SDL's dummy video driver)";
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (the project's scripts install it)";

    test::TempDataFolder data;
    const std::string shot = (data / "window.png").string();
    const std::string output = (data / "stdout.txt").string();
    // A virtual display can refuse its first clients on a busy machine (the game then finds no
    // display and draws headless): such a run is tried again on a new display.
    std::string printed, errors;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Xvfb picks a free display and writes its number to descriptor 3 once it takes
        // connections.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        ChildProcess xvfb({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                   environmentWith({}), "", ready[1]);
        close(ready[1]);
        ASSERT_TRUE(xvfb.started());
        std::string number;
        pollfd poller{ready[0], POLLIN, 0};
        for (char c = 0; poll(&poller, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ready[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not report a display";

        ChildProcess game({ADVENTURE_EXECUTABLE, "--frames", "90", "--screenshot", shot, "--data-dir",
                    data.path().string()},
                   environmentWith({{"DISPLAY", ":" + number},
                                {"SDL_VIDEODRIVER", "x11"},
                                {"SDL_AUDIODRIVER", "dummy"}}),
                   output);
        ASSERT_TRUE(game.started());
        ASSERT_EQ(game.wait(120), 0) << "the game did not end cleanly";
        printed = engine::readFile(output).value_or("");
        errors = engine::readFile(output + ".err").value_or("");
        if (printed.find("window: frames: 90") != std::string::npos) break;
    }
    ASSERT_NE(printed.find("window: frames: 90"), std::string::npos)
        << "the run was not windowed: " << printed << errors;
    auto image = engine::loadImageFile(shot);
    ASSERT_TRUE(image) << image.error;
    std::set<uint32_t> colours;
    for (const auto& p : image.value->pixels)
        colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 16u) << "the screenshot is (nearly) one colour";
}

}  // namespace
