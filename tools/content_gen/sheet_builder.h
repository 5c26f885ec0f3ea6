// Packs generated frames into one sprite sheet: the PNG and the slicing JSON beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/content_gen/content_gen.h"
#include "tools/content_gen/pixel_canvas.h"

namespace content_gen {

class SheetBuilder {
public:
    /// `path` is the PNG's path below content/ ("sprites/hero.png"); the JSON goes beside it.
    SheetBuilder(std::string path, float pixelsPerUnit, int maxWidth = 512);

    /// Adds a frame; `pivot` is normalised from the frame's lower-left corner.
    void add(const std::string& name, const PixelCanvas& frame, engine::Vec2 pivot = {0.5f, 0.5f});

    /// The PNG and the JSON, frames packed in rows in the order they were added.
    std::vector<GeneratedFile> build() const;

private:
    struct Frame {
        std::string name;
        PixelCanvas canvas;
        engine::Vec2 pivot;
    };
    std::string path_;
    float pixelsPerUnit_;
    int maxWidth_;
    std::vector<Frame> frames_;
};

}  // namespace content_gen
