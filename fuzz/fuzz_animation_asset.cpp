// Arbitrary bytes as an animation controller and as a cut-scene timeline.
#include "engine/animation/controller_loader.h"
#include "engine/animation/timeline_asset.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string text(fuzz::text(data, size));
    auto controller = engine::parseControllerAsset(text, "fuzz.json", {});
    auto timeline = engine::parseTimelineAsset(text, "fuzz.json");
    (void)controller;
    (void)timeline;
    return 0;
}
