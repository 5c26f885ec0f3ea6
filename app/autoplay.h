// The headless autoplay: a script of injected input that plays the road from the menu to a
// saved and loaded game, checks what each step should have done and writes screenshots.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class GameHost;

/// How a run of the autoplay ended.
struct AutoplayResult {
    bool passed = false;
    /// Steps that happened, in order.
    int stepsDone = 0;
    /// The step that did not happen (empty when every one did) and why.
    std::string failedStep;
    std::string reason;
};

/// Plays the road on `host`, which has started the build list's first scene ("Main Menu"):
/// one frame is 1/60 s of game time, input goes in through the host's input system as a
/// player's would, and each step waits for what it must bring about, failing after its own
/// time limit. Screenshots "autoplay_<nn>_<moment>.png" go to `shotFolder`. `frameLimit` (0 for
/// none) bounds the whole run.
AutoplayResult runAutoplay(GameHost& host, const std::filesystem::path& shotFolder, int frameLimit);

/// The autoplay's own data folder, "autoplay" inside `dataDir` (the user's data folder when
/// empty), made if missing and emptied of the files of an earlier run, so every run starts a
/// new game with fresh story flags. Empty when it cannot be made.
std::filesystem::path prepareAutoplayFolder(const std::string& dataDir);

}  // namespace app
