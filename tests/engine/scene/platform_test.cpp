// The platform: web addresses only, and every process it starts is reaped.
#include "engine/scene/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"

namespace {

/// True once no process (not even a finished, unreaped one) has the id; waits up to 5 s.
bool goneWithin5s(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (!std::filesystem::exists("/proc/" + std::to_string(pid))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PlatformTest, AStartedProcessIsReapedWhenItEnds) {
    const pid_t pid = engine::launchProcess({"true"});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(goneWithin5s(pid)) << "a finished child left behind";
    EXPECT_EQ(engine::launchProcess({"no-such-program-here"}), -1);
    EXPECT_EQ(engine::launchProcess({}), -1);
}

TEST(PlatformTest, OnlyWebAddressesAreOpened) {
    engine::LogCapture log;
    engine::Platform platform;
    platform.openUrl("file:///etc/passwd");
    platform.openUrl("-n https://example.com");
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "not a web address"), 2);
}

}  // namespace
