// A usable object that the nearby selector can pick, and the use notification its object gets.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class SceneObject;
}

namespace dialogue {

/// Implemented by components that react when their object is used (a save point, a door).
/// Called on the main thread from `NearbySelector::useCurrentSelection`; the receiver may start
/// a conversation, open panels, and create or destroy objects (destruction is deferred).
class UseListener {
public:
    virtual ~UseListener() = default;
    /// `user` is the object that used this one (the selector's object, usually the player).
    virtual void onUse(engine::SceneObject& user) = 0;
};

/// Marks its object as usable. The selector picks enabled ones on active objects within range.
class Interactable : public engine::Component {
public:
    /// The name a view shows for the selection; empty: the object's name.
    std::string displayName;
    /// Scene-data targets called when the object is used (after the UseListeners).
    engine::Event<> onUse;

    /// The name to show for this object.
    const std::string& shownName() const { return displayName.empty() ? name() : displayName; }
    /// Tells every UseListener component of this object, then invokes `onUse`.
    void use(engine::SceneObject& user);
};

}  // namespace dialogue
