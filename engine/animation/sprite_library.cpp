/*
 * Parses sprite libraries from JSON and keeps each resolver's object showing the sprite its
 * category and label select. A library layers its own overrides on a shared asset and raises a
 * version number when either changes. A resolver remembers the library and version it last
 * applied, so its refresh can compare numbers and skip the lookup when nothing moved. Enabled
 * resolvers register in the scene's AnimatedSet and leave it when disabled.
 */
#include "engine/animation/sprite_library.h"

#include <fmt/format.h>

#include "engine/animation/animated_set.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The first match in list order wins. The result points into the vectors searched, so it must not
// be kept across a change to them.
const SpriteFrameRef* findIn(const std::vector<SpriteCategory>& categories,
                             std::string_view category, std::string_view label) {
    for (auto& c : categories)
        if (c.name == category)
            for (auto& e : c.entries)
                if (e.label == label) return &e.sprite;
    return nullptr;
}

}  // namespace

const SpriteFrameRef* SpriteLibraryAsset::find(std::string_view category,
                                               std::string_view label) const {
    return findIn(categories, category, label);
}

AssetLoad<SpriteLibraryAsset> parseSpriteLibraryAsset(const std::string& text,
                                                      const std::string& file,
                                                      const SpriteCatalog* sprites) {
    AssetReader r(file);
    AssetJson root;
    auto a = std::make_shared<SpriteLibraryAsset>();
    std::string sheet;
    if (!r.parse(text, root) || !r.object(root, {"sheet", "categories"}, "") ||
        !r.string(root, "sheet", sheet, ""))
        return {nullptr, r.error()};
    auto cats = root.find("categories");
    if (cats == root.end() || !cats->is_object()) {
        r.fail("", "'categories' must be an object of categories");
        return {nullptr, r.error()};
    }
    for (auto c = cats->begin(); c != cats->end(); ++c) {
        std::string where = fmt::format("category '{}'", c.key());
        if (!c->is_object()) {
            r.fail(where, "expected an object of labels");
            return {nullptr, r.error()};
        }
        SpriteCategory category{c.key(), {}};
        for (auto l = c->begin(); l != c->end(); ++l) {
            std::string lw = fmt::format("{}: label '{}'", where, l.key());
            // Starts from the file's default sheet, which a label written as a bare string keeps;
            // the object form can name another.
            SpriteFrameRef ref{sheet, {}};
            if (l->is_string()) {
                ref.frame = l->get<std::string>();
            } else if (!r.object(*l, {"sheet", "frame"}, lw) ||
                       !r.string(*l, "sheet", ref.sheet, lw) ||
                       !r.string(*l, "frame", ref.frame, lw, true)) {
                return {nullptr, r.error()};
            }
            // Ordered so that the catalog is asked only once both names are present. The
            // assignment inside the last condition also stores the sprite, so without a catalog
            // the reference keeps its names and a null sprite.
            if (ref.sheet.empty())
                r.fail(lw, "names no sheet");
            else if (ref.frame.empty())
                r.fail(lw, "names no frame");
            else if (sprites && !(ref.sprite = sprites->find(ref)))
                r.fail(lw, fmt::format("sprite '{}' of sheet '{}' does not exist", ref.frame,
                                       ref.sheet));
            // The first bad label rejects the whole library; no partly filled asset is returned.
            if (!r.ok()) return {nullptr, r.error()};
            category.entries.push_back({l.key(), std::move(ref)});
        }
        a->categories.push_back(std::move(category));
    }
    a->setAssetPath(file);
    return {a, {}};
}

AssetLoad<SpriteLibraryAsset> loadSpriteLibraryAsset(const std::string& path,
                                                     const SpriteCatalog* sprites) {
    std::string text;
    if (!readTextFile(path, text)) return {nullptr, fmt::format("{}: cannot read the file", path)};
    return parseSpriteLibraryAsset(text, path, sprites);
}

// SpriteLibrary ---------------------------------------------------------------------------------

void SpriteLibrary::setAsset(std::shared_ptr<const SpriteLibraryAsset> asset) {
    asset_ = std::move(asset);
    // Raised even when the same asset is set again, which makes the resolvers using this library
    // apply their choice once more.
    ++version_;
}

const SpriteFrameRef* SpriteLibrary::sprite(std::string_view category,
                                            std::string_view label) const {
    // An override hides the asset's entry of the same category and label, and removing it brings
    // that entry back.
    if (auto* o = findIn(overrides_, category, label)) return o;
    return asset_ ? asset_->find(category, label) : nullptr;
}

void SpriteLibrary::addOverride(const SpriteFrameRef& sprite, const std::string& category,
                                const std::string& label) {
    // Raised up front because each path below changes or adds an entry.
    ++version_;
    for (auto& c : overrides_) {
        if (c.name != category) continue;
        for (auto& e : c.entries)
            if (e.label == label) {
                e.sprite = sprite;
                return;
            }
        c.entries.push_back({label, sprite});
        return;
    }
    overrides_.push_back({category, {{label, sprite}}});
}

