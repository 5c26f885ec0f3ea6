#include "engine/ui/ui_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"

namespace engine {

void registerUiTypes(ComponentRegistry& registry) {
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
        .field<Color>("color", &UiImage::color)
        .field<bool>("raycastTarget", &UiImage::raycastTarget)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillAmount", &UiImage::fillAmount)
        .field("fillFromEnd", &UiImage::fillFromEnd);
    registry.add<RawImage>("RawImage")
        .field<Color>("color", &RawImage::color)
        .field<bool>("raycastTarget", &RawImage::raycastTarget);
    registry.add<Text>("Text")
        .field("text", &Text::text)
        .field("fontName", &Text::fontName)
        .field("fontSize", &Text::fontSize)
        .field<Color>("color", &Text::color)
        .field<bool>("raycastTarget", &Text::raycastTarget)
        .field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment)
        .field("wrap", &Text::wrap)
        .field("overflow", &Text::overflow);
}

}  // namespace engine
