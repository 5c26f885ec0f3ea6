// The layered test model: a small figure of four drawables (body, two arms, head) on two
// textures, posed by AngleX, AngleY (the look) and ArmRaise (the clap), and its controller.
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "tools/content_gen/art.h"
#include "tools/content_gen/pixel_canvas.h"

namespace content_gen {
namespace {

using Json = nlohmann::ordered_json;

const Rgba kLine{34, 26, 24, 255};
const Rgba kShirt{70, 120, 170, 255};
const Rgba kSkin{236, 196, 160, 255};
const Rgba kHair{96, 60, 40, 255};

// Three decimals keep the file readable and the same on every machine.
double tidy(double v) {
    return std::round(v * 1000.0) / 1000.0 + 0.0;  // + 0.0 turns -0 into 0
}

Json point(double x, double y) {
    return Json::array({tidy(x), tidy(y)});
}

// Objects one member a line and lists of objects one element a line; everything else (points,
// index lists) stays on one line, so a mesh reads row by row.
void write(const Json& j, int depth, std::string& out) {
    const std::string pad(depth + 1, ' '), close(depth, ' ');
    bool nested = j.is_object() || (j.is_array() && !j.empty() && j.front().is_object());
    if (!nested) {
        out += j.dump();
        return;
    }
    out += j.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (j.is_object()) out += Json(it.key()).dump() + ": ";
        write(*it, depth + 1, out);
    }
    out += "\n" + close + (j.is_object() ? "}" : "]");
}

GeneratedFile jsonFile(const std::string& path, const Json& doc) {
    std::string text;
    write(doc, 0, text);
    text += "\n";
    return {path, std::vector<uint8_t>(text.begin(), text.end())};
}

// Body on the left half, a sleeve with its hand on the right half.
PixelCanvas skinTexture() {
    PixelCanvas c(64, 64);
    c.rect(2, 2, 28, 60, kShirt);
    c.rect(14, 2, 4, 60, shade(kShirt, 0.8f));
    for (int y = 12; y < 60; y += 12) c.rect(15, y, 2, 2, {230, 230, 220, 255});
    c.rect(38, 2, 20, 46, shade(kShirt, 0.9f));
    c.ellipse(38, 46, 20, 16, kSkin);
    c.grain(0, 0, 64, 64, 0.05f, 21);
    c.outline(kLine);
    return c;
}

// A round face with hair, eyes and a mouth.
PixelCanvas faceTexture() {
    PixelCanvas c(48, 48);
    c.ellipse(3, 3, 42, 42, kSkin);
    c.rect(8, 3, 32, 8, kHair);
    c.rect(14, 20, 5, 6, kLine);
    c.rect(29, 20, 5, 6, kLine);
    c.rect(18, 34, 12, 2, {170, 70, 70, 255});
    c.outline(kLine);
    return c;
}

// Where a vertex sits in its rectangle: 0..1 across and up.
struct GridPoint {
    double across, up;
};
using OffsetRule = std::function<Json(GridPoint)>;

struct Part {
    std::string name;
    int texture;
    double x0, y0, x1, y1;  // model units
    double u0, v0, u1, v1;  // texture region, from the lower-left
    int drawOrder;
    std::vector<std::pair<std::string, std::vector<std::pair<double, OffsetRule>>>> deformers;
};

constexpr int kCells = 2;  // a 2 x 2 grid of cells: 9 vertices, 8 triangles per part

Json drawable(const Part& p) {
    Json vertices = Json::array(), uvs = Json::array(), triangles = Json::array();
    std::vector<GridPoint> grid;
    for (int row = 0; row <= kCells; ++row)
        for (int col = 0; col <= kCells; ++col) {
            GridPoint g{static_cast<double>(col) / kCells, static_cast<double>(row) / kCells};
            grid.push_back(g);
            vertices.push_back(point(p.x0 + (p.x1 - p.x0) * g.across, p.y0 + (p.y1 - p.y0) * g.up));
            uvs.push_back(point(p.u0 + (p.u1 - p.u0) * g.across, p.v0 + (p.v1 - p.v0) * g.up));
        }
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            int a = row * (kCells + 1) + col, b = a + 1, c = a + kCells + 1, d = c + 1;
            triangles.push_back({a, b, d});
            triangles.push_back({a, d, c});
        }
    Json deformers = Json::array();
    for (const auto& [parameter, keys] : p.deformers) {
        Json keyList = Json::array();
        for (const auto& [value, rule] : keys) {
            Json offsets = Json::array();
            for (const GridPoint& g : grid) offsets.push_back(rule(g));
            keyList.push_back({{"value", value}, {"offsets", offsets}});
        }
        deformers.push_back({{"parameter", parameter}, {"keys", keyList}});
    }
    Json d = {{"name", p.name},       {"texture", p.texture}, {"drawOrder", p.drawOrder},
              {"vertices", vertices}, {"uvs", uvs},           {"triangles", triangles}};
    if (!deformers.empty()) d["deformers"] = deformers;
    return d;
}

