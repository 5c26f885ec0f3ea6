// Textures: pixels kept on the CPU side, uploaded to the renderer when applied.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Texture;

namespace engine {

class RenderDevice;

/// Channels a texture keeps; RGB24 textures read back opaque and encode to PNG without alpha.
enum class TextureFormat { Rgba32, Rgb24 };

/// A picture to draw sprites from. Pixel coordinates count x from the left and y from the bottom
/// row, like world space. Pixel writes become visible to drawing after `apply()`.
class Texture : public Asset {
public:
    /// A texture of the given size (at least 1 x 1), transparent (or opaque black for RGB24).
    static std::shared_ptr<Texture> create(int width, int height,
                                           TextureFormat format = TextureFormat::Rgba32,
                                           std::string name = {});
    /// A texture over a decoded image, already applied.
    static std::shared_ptr<Texture> fromImage(Image image, std::string name = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    TextureFormat format() const { return format_; }

    /// Colour at (x, y) from the lower-left corner; outside the texture reads clear.
    Color pixel(int x, int y) const;
    Color32 pixel32(int x, int y) const;
    /// Sets one pixel; outside the texture is ignored. RGB24 keeps alpha at 1.
    void setPixel(int x, int y, Color c);
    /// Sets every pixel from a list ordered row by row from the bottom row; a list of the wrong
    /// length is an error naming the texture and nothing changes.
    bool setPixels(const std::vector<Color>& colors);
    /// Sets every pixel to one colour.
    void fill(Color c);
    /// Publishes pixel changes to drawing (the renderer re-uploads on the next draw).
    void apply() { ++version_; }
    /// Changes the size, clearing the pixels (applied).
    void reinitialize(int width, int height);
    /// Replaces size and pixels with the decoded bytes (applied); on failure logs an error naming
    /// the texture and leaves it unchanged.
    bool loadImage(const std::vector<uint8_t>& bytes);
    /// PNG bytes of the pixels (with alpha for RGBA32, without for RGB24).
    std::vector<uint8_t> encodeToPng() const;

    /// The pixels, rows from the top (the order SDL and PNG use).
    const Image& image() const { return image_; }
    Image& mutableImage() { return image_; }
    /// Grows by one on every apply; the renderer compares it to what it uploaded.
    uint64_t version() const { return version_; }

private:
    friend class RenderDevice;
    Texture(Image image, TextureFormat format, std::string name);

    // What one renderer made of this texture: 0 the colour texture, 1 the mask silhouette.
    struct GpuSlot {
        SDL_Texture* texture = nullptr;
        uint64_t version = ~uint64_t{0};
        float cutoff = -1.0f;
        int width = 0;
        int height = 0;
    };

    Image image_;
    TextureFormat format_;
    std::string name_;
    uint64_t version_ = 0;
    RenderDevice* owner_ = nullptr;
    std::array<GpuSlot, 2> gpu_{};
};

/// A 64 x 64 magenta and black checker, drawn in place of images that failed to load.
std::shared_ptr<Texture> placeholderTexture();

/// Loads an image file as a texture; a missing or undecodable file is an error naming it, and
/// the placeholder texture is returned so the gap stays visible.
std::shared_ptr<Texture> loadTexture(const std::string& path);

}  // namespace engine