void SpriteLibrary::removeOverride(std::string_view category, std::string_view label) {
    for (auto& c : overrides_)
        if (c.name == category)
            for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
                if (it->label == label) {
                    // Erasing invalidates the iterator, so the function must return here. The
                    // version rises only when an entry was really removed, and the category stays
                    // in the list even if it is now empty.
                    c.entries.erase(it);
                    ++version_;
                    return;
                }
}

std::vector<std::string> SpriteLibrary::categoryNames() const {
    std::vector<std::string> out;
    // Asset names come first and overrides add only new ones: an asset with Body and Head plus
    // overrides for Head and Hat gives Body, Head, Hat.
    auto addFrom = [&](const std::vector<SpriteCategory>& cats) {
        for (auto& c : cats)
            if (std::find(out.begin(), out.end(), c.name) == out.end()) out.push_back(c.name);
    };
    if (asset_) addFrom(asset_->categories);
    addFrom(overrides_);
    return out;
}

std::vector<std::string> SpriteLibrary::labelNames(std::string_view category) const {
    std::vector<std::string> out;
    // Keeps asset labels in their order and appends only labels that the overrides introduce, so a
    // replaced label is listed once.
    auto addFrom = [&](const std::vector<SpriteCategory>& cats) {
        for (auto& c : cats)
            if (c.name == category)
                for (auto& e : c.entries)
                    if (std::find(out.begin(), out.end(), e.label) == out.end())
                        out.push_back(e.label);
    };
    if (asset_) addFrom(asset_->categories);
    addFrom(overrides_);
    return out;
}

void SpriteLibrary::copyFrom(const SpriteLibrary& source) {
    // Copying from itself would turn the asset's entries into overrides, which would then hide a
    // later asset.
    if (&source == this) return;
    for (const std::string& category : source.categoryNames())
        for (const std::string& label : source.labelNames(category))
            if (const SpriteFrameRef* s = source.sprite(category, label))
                addOverride(*s, category, label);
}

// SpriteResolver --------------------------------------------------------------------------------

void SpriteResolver::setCategoryAndLabel(std::string category, std::string label) {
    // Setting the same choice again must not mark it dirty, so callers may repeat it each frame
    // without causing a new application.
    if (category == category_ && label == label_) return;
    category_ = std::move(category);
    label_ = std::move(label);
    dirty_ = true;
}

const SpriteFrameRef* SpriteResolver::resolvedSprite() const {
    const SpriteLibrary* library = gameObject().getComponentInParent<SpriteLibrary>();
    return library ? library->sprite(category_, label_) : nullptr;
}

bool SpriteResolver::resolve() {
    const SpriteLibrary* library = gameObject().getComponentInParent<SpriteLibrary>();
    // Recorded before the lookup can fail, so that refresh does not retry a missing sprite each
    // frame; a new choice, library or version triggers the next attempt.
    dirty_ = false;
    appliedLibrary_ = library ? library->instanceId() : 0;
    appliedVersion_ = library ? library->version() : 0;
    // Both names empty means nothing was chosen, which is no error and logs nothing. With only one
    // empty, the lookup goes on and can warn.
    if (category_.empty() && label_.empty()) return false;
    const SpriteFrameRef* sprite = library ? library->sprite(category_, label_) : nullptr;
    if (!sprite) {
        std::string key = category_ + "/" + label_;
        // The insert reports true only the first time a key such as "Body/Front" is added, which
        // limits the warning to once per choice for this resolver.
        if (warned_.insert(key).second)
            Log::warning("Sprite resolver on '{}': {} has no sprite '{}' / '{}'",
                         gameObject().name(),
                         library ? (library->asset() && !library->asset()->assetPath().empty()
                                        ? fmt::format("library '{}'", library->asset()->assetPath())
                                        : std::string("its library"))
                                 : std::string("no library above it, so it"),
                         category_, label_);
        return false;
    }
    showSpriteFrame(gameObject(), *sprite);
    return true;
}

void SpriteResolver::refresh() {
    const SpriteLibrary* library = gameObject().getComponentInParent<SpriteLibrary>();
    // The id is compared as well as the version, since two libraries can both be at version 3.
    // With no library the id counts as 0, so losing one triggers a single new attempt.
    if (!dirty_ && (library ? library->instanceId() : 0) == appliedLibrary_ &&
        (!library || library->version() == appliedVersion_))
        return;
    resolve();
}

void SpriteResolver::onEnable() {
    // Forces an application at the next refresh, even if the library and version still match those
    // recorded before the resolver was disabled.
    dirty_ = true;
    AnimatedSet::of(scene()).resolvers.add(this);
}

void SpriteResolver::onDisable() {
    // Does nothing when the scene holds no such set.
    if (auto* set = scene().services().get<AnimatedSet>()) set->resolvers.remove(this);
}

}  // namespace engine
