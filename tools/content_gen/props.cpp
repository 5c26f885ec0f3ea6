// Props at 32 pixels per unit: the door in its two states, stairs up and down, and furniture.
#include "tools/content_gen/art.h"
#include "tools/content_gen/sheet_builder.h"

namespace content_gen {
namespace {

const Rgba kLine{34, 26, 24, 255};
const Rgba kWood{132, 84, 48, 255};
const Rgba kDarkWood{92, 58, 34, 255};

// Both states use the same canvas and put the posts at the same pixels, so switching between the
// two sprites moves only the leaf. The closed leaf covers rows 3 to 48 and laps one row over each
// post, which leaves no slit between leaf and frame.
PixelCanvas door(bool open) {
    PixelCanvas c(52, 52);
    // Frame posts at the two ends of the doorway.
    c.rect(20, 0, 12, 4, kDarkWood);
    c.rect(20, 48, 12, 4, kDarkWood);
    if (open) {
        c.rect(26, 2, 24, 6, kWood);  // swung against the wall, hinge at the top post
        c.rect(26, 2, 24, 1, shade(kWood, 1.25f));
        c.rect(46, 4, 2, 2, {212, 180, 80, 255});
    } else {
        c.rect(21, 3, 10, 46, kWood);
        // Four grooves, at rows 9, 21, 33 and 45.
        for (int y = 9; y < 46; y += 12) c.rect(22, y, 8, 1, shade(kWood, 0.75f));
        // Drawn after the grooves, which start at x 22, so the lit hinge edge runs unbroken over
        // their first pixel.
        c.rect(21, 3, 2, 46, shade(kWood, 1.2f));
        c.rect(27, 24, 3, 3, {212, 180, 80, 255});  // the handle
    }
    // Each state has its own grain seed, so the two textures are not copies of each other.
    c.grain(0, 0, 52, 52, 0.06f, open ? 5 : 6);
    // The outline follows the grain, which keeps the noise off the line colour.
    c.outline(kLine);
    return c;
}

// Eight steps of 14 rows fill the 112 rows exactly; changing either number means changing the
// canvas height and the rails too. Going up, the light falls from 1.15 at the top step to 0.73 at
// the bottom one; going down, it climbs from 0.35 to 0.91.
PixelCanvas stairs(bool down) {
    PixelCanvas c(96, 112);
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const int y = i * 14;
        // Up: the far (upper) steps are lighter; down: they fall into the dark.
        const float light = down ? 0.35f + 0.08f * i : 1.15f - 0.06f * i;
        c.rect(8, y, 80, 14, shade(kWood, light));
        // The last 3 rows of a step are its riser, darkened in proportion to the tread so that the
        // edge still reads on the darkest steps.
        c.rect(8, y + 11, 80, 3, shade(kWood, light * 0.65f));
    }
    // The rails fill the 8 columns left free on either side of the 80 pixel wide steps.
    c.rect(0, 0, 8, 112, kDarkWood);
    c.rect(88, 0, 8, 112, kDarkWood);
    for (int y = 6; y < 112; y += 18) {
        c.rect(2, y, 4, 4, shade(kDarkWood, 1.3f));
        c.rect(90, y, 4, 4, shade(kDarkWood, 1.3f));
    }
    c.grain(0, 0, 96, 112, 0.05f, down ? 8 : 9);
    c.outline(kLine);
    return c;
}

// The legs go first because the top, down to row 31, must hide their upper two rows. The top
// starts at row 8, which leaves room above it for the cup to stick out.
PixelCanvas table() {
    PixelCanvas c(64, 44);
    c.rect(4, 30, 6, 14, kDarkWood);
    c.rect(54, 30, 6, 14, kDarkWood);
    c.rect(0, 8, 64, 24, kWood);
    c.rect(0, 8, 64, 3, shade(kWood, 1.25f));
    c.rect(0, 28, 64, 4, shade(kWood, 0.7f));
    c.ellipse(38, 2, 14, 10, {230, 230, 236, 255});  // a cup
    c.rect(10, 12, 18, 12, {236, 226, 196, 255});    // a letter
    c.line(12, 15, 25, 15, {120, 110, 100, 255});
    c.line(12, 18, 23, 18, {120, 110, 100, 255});
    c.grain(0, 0, 64, 44, 0.05f, 10);
    c.outline(kLine);
    return c;
}

PixelCanvas plant() {
    PixelCanvas c(28, 44);
    c.rect(7, 28, 14, 14, {176, 92, 62, 255});
    c.rect(6, 28, 16, 3, {196, 112, 78, 255});
    const Rgba leaf{70, 150, 74, 255};
    c.ellipse(2, 6, 12, 16, leaf);
    c.ellipse(14, 4, 12, 18, shade(leaf, 0.85f));
    c.ellipse(7, 0, 14, 20, shade(leaf, 1.15f));
    // The last leaf reaches row 29 and hangs over the rim of the pot, which begins at row 28, so
    // it has to be drawn after the pot.
    c.ellipse(4, 16, 20, 14, leaf);
    c.grain(0, 0, 28, 44, 0.12f, 11);
    c.outline(kLine);
    return c;
}

PixelCanvas shelf() {
    PixelCanvas c(64, 60);
    c.rect(0, 0, 64, 60, kDarkWood);
    const Rgba books[] = {{168, 52, 52, 255},
                          {52, 88, 168, 255},
                          {210, 170, 70, 255},
                          {70, 140, 90, 255},
                          {120, 70, 140, 255}};
    for (int row = 0; row < 3; ++row) {
        // Recesses start at rows 4, 23 and 42. Each is 15 high, so 4 rows of dark wood remain
        // between them as boards.
        const int y = 4 + row * 19;
        c.rect(3, y, 58, 15, shade(kDarkWood, 0.6f));
        // Starting the colour index at the row number shifts the sequence by one book per shelf,
        // so equal colours do not stack in columns.
        for (int x = 4, i = row; x < 58; x += 5, ++i) {
            // Books stand on the recess floor and vary in height: a noise value of 0.5 gives 10 +
            // 2 = 12 rows, leaving 3 rows of shadow above the book.
            const int h = 10 + int(noise(x, row, 12) * 5);
            c.rect(x, y + 15 - h, 4, h, books[i % 5]);
        }
    }
    c.grain(0, 0, 64, 60, 0.05f, 12);
    c.outline(kLine);
    return c;
}

PixelCanvas lamp() {
    PixelCanvas c(24, 56);
    c.ellipse(6, 50, 12, 6, {60, 56, 54, 255});
    c.rect(11, 16, 2, 36, {80, 76, 72, 255});
    // The shade covers the top two rows of the pole, so it comes after it.
    c.rect(3, 2, 18, 16, {240, 214, 140, 255});
    c.rect(3, 2, 18, 3, {255, 238, 180, 255});
    c.outline(kLine);
    return c;
}

PixelCanvas chest() {
    PixelCanvas c(44, 32);
    c.rect(0, 6, 44, 26, kWood);
    c.rect(0, 2, 44, 8, shade(kWood, 1.2f));
    c.rect(0, 12, 44, 3, {90, 88, 92, 255});
    c.rect(19, 12, 6, 8, {212, 180, 80, 255});
    c.grain(0, 0, 44, 32, 0.06f, 13);
    c.outline(kLine);
    return c;
}

PixelCanvas bed() {
    PixelCanvas c(60, 88);
    c.rect(0, 0, 60, 88, kDarkWood);
    c.rect(4, 4, 52, 80, {226, 226, 232, 255});
    c.rect(8, 6, 44, 16, {250, 250, 252, 255});  // pillow
    // The blanket starts at row 28, leaving a strip of sheet visible below the pillow, which ends
    // at row 21.
    c.rect(4, 28, 52, 56, {90, 120, 186, 255});  // blanket
    for (int y = 34; y < 84; y += 10) c.rect(4, y, 52, 1, {70, 98, 160, 255});
    c.grain(0, 0, 60, 88, 0.04f, 14);
    c.outline(kLine);
    return c;
}

PixelCanvas crate() {
    PixelCanvas c(34, 34);
    c.rect(0, 0, 34, 34, {164, 126, 78, 255});
    c.frame(0, 0, 34, 34, shade(kWood, 0.7f));
    c.line(1, 1, 32, 32, shade(kWood, 0.8f));
    c.line(32, 1, 1, 32, shade(kWood, 0.8f));
    c.grain(0, 0, 34, 34, 0.08f, 15);
    c.outline(kLine);
    return c;
}

PixelCanvas window() {
    PixelCanvas c(48, 36);
    c.rect(0, 0, 48, 36, {236, 230, 214, 255});
    c.rect(4, 4, 40, 28, {120, 170, 220, 255});
    c.rect(4, 4, 40, 10, {160, 200, 236, 255});
    // The glazing bars come after both tones of sky, since they cross them.
    c.rect(23, 4, 2, 28, {236, 230, 214, 255});
    c.rect(4, 17, 40, 2, {236, 230, 214, 255});
    c.outline(kLine);
    return c;
}

PixelCanvas painting() {
    PixelCanvas c(40, 30);
    c.rect(0, 0, 40, 30, {190, 150, 60, 255});
    c.rect(3, 3, 34, 24, {96, 150, 190, 255});
    c.rect(3, 18, 34, 9, {80, 140, 80, 255});
    c.ellipse(24, 6, 8, 8, {250, 220, 120, 255});
    c.outline(kLine);
    return c;
}

// The one prop here without an outline, so its edge stays soft against the floor.
PixelCanvas rug() {
    PixelCanvas c(128, 72);
    c.rect(0, 0, 128, 72, {140, 48, 52, 255});
    c.frame(4, 4, 120, 64, {222, 186, 96, 255});
    c.frame(8, 8, 112, 56, {222, 186, 96, 255});
    c.ellipse(44, 20, 40, 32, {70, 60, 120, 255});
    c.grain(0, 0, 128, 72, 0.05f, 16);
    return c;
}

}  // namespace

