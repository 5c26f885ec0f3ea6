// HideShow: a cover sprite that fades in (Hide: the cover becomes opaque) or out (Show: it
// becomes transparent) at 4 alpha units per second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The fades are routines owned by the component, resumed once per rendered frame; their
/// first pass runs at once with the caller's time step. A fade never stops another: a Show
/// during a Hide runs alongside it and each writes, every frame until it ends, its own alpha
/// with the red, green and blue it took at its start.
class HideShow : public engine::Component {
public:
    /// The object's own sprite renderer, taken at start (none: the fades do nothing).
    engine::Ref<engine::SpriteRenderer> Sprite;

    /// Fades the cover's alpha up to 1.
    void Hide();
    /// Fades the cover's alpha down to 0.
    void Show();
    /// The fade toward 1 (`Enter`) or toward 0.
    engine::Routine ShowHide(bool Enter);

    void onStart() override;
};

}  // namespace game
