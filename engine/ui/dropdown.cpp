/*
 * Keeps a chosen index within the options and builds the popup list as child objects on demand.
 * Changes to the value or the options all pass through set(), which clamps, updates the caption
 * and then may raise the event. An open list is tracked by list_ alone; each row refers back to
 * its dropdown and reports its index when clicked.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"

namespace engine {

int Dropdown::constrain(int v) const {
    if (options_.empty()) return 0;
    return clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::set(int v, bool notify) {
    v = constrain(v);
    if (v == value_) {
        // The index may be unchanged while the option text behind it is new, so the caption is
        // refreshed anyway.
        refreshCaption();
        return;
    }
    // Stored before the caption, which indexes options_ with it, and before the event, so
    // listeners already read the new value.
    value_ = v;
    refreshCaption();
    if (notify) onValueChanged.invoke(v);
}

void Dropdown::setValue(int index) { set(index, true); }
void Dropdown::setValueWithoutNotify(int index) { set(index, false); }

// Cutting the list to three options while the value is 4 moves it to 2 and fires the event with 2;
// if the index still fits, no event is raised.
void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    set(value_, true);
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    set(value_, true);
}

void Dropdown::onStart() {
    // Clamps a value set directly in the field, without raising the event.
    value_ = constrain(value_);
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (Text* t = captionText.get()) t->text = options_.empty() ? std::string() : options_[value_];
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    if (isExpanded()) hide();
    else show();
}

void Dropdown::show() {
    if (isExpanded() || !isInteractable()) return;
    auto* box = gameObject().getComponent<RectBox>();
    if (!box) return;
    SceneObject& list = scene().createObject("Dropdown List", &gameObject());
    auto* listBox = list.addComponent<RectBox>();
    // Anchored to the bottom edge with its pivot at the top, the list hangs below the dropdown at
    // the same width.
    listBox->setAnchors({0, 0}, {1, 0});
    listBox->setPivot({0.5f, 1});
    listBox->setSizeDelta({0, itemHeight * options_.size()});
    listBox->setAnchoredPosition({0, 0});
    list.addComponent<UiImage>()->color = Color{0.15f, 0.15f, 0.15f, 0.95f};
    for (size_t i = 0; i < options_.size(); ++i) {
        SceneObject& row = scene().createObject("Item " + std::to_string(i), &list);
        auto* rowBox = row.addComponent<RectBox>();
        rowBox->setAnchors({0, 1}, {1, 1});
        rowBox->setPivot({0.5f, 1});
        rowBox->setSizeDelta({0, itemHeight});
        // Rows stack downwards from the list's top: at a height of 30, row 2 sits at -60.
        rowBox->setAnchoredPosition({0, -itemHeight * float(i)});
        auto* item = row.addComponent<DropdownItem>();
        item->owner = this;
        item->index = static_cast<int>(i);
        auto* label = row.addComponent<Text>();
        label->text = options_[i];
        label->fontSize = itemHeight * 0.6f;
        label->verticalAlignment = VerticalAlignment::Middle;
        label->color = int(i) == value_ ? Color{1, 0.85f, 0.3f, 1} : Color::white();
    }
    list_ = &list;
}

void Dropdown::hide() {
    if (SceneObject* list = list_.get()) list->destroy();
    // Cleared at once, so isExpanded() is false whenever hide() returns.
    list_ = nullptr;
}

void DropdownItem::onPointerClick(const PointerEvent&) {
    Dropdown* d = owner.get();
    if (!d || !isInteractable()) return;
    d->setValue(index);
    d->hide();
}

}  // namespace engine
