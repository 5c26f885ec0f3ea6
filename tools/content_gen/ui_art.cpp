// UI pieces (buttons, panels, the touch joystick and use button, the fader) and the menu's
// backdrop picture of the house at dusk.
#include <cmath>

#include "tools/content_gen/art.h"
#include "tools/content_gen/sheet_builder.h"

namespace content_gen {
namespace {

// Finds the shape first and colours it second, so each pixel is written once and a translucent
// fill stays even. `radius` must not exceed half of either side, or the rectangles below get a
// negative size.
PixelCanvas roundedBox(int w, int h, Rgba fill, Rgba edge, int radius) {
    // The shape as an opaque mask first, so overlapping parts do not blend twice.
    const Rgba on{255, 255, 255, 255};
    PixelCanvas mask(w, h);
    // The two bars form a cross, and the four discs round off the corners it leaves open.
    mask.rect(radius, 0, w - 2 * radius, h, on);
    mask.rect(0, radius, w, h - 2 * radius, on);
    mask.ellipse(0, 0, 2 * radius, 2 * radius, on);
    mask.ellipse(w - 2 * radius, 0, 2 * radius, 2 * radius, on);
    mask.ellipse(0, h - 2 * radius, 2 * radius, 2 * radius, on);
    mask.ellipse(w - 2 * radius, h - 2 * radius, 2 * radius, 2 * radius, on);
    PixelCanvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (mask.get(x, y).a == 0) continue;
            // A pixel is edge if one of its four neighbours lies outside the shape. The tests on x
            // and y make the canvas rim count as edge too, where the straight sides touch it.
            const bool border = mask.get(x - 1, y).a == 0 || mask.get(x + 1, y).a == 0 ||
                                mask.get(x, y - 1).a == 0 || mask.get(x, y + 1).a == 0 || x == 0 ||
                                y == 0 || x == w - 1 || y == h - 1;
            out.set(x, y, border ? edge : fill);
        }
    return out;
}

PixelCanvas ring(int size, Rgba fill, Rgba edge) {
    PixelCanvas c(size, size);
    // The smaller disc lies on the larger one, inset by 2, and what still shows of the larger is
    // the rim.
    c.ellipse(0, 0, size, size, edge);
    c.ellipse(2, 2, size - 4, size - 4, fill);
    return c;
}

PixelCanvas useIcon() {
    PixelCanvas c = ring(64, {40, 44, 60, 200}, {236, 226, 196, 255});
    // A speech bubble: the player talks to whoever is selected.
    c.ellipse(14, 16, 36, 26, {236, 226, 196, 255});
    // The bubble's tail starts at row 38, inside the bubble, so the two join without a gap.
    c.rect(20, 38, 6, 8, {236, 226, 196, 255});
    c.rect(22, 27, 4, 4, {40, 44, 60, 255});
    c.rect(30, 27, 4, 4, {40, 44, 60, 255});
    c.rect(38, 27, 4, 4, {40, 44, 60, 255});
    return c;
}

// Painted from back to front: sky, stars, moon, garden, house. Later shapes hide earlier ones, so
// stars need no test against the moon or the roof.
PixelCanvas backdrop() {
    constexpr int w = 320, h = 180;
    PixelCanvas c(w, h);
    for (int y = 0; y < h; ++y) {
        const float t = float(y) / h;
        // t stays below 1, so no channel overflows its byte. Halfway down, at row 90, the colour
        // is 105, 59, 90.
        const Rgba sky{uint8_t(30 + 150 * t), uint8_t(24 + 70 * t), uint8_t(70 + 40 * t), 255};
        c.rect(0, y, w, 1, sky);
    }
    for (int i = 0; i < 60; ++i) {
        // The factor 0.5 keeps the stars in the upper half: noise of 0.5 gives row 45.
        const int x = int(noise(i, 0, 3) * w), y = int(noise(i, 1, 3) * h * 0.5f);
        c.put(x, y, {255, 250, 230, uint8_t(120 + 120 * noise(i, 2, 3))});
    }
    c.ellipse(248, 18, 26, 26, {250, 240, 200, 255});
    // Covers most of the bright disc from the upper right, leaving the lit sliver at the lower
    // left.
    c.ellipse(256, 14, 24, 24, {54, 40, 92, 255});  // a crescent
    c.rect(0, 150, w, 30, {30, 42, 34, 255});       // the garden
    const Rgba wall{46, 36, 44, 255}, roof{34, 24, 32, 255}, lit{250, 206, 110, 255};
    c.rect(90, 86, 140, 68, wall);
    // Each row up is 4 pixels narrower, from 156 at row 86 to 4 at row 48. The lowest overhangs
    // the wall by 8 on both sides.
    for (int i = 0; i < 40; ++i) c.rect(82 + i * 2, 86 - i, 156 - i * 4, 1, roof);  // the roof
    c.rect(186, 36, 14, 32, roof);                                                  // chimney
    c.rect(108, 104, 22, 20, lit);
    c.rect(190, 104, 22, 20, lit);
    // The attic window lies within the roof, so it has to follow it.
    c.rect(148, 58, 24, 18, lit);
    c.rect(150, 118, 20, 36, {90, 62, 40, 255});  // the door
    // Bars in wall colour split each lower window into two panes of 10 pixels.
    c.rect(118, 104, 2, 20, wall);
    c.rect(200, 104, 2, 20, wall);
    c.grain(0, 0, w, h, 0.03f, 17);
    return c;
}

}  // namespace

// The order of the calls sets the packing; the wide panel, at 470 pixels, cannot share a row with
// the pieces before it.
std::vector<GeneratedFile> uiSheet() {
    SheetBuilder sheet("sprites/ui.png", 32, 512);
    sheet.add("button", roundedBox(96, 32, {72, 58, 96, 255}, {220, 196, 140, 255}, 8));
    sheet.add("button_light", roundedBox(96, 32, {220, 196, 140, 255}, {72, 58, 96, 255}, 8));
    // Panels at half the size they are shown at, so their edges stay two pixels wide.
    const Rgba panelFill{24, 22, 36, 230}, panelEdge{200, 180, 130, 255};
    sheet.add("panel", roundedBox(64, 64, panelFill, panelEdge, 10));
    sheet.add("panel_wide", roundedBox(470, 85, panelFill, panelEdge, 10));
    sheet.add("panel_tall", roundedBox(220, 240, panelFill, panelEdge, 10));
    sheet.add("joystick_base", ring(96, {30, 30, 40, 110}, {230, 230, 240, 170}));
    sheet.add("joystick_knob", ring(48, {230, 230, 240, 200}, {90, 90, 110, 255}));
    sheet.add("use", useIcon());
    sheet.add("fader", PixelCanvas(8, 8, {0, 0, 0, 255}));
    std::vector<GeneratedFile> out = sheet.build();
    // The backdrop fills its own 320 pixel sheet, which keeps the UI sheet small.
    SheetBuilder back("sprites/menu_backdrop.png", 32, 320);
    back.add("backdrop", backdrop());
    for (auto& f : back.build()) out.push_back(std::move(f));
    return out;
}

}  // namespace content_gen
