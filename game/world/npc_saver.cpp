#include "game/world/npc_saver.h"

#include "dialogue/record_serializer.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/world/npc_mover.h"

namespace game {

namespace {

std::string objectPath(const engine::SceneObject& o) {
    std::string path = o.name();
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

/// The active object named `name` that can carry `container` (not the container itself nor
/// one of its descendants), or null.
engine::SceneObject* findParent(engine::Scene& scene, const std::string& name,
                                engine::SceneObject& container) {
    engine::SceneObject* found = scene.find(name);
    if (!found) return nullptr;
    if (found->transform().isChildOf(container.transform())) return nullptr;  // self included
    return found;
}

}  // namespace

void NPCSaver::onCreate() {
    if (!key.empty()) return;
    // The path-based default key would change when a floor change re-parents the container,
    // and the saved state would no longer find its way back after a load.
    const std::string base = "NPCSaver:" + objectPath(gameObject());
    std::string candidate = base;
    for (int n = 2;; ++n) {
        bool taken = false;
        for (auto* other : scene().findAll<NPCSaver>(true))
            if (other != this && other->key == candidate) taken = true;
        if (!taken) break;
        candidate = base + " #" + std::to_string(n);
    }
    key = candidate;
}

std::string NPCSaver::recordData() {
    Data data;
    auto* mover = getComponent<NPCMover>();
    if (!mover) {
        engine::Log::error("[NPCSaver] '{}' has no NPCMover; nothing is saved",
                           gameObject().name());
        return {};
    }
    data.IndexTarget = mover->TargetPositionIndex;
    engine::SceneObject* parent = gameObject().parent();
    data.ParentObject = parent ? parent->name() : std::string();
    data.positionFix = transform().localPosition();
    if (transform().childCount() > 0)
        data.positionFixChild = transform().child(0)->localPosition();
    else
        engine::Log::error("[NPCSaver] Объект, его трансформ или дочерний объект отсутствует: '{}'",
                           gameObject().name());
    // A pause holds the patrol with _moving false for its length; it is still a patrol that
    // walks on, so it is kept as walking.
    data.move = mover->_moving || mover->waiting();
    engine::Log::info("[NPCSaver] Saved data: {0}", kDataTypeName);
    return dialogue::recordToText(data);
}

void NPCSaver::applyData(const std::string& text) {
    engine::Log::info("[NPCSaver] ApplyData called with: {}", text);
    if (text.empty()) return;
    std::string error;
    auto data =
        dialogue::recordFromText<Data>(text, &error, "NPCSaver on '" + gameObject().name() + "'");
    if (!data) {
        engine::Log::warning("[NPCSaver] the saved text is not a record: {}; nothing is restored",
                             error);
        return;
    }
    auto* mover = getComponent<NPCMover>();
    if (!mover) {
        engine::Log::error("[NPCSaver] '{}' has no NPCMover; nothing is restored",
                           gameObject().name());
        return;
    }
    mover->TargetPositionIndex = data->IndexTarget;
    bool placed = true;
    if (data->ParentObject.empty()) {
        transform().setParent(nullptr, true);
    } else if (auto* parent = findParent(scene(), data->ParentObject, gameObject())) {
        transform().setParent(&parent->transform(), true);
    } else {
        placed = false;
        engine::Log::warning(
            "[NPCSaver] '{}': no active object named '{}' to hang under; it keeps its parent and "
            "place",
            gameObject().name(), data->ParentObject);
    }
    if (placed) transform().setLocalPosition({data->positionFix.x, data->positionFix.y, 0});
    if (transform().childCount() > 0)
        transform().child(0)->setLocalPosition(data->positionFixChild);
    else
        engine::Log::warning(
            "[NPCSaver] '{}' has no child; the character's position is not restored",
            gameObject().name());
    mover->_moving = data->move;
    // The mover's target still names the point it had before the load.
    mover->retarget();
}

}  // namespace game
