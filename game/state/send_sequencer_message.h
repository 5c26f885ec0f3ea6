// SendSequencerMessage: passes a text from a scene event to the sequence message channel.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class SendSequencerMessage : public engine::Component {
public:
    /// Sends the message, unchanged, on the dialogue layer's sequence message channel.
    void SendToSequencer(const std::string& message);
};

}  // namespace game
