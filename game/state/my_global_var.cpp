/*
 * Keeps scene objects and their stored on/off entries in step, using the object's name as the
 * settings key. Creation applies the stored states to the objects; the other operations write an
 * entry first, switch the object next and flush once at the end.
 */
#include "game/state/my_global_var.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/settings/settings_store.h"

namespace game {

engine::SettingsStore* MyGlobalVar::settings(const char* operation) {
    auto* store = services().get<engine::SettingsStore>();
    if (!store)
        engine::Log::error(
            "MyGlobalVar.{} on '{}': no settings store, object states are not read or written",
            operation, gameObject().name());
    return store;
}

void MyGlobalVar::onCreate() {
    ReloadStates();
}

void MyGlobalVar::ReloadStates() {
    engine::SettingsStore* store = settings("ReloadStates");
    if (!store) return;
    // Switching an object may run its hooks; walk a copy of the list.
    const auto watched = m_objectsToWatch;
    // Only 1 means on: a missing entry reads 0 and gives off, and so does a stored 2.
    for (const auto& ref : watched)
        if (engine::SceneObject* o = ref.get()) o->setActive(store->getInt(o->name(), 0) == 1);
}

void MyGlobalVar::EnableObject(const std::string& varName) {
    UpdateObjectState(varName, true);
}

void MyGlobalVar::DisableObject(const std::string& varName) {
    UpdateObjectState(varName, false);
}

void MyGlobalVar::UpdateObjectState(const std::string& varName, bool isActive) {
    engine::SettingsStore* store = settings("UpdateObjectState");
    if (!store) return;
    for (const auto& ref : m_objectsToWatch) {
        engine::SceneObject* o = ref.get();
        // Objects with the same name share one entry, but only the first is switched here; the
        // others follow at the next ReloadStates.
        if (!o || o->name() != varName) continue;
        store->setInt(varName, isActive ? 1 : 0);
        o->setActive(isActive);
        // Leaving right after setActive also means the list is not walked further if a hook
        // replaced it, so no copy is needed here.
        break;
    }
    store->save();
}

void MyGlobalVar::setAll(const char* operation, bool isActive) {
    engine::SettingsStore* store = settings(operation);
    if (!store) return;
    const auto watched = m_objectsToWatch;
    for (const auto& ref : watched) {
        if (engine::SceneObject* o = ref.get()) {
            // Stored before switching, so a hook that reads the entry finds the new state.
            store->setInt(o->name(), isActive ? 1 : 0);
            o->setActive(isActive);
        }
    }
    store->save();
}

void MyGlobalVar::ResetAllStates() {
    setAll("ResetAllStates", false);
}

void MyGlobalVar::EnableAllObjects() {
    setAll("EnableAllObjects", true);
}

}  // namespace game
