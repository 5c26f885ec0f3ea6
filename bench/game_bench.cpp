// The game scene's headless frame at 1280 x 720 (input, simulation, animation, the scene and
// its UI drawn) while the hero walks back and forth in the hall, against a floor of the same
// scene's Box2D bodies stepped alone plus one plain SDL2 copy of each sprite and UI quad already
// stretched to its size on screen, measured in the same run. Also in the same run: the frame
// stretching every sprite on every draw (as before stretched sprites were kept), and the frame
// with 200 extra NPC sprites and with 1,000 extra prop sprites, each against its own floor, as
// a cost per added sprite. Prints every cost and ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/host.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/input/input_test_feed.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
// At 60 frames a second one frame adds about 16.7 ms, so a call of advance() makes no step or one:
// about five steps in six frames.
constexpr float kStep = 0.02f;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Box2D alone with a body per collider of the scene, the hero and Tom moving as in the game.
struct RawPhysics {
    b2World world{b2Vec2(0, -9.81f)};
    // Both pointers are borrowed, since the world owns its bodies. They stay null when the scene
    // has no matching collider, and advance() then skips them.
    b2Body* hero = nullptr;
    b2Body* tom = nullptr;
    float accumulator = 0;
    int frame = 0;

    // Gives each active collider a body of its own, so two colliders on one object become two
    // separate bodies. Only the position is taken over, and rotation is locked.
    explicit RawPhysics(engine::Scene& scene) {
        for (engine::Collider* c : scene.findAll<engine::Collider>()) {
            if (!c->gameObject().activeInHierarchy()) continue;
            auto* rb = c->gameObject().getComponent<engine::Body2D>();
            b2BodyDef def;
            // A collider whose object has no Body2D never moves by itself and becomes static. With
            // one, the body is dynamic if the component says so and kinematic otherwise.
            def.type = !rb                                           ? b2_staticBody
                       : rb->bodyType() == engine::BodyType::Dynamic ? b2_dynamicBody
                                                                     : b2_kinematicBody;
            const engine::Vec3 p = c->transform().position();
            def.position.Set(p.x, p.y);
            def.fixedRotation = true;
            def.gravityScale = rb ? rb->gravityScale() : 1;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.isSensor = c->isTrigger();
            fixture.density = 1;
            const engine::Vec3 scale = c->transform().lossyScale();
            // Both shapes are declared outside the branches because the fixture definition only
            // points at one of them. They must live until CreateFixture, which clones the shape.
            b2PolygonShape box;
            b2CircleShape circle;
            if (auto* b = dynamic_cast<engine::BoxCollider*>(c)) {
                // SetAsBox takes half extents, hence the division: a size of 2 at scale 1.5 is 3
                // units wide and is passed as 1.5.
                box.SetAsBox(b->size().x * scale.x / 2, b->size().y * scale.y / 2,
                             b2Vec2(c->offset().x, c->offset().y), 0);
                fixture.shape = &box;
            } else if (auto* r = dynamic_cast<engine::CircleCollider*>(c)) {
                // A circle can't stretch into an ellipse, so the larger scale wins: radius 0.5 at
                // scale (1, 2) gives 1.
                circle.m_radius = r->radius() * std::max(scale.x, scale.y);
                circle.m_p.Set(c->offset().x, c->offset().y);
                fixture.shape = &circle;
            } else {
                // A collider of another shape gets no fixture. Its body is taken out again so that
                // the world doesn't step an empty one.
                world.DestroyBody(body);
                continue;
            }
            body->CreateFixture(&fixture);
            if (c->gameObject().name() == "Hero" && !hero) hero = body;
            if (c->gameObject().name() == "Tom Body") tom = body;
        }
    }
    void advance() {
        // Turns round every 90 calls, the rhythm of the walk lambda in the benchmark: calls 0 to
        // 89 go right, 90 to 179 go left.
        const float direction = (frame++ / 90) % 2 == 0 ? 1.0f : -1.0f;
        accumulator += kFrame;
        while (accumulator >= kStep) {
            // Set again before each step because gravity and contacts change the velocity during
            // the step. The zero also cancels any fall gathered so far.
            if (hero) hero->SetLinearVelocity(b2Vec2(2 * direction, 0));
            if (tom) tom->SetLinearVelocity(b2Vec2(1.2f * direction, 0));
            world.Step(kStep, 8, 3);
            // The remainder is carried into the next call, so simulated time keeps up with frame
            // time although the two lengths don't divide evenly.
            accumulator -= kStep;
        }
    }
};

