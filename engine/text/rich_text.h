// A rich text: raw text, pre-parse hooks, tags, layout, and the notifications of each rebuild.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/subscribers.h"
#include "engine/text/tag_registry.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Called for each character inside an event tag ("<e2=TEXT>"), with TEXT and the character.
using CharacterEventHandler =
    std::function<void(const std::string& eventText, const CharacterData& character)>;
/// May rewrite the raw text in place before it is parsed.
using PreparseHook = std::function<void(std::string& text)>;

/// The text engine behind a text component: it keeps the raw text and settings, and rebuilds
/// the layout when either changed. A rebuild runs the pre-parse hooks in the order added,
/// parses, lays out, raises the rebuild notification, then raises the character event once
/// for every laid-out character inside an event tag, in layout order (spaces inside the tag
/// raise it too; line breaks and the space a line wraps at are not characters and do not).
///
/// Inside any of these callbacks a subscriber may read the layout, subscribe and unsubscribe,
/// and change the text or settings (that schedules another rebuild for the next update; it
/// never restarts the one running). It may not destroy the RichText.
class RichText {
public:
    RichText() = default;
    explicit RichText(const TextSettings& settings) : settings_(settings) {}
    RichText(const RichText&) = delete;
    RichText& operator=(const RichText&) = delete;

    /// Sets the raw text; the same text again changes nothing.
    void setText(std::string text);
    const std::string& text() const { return text_; }
    /// Sets font, size, colour, alignment, box and scale; equal settings change nothing.
    void setSettings(const TextSettings& settings);
    const TextSettings& settings() const { return settings_; }
    /// Marks the text as drawn on a canvas (true) or in the world (false).
    void setUiMode(bool uiMode);
    bool uiMode() const { return uiMode_; }

    /// Adds a hook that may rewrite the raw text before parsing; returns its id.
    int addPreparseHook(PreparseHook hook);
    bool removePreparseHook(int id);
    /// Subscribes to the per-character event; returns the subscription id.
    int addCharacterEventHandler(CharacterEventHandler handler);
    bool removeCharacterEventHandler(int id);
    /// Subscribes to the rebuild notification, raised before that rebuild's character events.
    int addRebuildHandler(std::function<void()> handler);
    bool removeRebuildHandler(int id);
    /// Custom tags, parsed beside the built-in ones from the next rebuild on.
    TagRegistry& tags() { return tags_; }
    /// Registers a custom tag and schedules a rebuild; false (logged) for a bad name.
    bool registerTag(std::string_view name, CustomTag tag);

    /// Rebuilds if anything changed since the last rebuild; true when it did.
    bool update();
    /// Rebuilds now (inside a running rebuild it only schedules one).
    void rebuild();
    /// Schedules a rebuild for the next update.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    /// Rebuilds done so far.
    int rebuildCount() const { return rebuildCount_; }

    /// The raw text after the hooks, as last parsed; character indices refer to it.
    const std::string& preparsedText() const { return preparsed_; }
    const LaidOutText& layout() const { return layout_; }
    /// Each line's height in local units, top line first.
    const std::vector<float>& lineHeights() const { return lineHeights_; }
    /// The character under a local point, or -1.
    int hitCharacter(Vec2 point) const { return layout_.hitCharacter(point); }
    /// The id of the link ("<link=ID>") under a local point, or null.
    const std::string* linkAt(Vec2 point) const { return layout_.linkAt(point); }

private:
    std::string text_;
    TextSettings settings_;
    bool uiMode_ = false;
    bool dirty_ = true;
    bool rebuilding_ = false;
    int rebuildCount_ = 0;
    Subscribers<std::string&> preparse_;
    Subscribers<const std::string&, const CharacterData&> characterEvents_;
    Subscribers<> rebuilt_;
    TagRegistry tags_;
    std::string preparsed_;
    LaidOutText layout_;
    std::vector<float> lineHeights_;
};

}  // namespace engine
