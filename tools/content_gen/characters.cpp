// Characters: 32 x 48 frames drawn from a few body parts, so that every facing and step shares
// one set of proportions; the pivot sits at the feet.
#include <string>

#include "tools/content_gen/art.h"
#include "tools/content_gen/sheet_builder.h"

namespace content_gen {
namespace {

enum class Facing { Down, Up, Left, Right };

// One character's output path and base colours. Belt, sleeves, neck and nose are shades of these,
// so changing one colour here carries through every frame.
struct Look {
    const char* file;
    Rgba skin, hair, shirt, trousers, shoes;
    bool longHair;
    bool apron;
};

constexpr int kW = 32, kH = 48;
const Rgba kOutline{28, 22, 30, 255};

// step: 0 standing, 1 left foot forward, -1 right foot forward.
PixelCanvas drawCharacter(const Look& look, Facing facing, int step) {
    PixelCanvas c(kW, kH);
    const bool side = facing == Facing::Left || facing == Facing::Right;
    // Sign of the facing direction along x. It is 1 for Down and Up too, where the drawing below
    // does not use it.
    const int dir = facing == Facing::Left ? -1 : 1;
    const int bob = step == 0 ? 0 : -1;  // the body rises a pixel mid-stride

    // Legs and shoes.
    if (side) {
        // The legs swing in opposite directions. Facing right with step 1, swing is 3: the darker
        // far leg moves from x 13 to 16 and the near leg from 15 to 12. The near leg is drawn
        // second so that it covers the far one where they cross.
        const int swing = 3 * step * dir;
        c.rect(13 + swing, 34 + bob, 4, 9, shade(look.trousers, 0.85f));
        c.rect(15 - swing, 34 + bob, 4, 9, look.trousers);
        // A shoe is one pixel wider than its leg and shifted one pixel the way the character
        // faces, so the toe sticks out in front.
        c.rect(13 + swing + (dir > 0 ? 1 : -1), 42 + bob, 5, 3, look.shoes);
        c.rect(15 - swing + (dir > 0 ? 1 : -1), 42 + bob, 5, 3, shade(look.shoes, 1.2f));
    } else {
        // With step 1 the leg at x 11 is 7 pixels long instead of 9 and its shoe sits 2 higher;
        // step -1 does the same to the leg at x 17.
        const int lift = step;  // one leg shortened by a pixel or two
        c.rect(11, 34 + bob, 4, 9 - (lift > 0 ? 2 : 0), look.trousers);
        c.rect(17, 34 + bob, 4, 9 - (lift < 0 ? 2 : 0), look.trousers);
        c.rect(10, 42 + bob - (lift > 0 ? 2 : 0), 5, 3, look.shoes);
        c.rect(17, 42 + bob - (lift < 0 ? 2 : 0), 5, 3, look.shoes);
    }

    // Arms behind the body when seen from the side.
    const Rgba sleeve = shade(look.shirt, 0.8f);
    if (side) {
        const int swing = 2 * step * dir;
        c.rect(14 - swing, 22 + bob, 4, 10, sleeve);
        c.rect(14 - swing, 31 + bob, 4, 3, look.skin);
    }

    // Torso.
    const int torsoX = side ? 11 : 9, torsoW = side ? 10 : 14;
    // Covers rows 20 to 34 before bob, so it overlaps the top row of the legs and leaves no gap at
    // the waist. Both widths are centred on x 16, the middle of the frame.
    c.rect(torsoX, 20 + bob, torsoW, 15, look.shirt);
    c.rect(torsoX, 20 + bob, torsoW, 2, shade(look.shirt, 1.15f));
    c.rect(torsoX, 32 + bob, torsoW, 2, shade(look.trousers, 0.7f));  // belt
    // Hangs in front, so it is left out from behind and covers just the leading half of the torso
    // from the side. Drawn after the belt to hide it.
    if (look.apron && facing != Facing::Up)
        c.rect(side ? (dir > 0 ? 16 : 11) : 11, 25 + bob, side ? 5 : 10, 10, {236, 232, 214, 255});

    // Arms at the sides when seen from the front or the back.
    if (!side) {
        // The arms move one pixel up or down against each other: with step 1 the one at x 6 drops
        // and the one at x 23 rises.
        const int swing = step;
        c.rect(6, 21 + bob + swing, 3, 10, sleeve);
        c.rect(23, 21 + bob - swing, 3, 10, sleeve);
        c.rect(6, 31 + bob + swing, 3, 3, look.skin);
        c.rect(23, 31 + bob - swing, 3, 3, look.skin);
    } else {
        const int swing = 2 * step * dir;
        c.rect(14 + swing, 22 + bob, 4, 9, look.shirt);
        c.rect(14 + swing, 31 + bob, 4, 3, look.skin);
    }

    // Head and hair.
    c.rect(14, 18 + bob, 4, 3, shade(look.skin, 0.85f));  // neck
    // The head goes over the neck, then hair over the head, then the eyes, so hair never hides an
    // eye.
    c.ellipse(8, 3 + bob, 16, 17, look.skin);
    switch (facing) {
        case Facing::Down:
            c.ellipse(7, 1 + bob, 18, 9, look.hair);
            // Side locks of 6 rows, or 14 for long hair, which then reaches the shoulders.
            c.rect(7, 6 + bob, 3, look.longHair ? 14 : 6, look.hair);
            c.rect(22, 6 + bob, 3, look.longHair ? 14 : 6, look.hair);
            c.rect(12, 11 + bob, 2, 3, kOutline);
            c.rect(18, 11 + bob, 2, 3, kOutline);
            c.rect(14, 16 + bob, 4, 1, shade(look.skin, 0.7f));
            break;
        case Facing::Up:
            // Nearly as large as the head and set over it, so no face shows from behind.
            c.ellipse(7, 1 + bob, 18, 18, look.hair);
            if (look.longHair) c.rect(9, 14 + bob, 14, 8, look.hair);
            break;
        case Facing::Left:
        case Facing::Right: {
            c.ellipse(7, 1 + bob, 18, 9, look.hair);
            // Left and right positions mirror each other across the 32-pixel frame: for this
            // 8-wide block, 32 - 7 - 8 = 17; for the 2-wide eye below, 32 - 19 - 2 = 11.
            const int back = dir > 0 ? 7 : 17;  // hair covers the back of the head
            c.rect(back, 4 + bob, 8, look.longHair ? 16 : 9, look.hair);
            const int eye = dir > 0 ? 19 : 11;
            c.rect(eye, 11 + bob, 2, 3, kOutline);
            c.rect(dir > 0 ? 23 : 7, 12 + bob, 2, 2, shade(look.skin, 0.9f));  // nose
            break;
        }
    }
    // Runs before the outline so the outline keeps one flat colour. Adding 2 keeps the step part
    // of the seed positive (1, 2 or 3) when step is -1.
    c.grain(0, 0, kW, kH, 0.05f, uint32_t(look.skin.r) * 31u + uint32_t(step + 2));
    c.outline(kOutline);
    // Soft shadow under the feet, drawn last so the outline leaves it alone.
    PixelCanvas shadow(kW, kH);
    // Needs a canvas of its own: outline() fills only pixels with alpha 0, so a shadow already
    // under the shoes would leave holes in their outline.
    shadow.ellipse(7, 42, 18, 5, {0, 0, 0, 70});
    shadow.paste(c, 0, 0);
    return shadow;
}

}  // namespace

// Makes twelve sprites per character, four facings by three poses, named like "down_stand" and
// "left_step_a". Renaming one breaks whatever looks it up by name.
std::vector<GeneratedFile> characterSheets() {
    const Look looks[] = {
        {"sprites/characters/hero.png",
         {242, 204, 168, 255},
         {92, 58, 32, 255},
         {58, 104, 196, 255},
         {48, 48, 74, 255},
         {70, 44, 30, 255},
         false,
         false},
        {"sprites/characters/guide.png",
         {226, 186, 150, 255},
         {168, 168, 176, 255},
         {66, 142, 88, 255},
         {84, 70, 58, 255},
         {40, 32, 28, 255},
         false,
         true},
        {"sprites/characters/walker.png",
         {200, 150, 116, 255},
         {36, 30, 34, 255},
         {186, 62, 70, 255},
         {60, 60, 66, 255},
         {30, 30, 34, 255},
         true,
         false},
    };
    const struct {
        Facing facing;
        const char* name;
    } facings[] = {{Facing::Down, "down"},
                   {Facing::Up, "up"},
                   {Facing::Left, "left"},
                   {Facing::Right, "right"}};
    // Shared by all frames so the character does not shift when the pose changes; 4 of 48 pixels
    // is about 0.083 of the height.
    const engine::Vec2 feet{0.5f, 4.0f / kH};
    std::vector<GeneratedFile> out;
    for (const Look& look : looks) {
        SheetBuilder sheet(look.file, 32, 3 * (kW + 1));
        for (const auto& f : facings) {
            const std::string base = f.name;
            sheet.add(base + "_stand", drawCharacter(look, f.facing, 0), feet);
            sheet.add(base + "_step_a", drawCharacter(look, f.facing, 1), feet);
            sheet.add(base + "_step_b", drawCharacter(look, f.facing, -1), feet);
        }
        for (auto& file : sheet.build()) out.push_back(std::move(file));
    }
    return out;
}

}  // namespace content_gen
