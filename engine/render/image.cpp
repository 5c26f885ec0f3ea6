/*
 * Converts colours between float and 8-bit channels, and images between encoded bytes and RGBA
 * pixels. Loading a file reads it whole and hands the bytes to decodeImage(), so an empty file and
 * a corrupt one both come back as error text. Encoding writes through SDL's stream interface into
 * a VectorSink, which gathers the PNG in memory; a failure there is logged and yields an empty
 * vector.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

// Infinity also ends at 255 through the second test. Values between round to nearest: 0.5 gives
// 127.5, stored as 128.
uint8_t channel(float v) {
    if (!(v > 0.0f)) return 0;  // NaN and negatives
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// An SDL_RWops that appends everything written to a byte vector.
struct VectorSink {
    std::vector<uint8_t>* bytes;
    size_t position = 0;
};

Sint64 sinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorSink*>(rw->hidden.unknown.data1)->bytes->size());
}

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->position)
                                          : static_cast<Sint64>(s->bytes->size());
    Sint64 p = base + offset;
    // Only positions before the start are refused. A position past the end is kept, and the next
    // write fills the gap with zeros.
    if (p < 0) return -1;
    s->position = static_cast<size_t>(p);
    return p;
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    // Grows only by what passes the end, so a write after seeking back overwrites in place: 6
    // bytes at position 4 of 8 leave 10 bytes.
    if (s->position + n > s->bytes->size()) s->bytes->resize(s->position + n);
    std::memcpy(s->bytes->data() + s->position, data, n);
    s->position += n;
    return count;
}

int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

Color32 toColor32(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color toColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The pixel count uses the clamped members, so a width of -3 gives no pixels. This needs pixels to
// stay declared after width and height.
Image::Image(int w, int h, Color32 fill)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Loaded<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& source) {
    Loaded<Image> result;
    if (bytes.empty()) {
        result.error = fmt::format("Cannot decode image '{}': no data", source);
        return result;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, even when decoding fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        result.error = fmt::format("Cannot decode image '{}': {}", source, IMG_GetError());
        return result;
    }
    // RGBA32 means r, g, b, a in memory on either byte order, which is the layout of Color32, so
    // rows can be copied whole.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        result.error = fmt::format("Cannot decode image '{}': {}", source, SDL_GetError());
        return result;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may hold padding after the pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    result.value = std::move(image);
    return result;
}

Loaded<Image> loadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Loaded<Image> missing;
        missing.error = fmt::format("Cannot open image file '{}'", path);
        return missing;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return decodeImage(bytes, path);
}

std::vector<uint8_t> encodePng(const Image& image, bool withAlpha) {
    std::vector<uint8_t> bytes;
    if (image.empty()) {
        Log::error("Cannot encode an empty image as PNG");
        return bytes;
    }
    // Wraps the image's pixels without copying them, so the surface must be freed before the image
    // goes.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* surface = rgba;
    if (rgba && !withAlpha) {
        surface = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(rgba);
    }
    if (!surface) {
        Log::error("Cannot encode PNG: {}", SDL_GetError());
        return bytes;
    }
    VectorSink sink{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The 1 closes the stream through sinkClose(), which frees rw while sink is still in scope.
    int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::error("Cannot encode PNG: {}", IMG_GetError());
        bytes.clear();
    }
    return bytes;
}

}  // namespace engine
