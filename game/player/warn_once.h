// WarnOnce: a flag that lets a component report a missing piece once instead of every frame.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace game {

/// Logs a warning the first time it is asked to, and stays quiet until reset.
class WarnOnce {
public:
    /// Logs `text` as a warning unless it was logged since the last reset.
    void warn(std::string_view text) {
        if (told_) return;
        told_ = true;
        engine::Log::warning(text);
    }
    /// The next warn() logs again (the missing piece came back and went again).
    void reset() { told_ = false; }
    bool told() const { return told_; }

private:
    bool told_ = false;
};

}  // namespace game