// The scene's sprites and UI quads as they were drawn in the last frame, each stretched once
// to its whole-pixel size on screen (flip included) and then copied unscaled through SDL in the
// engine's draw order.
struct RawDrawing {
    struct Copy {
        SDL_Texture* texture = nullptr;  // null: a plain colour rectangle
        // In texture pixels counted from the top left, as SDL expects. The constructor converts
        // from the engine's bottom-up rectangles.
        SDL_Rect source{};
        SDL_FRect dest{};
        // The tint of a textured copy, or the fill of a plain rectangle. It is applied in draw(),
        // not baked into the stretched pixels.
        SDL_Color color{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    std::vector<Copy> copies;
    // Textures made by stretchOnce and owned here. The source textures belong to the device and
    // are not destroyed by this struct.
    std::vector<SDL_Texture*> stretched;
    SDL_Renderer* renderer = nullptr;

    // The destructor frees the stretched textures, so a second object holding the same pointers
    // would free them twice.
    RawDrawing(const RawDrawing&) = delete;
    RawDrawing& operator=(const RawDrawing&) = delete;
    ~RawDrawing() {
        for (SDL_Texture* t : stretched) SDL_DestroyTexture(t);
    }

    // Replaces the copy's source by its pixels stretched to the destination's size.
    void stretchOnce(Copy& c) {
        // Sizes are cut to whole pixels: 33.7 becomes 33. A quad less than one pixel wide or high
        // ends at 0 and keeps its original texture.
        const int w = int(c.dest.w), h = int(c.dest.h);
        if (w <= 0 || h <= 0) return;
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, w, h);
        // The stretched picture keeps its alpha, so it has to be blended when draw() copies it, or
        // its transparent parts would cover what lies behind.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, t);
        // A new target texture has undefined contents, so it is cleared to fully transparent
        // first.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Copies colour and alpha as they are. Blending onto the transparent target would multiply
        // the colour by its alpha here and once more in draw(): 200 at half alpha would become 100
        // now and about 50 on screen.
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        // The source texture is shared with the engine and may still carry the tint of its last
        // draw. Neutral values keep that tint out of the stretched pixels.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_Rect whole{0, 0, w, h};
        SDL_RenderCopyEx(renderer, c.texture, &c.source, &whole, 0, nullptr, c.flip);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, previous);
        stretched.push_back(t);
        c.texture = t;
        // Source and destination now have the same whole size, so SDL copies pixel for pixel from
        // here on. The flip is already in the pixels and is reset.
        c.source = whole;
        c.dest.w = float(w);
        c.dest.h = float(h);
        c.flip = SDL_FLIP_NONE;
    }