// The order of the calls decides the layout: the first eight frames end at x 483, and the chest,
// 44 wide, would pass 512 and so opens the second row. Doors and stairs take the default centre
// pivot. Pieces that stand on the floor have theirs near the bottom edge; 0.1 on the 44 row table
// is 4.4 pixels up.
std::vector<GeneratedFile> propSheet() {
    SheetBuilder sheet("sprites/props.png", 32, 512);
    sheet.add("door_closed", door(false));
    sheet.add("door_open", door(true));
    sheet.add("stairs_up", stairs(false));
    sheet.add("stairs_down", stairs(true));
    sheet.add("table", table(), {0.5f, 0.1f});
    sheet.add("plant", plant(), {0.5f, 0.1f});
    sheet.add("shelf", shelf(), {0.5f, 0.0f});
    sheet.add("lamp", lamp(), {0.5f, 0.05f});
    sheet.add("chest", chest(), {0.5f, 0.1f});
    sheet.add("bed", bed(), {0.5f, 0.5f});
    sheet.add("crate", crate(), {0.5f, 0.1f});
    sheet.add("window", window(), {0.5f, 0.5f});
    sheet.add("painting", painting(), {0.5f, 0.5f});
    sheet.add("rug", rug(), {0.5f, 0.5f});
    return sheet.build();
}

}  // namespace content_gen
