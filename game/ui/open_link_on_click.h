// OpenLinkOnClick: a button that opens a web address in the desktop's browser.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace game {

void registerDialogueUiTypes(engine::ComponentRegistry& registry);

/// Only absolute "http://" and "https://" addresses without spaces or control characters are
/// opened; anything else (a file, a script, a relative path) is a warning naming it, and
/// nothing opens. Addresses can come from scene events and sequences, so every one is checked.
class OpenLinkOnClick : public engine::Component {
public:
    /// The address the button opens (scene data).
    std::string url = "https://example.com/";

    /// Opens `link`.
    void OpenLinkTo(const std::string& link);

    /// Takes the button on the same object and opens `url` on its clicks.
    void onStart() override;
    void onDestroy() override;

private:
    friend void registerDialogueUiTypes(engine::ComponentRegistry& registry);
    void OpenLink() { open(url); }
    void open(const std::string& address);

    engine::Ref<engine::Button> button;
    int clickListener_ = 0;
};

}  // namespace game