    // Reads the scene as it stands, so it must run right after a frame has been drawn, while
    // transforms, camera and UI still match that picture.
    RawDrawing(engine::RenderDevice& device, engine::Scene& scene, engine::UiSystem& ui) {
        engine::Camera* camera = engine::Camera::main(scene);
        const engine::PixelSize screen = device.screenSize();
        std::vector<engine::SpriteDraw> sprites;
        // Runs parallel to draws below: entry i of both describes the same renderer, so an index
        // from drawOrder can be used on either.
        std::vector<engine::SpriteRenderer*> renderers;
        for (engine::SpriteRenderer* r : scene.findAll<engine::SpriteRenderer>())
            if (r->isActiveAndEnabled() && r->sprite) renderers.push_back(r);
        std::vector<engine::SpriteDraw> draws;
        for (engine::SpriteRenderer* r : renderers) {
            engine::SpriteDraw d;
            d.sprite = r->sprite.get();
            d.order = r->sortingOrder;
            d.sortPoint = r->transform().position();
            draws.push_back(d);
        }
        engine::CameraView view;
        view.sortAxis = camera ? camera->sortAxis : engine::Vec3{0, 0, 1};
        for (uint32_t i : engine::drawOrder(draws, view)) {
            engine::SpriteRenderer* r = renderers[i];
            const engine::Rect world = r->bounds();
            // a is the lower left corner and b the upper right one, in screen pixels with y
            // pointing up.
            const engine::Vec3 a = camera->worldToScreenPoint({world.x, world.y, 0});
            const engine::Vec3 b =
                camera->worldToScreenPoint({world.x + world.width, world.y + world.height, 0});
            const engine::Rect& src = r->sprite->rect();
            // Sprite rectangles count from the bottom of the texture, SDL from the top. In a
            // texture 64 high, a rectangle at y 0 with height 16 starts at row 48.
            const int th = r->sprite->texture()->height();
            engine::Color colour = r->color;
            if (r->sharedMaterial) {
                const engine::Color m = r->sharedMaterial->color;
                colour = {colour.r * m.r, colour.g * m.g, colour.b * m.b, colour.a * m.a};
            }
            const engine::Color32 c = engine::toColor32(colour);
            // What the engine leaves out, a program of its own would not draw either.
            if (c.a == 0 || b.x < 0 || a.x > float(screen.width) || b.y < 0 ||
                a.y > float(screen.height))
                continue;
            // The destination is turned over in the same way: on a screen 720 high, a sprite from
            // y 400 to 500 starts at 220 and is 100 high.
            copies.push_back(
                {device.textureHandle(*r->sprite->texture()),
                 {int(src.x), int(th - src.y - src.height), int(src.width), int(src.height)},
                 {a.x, float(screen.height) - b.y, b.x - a.x, b.y - a.y},
                 {c.r, c.g, c.b, c.a},
                 r->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
        }
        // UI quads are appended after the sprites and therefore cover them, in the order the UI
        // system returns them.
        for (const engine::ScreenQuad& q : ui.screenQuads(scene)) {
            const engine::Color32 c = engine::toColor32(q.color);
            if (c.a == 0) continue;
            Copy copy;
            copy.color = {c.r, c.g, c.b, c.a};
            // The corners can come in either order along an axis. Taking the smaller and the
            // larger one keeps width and height from going negative.
            const float left = std::min(q.p0.x, q.p3.x), right = std::max(q.p0.x, q.p3.x);
            const float bottom = std::min(q.p0.y, q.p1.y), top = std::max(q.p0.y, q.p1.y);
            copy.dest = {left, float(screen.height) - top, right - left, top - bottom};
            if (q.texture) {
                copy.texture = device.textureHandle(*q.texture);
                const int th = q.texture->height();
                copy.source = {int(q.source.x), int(th - q.source.y - q.source.height),
                               int(q.source.width), int(q.source.height)};
            }
            copies.push_back(copy);
        }
        renderer = device.sdlRenderer();
        // Taken by reference, as stretchOnce rewrites the entry. The renderer has to be set before
        // this loop because stretchOnce creates its textures with it.
        for (Copy& c : copies)
            if (c.texture) stretchOnce(c);
    }
    void draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // Affects the plain rectangles only. Textures carry a blend mode of their own, set in
        // stretchOnce.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const Copy& c : copies) {
            if (!c.texture) {
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &c.dest);
                continue;
            }
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(r, c.texture, &c.source, &c.dest);
        }
        // SDL may batch its draw calls. Flushing makes it carry them out here, inside the time
        // that floorFrame measures.
        SDL_RenderFlush(r);
    }
};

constexpr int kExtraNpcs = 200;
constexpr int kExtraProps = 1000;

