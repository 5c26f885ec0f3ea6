// What the two speech-bubble placers share: a line's two parties in the scene, the tail rule
// and the warnings for unset references.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace dialogue {
struct Line;
}
namespace engine {
class Component;
class RectBox;
class SceneObject;
}  // namespace engine

namespace game::bubble {

/// The scene objects of a line's speaker and listener; null when the line has none or the
/// object is gone.
struct LineParties {
    engine::SceneObject* speaker = nullptr;
    engine::SceneObject* listener = nullptr;
};
LineParties partiesOf(const engine::Component& asker, const dialogue::Line& line);

/// Whether the listener stands to the right of the speaker (strictly: equal x is not).
bool listenerToTheRight(const engine::SceneObject& speaker, const engine::SceneObject& listener);
/// +1 toward a listener on the right, else -1.
inline float sideToward(bool right) {
    return right ? 1.0f : -1.0f;
}

/// Shows the left tail exactly when the listener is to the right and the right tail exactly
/// when not; an unset tail is left alone.
void showTails(engine::RectBox* leftTail, engine::RectBox* rightTail, bool right);

/// Logs "<Type> on '<object>': <Label> is unassigned!" for each unset reference, in order.
void warnUnassigned(const engine::Component& component, std::string_view type,
                    std::initializer_list<std::pair<std::string_view, bool>> labelAndSet);

}  // namespace game::bubble
