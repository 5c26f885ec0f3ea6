/*
 * Gathers the output of the art and sound makers into one list in memory, then either writes that
 * list below a folder or compares it with what is there. Writing and comparing take the same list,
 * so a check after a successful write finds nothing stale.
 */
#include <fstream>

#include "engine/core/log.h"
#include "engine/settings/data_folder.h"
#include "tools/content_gen/art.h"
#include "tools/content_gen/content_gen.h"
#include "tools/content_gen/sounds.h"

namespace content_gen {

std::vector<GeneratedFile> generateContent() {
    std::vector<GeneratedFile> out;
    // The makers must share one signature to fit in this list, and its order is the order of the
    // files.
    for (auto part : {characterSheets, roomSheets, propSheet, uiSheet, modelFiles, soundFiles})
        for (auto& f : part()) out.push_back(std::move(f));
    return out;
}

bool writeContent(const std::filesystem::path& root, const std::vector<GeneratedFile>& files) {
    bool ok = true;
    for (const GeneratedFile& f : files) {
        const std::filesystem::path path = root / f.path;
        // With an error code a failure is reported here instead of thrown, and the remaining files
        // are still tried.
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            engine::Log::error("Cannot make the folder '{}': {}", path.parent_path().string(),
                               ec.message());
            ok = false;
            continue;
        }
        if (f.bytes.empty()) {
            engine::Log::error("Nothing was generated for '{}'", f.path);
            ok = false;
            continue;
        }
        // The write stands left of && so that it still runs after an earlier file has failed.
        ok = engine::writeFileAtomic(
                 path,
                 std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size())) &&
             ok;
    }
    return ok;
}

std::vector<std::string> staleFiles(const std::filesystem::path& root,
                                    const std::vector<GeneratedFile>& files) {
    std::vector<std::string> stale;
    for (const GeneratedFile& f : files) {
        auto text = engine::readFile(root / f.path);
        // The size test comes first so that std::equal cannot read past the shorter text. The cast
        // matters where char is signed: byte 200 would read back as -56.
        if (!text || text->size() != f.bytes.size() ||
            !std::equal(f.bytes.begin(), f.bytes.end(), text->begin(),
                        [](uint8_t a, char b) { return a == uint8_t(b); }))
            stale.push_back(f.path);
    }
    return stale;
}

}  // namespace content_gen
