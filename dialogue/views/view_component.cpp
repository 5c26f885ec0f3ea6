/*
 * Makes a view component the runtime's view, on request or on being enabled with useWhenEnabled
 * set; without a runtime nothing happens.
 */
#include "dialogue/views/view_component.h"

#include "dialogue/runtime.h"
#include "dialogue/views/view_support.h"

namespace dialogue {

void DialogueViewComponent::makeCurrentView() {
    if (Runtime* r = viewRuntime(*this)) r->setView(this);
}

bool DialogueViewComponent::isCurrentView() const {
    Runtime* r = viewRuntime(*this);
    // Both sides are compared as DialogueView, the type the runtime holds.
    return r && &r->view() == static_cast<const DialogueView*>(this);
}

void DialogueViewComponent::onEnable() {
    if (useWhenEnabled) makeCurrentView();
}

}  // namespace dialogue
