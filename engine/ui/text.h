// Text: a UI graphic showing a rich text laid out in its RectBox.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/field_codecs.h"
#include "engine/text/rich_text.h"
#include "engine/ui/graphic.h"

namespace engine {

class FontLibrary;

/// The fonts UI texts use unless a text is given a family: a process-wide library.
FontLibrary& uiFontLibrary();

/// A rich text in the rectangle: font family by name ("" for DejaVu Sans), size, colour,
/// alignment, wrapping at the rectangle's width and vertical overflow. On a world canvas the
/// same component is world-space text. The layout is rebuilt when the text, settings or
/// rectangle change (read `richText()` for characters, lines, links and its notifications).
class Text : public Graphic {
public:
    std::string text;
    std::string fontName;
    float fontSize = 24;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;
    VerticalOverflow overflow = VerticalOverflow::Overflow;

    void onCreate() override;
    /// Brings the rich text up to date with the fields and the rectangle; true when rebuilt.
    bool refresh();
    RichText& richText() { return rich_; }
    const RichText& richText() const { return rich_; }
    void buildQuads(std::vector<UiQuad>& out) override;

protected:
    /// Local units per font pixel: 1 on a canvas, where local units are canvas pixels.
    virtual float unitsPerPixel() const { return 1; }
    /// The text as last rebuilt, drawn at font resolution (remade after each rebuild), and the
    /// local rectangle it covers; null when the text takes no room.
    const std::shared_ptr<Texture>& drawnImage(Rect& area);

private:
    RichText rich_;
    std::shared_ptr<Texture> image_;
    Rect imageArea_;
    int imageBuild_ = -1;
};

template <>
struct EnumNames<HorizontalAlignment> {
    static constexpr std::pair<const char*, HorizontalAlignment> names[] = {
        {"Left", HorizontalAlignment::Left},
        {"Center", HorizontalAlignment::Center},
        {"Right", HorizontalAlignment::Right}};
};
template <>
struct EnumNames<VerticalAlignment> {
    static constexpr std::pair<const char*, VerticalAlignment> names[] = {
        {"Top", VerticalAlignment::Top},
        {"Middle", VerticalAlignment::Middle},
        {"Bottom", VerticalAlignment::Bottom}};
};
template <>
struct EnumNames<VerticalOverflow> {
    static constexpr std::pair<const char*, VerticalOverflow> names[] = {
        {"Overflow", VerticalOverflow::Overflow}, {"Truncate", VerticalOverflow::Truncate}};
};

}  // namespace engine
