#include "engine/audio/decibels.h"

#include <cmath>

namespace engine {

float decibelsToGain(float db) {
    if (std::isnan(db) || db <= kMinVolumeDb) return 0.0f;
    if (db > kMaxVolumeDb) db = kMaxVolumeDb;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
