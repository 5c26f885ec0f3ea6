// Room floor plans, 12 x 8 units at 32 pixels per unit: a back wall with wallpaper at the top,
// thin side and front walls, a floor, and the doorway gaps the scenes put their doors in.
#include "tools/content_gen/art.h"
#include "tools/content_gen/sheet_builder.h"

namespace content_gen {
namespace {

constexpr int kPpu = 32;
// 384 x 256 pixels. Row 128 is therefore world y 0, and since rows count downwards, the doorway
// covers rows 128 to 175.
constexpr int kW = 12 * kPpu, kH = 8 * kPpu;
constexpr int kBackWall = 56;  // 1.75 units
constexpr int kSideWall = 8;   // 0.25 units
// The doorway in a side wall: world y from -1.5 to 0 in room space (the room centred on 0).
constexpr int kDoorTop = 4 * kPpu, kDoorBottom = kDoorTop + 3 * kPpu / 2;

enum class Floor { Planks, Tiles, Boards };
enum class Paper { Stripes, Diamonds, Beams };

// One room as data. Only the tiled floor reads `floorAccent`, so rooms with another floor leave it
// zero. `seed` drives the floor's grain and knots, and the back wall's grain through an offset.
struct RoomLook {
    const char* file;
    const char* sprite;
    Rgba wall, wallAccent, floor, floorAccent;
    Floor floorKind;
    Paper paperKind;
    bool doorLeft, doorRight;
    uint32_t seed;
};

// Paints the full width, including the columns under the side walls, because drawSideWalls covers
// them afterwards. The floor is 192 rows high, which divides evenly into 16 plank rows or 12 tile
// rows; another wall height could leave a cut row at the bottom.
void drawFloor(PixelCanvas& c, const RoomLook& r) {
    const int top = kBackWall, bottom = kH - kSideWall;
    c.rect(0, top, kW, bottom - top, r.floor);
    switch (r.floorKind) {
        case Floor::Planks:
            for (int y = top; y < bottom; y += 12) {
                c.rect(0, y, kW, 1, shade(r.floor, 0.7f));
                // Every second plank row shifts its joints by half a plank: row 56 has them at x
                // 0, 80, 160, row 68 at 40, 120, 200.
                const int offset = ((y - top) / 12 % 2) * 40;
                for (int x = offset; x < kW; x += 80) c.rect(x, y, 1, 12, shade(r.floor, 0.75f));
            }
            break;
        case Floor::Tiles:
            // A checkerboard counted from the floor's top. At x 16 the first row gives 16 / 16 =
            // 1, odd, so it takes the accent; the next row gives 32 / 16 = 2 and keeps the base
            // colour.
            for (int y = top; y < bottom; y += 16)
                for (int x = 0; x < kW; x += 16)
                    if (((x + y - top) / 16) % 2) c.rect(x, y, 16, 16, r.floorAccent);
            break;
        case Floor::Boards:
            for (int x = 0; x < kW; x += 20) c.rect(x, top, 1, bottom - top, shade(r.floor, 0.65f));
            for (int i = 0; i < 40; ++i) {
                // The second argument, 1 or 2, separates the draws for x and y; with the same one,
                // the marks would line up along a diagonal.
                const int x = int(noise(i, 1, r.seed) * kW),
                          y = top + int(noise(i, 2, r.seed) * (bottom - top));
                c.rect(x, y, 2, 2, shade(r.floor, 0.6f));  // knots and nail heads
            }
            break;
    }
    c.grain(0, top, kW, bottom - top, 0.06f, r.seed);
}

// The paper goes first and the trim over it, so patterns may run under the ceiling edge and the
// skirting without being clipped.
void drawBackWall(PixelCanvas& c, const RoomLook& r) {
    c.rect(0, 0, kW, kBackWall, r.wall);
    switch (r.paperKind) {
        case Paper::Stripes:
            // Rows 6 to 47, just the gap between the ceiling edge and the skirting board.
            for (int x = 0; x < kW; x += 16) c.rect(x, 6, 6, kBackWall - 14, r.wallAccent);
            break;
        case Paper::Diamonds:
            // Rows start at 10, 24 and 38, and y / 14 gives 0, 1 and 2, so the middle row shifts
            // by 10, half the spacing. The lowest diamond ends at row 46, above the skirting at
            // 48.
            for (int y = 10; y < kBackWall - 10; y += 14)
                for (int x = ((y / 14) % 2) * 10; x < kW; x += 20) {
                    c.line(x, y + 4, x + 4, y, r.wallAccent);
                    c.line(x + 4, y, x + 8, y + 4, r.wallAccent);
                    c.line(x + 8, y + 4, x + 4, y + 8, r.wallAccent);
                    c.line(x + 4, y + 8, x, y + 4, r.wallAccent);
                }
            break;
        case Paper::Beams:
            for (int x = 0; x < kW; x += 48) c.rect(x, 0, 8, kBackWall, r.wallAccent);
            c.rect(0, 14, kW, 5, r.wallAccent);
            break;
    }
    c.rect(0, 0, kW, 6, shade(r.wall, 0.6f));               // ceiling edge
    c.rect(0, kBackWall - 8, kW, 8, shade(r.wall, 0.55f));  // skirting board
    c.rect(0, kBackWall - 8, kW, 1, shade(r.wall, 0.4f));
    c.grain(0, 0, kW, kBackWall, 0.04f, r.seed + 7);
}

// Must run after the floor and the back wall, since it overwrites the outer 8 columns of both. The
// gaps are painted over the finished walls, so they come last here.
void drawSideWalls(PixelCanvas& c, const RoomLook& r) {
    const Rgba side = shade(r.wall, 0.45f);
    c.rect(0, 0, kSideWall, kH, side);
    c.rect(kW - kSideWall, 0, kSideWall, kH, side);
    c.rect(0, kH - kSideWall, kW, kSideWall, side);
    // Doorways: the floor runs through the wall, with a threshold.
    const Rgba threshold = shade(r.floor, 0.8f);
    if (r.doorLeft) c.rect(0, kDoorTop, kSideWall, kDoorBottom - kDoorTop, threshold);
    if (r.doorRight) c.rect(kW - kSideWall, kDoorTop, kSideWall, kDoorBottom - kDoorTop, threshold);
}

}  // namespace

std::vector<GeneratedFile> roomSheets() {
    const RoomLook rooms[] = {
        {"sprites/rooms/hall.png",
         "hall",
         {150, 70, 66, 255},
         {172, 92, 82, 255},
         {150, 104, 62, 255},
         {0, 0, 0, 0},
         Floor::Planks,
         Paper::Stripes,
         false,
         true,
         11},
        {"sprites/rooms/study.png",
         "study",
         {70, 112, 92, 255},
         {214, 196, 120, 255},
         {196, 190, 172, 255},
         {90, 94, 104, 255},
         Floor::Tiles,
         Paper::Diamonds,
         true,
         false,
         23},
        {"sprites/rooms/attic.png",
         "attic",
         {112, 92, 74, 255},
         {78, 60, 46, 255},
         {122, 98, 70, 255},
         {0, 0, 0, 0},
         Floor::Boards,
         Paper::Beams,
         false,
         false,
         37},
    };
    std::vector<GeneratedFile> out;
    // Every room gets a sheet of its own, so each adds two files, the PNG and its JSON. With the
    // limit at the room's own width, the single frame fits exactly and the picture has no padding.
    for (const RoomLook& r : rooms) {
        PixelCanvas c(kW, kH);
        drawFloor(c, r);
        drawBackWall(c, r);
        drawSideWalls(c, r);
        SheetBuilder sheet(r.file, kPpu, kW);
        sheet.add(r.sprite, c, {0.5f, 0.5f});
        for (auto& f : sheet.build()) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace content_gen
