/*
 * Turns raw text into a layout in one pass: hooks, parse, layout, then notifications. Setters only
 * mark the text dirty, and update() does the work at most once per call however many changes came
 * before it. Adding a rebuild or character handler does not mark it dirty, so a new handler first
 * runs at the next rebuild.
 */
#include "engine/text/rich_text.h"

#include <utility>

namespace engine {

void RichText::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void RichText::setSettings(const TextSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    dirty_ = true;
}

void RichText::setUiMode(bool uiMode) {
    if (uiMode == uiMode_) return;
    uiMode_ = uiMode;
    dirty_ = true;
}

int RichText::addPreparseHook(PreparseHook hook) {
    dirty_ = true;
    return preparse_.add(std::move(hook));
}

bool RichText::removePreparseHook(int id) {
    const bool removed = preparse_.remove(id);
    if (removed) dirty_ = true;
    return removed;
}

int RichText::addCharacterEventHandler(CharacterEventHandler handler) {
    return characterEvents_.add(std::move(handler));
}

bool RichText::removeCharacterEventHandler(int id) {
    return characterEvents_.remove(id);
}

int RichText::addRebuildHandler(std::function<void()> handler) {
    return rebuilt_.add(std::move(handler));
}

bool RichText::removeRebuildHandler(int id) {
    return rebuilt_.remove(id);
}

bool RichText::registerTag(std::string_view name, CustomTag tag) {
    const bool ok = tags_.registerTag(name, std::move(tag));
    if (ok) dirty_ = true;
    return ok;
}

bool RichText::update() {
    if (!dirty_ || rebuilding_) return false;
    rebuild();
    return true;
}

void RichText::rebuild() {
    // A nested call must not replace layout_ while the loop below is walking its characters.
    if (rebuilding_) {
        dirty_ = true;
        return;
    }
    rebuilding_ = true;
    // Cleared before any callback runs, so a change made by one sets it again and survives until
    // the next update().
    dirty_ = false;
    // Hooks edit a copy, so their rewrites do not pile up from one rebuild to the next.
    preparsed_ = text_;
    preparse_.invoke(preparsed_);
    const ParsedText parsed =
        parseRichText(preparsed_, settings_.baseStyle(), tags_.empty() ? nullptr : &tags_);
    layout_ = layoutText(parsed, settings_);
    lineHeights_ = layout_.lineHeights();
    ++rebuildCount_;

    rebuilt_.invoke();
    if (!characterEvents_.empty()) {
        const auto handlers = characterEvents_.snapshot();
        // Handlers may change the text; they read this rebuild's layout, which stays put until
        // the next rebuild.
        for (const CharacterData& c : layout_.characters) {
            if (c.event < 0) continue;
            decltype(characterEvents_)::invokeSnapshot(handlers, layout_.eventTexts[c.event], c);
        }
    }
    rebuilding_ = false;
}

}  // namespace engine
