// Render targets: textures a camera can draw into and pixels can be read back from.
#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

class RenderDevice;

/// A drawable target of a fixed size. The renderer makes its pixel store on first use.
class RenderTexture {
public:
    /// A target of width x height pixels (each at least 1); `depthBits` is kept for callers that
    /// ask for it (2D drawing sorts instead of testing depth).
    static std::shared_ptr<RenderTexture> create(int width, int height, int depthBits = 24);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }

private:
    friend class RenderDevice;
    RenderTexture(int w, int h, int depth) : width_(w), height_(h), depthBits_(depth) {}
    int width_, height_, depthBits_;
    RenderDevice* owner_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
