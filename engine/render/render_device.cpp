/*
 * Owns the SDL renderer, on a window or on a memory surface, and the targets and textures made on
 * it. A frame runs from beginFrame(), which sizes the targets and binds the scene target, through
 * drawing, to endFrame(), which resolves the render scale, and present(), which shows the result
 * in a window. Textures and render textures get their SDL handles on first use and are registered
 * with the device, so whichever side dies first can detach from the other. Cached stretched copies
 * depend on those handles and are dropped whenever a source changes or goes.
 */
#include "engine/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/settings/data_folder.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Targets, uploaded textures and the headless surface share this format; upload() converts the
// images' RGBA32 pixels to it.
constexpr Uint32 kGpuFormat = SDL_PIXELFORMAT_ARGB8888;

// A scale that is not finite counts as 1; others are held to 0.1..2, so 3 draws at 2.
float effectiveScale(float s) {
    if (!std::isfinite(s)) return 1.0f;
    return std::clamp(s, 0.1f, 2.0f);
}

// Returns null after logging on failure. Sides below 1 are raised to 1, since SDL refuses an empty
// texture.
SDL_Texture* makeTarget(SDL_Renderer* r, PixelSize size) {
    SDL_Texture* t = SDL_CreateTexture(r, kGpuFormat, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, size.width), std::max(1, size.height));
    if (!t) {
        Log::error("Cannot create a {} x {} render target: {}", size.width, size.height,
                   SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, int depthBits) {
    return std::shared_ptr<RenderTexture>(
        new RenderTexture(std::max(1, width), std::max(1, height), depthBits));
}

RenderTexture::~RenderTexture() {
    // The owner is null if no handle was made or the device went first, so either may be destroyed
    // before the other.
    if (owner_) owner_->releaseRenderTexture(*this);
}

// Starts video briefly to see which driver SDL picks; the offscreen and dummy drivers do not count
// as a display. SDL counts subsystem starts, so the matching quit leaves video running for anyone
// else who started it.
bool RenderDevice::displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool real = driver && std::strcmp(driver, "offscreen") != 0 &&
                std::strcmp(driver, "dummy") != 0 && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

// Falls back to headless drawing when there is no display or the window fails, so the caller gets
// null only if the headless device fails too.
std::unique_ptr<RenderDevice> RenderDevice::open(const WindowSettings& settings, bool headless) {
    if (!headless && displayAvailable()) {
        if (auto window = openWindow(settings)) return window;
        Log::error("Cannot open a window; drawing headless instead");
    }
    return openHeadless(settings.width, settings.height, settings);
}

std::unique_ptr<RenderDevice> RenderDevice::openWindow(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("Cannot start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // Set at once, so that each early return below lets the destructor undo the video start along
    // with whatever else was created.
    device->videoInitialised_ = true;
    device->settings_ = settings;
    device->renderScale_ = settings.renderScale;
    // SDL reads these attributes when it creates the window, so they must be set before that.
    if (settings.multisampleCount > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.multisampleCount);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    device->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!device->window_) {
        Log::error("Cannot create window '{}': {}", settings.title, SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings.vSyncCount > 0) rflags |= SDL_RENDERER_PRESENTVSYNC;
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, rflags);
    // With no flags SDL may pick any renderer, including a software one, which is why the flags
    // are read back below.
    if (!device->renderer_) device->renderer_ = SDL_CreateRenderer(device->window_, -1, 0);
    if (!device->renderer_) {
        Log::error("Cannot create a renderer for window '{}': {}", settings.title, SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer_, &info);
    device->software_ = stretchesOnCpu(info.flags);
    device->keepStretched_ = device->software_;
    device->stretched_.setRenderer(device->renderer_);
    Log::info("Opened window '{}' ({} x {}, renderer {}, video driver {})", settings.title,
              settings.width, settings.height, info.name ? info.name : "?",
              SDL_GetCurrentVideoDriver());
    device->setCursorVisible(settings.cursorVisible);
    device->setCursorLock(settings.cursorLock);
    // Gives the device its targets and a bound scene target before the caller's first draw.
    device->beginFrame();
    return device;
}

// Needs no video subsystem: the software renderer draws straight into surface_, which must outlive
// it.
std::unique_ptr<RenderDevice> RenderDevice::openHeadless(int width, int height,
                                                         const WindowSettings& settings) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->settings_ = settings;
    device->settings_.width = std::max(1, width);
    device->settings_.height = std::max(1, height);
    device->renderScale_ = settings.renderScale;
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, device->settings_.width,
                                                      device->settings_.height, 32, kGpuFormat);
    if (!device->surface_) {
        Log::error("Cannot create a {} x {} offscreen surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        Log::error("Cannot create the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    device->software_ = device->keepStretched_ = true;
    device->stretched_.setRenderer(device->renderer_);
    device->beginFrame();
    return device;
}

// A renderer that does not report acceleration is treated as software, even without the software
// flag.
bool stretchesOnCpu(uint32_t rendererFlags) {
    return (rendererFlags & SDL_RENDERER_SOFTWARE) != 0 ||
           (rendererFlags & SDL_RENDERER_ACCELERATED) == 0;
}

void RenderDevice::setKeepStretchedSprites(bool keep) {
    // Asking to keep stretched copies has no effect on an accelerated renderer.
    keepStretched_ = keep && software_;
}

SDL_Texture* RenderDevice::stretchedHandle(SDL_Texture* source, StretchCache::Region region,
                                           int width, int height, int flip) {
    if (!keepStretched_) return nullptr;
    return stretched_.stretched(source, region, width, height, flip);
}

// Detaches every registered texture first, because they may outlive the device: with no owner
// their destructors will not call back here, and another device can upload them afresh. The
// renderer then goes before the window or surface it draws to.
RenderDevice::~RenderDevice() {
    for (Texture* t : textures_) {
        t->owner_ = nullptr;
        t->gpu_ = {};
    }
    for (RenderTexture* t : renderTextures_) {
        t->owner_ = nullptr;
        t->texture_ = nullptr;
    }
    // Destroying the renderer destroys every texture made on it.
    stretched_.abandon();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Does nothing for a window or an unchanged size. Otherwise all handles die with the old renderer:
// textures upload again on next use, while render textures lose their contents and start
// transparent.
void RenderDevice::resizeHeadless(int width, int height) {
    if (!headless()) return;
    width = std::max(1, width);
    height = std::max(1, height);
    if (surface_ && surface_->w == width && surface_->h == height) return;
    // The software renderer draws into one surface for life, so a resize makes a new one.
    for (Texture* t : textures_) {
        t->owner_ = nullptr;
        t->gpu_ = {};
    }
    for (RenderTexture* t : renderTextures_) {
        t->owner_ = nullptr;
        t->texture_ = nullptr;
    }
    textures_.clear();
    renderTextures_.clear();
    scratch_.clear();
    // These died with the renderer too; left set, ensureFrameTargets() would take them for live
    // textures and destroy them again.
    frame_ = scaled_ = nullptr;
    stretched_.abandon();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    settings_.width = width;
    settings_.height = height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kGpuFormat);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    stretched_.setRenderer(renderer_);
    beginFrame();
}

void RenderDevice::setVSyncCount(int count) {
    settings_.vSyncCount = count;
    if (window_) SDL_RenderSetVSync(renderer_, count > 0 ? 1 : 0);
}

void RenderDevice::setCursorVisible(bool visible) {
    settings_.cursorVisible = visible;
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void RenderDevice::setCursorLock(CursorLock lock) {
    settings_.cursorLock = lock;
    if (!window_) return;
    // Both calls run for every mode, so going from Locked to Confined also ends relative mouse
    // mode, and None-like values release both.
    SDL_SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
}

void RenderDevice::setFullScreen(bool fullScreen) {
    settings_.fullScreen = fullScreen;
    if (window_) SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void RenderDevice::setTitle(const std::string& title) {
    settings_.title = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// Brings the targets in line with the current output size and render scale, reusing those that
// still fit. Only a window has frame_; headless it stays null, and a null target means the surface
// itself.
void RenderDevice::ensureFrameTargets() {
    if (window_) {
        int w = 0, h = 0;
        // This is the size in pixels, which on a high-DPI display can exceed the window's size in
        // screen units.
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        screen_ = {w, h};
    } else {
        screen_ = {surface_->w, surface_->h};
    }
    Screen::setSize(screen_);
    PixelSize drawSize{std::max(1, screen_.width), std::max(1, screen_.height)};
    if (window_) {
        int fw = 0, fh = 0;
        if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
        if (!frame_ || fw != drawSize.width || fh != drawSize.height) {
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = makeTarget(renderer_, drawSize);
        }
    }
    float s = effectiveScale(renderScale_);
    // A scale within 0.001 of 1 needs no extra target, so the scene is drawn directly at full
    // size.
    if (std::fabs(s - 1.0f) < 1e-3f) {
        if (scaled_) SDL_DestroyTexture(scaled_);
        scaled_ = nullptr;
        return;
    }
    // Example: 1280 x 720 at scale 0.5 wants 640 x 360. A tiny output still gets at least one
    // pixel each way.
    PixelSize want{std::max(1, static_cast<int>(std::lround(drawSize.width * s))),
                   std::max(1, static_cast<int>(std::lround(drawSize.height * s)))};
    if (!scaled_ || !(scaledSize_ == want)) {
        if (scaled_) SDL_DestroyTexture(scaled_);
        scaled_ = makeTarget(renderer_, want);
        scaledSize_ = want;
    }
}

// Null stands for the renderer's default target, as in a headless device at scale 1.
SDL_Texture* RenderDevice::sceneTarget() const {
    return scaled_ ? scaled_ : frame_;
}

void RenderDevice::beginFrame() {
    ensureFrameTargets();
    bindSceneTarget();
}

void RenderDevice::bindSceneTarget() {
    bindRawTarget(
        sceneTarget(),
        scaled_ ? scaledSize_ : PixelSize{std::max(1, screen_.width), std::max(1, screen_.height)});
}

// Keeps bound_ in step with SDL's target and clears the clip rectangle, so one left by earlier
// drawing does not cut the new target. Changing the target without this leaves bound_ describing
// the old one.
void RenderDevice::bindRawTarget(SDL_Texture* target, PixelSize size) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    bound_ = size;
}

// On failure the previous target stays bound.
bool RenderDevice::bindRenderTexture(RenderTexture& target) {
    SDL_Texture* t = renderTextureHandle(target);
    if (!t) return false;
    bindRawTarget(t, {target.width(), target.height()});
    return true;
}

// With a render scale, stretches the scene over the full-size frame and leaves that frame bound,
// so later drawing lands at full resolution until the scene target is bound again.
void RenderDevice::endFrame() {
    if (scaled_) {
        bindRawTarget(frame_, {std::max(1, screen_.width), std::max(1, screen_.height)});
        // Without blending the copy replaces the old frame, alpha included; blending would let it
        // show through transparent pixels. The usual mode is put back afterwards.
        SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, scaled_, nullptr, nullptr);
        SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_BLEND);
    }
    // SDL queues draws; flushing runs them, so a headless surface holds the finished picture.
    SDL_RenderFlush(renderer_);
}

// The picture is kept in frame_ and only copied to the window, because a window's back buffer is
// undefined after presenting while frame_ can still be read. The scene target is bound again at
// the end for further drawing.
void RenderDevice::present() {
    if (!window_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_BLEND);
    SDL_RenderPresent(renderer_);
    bindSceneTarget();
}

// Reads the active render texture if one is set, else the full-size frame. Under a render scale
// that frame receives the scene only in endFrame(), so reading earlier gives what it held before.
bool RenderDevice::readPixels(Rect source, Texture& dest, int destX, int destY) {
    SDL_Texture* from = frame_;
    PixelSize size{std::max(1, screen_.width), std::max(1, screen_.height)};
    if (activeTarget_) {
        from = renderTextureHandle(*activeTarget_);
        if (!from) return false;
        size = {activeTarget_->width(), activeTarget_->height()};
    }
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.width) ||
        !std::isfinite(source.height)) {
        Log::error("Cannot read pixels of a rectangle that is not finite");
        return false;
    }
    int x0 = std::max(0, static_cast<int>(source.x));
    int y0 = std::max(0, static_cast<int>(source.y));
    int x1 = std::min(size.width, static_cast<int>(source.x + source.width));
    int y1 = std::min(size.height, static_cast<int>(source.y + source.height));
    // A rectangle wholly outside the target copies nothing and counts as success.
    if (x1 <= x0 || y1 <= y0) return true;
    int w = x1 - x0, h = y1 - y0;
    std::vector<Color32> rows(static_cast<size_t>(w) * h);
    // The read has to switch targets, so the caller's target and size are noted here and bound
    // again even when the read fails.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    PixelSize previousSize = bound_;
    SDL_SetRenderTarget(renderer_, from);
    // SDL counts rows from the top, source from the bottom: in a target 100 high, source rows 10
    // to 29 (y1 = 30) start at SDL row 70.
    SDL_Rect r{x0, size.height - y1, w, h};
    int rc = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4);
    bindRawTarget(previous, previousSize);
    if (rc != 0) {
        Log::error("Cannot read pixels: {}", SDL_GetError());
        return false;
    }
    const bool opaque = dest.format() == TextureFormat::Rgb24;
    Image& image = dest.mutableImage();
    int offsetX = destX - x0, offsetY = destY - y0;
    for (int row = 0; row < h; ++row) {
        // Row 0 of the buffer is the topmost one read. With y1 = 30 it is source row 29, and the
        // write below flips back to the image's top-down storage.
        int sy = y1 - 1 - row;  // source y from the bottom
        int dy = sy + offsetY;
        // Pixels that fall outside the destination are skipped one by one, so the rest still
        // arrive.
        if (dy < 0 || dy >= image.height) continue;
        for (int col = 0; col < w; ++col) {
            int dx = x0 + col + offsetX;
            if (dx < 0 || dx >= image.width) continue;
            Color32 p = rows[static_cast<size_t>(row) * w + col];
            if (opaque) p.a = 255;
            image.at(dx, image.height - 1 - dy) = p;
        }
    }
    return true;
}

