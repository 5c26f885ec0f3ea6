// NPCSaver: keeps the path state of one NPC container (the object carrying its NPCMover, parent
// of the visible character) in the dialogue layer's saved games.
#pragma once

#include <string>

#include "dialogue/saved_state.h"
#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace game {

class NPCSaver : public dialogue::SavedState {
public:
    /// The kept record, fields in this order.
    struct Data {
        /// TargetPositionIndex of the container's NPCMover.
        int IndexTarget = 0;
        /// Name of the container's parent (the floor it hangs under); empty at the top level.
        std::string ParentObject;
        /// The container's local position.
        engine::Vec3 positionFix;
        /// The local position of the container's first child (the visible character).
        engine::Vec3 positionFixChild;
        /// The patrol is walking or pausing at a point.
        bool move = false;
    };

    /// The fixed text form of the record in log lines.
    static constexpr const char* kDataTypeName = "NPCSaver.Data";

    /// Without a key from the scene, takes one unique in the scene and stable across re-parenting:
    /// the object's path where the scene put it, numbered when another saver holds it already.
    void onCreate() override;

    /// The container's path state as record text.
    std::string recordData() override;
    /// Restores a recorded path state; empty or unreadable text changes nothing.
    void applyData(const std::string& data) override;
};

}  // namespace game

template <>
struct engine::RecordSchema<game::NPCSaver::Data> {
    static auto fields() {
        using D = game::NPCSaver::Data;
        return std::make_tuple(recordField("IndexTarget", &D::IndexTarget),
                               recordField("ParentObject", &D::ParentObject),
                               recordField("positionFix", &D::positionFix),
                               recordField("positionFixChild", &D::positionFixChild),
                               recordField("move", &D::move));
    }
};
