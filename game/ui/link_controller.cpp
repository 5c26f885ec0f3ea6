/*
 * Turns link tags into event tags before the text is parsed, then builds click boxes from the
 * events raised for the tagged characters. The hooks added in subscribe drive it: PreparseTags
 * packs the tag word and the label into one event string, GenerateLink splits that string again
 * and looks the label up in `links`, and ClearLinks drops the boxes on a rebuild.
 * currentLinkObject carries the open run from one character to the next, so the characters of a
 * run have to arrive in index order.
 */
#include "game/ui/link_controller.h"

#include "engine/core/log.h"
#include "engine/core/regex.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "game/ui/link_collider_2d.h"
#include "game/ui/link_object_ui.h"

namespace game {

namespace {

// The result has one part more than the text has commas, empty parts included: "link,shop" gives
// two, "link,a,b" three, and an empty text one empty part.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

void LinkController::onCreate() {
    if (!richText) richText = gameObject().getComponent<engine::Text>();
}

void LinkController::onEnable() { subscribe(); }

void LinkController::onDisable() { unsubscribe(); }

void LinkController::onLateFrame() {
    if (engine::Text* text = richText.get()) text->refresh();
}

void LinkController::subscribe() {
    engine::Text* text = richText.get();
    if (!text) return;
    subscribed_ = text;
    engine::RichText& rich = text->richText();
    // The hooks hold a bare `this`, so unsubscribe has to take them off before this component is
    // gone.
    preparseId_ = rich.addPreparseHook([this](std::string& raw) { PreparseTags(raw); });
    if (!scene().isPlaying()) return;
    characterId_ = rich.addCharacterEventHandler(
        [this](const std::string& eventText, const engine::CharacterData& c) {
            GenerateLink(eventText, c);
        });
    rebuildId_ = rich.addRebuildHandler([this] { ClearLinks(); });
}

void LinkController::unsubscribe() {
    engine::Text* text = subscribed_.get();
    subscribed_.reset();
    if (!text) return;
    engine::RichText& rich = text->richText();
    // An id of 0 stands for a hook that was not added.
    if (preparseId_) rich.removePreparseHook(preparseId_);
    if (characterId_) rich.removeCharacterEventHandler(characterId_);
    if (rebuildId_) rich.removeRebuildHandler(rebuildId_);
    preparseId_ = characterId_ = rebuildId_ = 0;
}

void LinkController::PreparseTags(std::string& text) {
    // The patterns are built on first use and again once linkString differs from the word they
    // were made for.
    if (!opening_ || patternWord_ != linkString) {
        // The tag word is matched literally: a word holding pattern characters ("a.b", "(x")
        // still means only itself.
        const std::string word = engine::escapeRegex(linkString);
        patternWord_ = linkString;
        // The lazy label ends at the first '>' after at least one character, so "<link=shop><b>"
        // yields "shop" and not "shop><b".
        opening_ = std::make_unique<engine::Regex>("<(?<label>" + word + ")=(?<tag>.+?)>",
                                                   engine::RegexOptions{.multiLine = true});
        closing_ = std::make_unique<engine::Regex>("</(?<label>" + word + ")>",
                                                   engine::RegexOptions{.multiLine = true});
    }
    // The style is inserted as it is, never read as group references.
    const std::string style = engine::escapeReplacement(tagStyle);
    // With the default word and style, "<link=shop>Go</link>" ends up as
    // "<e2=link,shop><c=blue>Go</e2><clear>".
    const std::string openWith = "<e2=${label},${tag}>" + style;
    const std::string closeWith = tagStyle.empty() ? "</e2>" : "</e2><clear>";
    std::string opened, closed, failure;
    // The second pass reads the output of the first, and `text` is assigned only after both
    // succeed, so a failure never leaves it half rewritten.
    if (!opening_->replaceAll(text, openWith, opened, &failure) ||
        !closing_->replaceAll(opened, closeWith, closed, &failure)) {
        engine::Log::error("LinkController on '{}': link tags left as they are: {}",
                           gameObject().name(), failure);
        return;
    }
    text = std::move(closed);
}

void LinkController::GenerateLink(const std::string& text, const engine::CharacterData& info) {
    const std::vector<std::string> parts = splitAtCommas(text);
    // A label with a comma of its own splits into more than two parts and gets no box.
    if (parts.size() != 2 || parts[0] != linkString) return;
    const std::string& label = parts[1];
    int linkIndex = -1;
    // Where two links share a label, the first in the list wins.
    for (size_t i = 0; i < links.size(); ++i)
        if (links[i].label == label) {
            linkIndex = static_cast<int>(i);
            break;
        }
    if (linkIndex < 0) {
        engine::Log::info("No link with tag '" + label + "' found!");
        return;
    }
    engine::Text* renderer = richText.get();
    if (!renderer) return;
    const std::vector<float>& lineHeights = renderer->richText().lineHeights();
    // A line number outside the list gives height 0, which leaves a box just twice the vertical
    // padding high.
    const float lineHeight =
        info.line >= 0 && info.line < static_cast<int>(lineHeights.size()) ? lineHeights[info.line] : 0;
    const CharInfo charInfo(info.position.x - padding.x, info.position.y - padding.y,
                            info.bottomRight.x + padding.x,
                            info.position.y + lineHeight + padding.y, info.line, linkIndex,
                            info.index);

    if (LinkObject* current = currentLinkObject.get()) {
        // The lower edge tells lines apart. Merged characters all have the same min.y, so it stays
        // fixed as the box grows and the exact comparison holds.
        if (current->bounds.min.y != charInfo.bounds.min.y) {
            currentLinkObject.reset();
        } else if (info.index == current->lastCharacterIndex + 1 &&
                   linkIndex == current->linkIndex) {
            current->Encapsulate(charInfo);
            return;
        } else {
            currentLinkObject.reset();
        }
    }

    engine::SceneObject& object = scene().createObject("Link");
    LinkObject* box = nullptr;
    if (renderer->richText().uiMode())
        box = object.addComponent<LinkObjectUI>();
    else
        box = object.addComponent<LinkCollider2D>();
    const std::string name = "Link for tag '" + label + "' at index " +
                             std::to_string(info.index) + " with character " +
                             engine::utf8(info.character);
    box->Initialize(charInfo, *this, name, links[static_cast<size_t>(linkIndex)], onEnter, onExit);
    linkObjects.emplace_back(box);
    currentLinkObject = box;
}

void LinkController::ClearLinks() {
    for (auto& box : linkObjects)
        if (LinkObject* b = box.get())
            if (engine::SceneObject* o = b->go.get()) scene().destroy(*o);
    linkObjects.clear();
    // Forgetting the open run makes the next linked character start a box of its own instead of
    // growing one from before the rebuild.
    currentLinkObject.reset();
}

}  // namespace game
