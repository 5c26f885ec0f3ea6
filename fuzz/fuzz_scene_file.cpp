// Arbitrary bytes as a scene file, loaded into the running game the way the game loads its
// scenes (every component type, every service), then played for two frames.
#include <filesystem>

#include "app/host.h"
#include "engine/core/json_text.h"
#include "fuzz/fuzz_input.h"

namespace {

app::GameHost& runningGame() {
    static app::GameHost* host = [] {
        app::Options options;
        options.headless = true;
        options.contentDir = "content";
        options.dataDir = (std::filesystem::temp_directory_path() / "adventure-fuzz-scene").string();
        auto* made = new app::GameHost(options);  // lives for the whole fuzzing run
        made->start();
        return made;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::JsonFault fault;
    auto doc = engine::parseJson(fuzz::text(data, size), fault);
    if (!doc) return 0;
    app::GameHost& host = runningGame();
    engine::Engine& engine = host.engine();
    engine.setScene(engine.makeScene("Fuzz", 0));
    host.scenes().loader().load(*engine.scene(), *doc, "fuzz scene");
    host.frame(1.0f / 60.0f);
    host.frame(1.0f / 60.0f);
    return 0;
}
