// The project's sorting layers: names and ids in back-to-front order.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

struct SortingLayer {
    std::string name;
    int id = 0;
};

/// The ordered list of sorting layers. "Default" (id 0) is always present; layers earlier in the
/// list are drawn behind later ones.
class SortingLayers {
public:
    /// Just "Default".
    SortingLayers();
    /// Reads {"sortingLayers": [...]}, each entry a name (ids then count up from 1 in list
    /// order, "Default" keeping 0) or {"name": ..., "id": ...}. Duplicate names or ids are an
    /// error naming the file; a list without "Default" gets it in front.
    static Loaded<SortingLayers> fromJson(const std::string& text, const std::string& file);

    /// The process-wide list renderers resolve names against ("Default" alone again after the
    /// process reset).
    static SortingLayers& project();
    static void setProject(SortingLayers layers) { project() = std::move(layers); }

    /// The id for a name; an unknown name is a warning and gives "Default"'s id 0.
    int idOf(const std::string& name) const;
    /// The name for an id; an unknown id gives "Default".
    std::string nameOf(int id) const;
    /// Position in the back-to-front order; an unknown id ranks as "Default".
    int rankOf(int id) const;
    bool containsName(const std::string& name) const;
    bool containsId(int id) const;
    const std::vector<SortingLayer>& layers() const { return layers_; }

private:
    std::vector<SortingLayer> layers_;
};

}  // namespace engine
