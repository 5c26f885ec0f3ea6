// LinkObject: one invisible clickable box over a run of linked characters, made by a
// LinkController and destroyed when its text is rebuilt.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ui/link.h"

namespace engine {
class Transform;
}

namespace game {

class LinkController;

/// The shared part of both box kinds. A box is a child of the text object with an identity
/// local pose, so its `bounds` (in the text's local space) place it wherever the text stands,
/// scaled or rotated. The pointer hooks of the two kinds differ (see each).
class LinkObject : public engine::Component {
public:
    /// The box object's transform and the box object.
    engine::Transform* t = nullptr;
    engine::Ref<engine::SceneObject> go;
    /// The box in the text's local space, grown character by character.
    engine::Box3 bounds;
    /// The link's click event and the controller's enter and exit events (copies taken when
    /// the box is made).
    engine::Event<> onClick;
    engine::Event<> onEnter;
    engine::Event<> onExit;
    /// Code subscribers, invoked after the scene events.
    engine::Event<> OnClickEvent;
    engine::Event<> OnEnterEvent;
    engine::Event<> OnExitEvent;
    int linkIndex = -1;
    int lastCharacterIndex = -1;
    engine::Ref<LinkController> controller;

    /// Attaches the box under the text, takes the events and the name, sizes it to the
    /// character and takes the character in.
    virtual void Initialize(const CharInfo& charInfo, LinkController& controller,
                            const std::string& name, const Link& link,
                            const engine::Event<>& onEnter, const engine::Event<>& onExit) = 0;
    /// Grows the box to hold the character and makes it the run's last one.
    virtual void Encapsulate(const CharInfo& charInfo) = 0;

    bool handlesPointer() const override { return true; }

protected:
    /// Invokes `onClick`, then `OnClickEvent`.
    virtual void OnClick();
    /// Marks the link as hovered on the controller; invokes `onEnter`, then `OnEnterEvent`.
    virtual void OnEnter();
    /// Clears the controller's hover; invokes `onExit`, then `OnExitEvent`.
    virtual void OnExit();

    /// Steps 1 and 2 of Initialize: under the text with an identity local pose, the events,
    /// the name.
    void attach(LinkController& controller, const std::string& name, const Link& link,
                const engine::Event<>& onEnter, const engine::Event<>& onExit);
    /// Steps 4 and 5 of Initialize: the first character's box, the controller, placed.
    void takeFirst(const CharInfo& charInfo, LinkController& controller);
    /// The common part of Encapsulate.
    void grow(const CharInfo& charInfo);
    /// Puts the box where `bounds` says.
    virtual void place() = 0;
};

}  // namespace game
