// A saved-state component that keeps where its object stands, so a loaded game puts it back.
#pragma once

#include "dialogue/saved_state.h"
#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace dialogue {

/// The kept text is the object's world position as `{"position": [x, y, z]}`. Applying an empty
/// text changes nothing (the game was saved before this object existed); a text that does not
/// read is an error naming the object, and the object stays where it is.
class PositionSaver : public SavedState {
public:
    /// The plain record kept in saved games.
    struct Data {
        engine::Vec3 position;
    };
    std::string recordData() override;
    void applyData(const std::string& data) override;
};

}  // namespace dialogue

template <>
struct engine::RecordSchema<dialogue::PositionSaver::Data> {
    static auto fields() {
        return std::make_tuple(recordField("position", &dialogue::PositionSaver::Data::position));
    }
};
