// Arbitrary bytes as a sprite sheet and as the sorting-layer list.
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string text(fuzz::text(data, size));
    static auto texture = engine::Texture::create(64, 64);
    auto sheet = engine::parseSpriteSheet(text, texture, "fuzz.json");
    auto layers = engine::SortingLayers::fromJson(text, "fuzz.json");
    (void)sheet;
    (void)layers;
    return 0;
}
