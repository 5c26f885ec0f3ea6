// MyGlobalVar: keeps watched scene objects switched on or off across runs, one settings-store
// integer per object name (1 on, 0 off; no entry reads off).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class SceneObject;
class SettingsStore;
}  // namespace engine

namespace game {

void registerStateTypes(engine::ComponentRegistry& registry);

class MyGlobalVar : public engine::Component {
public:
    /// The watched objects (empty slots are allowed and skipped).
    const std::vector<engine::Ref<engine::SceneObject>>& objectsToWatch() const {
        return m_objectsToWatch;
    }
    /// Replaces the watched objects.
    void setObjectsToWatch(std::vector<engine::Ref<engine::SceneObject>> objects) {
        m_objectsToWatch = std::move(objects);
    }

    /// Switches every watched object on when its stored entry is 1, else off; writes nothing.
    void ReloadStates();
    /// UpdateObjectState(varName, true).
    void EnableObject(const std::string& varName);
    /// UpdateObjectState(varName, false).
    void DisableObject(const std::string& varName);
    /// Stores and applies the state of the first watched object named varName; always flushes.
    void UpdateObjectState(const std::string& varName, bool isActive);
    /// Stores 0 for every watched object and switches it off; then flushes.
    void ResetAllStates();
    /// Stores 1 for every watched object and switches it on; then flushes.
    void EnableAllObjects();

    void onCreate() override;

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);
    engine::SettingsStore* settings(const char* operation);
    void setAll(const char* operation, bool isActive);

    std::vector<engine::Ref<engine::SceneObject>> m_objectsToWatch;
};

}  // namespace game
