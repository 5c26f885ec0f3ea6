/*
 * Forwards a scene event's text to the dialogue runtime, which is looked up on each call and not
 * kept.
 */
#include "game/state/send_sequencer_message.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace game {

void SendSequencerMessage::SendToSequencer(const std::string& message) {
    auto* rt = services().get<dialogue::Runtime>();
    if (!rt) {
        engine::Log::error("SendSequencerMessage on '{}': no dialogue runtime, '{}' is not sent",
                           gameObject().name(), message);
        return;
    }
    // The text is not checked, so an empty message is passed on too.
    rt->sendSequenceMessage(message);
}

}  // namespace game
