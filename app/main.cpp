// adventure: runs the game from the build list, in a window or headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"

namespace {

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto exit = app::parseOptions(argc, argv, options)) return *exit;
    if (!options.headlessGiven && !displayAvailable()) options.headless = true;
    options.contentDir = app::findContentDir(options.contentDir, argv[0]).string();
    // Windowed play needs the renderer; until it is in, every run is headless.
    options.headless = true;
    if (options.headless && options.frames == 0) options.frames = 600;

    app::GameHost host(options);
    if (options.author) return host.author() ? 0 : 1;
    if (!host.start()) return 1;

    const float headlessDelta = 1.0f / 60.0f;
    auto started = std::chrono::steady_clock::now();
    int frames = 0;
    while (frames < options.frames && !host.quitRequested()) {
        host.frame(headlessDelta);
        ++frames;
    }
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    double simulated = host.engine().time().time;
    host.shutdown();
    std::printf("frames: %d, simulated seconds: %.2f, mean ms per frame: %.3f\n", frames, simulated,
                frames ? wallMs / frames : 0.0);
    return 0;
}
