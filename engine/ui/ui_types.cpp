/*
 * Binds the names used in scene data to the C++ types and members of the UI components. Each
 * registry.add call yields a builder, and the calls chained on it attach fields as pointers to
 * members and methods as pointers to member functions. The strings are independent of the C++
 * names, as with "Image" for UiImage, so a member can be renamed freely while a changed string no
 * longer matches data that uses it. Two helpers hold the field lists that several types share.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/on_screen_joystick.h"
#include "engine/ui/pointer_event_forwarder.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_text.h"

namespace engine {

namespace {

/// The fields every text component shares.
template <typename T>
ComponentRegistry::Builder<T>& addTextFields(ComponentRegistry::Builder<T>&& builder) {
    // The builder comes in as a temporary and goes out as a reference, so further calls must be
    // chained in the same statement; a stored reference would outlive it. The members are named
    // through Text because WorldText inherits them. The `template` keyword is needed where a type
    // argument is given, since the builder's type depends on T.
    return builder.field("text", &Text::text)
        .field("fontName", &Text::fontName)
        .field("fontSize", &Text::fontSize)
        .template field<Color>("color", &Text::color)
        .template field<bool>("raycastTarget", &Text::raycastTarget)
        .field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment)
        .field("wrap", &Text::wrap)
        .field("overflow", &Text::overflow);
}

}  // namespace

void registerUiTypes(ComponentRegistry& registry) {
    // Fields may point at private members, as here and in the widgets below. That compiles only
    // while the class grants this function access, as Toggle does with a friend declaration, so
    // moving a registration to another function needs the same grant there.
    registry.add<RectBox>("RectBox")
        .field("anchorMin", &RectBox::anchorMin_)
        .field("anchorMax", &RectBox::anchorMax_)
        .field("pivot", &RectBox::pivot_)
        .field("anchoredPosition", &RectBox::anchoredPosition_)
        .field("sizeDelta", &RectBox::sizeDelta_);
    registry.add<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("sortOrder", &Canvas::sortOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("planeDistance", &Canvas::planeDistance)
        .field("scaleMode", &Canvas::scaleMode)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    registry.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksPointer", &CanvasGroup::blocksPointer)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.add<UiImage>("Image")
        .field("sprite", &UiImage::sprite)
        .field<Color>("color", &UiImage::color)
        .field<bool>("raycastTarget", &UiImage::raycastTarget)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillAmount", &UiImage::fillAmount)
        .field("fillFromEnd", &UiImage::fillFromEnd);
    registry.add<RawImage>("RawImage")
        .field<Color>("color", &RawImage::color)
        .field<bool>("raycastTarget", &RawImage::raycastTarget);
    addTextFields(registry.add<Text>("Text"));
    // A WorldText shows its picture through a SpriteRenderer on the same object, hence the
    // requirement. Its onCreate() adds one only when none is there, so a renderer set up in the
    // data is kept.
    addTextFields(registry.add<WorldText>("WorldText"))
        .require("SpriteRenderer")
        .field("pixelsPerUnit", &WorldText::pixelsPerUnit);
    registry.add<Button>("Button")
        .field<bool>("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .method("Press", &Button::press);
    registry.add<ToggleGroup>("ToggleGroup").field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // "isOn" is bound to the flag itself, so a value written through the field skips Toggle::set:
    // no event is raised and the group's other toggles stay as they are. Toggle::onEnable() then
    // gives way to another toggle already on and shows or hides the graphic. "SetIsOn" does go
    // through set(), with the group rule and the events. `interactable` is inherited, so its
    // member pointer has the base class's type; the value type is spelled out.
    registry.add<Toggle>("Toggle")
        .field<bool>("interactable", &Toggle::interactable)
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .method("SetIsOn", &Toggle::setIsOn);
    // The range and the value are bound to the stored members, so writing these fields does not
    // run setValue(); the "SetValue" method does. The same holds for the Dropdown's options and
    // value.
    registry.add<Slider>("Slider")
        .field<bool>("interactable", &Slider::interactable)
        .field("minValue", &Slider::min_)
        .field("maxValue", &Slider::max_)
        .field("wholeNumbers", &Slider::whole_)
        .field("value", &Slider::value_)
        .field("vertical", &Slider::vertical)
        .field("fillBox", &Slider::fillBox)
        .field("onValueChanged", &Slider::onValueChanged)
        .method("SetValue", &Slider::setValue);
    registry.add<Dropdown>("Dropdown")
        .field<bool>("interactable", &Dropdown::interactable)
        .field("options", &Dropdown::options_)
        .field("value", &Dropdown::value_)
        .field("captionText", &Dropdown::captionText)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .method("SetValue", &Dropdown::setValue);
    registry.add<PointerEventForwarder>("PointerEventForwarder")
        .field("onEnter", &PointerEventForwarder::onEnter)
        .field("onExit", &PointerEventForwarder::onExit)
        .field("onDown", &PointerEventForwarder::onDown)
        .field("onUp", &PointerEventForwarder::onUp)
        .field("onClick", &PointerEventForwarder::onClick);
    registry.add<OnScreenJoystick>("OnScreenJoystick")
        .field<bool>("interactable", &OnScreenJoystick::interactable)
        .field("movementRange", &OnScreenJoystick::movementRange)
        .field("controlPath", &OnScreenJoystick::controlPath);
    registry.add<LayoutElement>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .field("minHeight", &LayoutElement::minHeight)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight);
    // Shared by both layout groups, so a field added here reaches each of them. The `tag` argument
    // only carries the component type, which the lambda recovers as G by removing the pointer; it
    // is never dereferenced, which is why the callers can pass a typed null.
    auto groupFields = [](auto builder, auto* tag) {
        using G = std::remove_pointer_t<decltype(tag)>;
        builder.template field<float>("paddingLeft", &G::paddingLeft)
            .template field<float>("paddingRight", &G::paddingRight)
            .template field<float>("paddingTop", &G::paddingTop)
            .template field<float>("paddingBottom", &G::paddingBottom)
            .template field<float>("spacing", &G::spacing)
            .template field<bool>("controlChildWidth", &G::controlChildWidth)
            .template field<bool>("controlChildHeight", &G::controlChildHeight)
            .template field<bool>("forceExpandWidth", &G::forceExpandWidth)
            .template field<bool>("forceExpandHeight", &G::forceExpandHeight);
    };
    groupFields(registry.add<VerticalLayoutGroup>("VerticalLayoutGroup"), static_cast<VerticalLayoutGroup*>(nullptr));
    groupFields(registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup"), static_cast<HorizontalLayoutGroup*>(nullptr));
}

}  // namespace engine
