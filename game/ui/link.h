// Link and CharInfo: a clickable label of a LinkController, and one linked character's box.
#pragma once

#include <string>
#include <tuple>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace game {

/// One label that becomes clickable wherever a link tag names it.
struct Link {
    /// Compared exactly (case-sensitive) with the label of a link tag.
    std::string label;
    /// Invoked when a box of this link is clicked.
    engine::Event<> onClick;
};

/// One linked character's box in the local space of the text object, padding included (z 0).
struct CharInfo {
    engine::Box3 bounds;
    /// The text line of the character.
    int line = 0;
    /// Index of the character's Link in the controller's `links`.
    int linkIndex = 0;
    /// The character's index in the raw text (after the pre-parse hooks).
    int charIndex = 0;

    CharInfo(float minX, float minY, float maxX, float maxY, int line, int linkIndex, int charIndex)
        : bounds(engine::Box3::fromMinMax({minX, minY, 0}, {maxX, maxY, 0})),
          line(line),
          linkIndex(linkIndex),
          charIndex(charIndex) {}
};

}  // namespace game

namespace engine {

template <>
struct RecordSchema<game::Link> {
    static auto fields() {
        return std::make_tuple(recordField("label", &game::Link::label),
                               recordField("onClick", &game::Link::onClick));
    }
};

}  // namespace engine
