/*
 * Writes the object's position as a JSON record and moves the object back when that text is
 * applied.
 */
#include "dialogue/position_saver.h"

#include "dialogue/record_serializer.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace dialogue {

std::string PositionSaver::recordData() {
    return recordToText(Data{transform().position()});
}

void PositionSaver::applyData(const std::string& data) {
    if (data.empty()) return;
    std::string error;
    // The key serves as the source name, so a failure message begins with it.
    auto record = recordFromText<Data>(data, &error, effectiveKey());
    if (!record) {
        engine::Log::error("PositionSaver on '{}': the saved position does not read: {}",
                           gameObject().name(), error);
        return;
    }
    transform().setPosition(record->position);
}

}  // namespace dialogue