Json still(GridPoint) {
    return point(0, 0);
}

// The head turns by sliding sideways, its far side narrowing.
OffsetRule headTurn(double side) {
    return [side](GridPoint g) {
        double narrow = side > 0 ? 1.0 - g.across : g.across;
        return point(side * (0.12 - 0.06 * narrow), 0);
    };
}

// The head nods: the top moves more than the chin.
OffsetRule headNod(double side) {
    return [side](GridPoint g) { return point(0, side * (0.03 + 0.04 * g.up)); };
}

// The body leans with the look, its shoulders most.
OffsetRule bodyLean(double side) {
    return [side](GridPoint g) { return point(side * 0.05 * g.up, 0); };
}

// A raised arm swings its hand in front of the chest; `inward` is +1 for the left arm.
OffsetRule armRaise(double inward) {
    return [inward](GridPoint g) {
        double reach = 1.0 - g.up;  // the hand end moves, the shoulder stays
        return point(inward * 0.38 * reach, 0.6 * reach);
    };
}

GeneratedFile modelFile() {
    const std::vector<Part> parts = {
        {"Body",
         0,
         -0.4,
         -0.7,
         0.4,
         0.3,
         0.03,
         0.03,
         0.47,
         0.97,
         0,
         {{"AngleX", {{-30, bodyLean(-1)}, {0, still}, {30, bodyLean(1)}}}}},
        {"ArmLeft",
         0,
         -0.62,
         -0.55,
         -0.38,
         0.25,
         0.59,
         0.03,
         0.91,
         0.97,
         1,
         {{"ArmRaise", {{0, still}, {1, armRaise(1)}}}}},
        {"ArmRight",
         0,
         0.38,
         -0.55,
         0.62,
         0.25,
         0.59,
         0.03,
         0.91,
         0.97,
         1,
         {{"ArmRaise", {{0, still}, {1, armRaise(-1)}}}}},
        {"Head",
         1,
         -0.35,
         0.25,
         0.35,
         0.95,
         0,
         0,
         1,
         1,
         2,
         {{"AngleX", {{-30, headTurn(-1)}, {0, still}, {30, headTurn(1)}}},
          {"AngleY", {{-30, headNod(-1)}, {0, still}, {30, headNod(1)}}}}},
    };
    Json drawables = Json::array();
    for (const Part& p : parts) drawables.push_back(drawable(p));
    Json doc = {{"textures", {"test_model_skin.png", "test_model_face.png"}},
                {"parameters",
                 {{{"id", "AngleX"}, {"min", -30}, {"max", 30}, {"default", 0}},
                  {{"id", "AngleY"}, {"min", -30}, {"max", 30}, {"default", 0}},
                  {{"id", "ArmRaise"}, {"min", 0}, {"max", 1}, {"default", 0}}}},
                {"drawables", drawables}};
    return jsonFile("models/test_model.model.json", doc);
}

// Idle until the "Clap" trigger; the clap raises the arms twice in a second and goes back.
GeneratedFile controllerFile() {
    Json keys = Json::array();
    for (int i = 0; i <= 4; ++i) keys.push_back({{"time", i * 0.25}, {"value", i % 2}});
    Json doc = {
        {"parameters", {{{"name", "Clap"}, {"type", "trigger"}}}},
        {"clips",
         {{{"name", "idle"}, {"length", 1}, {"loop", true}},
          {{"name", "clap"},
           {"length", 1},
           {"loop", false},
           {"tracks", {{{"property", "LayeredModel.parameters.ArmRaise"}, {"keys", keys}}}}}}},
        {"default", "Idle"},
        {"states",
         {{{"name", "Idle"}, {"clip", "idle"}}, {{"name", "Clapping"}, {"clip", "clap"}}}},
        {"transitions",
         {{{"from", "Idle"}, {"to", "Clapping"}, {"conditions", {{{"parameter", "Clap"}}}}},
          {{"from", "Clapping"}, {"to", "Idle"}, {"exitTime", 1}}}}};
    return jsonFile("animations/test_model.json", doc);
}

}  // namespace

std::vector<GeneratedFile> modelFiles() {
    return {{"models/test_model_skin.png", engine::encodePng(skinTexture().image())},
            {"models/test_model_face.png", engine::encodePng(faceTexture().image())},
            modelFile(),
            controllerFile()};
}

}  // namespace content_gen
