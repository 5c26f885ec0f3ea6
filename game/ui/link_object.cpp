#include "game/ui/link_object.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/ui/link_controller.h"

namespace game {

void LinkObject::attach(LinkController& owner, const std::string& name, const Link& link,
                        const engine::Event<>& enter, const engine::Event<>& exit) {
    t = &transform();
    // An identity local pose rather than the world pose kept: character boxes are in the
    // text's local space, so they land on the characters under a scaled or rotated text too.
    if (engine::Text* text = owner.richText.get()) t->setParent(&text->transform(), false);
    t->setLocalPosition({0, 0, 0});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale({1, 1, 1});
    go = &gameObject();
    onClick = link.onClick;
    onEnter = enter;
    onExit = exit;
    gameObject().setName(name);
}

void LinkObject::takeFirst(const CharInfo& charInfo, LinkController& owner) {
    bounds = charInfo.bounds;
    controller = &owner;
    place();
    Encapsulate(charInfo);
}

void LinkObject::grow(const CharInfo& charInfo) {
    bounds.encapsulate(charInfo.bounds);
    place();
    linkIndex = charInfo.linkIndex;
    lastCharacterIndex = charInfo.charIndex;
}

void LinkObject::OnClick() {
    if (!onClick.empty()) onClick.invoke();
    if (OnClickEvent.listenerCount() > 0) OnClickEvent.invoke();
}

void LinkObject::OnEnter() {
    if (LinkController* c = controller.get()) c->EnterLink(linkIndex);
    if (!onEnter.empty()) onEnter.invoke();
    if (OnEnterEvent.listenerCount() > 0) OnEnterEvent.invoke();
}

void LinkObject::OnExit() {
    if (LinkController* c = controller.get()) c->ExitLink(linkIndex);
    if (!onExit.empty()) onExit.invoke();
    if (OnExitEvent.listenerCount() > 0) OnExitEvent.invoke();
}

}  // namespace game