// Copies of a renderer of the scene, spread over the middle of the camera's view (where they
// stay in sight while the camera follows the hero), under one parent that switches them.
engine::SceneObject& addCopies(engine::Scene& scene, const std::string& sourceName, int count,
                               const std::string& name) {
    // Created before the checks so that the caller gets an object to switch on and off even when
    // the source or the camera is missing. It then has no children.
    engine::SceneObject& parent = scene.createObject(name);
    engine::SceneObject* source = scene.find(sourceName);
    auto* renderer = source ? source->getComponentInChildren<engine::SpriteRenderer>() : nullptr;
    engine::Camera* camera = engine::Camera::main(scene);
    if (!renderer || !camera) return parent;
    const engine::Vec3 centre = camera->transform().position();
    // The orthographic size is half the height of the view, so this covers the middle half: a size
    // of 5 gives 2.5 units up and down, and about 4.4 to each side at 16:9.
    const float halfHeight = camera->orthographicSize * 0.5f;
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    // Rounded up so that a partly filled last row still counts: 200 copies make 5 rows, 1,000 make
    // 25.
    const int columns = 40, rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& copy = scene.createObject(name + " " + std::to_string(i), &parent);
        // Places each copy at the centre of its grid cell. Copy 41 is in column 1 of row 1, and
        // the first column has u = 0.0125, which is -0.975 of the half width.
        const float u = (i % columns + 0.5f) / columns, v = (i / columns + 0.5f) / rows;
        copy.transform().setPosition({centre.x + (u * 2 - 1) * halfWidth,
                                      centre.y + (v * 2 - 1) * halfHeight, 0});
        // The copies don't hang under the source's parents, so the scale those parents contribute
        // is folded in here to give the same size on screen.
        copy.transform().setLocalScale(renderer->transform().lossyScale());
        copy.addComponent<engine::SpriteRenderer>()->copyFrom(*renderer);
    }
    return parent;
}

struct Costs {
    double total = 0;
    void add(Clock::time_point t0) { total += msSince(t0); }
};

