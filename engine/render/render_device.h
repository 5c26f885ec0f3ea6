// The drawing surface: a window with SDL2's renderer, or a headless offscreen target.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/render/render_texture.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// How the cursor is held: free, locked (hidden, relative motion) or confined to the window.
enum class CursorLock { None, Locked, Confined };

/// What a window (or the headless target) is opened with.
struct WindowSettings {
    std::string title = "Adventure";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    /// 0 = off, 1 or more = wait for vertical blank (SDL2 offers on/off only).
    int vSyncCount = 1;
    /// Multisample count (0, 2, 4, 8); a hint, taken when a window is next made.
    int multisampleCount = 0;
    bool cursorVisible = true;
    CursorLock cursorLock = CursorLock::None;
    float renderScale = 1.0f;
};

/// One drawing surface and everything made on it (uploaded textures, render targets).
///
/// Frames: `beginFrame()` binds the scene target (a scaled target when the render scale is not 1),
/// the caller draws, `endFrame()` stretches it onto the frame, which stays readable (captures,
/// screenshots) until the next `beginFrame()`; `present()` shows it in the window.
class RenderDevice {
public:
    /// True when a real display can be opened (not the offscreen or dummy video driver).
    static bool displayAvailable();
    /// A window when a display is there and `headless` is false, else a headless target of the
    /// same size; a window that fails to open falls back to headless with an error logged.
    static std::unique_ptr<RenderDevice> open(const WindowSettings& settings, bool headless);
    /// A window with SDL2's renderer (hardware when available), or nullptr with an error logged.
    static std::unique_ptr<RenderDevice> openWindow(const WindowSettings& settings);
    /// Software drawing on an offscreen surface of the given size (each side at least 1).
    static std::unique_ptr<RenderDevice> openHeadless(int width, int height,
                                                      const WindowSettings& settings = {});

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    bool headless() const { return window_ == nullptr; }
    /// The screen's size in pixels (the window's drawable size, or the headless target's).
    PixelSize screenSize() const { return screen_; }
    /// Changes the headless target's size (as a window resize would); ignored for windows.
    void resizeHeadless(int width, int height);

    /// Draws the scene into a target of the screen size times `scale` and stretches it to the
    /// screen. The value is kept as given; drawing clamps it to 0.1 .. 2.
    void setRenderScale(float scale) { renderScale_ = scale; }
    float renderScale() const { return renderScale_; }
    /// 0 turns vertical sync off, anything above turns it on.
    void setVSyncCount(int count);
    int vSyncCount() const { return settings_.vSyncCount; }
    /// Kept and used as a hint when a window is next opened.
    void setMultisampleCount(int count) { settings_.multisampleCount = count; }
    int multisampleCount() const { return settings_.multisampleCount; }
    void setCursorVisible(bool visible);
    bool cursorVisible() const { return settings_.cursorVisible; }
    void setCursorLock(CursorLock lock);
    CursorLock cursorLock() const { return settings_.cursorLock; }
    void setFullScreen(bool fullScreen);
    bool fullScreen() const { return settings_.fullScreen; }
    void setTitle(const std::string& title);

    /// Starts a frame: refreshes the screen size and binds the scene target.
    void beginFrame();
    /// Binds the scene target again (after drawing into a render texture).
    void bindSceneTarget();
    /// Binds a render texture for drawing; false (logged) if it cannot be made.
    bool bindRenderTexture(RenderTexture& target);
    /// Size of what is bound for drawing now.
    PixelSize boundTargetSize() const { return bound_; }
    /// Completes the frame: the scene target is stretched onto the frame.
    void endFrame();
    /// Shows the completed frame in the window (nothing headless).
    void present();

    /// The target `readPixels` reads from; nullptr means the screen (the completed frame).
    void setActiveRenderTarget(std::shared_ptr<RenderTexture> target) {
        activeTarget_ = std::move(target);
    }
    const std::shared_ptr<RenderTexture>& activeRenderTarget() const { return activeTarget_; }
    /// Copies `source` (pixels from the lower-left of the active target) into `dest` at
    /// (destX, destY); the part outside either is skipped. Call `dest.apply()` to draw it.
    bool readPixels(Rect source, Texture& dest, int destX, int destY);
    /// The completed frame at screen size as a new texture.
    std::shared_ptr<Texture> captureFrame(TextureFormat format = TextureFormat::Rgb24);
    /// Writes the completed frame as a PNG (RGB) file, through a temporary file and a rename;
    /// false with an error naming the path when it cannot.
    bool saveScreenshot(const std::string& path);

    /// The SDL renderer, for code that draws directly (the UI).
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    /// The uploaded form of a texture, re-uploaded when its version changed.
    SDL_Texture* textureHandle(Texture& texture);
    /// A white silhouette of the texture where its alpha exceeds `cutoff`.
    SDL_Texture* silhouetteHandle(Texture& texture, float cutoff);
    /// True when sprites are stretched on the CPU (headless, or a window without an
    /// accelerated renderer): then stretched sprites are kept between frames.
    bool keepsStretchedSprites() const { return keepStretched_; }
    /// Turns drawing from kept stretched sprites off (every draw stretches again, as before
    /// they were kept) or back on; what is kept stays until its texture changes or goes. Only
    /// a CPU renderer keeps them.
    void setKeepStretchedSprites(bool keep);
    /// The part of an uploaded texture already stretched to `width` x `height` (SDL flip bits
    /// `flip`), or null when sprites are not kept or this one is too large to keep.
    SDL_Texture* stretchedHandle(SDL_Texture* source, StretchCache::Region region, int width,
                                 int height, int flip);
    const StretchCache& stretchCache() const { return stretched_; }
    /// A scratch render target of at least `size`, one per `slot`, for multi-pass drawing.
    SDL_Texture* scratchTarget(int slot, PixelSize size);
    /// Binds a raw target (nullptr = the scene target) and records its size.
    void bindRawTarget(SDL_Texture* target, PixelSize size);

    /// Called by a texture or render texture being destroyed.
    void releaseTexture(Texture& texture);
    void releaseRenderTexture(RenderTexture& target);

private:
    RenderDevice() = default;
    void ensureFrameTargets();
    SDL_Texture* sceneTarget() const;
    SDL_Texture* renderTextureHandle(RenderTexture& target);
    void upload(Texture& texture, int slot, float cutoff);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the headless target
    bool videoInitialised_ = false;
    PixelSize screen_;
    PixelSize bound_;
    float renderScale_ = 1.0f;
    SDL_Texture* frame_ = nullptr;   // windowed: the completed frame; headless uses the surface
    SDL_Texture* scaled_ = nullptr;  // the scene target when the render scale is not 1
    PixelSize scaledSize_;
    struct Scratch {
        SDL_Texture* texture = nullptr;
        PixelSize size;
    };
    std::vector<Scratch> scratch_;
    std::shared_ptr<RenderTexture> activeTarget_;
    std::unordered_set<Texture*> textures_;
    std::unordered_set<RenderTexture*> renderTextures_;
    std::vector<uint8_t> uploadBuffer_;
    bool software_ = false;
    bool keepStretched_ = false;
    StretchCache stretched_;
};

/// Whether a renderer with these SDL_RendererInfo flags stretches on the CPU.
bool stretchesOnCpu(uint32_t rendererFlags);

}  // namespace engine
