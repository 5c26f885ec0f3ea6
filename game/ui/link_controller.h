// LinkController: makes link tags in a rich text clickable. Before the text is parsed it
// rewrites each link tag pair into the text's own event tags (with a style); while the text is
// rebuilt it puts one invisible clickable box over every run of linked characters of one line;
// at each rebuild it destroys the boxes of the last one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/regex.h"
#include "game/ui/link.h"

namespace engine {
class Text;
struct CharacterData;
class ComponentRegistry;
}  // namespace engine

namespace game {

class LinkObject;

/// Sits beside the text it serves. Runs in edit mode too, where only the rewrite is active:
/// the text shows the rewritten tags and no box is made. A text on a canvas gets
/// `LinkObjectUI` boxes, a text in the world `LinkCollider2D` boxes.
class LinkController : public engine::Component {
public:
    /// The text served; unset: the Text (or WorldText) on this object, taken at creation.
    engine::Ref<engine::Text> richText;
    /// The tag word ("<link=label>...</link>"); matched literally, whatever it holds.
    std::string linkString = "link";
    /// Style tags put after each opening link tag; when not empty, "<clear>" follows each
    /// closing tag.
    std::string tagStyle = "<c=blue>";
    /// Added on each side of every character's box (x left and right, y below and above).
    engine::Vec2 padding{0.1f, 0};
    std::vector<Link> links;
    /// Invoked when the pointer enters or leaves any box.
    engine::Event<> onEnter;
    engine::Event<> onExit;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// Brings the text up to date before it is drawn, so its boxes are made outside drawing.
    void onLateFrame() override;

    /// The pre-parse hook: rewrites the link tags of `text` in place.
    void PreparseTags(std::string& text);
    /// The per-character event handler: starts or extends the box of a linked character.
    void GenerateLink(const std::string& text, const engine::CharacterData& info);
    /// The rebuild handler: destroys every box.
    void ClearLinks();
    /// Set by the boxes as the pointer enters and leaves them.
    void EnterLink(int index) { hoverThis = index; }
    void ExitLink(int /*index*/) { hoverThis = -1; }

    /// Index in `links` of the link under the pointer, -1 for none.
    int hoveredLink() const { return hoverThis; }
    /// Every box made since the last rebuild, in the order made.
    const std::vector<engine::Ref<LinkObject>>& boxes() const { return linkObjects; }

private:
    friend void registerStoryUiTypes(engine::ComponentRegistry& registry);
    void subscribe();
    void unsubscribe();

    std::vector<engine::Ref<LinkObject>> linkObjects;
    engine::Ref<LinkObject> currentLinkObject;
    int hoverThis = -1;
    // The text the hooks were added to, so they come off the same one.
    engine::Ref<engine::Text> subscribed_;
    int preparseId_ = 0;
    int characterId_ = 0;
    int rebuildId_ = 0;
    // The patterns of the tag word they were made for, kept between rebuilds.
    std::string patternWord_;
    std::unique_ptr<engine::Regex> opening_;
    std::unique_ptr<engine::Regex> closing_;
};

}  // namespace game
