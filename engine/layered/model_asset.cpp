/*
 * Reads a layered model from JSON text and checks it so thoroughly that the runtime code can index
 * without checks of its own. Parsing runs from textures to parameters to drawables, each stage
 * checking its references against what the earlier ones stored. The first failure ends the parse,
 * and the caller gets a null asset with the reader's error. On success the drawing sequence is
 * computed last, from the complete drawable list.
 */
#include "engine/layered/model_asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace engine {

// The position returned also indexes the frame's value list in LayeredModel, and deformers store
// it in place of the id. Ids compare exactly, including case.
int LayeredModelAsset::parameterIndex(std::string_view id) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

// Sorts indices rather than the drawables themselves, because LayeredModel pairs its components
// with drawables by file position. Equal orders keep file order: drawOrder 2, 0, 2 gives the
// sequence 1, 0, 2. It has to run again whenever the drawables or their orders change.
void LayeredModelAsset::sortDrawables() {
    drawingSequence_.resize(drawables.size());
    std::iota(drawingSequence_.begin(), drawingSequence_.end(), size_t{0});
    std::stable_sort(drawingSequence_.begin(), drawingSequence_.end(), [this](size_t a, size_t b) {
        return drawables[a].drawOrder < drawables[b].drawOrder;
    });
}

namespace {

// The bound lies just under the largest float, about 3.4e38, so a double that passes can be
// narrowed to float without overflowing to infinity.
bool finite(double v) {
    return std::isfinite(v) && std::fabs(v) <= 3.0e38;
}

// Each method returns false once the reader has recorded an error, and callers pass that straight
// up. The model may be partly filled by then, so it is usable only when parse returns true.
class ModelParser {
public:
    ModelParser(AssetReader& r, const std::string& folder, const ModelTextureLoader& load)
        : r_(r), folder_(folder), load_(load) {}

    bool parse(const AssetJson& root, LayeredModelAsset& m) {
        if (!r_.object(root, {"textures", "parameters", "drawables"}, "")) return false;
        const AssetJson* list = nullptr;
        if (!r_.array(root, "textures", list, "", true)) return false;
        if (list->empty()) return r_.fail("textures", "a model needs at least one texture");
        for (size_t i = 0; i < list->size(); ++i)
            if (!texture((*list)[i], fmt::format("texture {}", i), m)) return false;
        if (!r_.array(root, "parameters", list, "")) return false;
        if (list)
            for (size_t i = 0; i < list->size(); ++i)
                if (!parameter((*list)[i], fmt::format("parameter {}", i), m)) return false;
        if (!r_.array(root, "drawables", list, "", true)) return false;
        std::set<std::string> names;
        for (size_t i = 0; i < list->size(); ++i) {
            DrawableDef d;
            if (!drawable((*list)[i], fmt::format("drawable {}", i), m, d)) return false;
            // LayeredModel finds child objects by drawable name, so a second drawable with the
            // same name would adopt the first one's object and both would share it.
            if (!names.insert(d.name).second)
                return r_.fail(fmt::format("drawable '{}'", d.name),
                               "two drawables share this name");
            m.drawables.push_back(std::move(d));
        }
        m.sortDrawables();
        return true;
    }

private:
    bool texture(const AssetJson& j, const std::string& where, LayeredModelAsset& m) {
        if (!j.is_string() || j.get<std::string>().empty())
            return r_.fail(where, "expected the name of a PNG beside the model");
        // The folder "models" and the name "cat.png" give "models/cat.png"; with an empty folder
        // the name is used alone, without a leading slash.
        std::string path =
            folder_.empty() ? j.get<std::string>() : folder_ + "/" + j.get<std::string>();
        std::string error;
        // An unset loader counts as a failed load and ends in the generic message below.
        auto t = load_ ? load_(path, error) : nullptr;
        if (!t) return r_.fail(where, error.empty() ? "cannot load '" + path + "'" : error);
        // Appending in file order keeps the index that a drawable's 'texture' uses equal to the
        // position in the file's list.
        m.textures.push_back(std::move(t));
        return true;
    }

