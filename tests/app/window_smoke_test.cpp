// The windowed game under a virtual X display: the test starts Xvfb itself, runs the real
// executable against it, and checks that a window was opened, frames were drawn and the
// screenshot is a picture rather than one flat colour.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/render/image.h"
#include "engine/settings/data_folder.h"
#include "tests/support/temp_data_folder.h"

extern char** environ;

namespace {

// A child process started with posix_spawn (no shell); stopped when destroyed.
class Child {
public:
    /// `readyFd`, when not -1, becomes the child's descriptor 3.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::string& output = "", int readyFd = -1) {
        std::vector<char*> args, vars;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const auto& e : env) vars.push_back(const_cast<char*>(e.c_str()));
        vars.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string sink = output.empty() ? "/dev/null" : output;
        posix_spawn_file_actions_addopen(&actions, 1, sink.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2,
                                         output.empty() ? "/dev/null" : (output + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (readyFd >= 0) posix_spawn_file_actions_adddup2(&actions, readyFd, 3);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), vars.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0; }
    /// Waits up to `seconds` for the exit; the exit code, or -1 when it did not end in time.
    int wait(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    bool done_ = false;
};

// The environment of this process with some variables replaced.
std::vector<std::string> environment(const std::map<std::string, std::string>& set) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (!set.count(name) && name != "WAYLAND_DISPLAY") out.push_back(entry);
    }
    for (const auto& [k, v] : set) out.push_back(k + "=" + v);
    return out;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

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
        Child xvfb({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                   environment({}), "", ready[1]);
        close(ready[1]);
        ASSERT_TRUE(xvfb.started());
        std::string number;
        pollfd poller{ready[0], POLLIN, 0};
        for (char c = 0; poll(&poller, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ready[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not report a display";

        Child game({ADVENTURE_EXECUTABLE, "--frames", "90", "--screenshot", shot, "--data-dir",
                    data.path().string()},
                   environment({{"DISPLAY", ":" + number},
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
