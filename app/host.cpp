/*
 * Turns command-line options into a running world. findContentDir is meant to run before the host
 * exists, since the world takes its content folder at construction; worldOptionsFor then maps the
 * options to world settings. Once built, the host either loads a start scene or runs one authoring
 * command on that same world.
 */
#include "app/host.h"

#include "engine/core/log.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scene_manager.h"

namespace app {

std::filesystem::path findContentDir(const std::string& option, const char* argv0) {
    if (!option.empty()) return option;
    if (std::filesystem::exists("content/build_list.json")) return "content";
    // build/app/adventure -> <source>/content
    std::error_code ec;
    // With ec given, an unresolvable path is reported there instead of thrown, and the loop below
    // then does not run.
    auto exe = std::filesystem::canonical(argv0 ? argv0 : "", ec);
    // For /src/build/app/adventure this tries /src/build/app, /src/build, then /src. It ends
    // before the root, whose parent is itself.
    for (auto p = exe.parent_path(); !ec && !p.empty() && p != p.parent_path(); p = p.parent_path())
        if (std::filesystem::exists(p / "content/build_list.json")) return p / "content";
    return "content";
}

WorldOptions worldOptionsFor(const Options& options) {
    WorldOptions world;
    world.contentDir = options.contentDir.empty() ? std::filesystem::path("content")
                                                  : std::filesystem::path(options.contentDir);
    world.dataDir = options.dataDir;
    world.window = !options.headless;
    world.audioDevice = !options.headless;
    world.desktop = !options.headless;
    world.logToDataFolder = true;
    world.seed = options.seed;
    return world;
}

GameHost::GameHost(const Options& options) : options_(options), world_(worldOptionsFor(options)) {}

bool GameHost::start() {
    engine::SceneManager& scenes = world_.scenes();
    if (!scenes.loadBuildList(world_.assets().contentRoot() / "build_list.json")) return false;
    int index = 0;
    if (!options_.scene.empty()) {
        index = -1;
        const auto& list = scenes.buildList();
        // For an entry "scenes/Intro.json" both "Intro" and the whole string match. The loop does
        // not stop at a match, so the last of several wins.
        for (size_t i = 0; i < list.size(); ++i)
            if (std::filesystem::path(list[i]).stem() == options_.scene ||
                list[i] == options_.scene)
                index = static_cast<int>(i);
        if (index < 0) {
            engine::Log::error("Scene '{}' is not in the build list", options_.scene);
            return false;
        }
    }
    return scenes.loadScene(index);
}

bool GameHost::author() {
    // The edit pass works on the scene alone, so object and arguments are not handed on.
    if (options_.authorCommand == kEditPassCommand)
        return engine::runEditPass(world_.engine(), world_.assets(), options_.authorScene);
    return engine::runAuthoringCommand(world_.engine(), world_.assets(), options_.authorScene,
                                       options_.authorObject, options_.authorCommand,
                                       options_.authorArgs);
}

}  // namespace app
