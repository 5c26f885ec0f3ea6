// RotatingCursor: while the hero walks with the left mouse button held, an on-screen cursor image
// at the mouse, pointing away from the hero, stands in for the system cursor.
#pragma once

#include "engine/core/component.h"
#include "game/player/warn_once.h"

namespace engine {
class Canvas;
class RectBox;
}  // namespace engine

namespace game {

class Move2;

class RotatingCursor : public engine::Component {
public:
    /// Enables the image on the cursor's rectangle.
    void EnableUICursor();
    /// Disables the image on the cursor's rectangle.
    void DisableUICursor();

    /// The lookups (again after every scene load).
    void onStart() override;
    void onSceneLoaded() override;
    void onFrame() override;

    /// True while the cursor image stands in for the system cursor.
    bool standsIn() const { return kek; }

private:
    void lookUp();
    void placeCursor();
    void setImageEnabled(bool on);

    engine::Ref<engine::RectBox> cursorUI;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<Move2> move;
    engine::Ref<engine::Canvas> canvas;
    bool kek = false;
    WarnOnce noCamera_;
};

}  // namespace game