std::shared_ptr<Texture> RenderDevice::captureFrame(TextureFormat format) {
    auto texture = Texture::create(std::max(1, screen_.width), std::max(1, screen_.height), format,
                                   "screen capture");
    // The active render texture would otherwise be read instead of the frame. The local pointer
    // keeps it alive until it is put back.
    auto keep = activeTarget_;
    activeTarget_.reset();
    readPixels({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
               *texture, 0, 0);
    activeTarget_ = keep;
    texture->apply();
    return texture;
}

bool RenderDevice::saveScreenshot(const std::string& path) {
    // Rgb24 makes readPixels() set alpha to 255, so transparent areas of the frame do not carry
    // into the capture.
    auto capture = captureFrame(TextureFormat::Rgb24);
    std::vector<uint8_t> png = capture->encodeToPng();
    if (png.empty()) {
        Log::error("Cannot write screenshot '{}': encoding failed", path);
        return false;
    }
    // The shared whole-file writer says why a write failed (a missing folder, a full disk).
    if (!writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()),
                                                png.size()))) {
        Log::error("Cannot write screenshot '{}'", path);
        return false;
    }
    return true;
}

// Fills one of a texture's two handles: slot 0 holds the picture, slot 1 its silhouette at the
// given cutoff. If the handle cannot be created it stays null, and the next request tries again.
void RenderDevice::upload(Texture& texture, int slot, float cutoff) {
    // A texture belongs to one device at a time, since a handle works only with the renderer that
    // made it.
    if (texture.owner_ && texture.owner_ != this) texture.owner_->releaseTexture(texture);
    texture.owner_ = this;
    textures_.insert(&texture);
    auto& gpu = texture.gpu_[slot];
    const Image& image = texture.image();
    if (gpu.texture && (gpu.width != image.width || gpu.height != image.height)) {
        // Forgotten before being destroyed: the cache goes by the source handle, and SDL may give
        // the same address to a new texture.
        stretched_.forget(gpu.texture);
        SDL_DestroyTexture(gpu.texture);
        gpu.texture = nullptr;
    }
    if (!gpu.texture) {
        gpu.texture = SDL_CreateTexture(renderer_, kGpuFormat, SDL_TEXTUREACCESS_STATIC,
                                        image.width, image.height);
        if (!gpu.texture) {
            Log::error("Cannot upload texture '{}': {}", texture.name(), SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(gpu.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu.texture, SDL_ScaleModeNearest);
        gpu.width = image.width;
        gpu.height = image.height;
        // A value that differs from the texture's version, so the check below does not skip
        // filling the new handle.
        gpu.version = ~uint64_t{0};
    }
    if (gpu.version == texture.version() && gpu.cutoff == cutoff) return;
    const void* pixels = image.pixels.data();
    std::vector<Color32> silhouette;
    if (slot == 1) {
        silhouette = image.pixels;
        // The cutoff is compared in 8 bits and the test is strict: 0.5 becomes 128, so alpha 129
        // is inside and 128 is not. At cutoff 0 every pixel that is not fully transparent counts.
        uint8_t limit = toColor32({0, 0, 0, clamp01(cutoff)}).a;
        for (auto& p : silhouette)
            p = p.a > limit ? Color32{255, 255, 255, 255} : Color32{255, 255, 255, 0};
        pixels = silhouette.data();
    }
    uploadBuffer_.resize(image.pixels.size() * 4);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, pixels, image.width * 4,
                      kGpuFormat, uploadBuffer_.data(), image.width * 4);
    SDL_UpdateTexture(gpu.texture, nullptr, uploadBuffer_.data(), image.width * 4);
    // The handle is the same but its pixels are new, so stretched copies of the old ones must go.
    stretched_.forget(gpu.texture);
    gpu.version = texture.version();
    gpu.cutoff = cutoff;
}

// Uploads only when the owner, handle or version is out of date. The fixed cutoff of -1 is just a
// constant for slot 0, where no silhouette is made.
SDL_Texture* RenderDevice::textureHandle(Texture& texture) {
    auto& gpu = texture.gpu_[0];
    if (texture.owner_ != this || !gpu.texture || gpu.version != texture.version())
        upload(texture, 0, -1.0f);
    return texture.gpu_[0].texture;
}

// One silhouette is kept per texture, so asking in turn for cutoffs 0.2 and 0.5 uploads at each
// switch. Grouping draws by cutoff avoids that.
SDL_Texture* RenderDevice::silhouetteHandle(Texture& texture, float cutoff) {
    auto& gpu = texture.gpu_[1];
    if (texture.owner_ != this || !gpu.texture || gpu.version != texture.version() ||
        gpu.cutoff != cutoff)
        upload(texture, 1, cutoff);
    return texture.gpu_[1].texture;
}

// The result may be larger than asked and keeps whatever was last drawn in it, so callers must use
// only their own part and clear it first.
SDL_Texture* RenderDevice::scratchTarget(int slot, PixelSize size) {
    if (slot < 0) return nullptr;
    if (scratch_.size() <= static_cast<size_t>(slot)) scratch_.resize(slot + 1);
    auto& s = scratch_[slot];
    if (!s.texture || s.size.width < size.width || s.size.height < size.height) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        // Each side only grows: a 100 x 50 slot asked for 60 x 80 becomes 100 x 80, so alternating
        // requests settle on one texture.
        s.size = {std::max(size.width, s.size.width), std::max(size.height, s.size.height)};
        s.texture = makeTarget(renderer_, s.size);
    }
    return s.texture;
}

