/*
 * Connects a button's clicks to the platform's URL opener. Clicks and direct OpenLinkTo calls both
 * end in open, which checks the address before it looks for a platform.
 */
#include "game/ui/open_link_on_click.h"

#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/scene/platform.h"
#include "engine/ui/button.h"

namespace game {

void OpenLinkOnClick::onStart() {
    auto* found = getComponent<engine::Button>();
    button = found;
    if (!found) return;
    // The listener holds a Ref instead of `this`, so a click that comes after this component is
    // gone does nothing.
    engine::Ref<OpenLinkOnClick> self(this);
    clickListener_ = found->onClick.addListener([self] {
        if (OpenLinkOnClick* link = self.get()) link->OpenLink();
    });
}

void OpenLinkOnClick::onDestroy() {
    // The Ref is null if no button was found at start or the button went first; then there is no
    // listener to remove.
    if (engine::Button* b = button.get()) b->onClick.removeListener(clickListener_);
}

void OpenLinkOnClick::OpenLinkTo(const std::string& link) {
    open(link);
}

void OpenLinkOnClick::open(const std::string& address) {
    const std::string where = dialogue::describe(*this, "OpenLinkOnClick");
    // The headless platform would take anything, and addresses come from scene events and
    // sequences: check here, whatever platform is behind.
    if (!engine::isWebAddress(address)) {
        engine::Log::warning("{}: '{}' is not an http or https web address; nothing is opened",
                             where, address);
        return;
    }
    auto* platform = services().get<engine::Platform>();
    if (!platform) {
        engine::Log::error("{}: no platform to open '{}' with", where, address);
        return;
    }
    platform->openUrl(address);
}

}  // namespace game
