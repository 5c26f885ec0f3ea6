// Drawing 5,000 sprites on three layers headless at 1280 x 720 against raw SDL2 copies of the
// same sprites already in order; capture plus PNG encoding of a 1920 x 1080 frame against
// SDL2_image saving the same surface directly.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Sprites go to textures and layers by i % 3, which gives 1,667, 1,667 and 1,666 per layer.
constexpr int kSprites = 5000;

// Three 32 x 32 textures with soft alpha edges, one per layer.
std::vector<std::shared_ptr<Sprite>> makeSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    const Color colours[3] = {{0.2f, 0.5f, 1, 1}, {1, 0.6f, 0.2f, 1}, {0.3f, 1, 0.4f, 1}};
    for (const Color& c : colours) {
        auto t = Texture::create(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Distance to the nearest border over 4: border pixels get alpha 0, the next rings
                // 0.25, 0.5 and 0.75, and from the fifth ring inwards the clamp gives 1. The
                // partly transparent rim makes blending matter.
                float edge = std::min({x, y, 31 - x, 31 - y}) / 4.0f;
                t->setPixel(x, y, {c.r, c.g, c.b, clamp01(edge)});
            }
        t->apply();
        sprites.push_back(Sprite::wholeTexture(t, pivots::center, 32));
    }
    return sprites;
}

// Owns the sprites that content refers to by raw pointer, so a field must outlive whatever draws
// from it. The fixed seed keeps the scene the same from run to run.
struct SpriteField {
    std::vector<std::shared_ptr<Sprite>> sprites = makeSprites();
    FrameContent content;
    CameraView camera;
    SpriteField() {
        camera.orthographicSize = 11.25f;  // 720 pixels over 22.5 units: 32 pixels per unit
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            SpriteDraw d;
            d.sprite = sprites[i % 3].get();
            // At 1280 x 720 the view is 40 x 22.5 units, so sprite centres fall inside it and some
            // sprites are cut off at the border.
            Vec3 p{random.range(-20.0f, 20.0f), random.range(-11.0f, 11.0f), 0};
            d.transform = Affine2::trs(p);
            // The same index picks the texture and the layer, so each layer uses a single texture.
            d.layerRank = i % 3;
            d.order = random.range(-5, 6);
            d.sortPoint = p;
            d.color = {1, 1, 1, random.range(0.6f, 1.0f)};
            content.sprites.push_back(d);
        }
    }
};

// The baseline: the same sprites, already sorted and placed, copied straight through SDL.
struct RawCopies {
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        Uint8 alpha;
    };
    std::vector<Copy> copies;
    // Sorting and placing happen here, outside the timed loops, so the baseline pays for neither.
    // The texture handles are borrowed from the device, which must outlive the copies.
    RawCopies(RenderDevice& device, const SpriteField& field) {
        PixelSize size = device.screenSize();
        for (uint32_t i : drawOrder(field.content.sprites, field.camera)) {
            const SpriteDraw& d = field.content.sprites[i];
            // Screen points have y running upwards and mark the sprite's centre, while SDL wants
            // the top left corner with y running down. On a 720-pixel-high screen, a 32 x 32
            // sprite at (640, 360) gets a rectangle starting at (624, 344). Width and height are
            // taken as texture pixels, which is right only while the camera shows 32 pixels per
            // unit.
            Vec3 s = field.camera.worldToScreenPoint({d.transform.tx, d.transform.ty, 0}, size);
            float w = d.sprite->rect().width, h = d.sprite->rect().height;
            copies.push_back({device.textureHandle(*d.sprite->texture()),
                              {s.x - w / 2, size.height - s.y - h / 2, w, h},
                              toColor32(d.color).a});
        }
    }
    void draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            // Colour and alpha modulation stay with a texture between draws, so both are set for
            // each copy rather than inherited from an earlier one.
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
        }
        // SDL may batch render commands; flushing here makes it issue them before the caller reads
        // the clock.
        SDL_RenderFlush(r);
    }
};

// Turns summed milliseconds into averages per iteration. The ratio comes from the sums, and is 0
// when the baseline is 0 to avoid a division by zero.
void report(benchmark::State& state, double project, double baseline, const char* what) {
    double n = static_cast<double>(state.iterations());
    state.counters["project_ms"] = project / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = baseline > 0 ? project / baseline : 0;
    state.SetLabel(what);
}

