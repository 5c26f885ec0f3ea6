// AnimatedSet: one scene's animation components that are enabled on active objects, in the
// order they were enabled; kept in the scene's services and walked by the animation system.
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class AnimationController;
class CutscenePlayer;
class SpriteResolver;

/// Items leave by being nulled, so a walk in progress stays valid; compact() closes the gaps.
template <typename T>
class LiveList {
public:
    void add(T* item) {
        if (slots_.count(item)) return;
        slots_[item] = items_.size();
        items_.push_back(item);
    }
    void remove(T* item) {
        auto it = slots_.find(item);
        if (it == slots_.end()) return;
        items_[it->second] = nullptr;
        slots_.erase(it);
        holes_ = true;
    }
    void compact() {
        if (!holes_) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        for (size_t i = 0; i < items_.size(); ++i) slots_[items_[i]] = i;
        holes_ = false;
    }
    /// The slot at `i`, null when its item left; size() read before a walk bounds it.
    T* at(size_t i) const { return items_[i]; }
    size_t size() const { return items_.size(); }

private:
    std::vector<T*> items_;
    std::unordered_map<const T*, size_t> slots_;
    bool holes_ = false;
};

struct AnimatedSet {
    LiveList<CutscenePlayer> cutscenes;
    LiveList<AnimationController> controllers;
    LiveList<SpriteResolver> resolvers;

    /// The scene's set, made on first use.
    static AnimatedSet& of(Scene& scene) {
        if (auto* s = scene.services().get<AnimatedSet>()) return *s;
        return scene.services().own(std::make_shared<AnimatedSet>());
    }
};

}  // namespace engine