    bool parameter(const AssetJson& j, const std::string& at, LayeredModelAsset& m) {
        ModelParameter p;
        if (!r_.object(j, {"id", "min", "max", "default"}, at) ||
            !r_.string(j, "id", p.id, at, true))
            return false;
        std::string where = fmt::format("parameter '{}'", p.id);
        // Reported by position, since there is no id to name the parameter with.
        if (p.id.empty()) return r_.fail(at, "a parameter needs an id");
        // The new parameter is not in the list yet, so a hit can come just from an earlier one.
        if (m.parameterIndex(p.id) >= 0) return r_.fail(where, "two parameters share this id");
        if (!r_.number(j, "min", p.min, where, true) || !r_.number(j, "max", p.max, where, true))
            return false;
        // Equal bounds are allowed and fix the parameter at one value. Reversed bounds must not
        // get through, because setParameter hands them to std::clamp, which requires min not above
        // max.
        if (p.min > p.max) return r_.fail(where, "'min' is above 'max'");
        // Set beforehand as the fallback for a missing 'default': a range of -30..30 then starts
        // at -30, not at 0.
        p.defaultValue = p.min;
        if (!r_.number(j, "default", p.defaultValue, where)) return false;
        if (p.defaultValue < p.min || p.defaultValue > p.max)
            return r_.fail(where, "'default' is outside min..max");
        m.parameters.push_back(std::move(p));
        return true;
    }

    // A list of [x, y] pairs under `key`.
    bool points(const AssetJson& j, const char* key, const std::string& where,
                std::vector<Vec2>& out) {
        const AssetJson* list = nullptr;
        if (!r_.array(j, key, list, where, true)) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            const AssetJson& p = (*list)[i];
            // The type and size tests come first, so the numbers are read just from a real pair,
            // and the range is checked as double before the narrowing to float below.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
                !finite(p[0].get<double>()) || !finite(p[1].get<double>()))
                return r_.fail(fmt::format("{}: '{}' {}", where, key, i),
                               "expected two finite numbers [x, y]");
            out.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        return true;
    }

    bool drawable(const AssetJson& j, const std::string& at, const LayeredModelAsset& m,
                  DrawableDef& d) {
        if (!r_.object(j,
                       {"name", "texture", "vertices", "uvs", "triangles", "opacity", "drawOrder",
                        "deformers"},
                       at) ||
            !r_.string(j, "name", d.name, at, true))
            return false;
        if (d.name.empty()) return r_.fail(at, "a drawable needs a name");
        std::string where = fmt::format("drawable '{}'", d.name);
        if (!r_.integer(j, "texture", d.texture, where, true) ||
            !r_.number(j, "opacity", d.opacity, where) ||
            !r_.integer(j, "drawOrder", d.drawOrder, where))
            return false;
        // LayeredModel::onCreate indexes the texture list with this number directly, so both ends
        // of the range are enforced here.
        if (d.texture < 0 || d.texture >= static_cast<int>(m.textures.size()))
            return r_.fail(where, fmt::format("'texture' {} is not one of the model's {} textures",
                                              d.texture, m.textures.size()));
        if (d.opacity < 0 || d.opacity > 1) return r_.fail(where, "'opacity' is outside 0..1");
        if (!points(j, "vertices", where, d.vertices) || !points(j, "uvs", where, d.uvs))
            return false;
        if (d.vertices.size() < 3) return r_.fail(where, "a mesh needs at least three vertices");
        // Drawing reads one uv for each vertex by the same index, so the counts have to be equal.
        if (d.uvs.size() != d.vertices.size())
            return r_.fail(where, fmt::format("'uvs' has {} entries for {} vertices", d.uvs.size(),
                                              d.vertices.size()));
        // Has to follow the vertices, whose count is the limit for the indices.
        if (!triangles(j, where, d)) return false;
        const AssetJson* list = nullptr;
        if (!r_.array(j, "deformers", list, where)) return false;
        // A null list means the drawable has no deformers and keeps its rest shape.
        if (list)
            for (size_t i = 0; i < list->size(); ++i)
                if (!deformer((*list)[i], fmt::format("{}: deformer {}", where, i), m, d))
                    return false;
        return true;
    }

