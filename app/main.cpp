// adventure: runs the game from the build list, in a window or headless.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/autoplay.h"
#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace {

bool displayAvailable() {
    // A variable that is set but empty counts as no display. The render device is asked only when
    // at least one is filled, and has the last word.
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return ((x && *x) || (w && *w)) && engine::RenderDevice::displayAvailable();
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    // Any value held here ends the run, 0 included, so the test is for presence and not for a
    // nonzero code.
    if (auto exit = app::parseOptions(argc, argv, options)) return *exit;
    if (!options.headlessGiven && !displayAvailable()) options.headless = true;
    options.contentDir = app::findContentDir(options.contentDir, argv[0]).string();
    // Headless from the first scene, the game plays itself: the autoplay walks the road.
    const bool autoplay = options.headless && options.scene.empty() && !options.author;
    if (autoplay) {
        // The host copies the options and opens the data folder while it is constructed, so the
        // folder must be settled before that.
        const std::filesystem::path folder = app::prepareAutoplayFolder(options.dataDir);
        if (folder.empty()) return 1;
        options.dataDir = folder.string();
    } else if (options.headless && options.frames == 0) {
        // At the fixed step of 1/60 second below, 600 frames are 10 simulated seconds.
        options.frames = 600;
    }

    app::GameHost host(options);
    // Authoring needs the built world but no start scene. On this early return the world's
    // destructor does the shutdown.
    if (options.author) return host.author() ? 0 : 1;
    if (!host.start()) return 1;

    // The device that was opened decides, not the option.
    const bool windowed = !host.renderDevice().headless();
    auto started = std::chrono::steady_clock::now();
    int exitCode = 0;
    if (autoplay) {
        const app::AutoplayResult result = app::runAutoplay(host, options.dataDir, options.frames);
        if (result.passed)
            std::printf("autoplay: all %d steps happened; screenshots in %s\n", result.stepsDone,
                        options.dataDir.c_str());
        else
            std::printf("autoplay: failed at step '%s' (after %d steps): %s\n",
                        result.failedStep.c_str(), result.stepsDone, result.reason.c_str());
        exitCode = result.passed ? 0 : 1;
    } else {
        // A fixed step keeps simulated time independent of how fast the machine runs the frames.
        const float headlessDelta = 1.0f / 60.0f;
        auto last = started;
        int frames = 0;
        while ((options.frames == 0 || frames < options.frames) && !host.quitRequested()) {
            float dt = headlessDelta;
            if (windowed) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
            }
            host.frame(dt);
            ++frames;
        }
    }
    // The device must still be open here, so this comes before the shutdown. A failed write turns
    // a successful run into exit code 1.
    if (!options.screenshot.empty() && !host.renderDevice().saveScreenshot(options.screenshot))
        exitCode = 1;
    // Read from the engine because the loop's own counter does not exist in the autoplay branch.
    const int frames = int(host.engine().time().frameCount);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    const double simulated = host.engine().time().time;
    host.shutdown();
    std::printf("%s: frames: %d, simulated seconds: %.2f, mean ms per frame: %.3f\n",
                windowed ? "window" : "headless", frames, simulated,
                frames ? wallMs / frames : 0.0);
    return exitCode;
}
