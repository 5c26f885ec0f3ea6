/*
 * Keeps reset callbacks in a list built on first use and runs them in the order added.
 */
#include "engine/core/instance.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void ProcessReset::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ProcessReset::runAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
