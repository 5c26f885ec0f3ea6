// Rows of a UI list made from a template object (response buttons, messages, quests).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace dialogue {

/// The rows a view made. A row is a copy of the template (kept inactive in the scene as the
/// pattern) placed under the template's parent, or, without a template, a plain row the caller
/// builds under a parent it names. Rows are stacked downward from the first row's place, each
/// its own height apart, unless their parent has a layout group, which then places them.
class RowList {
public:
    /// Builds a plain row under `parent` when there is no template.
    using MakeRow = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

    /// Adds a row: an active copy of `rowTemplate` (through the scene manager's loader), or
    /// `makeDefault(defaultParent)` without a template. Null (logged, naming `owner`) when the
    /// copy cannot be made.
    engine::SceneObject* add(const engine::Component& owner, engine::SceneObject* rowTemplate,
                             engine::SceneObject& defaultParent, const MakeRow& makeDefault);
    /// Removes every row at once (hidden now, destroyed at the end of the frame).
    void clear();
    /// Hides the oldest rows until the active ones fit in `height` (the newest always shows).
    void fitNewest(float height);
    /// The rows still alive, oldest first.
    std::vector<engine::SceneObject*> rows() const;
    size_t size() const { return rows_.size(); }

private:
    void restack();

    std::vector<engine::Ref<engine::SceneObject>> rows_;
    bool hasBase_ = false;
    float baseTop_ = 0;  // where the first row's top edge sits
};

}  // namespace dialogue
