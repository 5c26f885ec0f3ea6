/*
 * Collects named frames and lays them out only when build runs, so the final size is known before
 * the sheet canvas is made. The first pass finds positions, the second pastes the frames and
 * writes matching JSON entries, pairing both lists by index. build changes no member and can be
 * repeated.
 */
#include "tools/content_gen/sheet_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace content_gen {

SheetBuilder::SheetBuilder(std::string path, float pixelsPerUnit, int maxWidth)
    : path_(std::move(path)), pixelsPerUnit_(pixelsPerUnit), maxWidth_(maxWidth) {}

void SheetBuilder::add(const std::string& name, const PixelCanvas& frame, engine::Vec2 pivot) {
    frames_.push_back({name, frame, pivot});
}

std::vector<GeneratedFile> SheetBuilder::build() const {
    // Shelf packing with one pixel of space between frames, so sampling never bleeds.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const Frame& f : frames_) {
        // The x > 0 test keeps a frame wider than the limit from wrapping forever-empty rows; it
        // gets a row to itself and widens the sheet.
        if (x > 0 && x + f.canvas.width() > maxWidth_) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += f.canvas.width() + 1;
        rowHeight = std::max(rowHeight, f.canvas.height());
        width = std::max(width, x - 1);
    }
    const int height = y + rowHeight;
    // With no frames the canvas is still 1 x 1.
    PixelCanvas sheet(std::max(width, 1), std::max(height, 1));
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        sheet.paste(f.canvas, places[i].x, places[i].y);
        sprites.push_back(
            {{"name", f.name},
             {"rect", {places[i].x, places[i].y, f.canvas.width(), f.canvas.height()}},
             {"pivot", {f.pivot.x, f.pivot.y}}});
    }
    nlohmann::ordered_json doc;
    doc["pixelsPerUnit"] = pixelsPerUnit_;
    doc["sprites"] = sprites;
    std::string text = doc.dump(1) + "\n";
    // "sprites/props.png" becomes "sprites/props.json".
    std::string jsonPath = path_.substr(0, path_.rfind('.')) + ".json";
    return {{path_, engine::encodePng(sheet.image())},
            {jsonPath, std::vector<uint8_t>(text.begin(), text.end())}};
}

}  // namespace content_gen
