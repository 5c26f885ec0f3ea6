// The content generator's entry point: every generated art and sound file, made in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content_gen {

/// One generated file: its path below content/ and its bytes.
struct GeneratedFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

/// Every generated file, in a fixed order; the same bytes on every run.
std::vector<GeneratedFile> generateContent();

/// Writes the files below `root` (folders made as needed); false (logged) when one fails.
bool writeContent(const std::filesystem::path& root, const std::vector<GeneratedFile>& files);

/// The paths below `root` whose bytes differ from the generated ones (missing files included).
std::vector<std::string> staleFiles(const std::filesystem::path& root,
                                    const std::vector<GeneratedFile>& files);

}  // namespace content_gen
