// Dropdown: one choice of a list of options, shown in a caption and picked from a list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class ComponentRegistry;
class Text;

/// The chosen option's index, kept inside the options (0 when there are none).
/// `onValueChanged` fires once per change. A click opens a list of the options below the
/// rectangle (one row of `itemHeight` each); clicking a row chooses it and closes the list.
class Dropdown : public Selectable {
public:
    Event<int> onValueChanged;
    Ref<Text> captionText;
    float itemHeight = 30;

    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options and re-clamps the value.
    void setOptions(std::vector<std::string> options);
    void addOptions(const std::vector<std::string>& options);
    void clearOptions() { setOptions({}); }
    int value() const { return value_; }
    /// Sets the chosen index, clamped to the options.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    /// Opens or closes the list of options.
    void show();
    void hide();
    bool isExpanded() const { return list_.get() != nullptr; }

    void onStart() override;
    void onDisable() override { hide(); }
    void onPointerClick(const PointerEvent&) override;

private:
    friend void registerUiTypes(ComponentRegistry&);
    friend class DropdownItem;
    int constrain(int v) const;
    void set(int v, bool notify);
    void refreshCaption();
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
};

/// One row of an open dropdown's list.
class DropdownItem : public Selectable {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void onPointerClick(const PointerEvent&) override;
};

}  // namespace engine
