// EntryActiveMap: the map's list of current tasks, one copy of a place template per active
// entry of every active quest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class SceneObject;
}  // namespace engine

namespace game {

void registerStateTypes(engine::ComponentRegistry& registry);

class EntryActiveMap : public engine::Component {
public:
    /// One template per map place, indexed by an entry's location; each carries a text.
    std::vector<engine::Ref<engine::SceneObject>> EntryTemplates;

    /// Builds the list again, unless a copy has been added already.
    void Strating();
    /// Places one copy of the template, showing "-" and the entry text, right after it.
    void AddEntry(engine::SceneObject* templateObject, const std::string& entryText);

    void onStart() override;

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);
    void build();

    /// Set once the first copy has been added.
    bool oneshot = false;
};

}  // namespace game