// Creates the target on first use. One owned by another device is released there first, and its
// contents do not come along.
SDL_Texture* RenderDevice::renderTextureHandle(RenderTexture& target) {
    if (target.owner_ == this && target.texture_) return target.texture_;
    if (target.owner_ && target.owner_ != this) target.owner_->releaseRenderTexture(target);
    target.texture_ = makeTarget(renderer_, {target.width(), target.height()});
    if (!target.texture_) return nullptr;
    target.owner_ = this;
    renderTextures_.insert(&target);
    // A new target starts transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Clearing needs the new texture bound. The old target is put back directly, so bound_ stays
    // true and a call in the middle of drawing changes no target.
    SDL_SetRenderTarget(renderer_, target.texture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return target.texture_;
}

void RenderDevice::releaseTexture(Texture& texture) {
    if (texture.owner_ != this) return;
    for (auto& gpu : texture.gpu_) {
        if (!gpu.texture) continue;
        stretched_.forget(gpu.texture);
        SDL_DestroyTexture(gpu.texture);
    }
    // Clearing the handles and the registration together keeps the device from later touching a
    // texture that may be gone.
    texture.gpu_ = {};
    texture.owner_ = nullptr;
    textures_.erase(&texture);
}

void RenderDevice::releaseRenderTexture(RenderTexture& target) {
    if (target.owner_ != this) return;
    if (target.texture_) {
        // Moves off the texture before it is destroyed, so that bound_ and SDL's target agree on
        // the scene target afterwards.
        if (SDL_GetRenderTarget(renderer_) == target.texture_) bindSceneTarget();
        if (activeTarget_.get() == &target) activeTarget_.reset();
        SDL_DestroyTexture(target.texture_);
    }
    target.texture_ = nullptr;
    target.owner_ = nullptr;
    renderTextures_.erase(&target);
}

}  // namespace engine
