/*
 * Holds a texture's pixels in an image stored top row first, while the pixel methods take y from
 * the bottom and flip it on access. Single writes, bulk writes and fills change only the CPU copy
 * and need apply() to raise the version; resizing and decoding new bytes apply themselves. The
 * file loader falls back to one shared placeholder when decoding fails.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {

Texture::Texture(Image image, TextureFormat format, std::string name)
    : image_(std::move(image)), format_(format), name_(std::move(name)) {}

Texture::~Texture() {
    if (owner_) owner_->releaseTexture(*this);
}

std::shared_ptr<Texture> Texture::create(int width, int height, TextureFormat format,
                                         std::string name) {
    Color32 fill = format == TextureFormat::Rgb24 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0};
    // Sizes are clamped, so 0 x -5 becomes 1 x 1.
    Image image(std::max(1, width), std::max(1, height), fill);
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    return std::shared_ptr<Texture>(new Texture(std::move(image), format, std::move(name)));
}

std::shared_ptr<Texture> Texture::fromImage(Image image, std::string name) {
    if (image.empty()) image = Image(1, 1);
    return std::shared_ptr<Texture>(
        new Texture(std::move(image), TextureFormat::Rgba32, std::move(name)));
}

Color32 Texture::pixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return {0, 0, 0, 0};
    // Flips the row: in a 64-row image y = 0 reads stored row 63 and y = 63 reads row 0.
    return image_.at(x, image_.height - 1 - y);
}

Color Texture::pixel(int x, int y) const {
    return toColor(pixel32(x, y));
}

void Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    Color32 p = toColor32(c);
    if (format_ == TextureFormat::Rgb24) p.a = 255;
    image_.at(x, image_.height - 1 - y) = p;
}

bool Texture::setPixels(const std::vector<Color>& colors) {
    size_t expected = static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height);
    // Checked before the first write, so a wrong length never leaves the picture half changed.
    if (colors.size() != expected) {
        Log::error("Texture '{}': {} colours given for {} pixels", name_, colors.size(), expected);
        return false;
    }
    // The index runs along x first: in a texture 4 wide, colors[5] lands at x = 1, y = 1.
    size_t i = 0;
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) setPixel(x, y, colors[i++]);
    return true;
}

void Texture::fill(Color c) {
    Color32 p = toColor32(c);
    if (format_ == TextureFormat::Rgb24) p.a = 255;
    std::fill(image_.pixels.begin(), image_.pixels.end(), p);
}

void Texture::reinitialize(int width, int height) {
    Color32 fill = format_ == TextureFormat::Rgb24 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0};
    image_ = Image(std::max(1, width), std::max(1, height), fill);
    apply();
}

bool Texture::loadImage(const std::vector<uint8_t>& bytes) {
    auto decoded = decodeImage(bytes, name_.empty() ? std::string("texture") : name_);
    if (!decoded) {
        Log::error("{}", decoded.error);
        return false;
    }
    // Replaced only after decoding succeeded, which is what leaves the old pixels intact on
    // failure.
    image_ = std::move(*decoded.value);
    if (format_ == TextureFormat::Rgb24)
        for (auto& p : image_.pixels) p.a = 255;
    apply();
    return true;
}

std::vector<uint8_t> Texture::encodeToPng() const {
    return encodePng(image_, format_ == TextureFormat::Rgba32);
}

std::shared_ptr<Texture> placeholderTexture() {
    // Built on the first call and then shared by every caller, so writing to its pixels would
    // change every place that shows it.
    static std::shared_ptr<Texture> placeholder = [] {
        // Squares are 8 pixels wide: (8, 0) sums to 1 and is black, (8, 8) sums to 2 and is
        // magenta.
        Image image(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.at(x, y) =
                    ((x / 8 + y / 8) % 2 == 0) ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
        return Texture::fromImage(std::move(image), "missing image");
    }();
    return placeholder;
}

std::shared_ptr<Texture> loadTexture(const std::string& path) {
    auto decoded = loadImageFile(path);
    if (!decoded) {
        Log::error("{}; drawing a placeholder instead", decoded.error);
        return placeholderTexture();
    }
    return Texture::fromImage(std::move(*decoded.value), path);
}

}  // namespace engine