// The frame renderer over a prepared draw list: sorting, placing, drawing, flushing.
void BM_SpritesDrawList(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto device = RenderDevice::openHeadless(1280, 720);
    SpriteField field;
    RawCopies raw(*device, field);
    FrameRenderer renderer(*device);
    double project = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        device->beginFrame();
        renderer.drawCamera(field.camera, field.content, Color::black());
        device->endFrame();
        project += msSince(t0);
        auto t1 = Clock::now();
        device->beginFrame();
        raw.draw(device->sdlRenderer());
        baseline += msSince(t1);
        // The interval from t0 spans both halves, so the framework's own time is their sum;
        // project_ms and baseline_ms hold the split. SetIterationTime expects seconds, hence the
        // division.
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    report(state, project, baseline, "5000 sprites, draw list vs raw SDL copies");
}
BENCHMARK(BM_SpritesDrawList)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole render step over a scene of 5,000 sprite renderers (collection included).
void BM_SpritesScene(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto device = RenderDevice::openHeadless(1280, 720);
    SpriteField field;
    RawCopies raw(*device, field);
    Engine engine;
    SceneRenderer renderer(*device);
    engine.setScene(engine.makeScene("Bench"));
    Scene& scene = *engine.scene();
    SceneObject& camObject = scene.createObject("Camera");
    camObject.transform().setPosition({0, 0, -10});
    auto* camera = camObject.addComponent<Camera>();
    // The same view size as the field's camera, so the scene shows sprites at the scale the raw
    // copies were placed for.
    camera->orthographicSize = field.camera.orthographicSize;
    camera->backgroundColor = Color::black();
    // The layer list is static state shared by the whole process. Its three names cover the ranks
    // 0 to 2 that serve as layer ids below.
    SortingLayers::setProject(
        *SortingLayers::fromJson(R"({"sortingLayers": ["Default", "Middle", "Front"]})", "bench")
             .value);
    for (const SpriteDraw& d : field.content.sprites) {
        SceneObject& o = scene.createObject("Sprite");
        o.transform().setPosition({d.transform.tx, d.transform.ty, 0});
        auto* r = o.addComponent<SpriteRenderer>();
        // A SpriteDraw holds a raw pointer but the component takes a shared one, so the owner is
        // looked up among the field's three sprites.
        for (const auto& s : field.sprites)
            if (s.get() == d.sprite) r->sprite = s;
        r->sortingLayerId = d.layerRank;
        r->sortingOrder = d.order;
        r->color = d.color;
    }
    double project = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Collecting the draws from the scene's components is timed here, which BM_SpritesDrawList
        // leaves out by starting from a ready list.
        renderer.renderScene(scene);
        project += msSince(t0);
        auto t1 = Clock::now();
        device->beginFrame();
        raw.draw(device->sdlRenderer());
        baseline += msSince(t1);
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    report(state, project, baseline, "5000 sprite renderers, scene render vs raw SDL copies");
    // Puts an empty layer setup back, so the list above does not leak into benchmarks that run
    // later in this process.
    SortingLayers::setProject({});
}
BENCHMARK(BM_SpritesScene)->UseManualTime()->Unit(benchmark::kMillisecond);

// Capture of a 1920 x 1080 frame plus PNG encoding, against IMG_SavePNG_RW of a surface
// holding the same pixels.
void BM_CapturePng(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto device = RenderDevice::openHeadless(1920, 1080);
    SpriteField field;
    // 1080 pixels over 33.75 units keeps the scale at 32 pixels per unit. The view is now 60 units
    // wide, so the sprites fill the middle and leave plain background around them.
    field.camera.orthographicSize = 16.875f;
    FrameRenderer renderer(*device);
    device->beginFrame();
    renderer.drawCamera(field.camera, field.content, {0.1f, 0.1f, 0.2f, 1});
    device->endFrame();
    // This first capture supplies the pixels for the baseline's surface. Nothing is drawn
    // afterwards, so the captures in the loop read the same frame.
    auto frame = device->captureFrame(TextureFormat::Rgb24);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            Color32 c = frame->image().at(x, y);
            // Rows are found through pitch, since SDL may pad them beyond 1920 * 3 = 5760 bytes.
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 3;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    // Room for 9,342,976 bytes against 6,220,800 of raw RGB, so even a PNG that barely compresses
    // fits. SDL_RWFromMem cannot grow its memory.
    std::vector<uint8_t> buffer(1920 * 1080 * 4 + (1 << 20));
    double project = 0, baseline = 0;
    size_t projectBytes = 0, baselineBytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The project's side pays for reading the frame back as well as encoding it; the baseline
        // encodes a surface already in memory.
        auto capture = device->captureFrame(TextureFormat::Rgb24);
        std::vector<uint8_t> png = capture->encodeToPng();
        project += msSince(t0);
        projectBytes = png.size();
        auto t1 = Clock::now();
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        // The final 0 keeps the stream open, so its position can be read as the byte count before
        // it is closed.
        IMG_SavePNG_RW(surface, rw, 0);
        baselineBytes = static_cast<size_t>(SDL_RWtell(rw));
        SDL_RWclose(rw);
        baseline += msSince(t1);
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    // File sizes are reported next to the times because an encoder can gain speed by compressing
    // less.
    state.counters["png_bytes"] = static_cast<double>(projectBytes);
    state.counters["baseline_png_bytes"] = static_cast<double>(baselineBytes);
    report(state, project, baseline, "1920x1080 capture + PNG vs IMG_SavePNG of the surface");
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_CapturePng)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