    bool triangles(const AssetJson& j, const std::string& where, DrawableDef& d) {
        const AssetJson* list = nullptr;
        if (!r_.array(j, "triangles", list, where, true)) return false;
        if (list->empty()) return r_.fail(where, "a mesh needs at least one triangle");
        for (size_t i = 0; i < list->size(); ++i) {
            const AssetJson& t = (*list)[i];
            std::string tw = fmt::format("{}: triangle {}", where, i);
            if (!t.is_array() || t.size() != 3) return r_.fail(tw, "expected three vertex indices");
            for (const auto& v : t) {
                // The integer test rejects values such as 1.5 before they are converted, and the
                // range is compared in 64 bits before the cast to int. With 4 vertices, 0 to 3
                // pass.
                if (!v.is_number_integer() || v.get<int64_t>() < 0 ||
                    v.get<int64_t>() >= static_cast<int64_t>(d.vertices.size()))
                    return r_.fail(
                        tw, fmt::format("a vertex index is not below {}", d.vertices.size()));
                d.triangles.push_back(static_cast<int>(v.get<int64_t>()));
            }
        }
        return true;
    }

    bool deformer(const AssetJson& j, const std::string& where, const LayeredModelAsset& m,
                  DrawableDef& d) {
        std::string id;
        if (!r_.object(j, {"parameter", "keys"}, where) ||
            !r_.string(j, "parameter", id, where, true))
            return false;
        KeyedDeformer k;
        // The id is resolved once, here. From then on the deformer depends on the parameter's
        // position, so parameters must not be reordered after loading.
        if ((k.parameter = m.parameterIndex(id)) < 0)
            return r_.fail(where, fmt::format("parameter '{}' does not exist", id));
        for (const KeyedDeformer& other : d.deformers)
            if (other.parameter == k.parameter)
                return r_.fail(where, fmt::format("parameter '{}' is keyed twice", id));
        const AssetJson* keys = nullptr;
        if (!r_.array(j, "keys", keys, where, true)) return false;
        if (keys->empty()) return r_.fail(where, "a deformer needs at least one key");
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string kw = fmt::format("{}: key {}", where, i);
            DeformKey key;
            if (!r_.object((*keys)[i], {"value", "offsets"}, kw) ||
                !r_.number((*keys)[i], "value", key.value, kw, true) ||
                !points((*keys)[i], "offsets", kw, key.offsets))
                return false;
            // deformVertices walks the offsets by vertex index without a bounds check, so each key
            // needs exactly one entry per vertex, even for vertices that do not move.
            if (key.offsets.size() != d.vertices.size())
                return r_.fail(kw, fmt::format("'offsets' has {} entries for {} vertices",
                                               key.offsets.size(), d.vertices.size()));
            // Distinct values keep the distance between neighbouring keys above zero, and keySpan
            // divides by that distance.
            for (const DeformKey& other : k.keys)
                if (other.value == key.value) return r_.fail(kw, "two keys share this value");
            k.keys.push_back(std::move(key));
        }
        // Keys may be listed in any order, but keySpan's end tests and binary search need them
        // ascending: 30, -30, 0 becomes -30, 0, 30.
        std::stable_sort(k.keys.begin(), k.keys.end(),
                         [](const DeformKey& a, const DeformKey& b) { return a.value < b.value; });
        d.deformers.push_back(std::move(k));
        return true;
    }

    // All three are references, so the reader, folder and loader must outlive the parser. It is
    // used as a temporary within a single expression, which satisfies that.
    AssetReader& r_;
    const std::string& folder_;
    const ModelTextureLoader& load_;
};

}  // namespace

AssetLoad<LayeredModelAsset> parseLayeredModelAsset(const std::string& text,
                                                    const std::string& file,
                                                    const std::string& textureFolder,
                                                    const ModelTextureLoader& loadTexture) {
    AssetReader reader(file);
    AssetJson root;
    auto asset = std::make_shared<LayeredModelAsset>();
    // The model parser runs only if the text was valid JSON. On either failure the partly filled
    // asset is released with its last shared_ptr on return, and the caller sees just the error.
    if (!reader.parse(text, root) ||
        !ModelParser(reader, textureFolder, loadTexture).parse(root, *asset))
        return {nullptr, reader.error()};
    return {asset, {}};
}

AssetLoad<LayeredModelAsset> loadLayeredModelAsset(const std::string& file,
                                                   const std::string& textureFolder,
                                                   const ModelTextureLoader& loadTexture) {
    std::string text;
    // No reader exists yet at this point, so the message is put together here with the file name
    // in front.
    if (!readTextFile(file, text)) return {nullptr, file + ": cannot be read"};
    return parseLayeredModelAsset(text, file, textureFolder, loadTexture);
}

}  // namespace engine
