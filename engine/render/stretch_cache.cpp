/*
 * Keeps stretched copies of texture regions in render-target textures, so repeating a draw at the
 * same size becomes a lookup. A recency list holds the entries, a hash map points into it, and a
 * per-source count and a byte total follow both, so an entry is added or dropped in all four
 * together. The renderer must be set before a lookup can give a texture, and it must still exist
 * when entries are destroyed; abandon() covers the case where it does not.
 */
#include "engine/render/stretch_cache.h"

#include <SDL.h>

#include <functional>

#include "engine/core/log.h"

namespace engine {

bool StretchCache::Key::operator==(const Key& o) const {
    return source == o.source && region.x == o.region.x && region.y == o.region.y &&
           region.w == o.region.w && region.h == o.region.h && width == o.width &&
           height == o.height && flip == o.flip;
}

size_t StretchCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.source);
    // Multiplying before each mix makes the order count, so 32 x 64 and 64 x 32 normally hash
    // apart.
    for (int v : {k.region.x, k.region.y, k.region.w, k.region.h, k.width, k.height, k.flip})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

StretchCache::~StretchCache() { clear(); }

SDL_Texture* StretchCache::stretched(SDL_Texture* source, Region region, int width, int height,
                                     int flip) {
    if (!renderer_ || !source || width <= 0 || height <= 0) return nullptr;
    // Widened before multiplying, so large sizes do not overflow int. 2048 x 2048 gives exactly 16
    // MiB and is still kept; one more column is refused.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (size > kEntryCapBytes) return nullptr;
    Key key{source, region, width, height, flip};
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing relinks the node without moving it, so the iterator stored in the map stays
        // valid.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->texture;
    }
    SDL_Texture* texture = make(key);
    if (!texture) return nullptr;
    order_.push_front({key, texture, size});
    entries_.emplace(key, order_.begin());
    ++perSource_[source];
    // Trimming takes from the back, the least recently used end. Stopping at one entry keeps the
    // texture about to be returned alive.
    bytes_ += size;
    while (bytes_ > kCapBytes && order_.size() > 1) drop(std::prev(order_.end()));
    return texture;
}

SDL_Texture* StretchCache::make(const Key& key) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!texture) {
        Log::warning("Cannot keep a {} x {} stretched sprite: {}", key.width, key.height,
                     SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // Switching targets resets the clip rectangle; the caller's is put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 drawColour[4];
    SDL_GetRenderDrawColor(renderer_, &drawColour[0], &drawColour[1], &drawColour[2],
                           &drawColour[3]);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // A new target's contents are undefined, so it is cleared to transparent before the copy.
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, drawColour[0], drawColour[1], drawColour[2], drawColour[3]);
    // The pixels as they are: no tint, no blending, so the copy that draws them adds both.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // SDL stores blend mode and tint on the texture itself, so they are saved here and restored
    // after the copy; otherwise later draws of the source would lose them.
    SDL_GetTextureBlendMode(key.source, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(key.source, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.source, &a);
    SDL_SetTextureBlendMode(key.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.source, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.source, 255);
    SDL_Rect src{key.region.x, key.region.y, key.region.w, key.region.h};
    SDL_Rect dst{0, 0, key.width, key.height};
    if (key.flip == 0)
        SDL_RenderCopy(renderer_, key.source, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, key.source, &src, &dst, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(key.flip));
    SDL_SetTextureBlendMode(key.source, blend);
    SDL_SetTextureColorMod(key.source, r, g, b);
    SDL_SetTextureAlphaMod(key.source, a);
    SDL_SetRenderTarget(renderer_, previous);
    // Must follow the target switch, which resets the clip. A null rectangle turns clipping off.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    ++stretches_;
    return texture;
}

// The list node goes last because its key and size are read until then.
void StretchCache::drop(Order::iterator it) {
    SDL_DestroyTexture(it->texture);
    bytes_ -= it->bytes;
    if (--perSource_[it->key.source] == 0) perSource_.erase(it->key.source);
    entries_.erase(it->key);
    order_.erase(it);
}

void StretchCache::forget(SDL_Texture* source) {
    // The count spares sources without entries a walk through the whole list.
    if (!perSource_.count(source)) return;
    for (auto it = order_.begin(); it != order_.end();) {
        auto next = std::next(it);
        if (it->key.source == source) drop(it);
        it = next;
    }
}

void StretchCache::clear() {
    while (!order_.empty()) drop(order_.begin());
}

// SDL destroys a renderer's textures along with it, so destroying these handles afterwards would
// touch freed memory. The stretch count is kept.
void StretchCache::abandon() {
    order_.clear();
    entries_.clear();
    perSource_.clear();
    bytes_ = 0;
}

}  // namespace engine
