/*
 * Binds each command-line option directly to a field of the caller's Options, so a field whose
 * option is absent keeps its default. Parsing, the extra check on authoring and the help text all
 * leave through one handler, which yields the exit code; otherwise the two derived flags are
 * filled in last.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <limits>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"adventure: a 2D narrative adventure"};
    cli.add_flag("--headless", out.headless,
                 "Run without a window (default when there is no display)");
    // A negative count is refused; 0 is accepted and means the same as leaving the option out.
    cli.add_option("--frames", out.frames, "Number of frames to run (headless default: 600)")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--data-dir", out.dataDir,
                   "Folder for settings, saved games, screenshots and the log");
    cli.add_option("--scene", out.scene,
                   "Start in this scene of the build list instead of the first");
    cli.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to this path");
    cli.add_option("--seed", out.seed, "Seed of the random numbers");
    cli.add_option("--content", out.contentDir, "Content folder (default: ./content)");
    auto* author =
        cli.add_subcommand("author", "Run an authoring command on a scene file and save it");
    author
        ->add_option("command", out.authorCommand,
                     "The command (a method of the object's component), or edit-pass")
        ->required();
    // Written after "author", --scene fills authorScene; before it, the same name fills the start
    // scene.
    author->add_option("--scene", out.authorScene, "The scene file")->required();
    author->add_option("--object", out.authorObject,
                       "The object's name (every command but edit-pass)");
    author->add_option("--arg", out.authorArgs, "An argument of the command (repeat for more)");
    try {
        cli.parse(argc, argv);
        if (author->parsed() && out.authorCommand != kEditPassCommand && out.authorObject.empty())
            throw CLI::RequiredError("--object");
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // Kept apart from the value so that main can tell a requested headless run from an undecided
    // one.
    out.headlessGiven = cli.count("--headless") > 0;
    out.author = author->parsed();
    return std::nullopt;
}

}  // namespace app