void BM_GameSceneFrame(benchmark::State& state) {
    engine::ProcessReset::runAll();
    engine::Log::setStderrEnabled(false);
    test::TempDataFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.contentDir = testing_support::contentRoot().string();
    options.scene = "house";
    app::GameHost host(options);
    if (!host.start()) {
        state.SkipWithError("the house scene does not load");
        return;
    }
    engine::InputTestFeed feed(host.input());
    int frame = 0;
    // The hero walks right for 1.5 s, then left, and so on; the hall's camera follows.
    auto walk = [&] {
        const bool right = (frame++ / 90) % 2 == 0;
        if (right) {
            // The other key is released first, so A and D are never held together.
            feed.release(engine::Key::A);
            feed.press(engine::Key::D);
        } else {
            feed.release(engine::Key::D);
            feed.press(engine::Key::A);
        }
    };
    // Two seconds of warm-up, 90 frames to the right and 30 to the left, before the scene is read
    // or copied.
    for (int i = 0; i < 120; ++i) {
        walk();
        host.frame(kFrame);
    }
    engine::Scene& scene = *host.engine().scene();
    engine::RenderDevice& device = host.renderDevice();
    engine::SceneObject& npcs = addCopies(scene, "Tom", kExtraNpcs, "Extra NPC");
    engine::SceneObject& props = addCopies(scene, "Hall Plant", kExtraProps, "Extra Prop");
    // Each floor is built from what the frame before it drew.
    auto floorWith = [&](engine::SceneObject* shown) {
        // Comparing addresses switches on at most one group. A null argument hides both, which
        // gives the plain house.
        npcs.setActive(shown == &npcs);
        props.setActive(shown == &props);
        walk();
        host.frame(kFrame);
        return std::make_unique<RawDrawing>(device, scene, host.ui());
    };
    // The extra copies get only a sprite renderer, so they add no bodies. One world serves the
    // three floors, and its cost cancels out when the plain floor is subtracted below.
    RawPhysics physics(scene);
    auto plainFloor = floorWith(nullptr);
    auto npcFloor = floorWith(&npcs);
    auto propFloor = floorWith(&props);

    Costs game, stretching, floor, npcGame, npcFloorCost, propGame, propFloorCost;
    auto gameFrame = [&](Costs& into) {
        auto t0 = Clock::now();
        walk();
        host.frame(kFrame);
        into.add(t0);
    };
    auto floorFrame = [&](const RawDrawing& drawing, Costs& into) {
        auto t0 = Clock::now();
        physics.advance();
        device.beginFrame();
        drawing.draw(device.sdlRenderer());
        device.endFrame();
        into.add(t0);
    };
    for (auto _ : state) {
        // The seven timed frames are interleaved within each iteration, so a change in machine
        // speed during the run falls on them alike.
        auto t0 = Clock::now();
        npcs.setActive(false);
        props.setActive(false);
        gameFrame(game);
        floorFrame(*plainFloor, floor);
        // Switched off for this one frame only, and on again before the frames with extra sprites
        // are timed.
        device.setKeepStretchedSprites(false);
        gameFrame(stretching);
        device.setKeepStretchedSprites(true);
        npcs.setActive(true);
        gameFrame(npcGame);
        floorFrame(*npcFloor, npcFloorCost);
        npcs.setActive(false);
        props.setActive(true);
        gameFrame(propGame);
        floorFrame(*propFloor, propFloorCost);
        // The time reported to the library covers the whole iteration of seven frames. The cost of
        // a single frame is in the counters.
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    const double n = double(state.iterations());
    const double gameMs = game.total / n, floorMs = floor.total / n;
    const double stretchMs = stretching.total / n;
    // Cost per added sprite, in microseconds.
    const double npcUs = (npcGame.total / n - gameMs) * 1000 / kExtraNpcs;
    // Only the difference to the plain floor counts, spread over the added sprites: 1 ms more for
    // 200 sprites is 5 microseconds each.
    const double npcFloorUs = (npcFloorCost.total / n - floorMs) * 1000 / kExtraNpcs;
    const double propUs = (propGame.total / n - gameMs) * 1000 / kExtraProps;
    const double propFloorUs = (propFloorCost.total / n - floorMs) * 1000 / kExtraProps;
    state.counters["game_frame_ms"] = gameMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = floorMs > 0 ? gameMs / floorMs : 0;
    state.counters["stretching_ms"] = stretchMs;
    state.counters["speedup_vs_stretching"] = gameMs > 0 ? stretchMs / gameMs : 0;
    state.counters["npcs_frame_ms"] = npcGame.total / n;
    state.counters["npcs_vs_plain"] = gameMs > 0 ? npcGame.total / n / gameMs : 0;
    state.counters["npc_us"] = npcUs;
    state.counters["npc_floor_us"] = npcFloorUs;
    // With few iterations, noise can push the difference to zero or below. The counter then shows
    // 0 instead of a meaningless ratio.
    state.counters["npc_ratio"] = npcFloorUs > 0 ? npcUs / npcFloorUs : 0;
    state.counters["props_frame_ms"] = propGame.total / n;
    state.counters["props_vs_plain"] = gameMs > 0 ? propGame.total / n / gameMs : 0;
    state.counters["prop_us"] = propUs;
    state.counters["prop_floor_us"] = propFloorUs;
    state.counters["prop_ratio"] = propFloorUs > 0 ? propUs / propFloorUs : 0;
    std::printf(
        "house frame %.2f ms, floor %.2f ms, ratio %.2f (goal <= 1.3); stretching every frame "
        "%.2f ms, %.2fx slower (goal >= 1.8)\n"
        "+%d NPC sprites: frame %.2f ms (%.2fx the plain house), %.1f us each vs floor %.1f us, "
        "ratio %.2f (goal <= 1.3)\n"
        "+%d prop sprites: frame %.2f ms (%.2fx the plain house), %.1f us each vs floor %.1f us, "
        "ratio %.2f (goal <= 1.3)\n",
        gameMs, floorMs, gameMs / floorMs, stretchMs, stretchMs / gameMs, kExtraNpcs,
        npcGame.total / n, npcGame.total / n / gameMs, npcUs, npcFloorUs, npcUs / npcFloorUs,
        kExtraProps, propGame.total / n, propGame.total / n / gameMs, propUs, propFloorUs,
        propUs / propFloorUs);
    state.SetLabel("House frame vs Box2D step + SDL copies of its sprites stretched once, and UI");
    // The floors hold textures made with the host's renderer, so they must be freed before the
    // host shuts down.
    plainFloor.reset();
    npcFloor.reset();
    propFloor.reset();
    host.shutdown();
    engine::ProcessReset::runAll();
}
BENCHMARK(BM_GameSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
