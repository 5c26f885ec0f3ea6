/*
 * Turns a scene's components into draw lists and runs them through the cameras. renderScene opens
 * the device frame, fills content_ once through collect and hands that same content to each camera
 * pass, so the cameras of a frame share one snapshot. renderCamera gathers content of its own and
 * leaves content_ alone. Both end in drawCamera, which picks the target and afterwards binds the
 * scene target again.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"

namespace engine {

void SceneRenderer::onLateFrame(Scene& scene) {
    for (CameraBrain* brain : scene.findAll<CameraBrain>())
        if (brain->isActiveAndEnabled()) brain->updateBrain();
}

void SceneRenderer::collect(const Scene& scene, FrameContent& out) {
    // content_ is reused from frame to frame, so last frame's draws must go first.
    out.clear();
    for (Component* c : scene.components()) {
        if (!c->isActiveAndEnabled()) continue;
        // The first matching cast wins: a renderer, emitter, mask or light that also implements
        // DrawSource is not asked for its extra draws.
        if (auto* r = dynamic_cast<SpriteRenderer*>(c)) {
            SpriteDraw d;
            if (r->makeDraw(d)) out.sprites.push_back(d);
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(c)) {
            e->appendDraws(out.sprites);
        } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
            if (m->sprite)
                out.masks.push_back({m->sprite.get(),
                                     Affine2::fromMatrix(m->transform().localToWorld()),
                                     m->alphaCutoff});
        } else if (auto* l = dynamic_cast<Light2D*>(c)) {
            Vec3 p = l->transform().position();
            out.lights.push_back({l->lightType, {p.x, p.y}, l->color, l->intensity, l->radius});
        } else if (auto* s = dynamic_cast<const DrawSource*>(c)) {
            s->appendDraws(out);
        }
    }
}

void SceneRenderer::drawCamera(Camera& camera, const FrameContent& content) {
    if (camera.targetTexture) {
        // A target that cannot be bound skips the camera, so its picture is not drawn into
        // whatever was bound before.
        if (!device_.bindRenderTexture(*camera.targetTexture)) return;
    } else {
        device_.bindSceneTarget();
    }
    frame_.drawCamera(camera.view(), content, camera.backgroundColor);
    device_.bindSceneTarget();
}

void SceneRenderer::renderScene(Scene& scene) {
    if (pipeline_) device_.setRenderScale(pipeline_->renderScale());
    device_.beginFrame();
    collect(scene, content_);
    std::vector<Camera*> cameras;
    for (Camera* c : scene.findAll<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Texture targets come first so that screen cameras can show them in the same frame. A texture
    // camera of depth 5 and screen cameras of depths 1 and 0 run as 5, 0, 1; equal depths keep
    // findAll's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    bool screenDrawn = std::any_of(cameras.begin(), cameras.end(),
                                   [](const Camera* c) { return !c->targetTexture; });
    // With texture cameras only, this empty pass still gives the screen its black picture.
    if (!screenDrawn) frame_.drawCamera(CameraView{}, {}, Color::black());
    for (Camera* c : cameras) drawCamera(*c, content_);
    device_.endFrame();
}

void SceneRenderer::renderCamera(Camera& camera) {
    FrameContent content;
    collect(camera.scene(), content);
    drawCamera(camera, content);
}

}  // namespace engine
