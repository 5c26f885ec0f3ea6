/*
 * Hands out increasing instance ids and marks the shared liveness dead on destruction.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : liveness_(std::make_shared<Liveness>()), instanceId_(nextInstanceId++) {}

Object::~Object() { liveness_->alive = false; }

}  // namespace engine
