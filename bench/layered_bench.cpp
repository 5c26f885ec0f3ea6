// A layered model of 100 drawables deformed and drawn headless at 1280 x 720 (the whole render
// step: gathering, keyed deformation over three parameters, sorting, drawing) against SDL2's
// geometry call on the same triangles deformed beforehand.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/layered/deformation.h"
#include "engine/layered/layered_model.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int kDrawables = 100;
constexpr int kCells = 4;  // a 4 x 4 grid per drawable: 25 vertices, 32 triangles

// 100 grid meshes of 2 x 2 units spread over the screen, each keyed on three parameters.
std::shared_ptr<LayeredModelAsset> benchModel() {
    auto m = std::make_shared<LayeredModelAsset>();
    for (int t = 0; t < 4; ++t) {
        auto tex = Texture::create(64, 64);
        // Each texel gets a gradient colour, and those where x + y is a multiple of 7 are half
        // transparent, so the pictures aren't fully opaque.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                tex->setPixel(x, y, {x / 64.0f, y / 64.0f, t / 4.0f, (x + y) % 7 ? 1.0f : 0.5f});
        tex->apply();
        m->textures.push_back(tex);
    }
    m->parameters = {{"A", -1, 1, 0}, {"B", -1, 1, 0}, {"C", 0, 1, 0}};
    // A fixed seed gives the same meshes, offsets and drawing orders on each run.
    Random random(3);
    for (int i = 0; i < kDrawables; ++i) {
        DrawableDef d;
        d.name = "Part " + std::to_string(i);
        d.texture = i % 4;
        d.drawOrder = random.range(0, 10);
        // The view set up below is 40 x 22.5 units. With its 2 units of size, a mesh reaches at
        // most x 19 and y 11, so it lies inside before it is deformed.
        Vec2 origin{random.range(-19.0f, 17.0f), random.range(-11.0f, 9.0f)};
        for (int row = 0; row <= kCells; ++row)
            for (int col = 0; col <= kCells; ++col) {
                // Runs from 0 to 1 across the grid. It serves as the texture coordinate and,
                // doubled, as the position.
                Vec2 g{static_cast<float>(col) / kCells, static_cast<float>(row) / kCells};
                d.vertices.push_back(origin + g * 2.0f);
                d.uvs.push_back(g);
            }
        for (int row = 0; row < kCells; ++row)
            for (int col = 0; col < kCells; ++col) {
                // Corners of the cell in a row-major grid of 5 vertices per row. Cell 0 has a = 0,
                // b = 1, c = 5, e = 6, giving triangles 0 1 6 and 0 6 5, which share the diagonal.
                int a = row * (kCells + 1) + col, b = a + 1, c = a + kCells + 1, e = c + 1;
                d.triangles.insert(d.triangles.end(), {a, b, e, a, e, c});
            }
        const size_t n = d.vertices.size();
        for (int p = 0; p < 3; ++p) {
            KeyedDeformer k{p, {}};
            // The offsets scale with the key, so the key at 0 leaves the shape as it is and the
            // outer ones move a vertex by up to 0.2 units per axis.
            for (float at : {-1.0f, 0.0f, 1.0f}) {
                std::vector<Vec2> offsets(n);
                for (size_t v = 0; v < n; ++v)
                    offsets[v] = {at * 0.2f * random.range(0.0f, 1.0f),
                                  at * 0.2f * random.range(0.0f, 1.0f)};
                k.keys.push_back({at, offsets});
            }
            if (p == 2) k.keys.erase(k.keys.begin());  // C keys at 0 and 1 only
            d.deformers.push_back(std::move(k));
        }
        m->drawables.push_back(std::move(d));
    }
    m->sortDrawables();
    return m;
}

// The baseline: the model's triangles at the same pose, in pixels, in drawing order.
struct RawGeometry {
    struct Mesh {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        // Points into the model's own drawable, so the model must outlive this object and its list
        // of drawables must not change.
        const std::vector<int>* indices;
    };
    std::vector<Mesh> meshes;
    RawGeometry(RenderDevice& device, const LayeredModelAsset& model, std::span<const float> pose,
                const CameraView& camera) {
        PixelSize size = device.screenSize();
        // Follows the model's drawing sequence, so that overlapping meshes cover each other in the
        // same order.
        for (size_t i : model.drawingSequence()) {
            const DrawableDef& d = model.drawables[i];
            std::vector<Vec2> deformed(d.vertices.size());
            // Done once here, so draw() pays for no deformation. The target was sized beforehand,
            // one entry per vertex.
            deformVertices(d, pose, deformed.data());
            Mesh mesh{device.textureHandle(*model.textures[d.texture]), {}, &d.triangles};
            for (size_t v = 0; v < deformed.size(); ++v) {
                Vec3 s = camera.worldToScreenPoint({deformed[v].x, deformed[v].y, 0}, size);
                // SDL counts from the top, so both the screen y and the texture's v are turned
                // over. White leaves the texture's colours unchanged.
                mesh.vertices.push_back({{s.x, size.height - s.y},
                                         {255, 255, 255, 255},
                                         {d.uvs[v].x, 1.0f - d.uvs[v].y}});
            }
            meshes.push_back(std::move(mesh));
        }
    }
    void draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Mesh& m : meshes)
            SDL_RenderGeometry(r, m.texture, m.vertices.data(), static_cast<int>(m.vertices.size()),
                               m.indices->data(), static_cast<int>(m.indices->size()));
        // Makes SDL carry out its batched calls inside the measured time.
        SDL_RenderFlush(r);
    }
};

void BM_LayeredModelFrame(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto device = RenderDevice::openHeadless(1280, 720);
    Engine engine;
    SceneRenderer renderer(*device);
    engine.setScene(engine.makeScene("Bench"));
    Scene& scene = *engine.scene();
    SceneObject& camObject = scene.createObject("Camera");
    camObject.transform().setPosition({0, 0, -10});
    auto* camera = camObject.addComponent<Camera>();
    camera->orthographicSize = 11.25f;  // 32 pixels per unit
    camera->backgroundColor = Color::black();
    SceneObject& modelObject = scene.createObject("Model");
    // Kept inactive until the model is assigned, so the component never becomes active without
    // one.
    modelObject.setActive(false);
    auto* model = modelObject.addComponent<LayeredModel>();
    model->model = benchModel();
    modelObject.setActive(true);
    // In the order of the parameters, so that "A" is entry 0. Each value lies between two keys,
    // such as 0.3 between 0 and 1, so none of the deformers sits exactly on a key.
    const float pose[3] = {0.3f, -0.6f, 0.5f};
    for (const char* id : {"A", "B", "C"}) model->setParameter(id, pose[id[0] - 'A']);
    // Must come after the camera is set up, because the vertices are turned into pixels here and
    // not again later.
    RawGeometry raw(*device, *model->model, pose, camera->view());
    double project = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Sets the value it already has, so the pose stays equal to the one built into the
        // baseline.
        model->setParameter("A", pose[0]);
        renderer.renderScene(scene);
        project += msSince(t0);
        auto t1 = Clock::now();
        device->beginFrame();
        raw.draw(device->sdlRenderer());
        device->endFrame();
        benchmark::DoNotOptimize(device->sdlRenderer());
        baseline += msSince(t1);
        // Covers both sides. The counters below give each one's average per frame.
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["project_ms"] = project / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = baseline > 0 ? project / baseline : 0;
    state.SetLabel("100-drawable model deformed and drawn vs SDL geometry of the same triangles");
}
BENCHMARK(BM_LayeredModelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
