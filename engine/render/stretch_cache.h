// Sprites already stretched to their size on screen, kept between frames for renderers that
// scale on the CPU (SDL's software renderer would otherwise stretch every sprite every frame).
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A part of an uploaded texture stretched (and flipped) to a whole-pixel size once, then
/// drawn with plain copies. Entries are keyed by source handle, source rectangle, size and
/// flip (the tint is applied when copying, so it needs no entry of its own); they are dropped
/// when their source is re-uploaded or destroyed, and the least recently drawn go first once
/// the total passes `kCapBytes`.
class StretchCache {
public:
    /// Total pixel memory kept (4 bytes a pixel).
    static constexpr size_t kCapBytes = size_t{64} << 20;
    /// One stretched picture larger than this is not kept (it is drawn stretched directly).
    static constexpr size_t kEntryCapBytes = size_t{16} << 20;

    struct Region {
        int x, y, w, h;  // source pixels, rows from the top
    };

    StretchCache() = default;
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;
    ~StretchCache();

    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    /// The source part stretched to `width` x `height` with SDL flip bits `flip`, made on first
    /// use; null when it is too large to keep or cannot be made.
    SDL_Texture* stretched(SDL_Texture* source, Region region, int width, int height, int flip);
    /// Drops every entry made from `source` (re-uploaded or about to be destroyed).
    void forget(SDL_Texture* source);
    /// Destroys every entry.
    void clear();
    /// Forgets every entry without destroying it (the renderer that made them is going away).
    void abandon();

    size_t bytes() const { return bytes_; }
    size_t entries() const { return entries_.size(); }
    /// Pictures stretched since the cache was made (each a miss).
    uint64_t stretchCount() const { return stretches_; }

private:
    struct Key {
        SDL_Texture* source;
        Region region;
        int width, height, flip;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture;
        size_t bytes;
    };
    using Order = std::list<Entry>;  // most recently drawn first

    void drop(Order::iterator it);
    SDL_Texture* make(const Key& key);

    SDL_Renderer* renderer_ = nullptr;
    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> entries_;
    std::unordered_map<SDL_Texture*, int> perSource_;
    size_t bytes_ = 0;
    uint64_t stretches_ = 0;
};

}  // namespace engine
