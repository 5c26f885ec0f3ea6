// content_gen: writes the game's generated sprite sheets and sounds below a content folder, or
// checks that the files there are what it would write.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/content_gen/content_gen.h"

int main(int argc, char** argv) {
    CLI::App cli{"content_gen: the game's generated art and sounds"};
    std::string out = "content";
    bool check = false;
    cli.add_option("--out", out, "Content folder to write into (default: ./content)");
    cli.add_flag("--check", check, "Write nothing; list the files that differ and fail if any do");
    CLI11_PARSE(cli, argc, argv);
    const auto files = content_gen::generateContent();
    if (check) {
        const auto stale = content_gen::staleFiles(out, files);
        for (const auto& path : stale) std::printf("out of date: %s\n", path.c_str());
        return stale.empty() ? 0 : 1;
    }
    if (!content_gen::writeContent(out, files)) return 1;
    std::printf("wrote %zu files below %s\n", files.size(), out.c_str());
    return 0;
}
