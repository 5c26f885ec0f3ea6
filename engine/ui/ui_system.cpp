/*
 * Turns the scene's canvases into one back-to-front list of graphics and uses that list both for
 * drawing and, read backwards, for finding what a pointer is over. Each input step lays the
 * canvases out, then feeds pointer states one at a time through handle(), which compares them with
 * the state kept per pointer id and delivers the hooks that follow. Layout has to come first,
 * since hit tests read the boxes it places. Rendering walks the same list and turns each graphic's
 * quads into screen pixels.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_list.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_box.h"

namespace engine {

namespace {

// Works from the parent down: an object's own box is applied, then its controllers arrange the
// children, and only then are the children visited, so their boxes are applied after the
// arrangement. An inactive object ends the walk for its whole subtree.
void layoutTree(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* box = object.getComponent<RectBox>()) box->applyLayout();
    for (LayoutController* c : object.getComponents<LayoutController>())
        if (c->isActiveAndEnabled()) c->arrangeChildren();
    for (Transform* child : object.transform().children()) layoutTree(child->gameObject());
}

std::vector<Canvas*> rootCanvases(Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : CanvasList::of(scene).canvases())
        if (c->isActiveAndEnabled() && !c->gameObject().destroyRequested() && c->isRoot())
            roots.push_back(c);
    return roots;
}

struct Batch {
    Canvas* canvas;
    int rank;
    int order;
};

// Appends graphics parent first, then children in order, so a child is drawn over its parent and a
// later sibling over an earlier one.
void collect(SceneObject& object, Canvas* batchCanvas, const CameraView* camera,
             std::vector<UiDrawEntry>& out, std::vector<Batch>& batches) {
    if (!object.activeInHierarchy()) return;
    auto* canvas = object.getComponent<Canvas>();
    // A nested canvas with its own sorting is not walked here but queued as a batch, ranked by its
    // root's render mode. The test against batchCanvas lets a batch walk its own canvas; without
    // it such a canvas would queue itself again and drawList() would never finish.
    if (canvas && canvas != batchCanvas && canvas->overrideSorting && canvas->isActiveAndEnabled()) {
        Canvas& root = canvas->rootCanvas();
        batches.push_back({canvas, root.renderMode == CanvasRenderMode::ScreenOverlay ? 1 : 0,
                           canvas->sortOrder});
        return;
    }
    for (Graphic* g : object.getComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        GroupState state = groupStateOf(object);
        out.push_back({g, batchCanvas, camera, state.alpha, state.blocksPointer});
    }
    for (Transform* child : object.transform().children())
        collect(child->gameObject(), batchCanvas, camera, out, batches);
}

template <typename Hook>
void deliver(SceneObject* object, Hook hook, const PointerEvent& event) {
    if (!object || !object->activeInHierarchy()) return;
    // The components are gathered as references before any hook runs, because a hook may destroy
    // or disable others on the object. Each one is looked up and checked again just before its
    // turn.
    std::vector<Ref<Component>> targets;
    for (Component* c : object->getComponents<Component>()) targets.emplace_back(c);
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) (c->*hook)(event);
}

}  // namespace

SceneObject* pointerHandlerFor(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent())
        for (Component* c : o->getComponents<Component>())
            if (c->isActiveAndEnabled() && c->handlesPointer()) return o;
    return nullptr;
}

void UiSystem::layout(Scene& scene) {
    for (Canvas* c : rootCanvases(scene)) {
        c->layoutForScreen(Screen::size());
        layoutTree(c->gameObject());
    }
}

std::vector<UiDrawEntry> UiSystem::drawList(Scene& scene) {
    std::vector<Batch> batches;
    for (Canvas* c : rootCanvases(scene))
        batches.push_back({c, c->renderMode == CanvasRenderMode::ScreenOverlay ? 1 : 0, c->sortOrder});
    std::vector<UiDrawEntry> out;
    // Batches found inside others are drawn by their own order; keep going until all are done.
    std::vector<Batch> done;
    // This pass only discovers batches and throws the entries away, as the drawing order is
    // unknown until all are found. It ends because each round starts deeper in the tree than the
    // one before.
    while (!batches.empty()) {
        std::vector<Batch> found;
        for (Batch& b : batches) {
            std::vector<UiDrawEntry> entries;
            collect(b.canvas->gameObject(), b.canvas, b.canvas->eventCamera(), entries, found);
            done.push_back(b);
            (void)entries;
        }
        batches = std::move(found);
    }
    // Rank goes before order: an overlay canvas with order 0 (rank 1) is drawn after a canvas of
    // another mode with order 7 (rank 0). The sort is stable, so equal batches keep the order they
    // were found in, roots before nested ones.
    std::stable_sort(done.begin(), done.end(), [](const Batch& a, const Batch& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
    });
    // The second walk meets the nested canvases again; they are already in `done`, so these finds
    // are dropped.
    std::vector<Batch> ignored;
    for (Batch& b : done) collect(b.canvas->gameObject(), b.canvas, b.canvas->eventCamera(), out, ignored);
    return out;
}

UiSystem::Hit UiSystem::hitAt(Scene& scene, Vec2 screenPoint) {
    std::vector<UiDrawEntry> entries = drawList(scene);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksPointer) continue;
        if (rectangleContainsScreenPoint(it->graphic->box(), screenPoint, it->camera)) {
            Hit hit{&it->graphic->gameObject(), std::nullopt};
            if (it->camera) hit.camera = *it->camera;
            return hit;
        }
    }
    return {};
}

SceneObject* UiSystem::hitTest(Scene& scene, Vec2 screenPoint) {
    return hitAt(scene, screenPoint).object;
}

bool UiSystem::pointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUi;
}

void UiSystem::handle(Scene& scene, const PointerInput& input) {
    PointerState& state = pointers_[input.pointerId];
    Hit found = input.present ? hitAt(scene, input.position) : Hit{};
    SceneObject* hit = found.object;
    state.overUi = hit != nullptr;

    PointerEvent event;
    event.position = input.position;
    event.delta = input.position - state.position;
    event.button = input.pointerId >= 0 ? -1 : input.button;
    event.pointerId = input.pointerId;
    event.pressPosition = state.pressPosition;
    event.pressTarget = state.pressTarget.get();
    event.pressCamera = state.pressCamera ? &*state.pressCamera : nullptr;
    event.dragging = state.dragging;
    event.worldPosition = {input.position.x, input.position.y, 0};

    // Enter and exit: the hit object and every ancestor.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = hit; o; o = o->parent()) chain.push_back(o);
    // The old chain is compared with the new one so that shared ancestors hear nothing: moving
    // from child A to child B of one panel sends exit to A and enter to B only. Exits run from the
    // deepest object up, enters from the root down. A pointer that is gone has an empty chain, so
    // all it was over gets an exit.
    std::vector<Ref<SceneObject>> oldChain = std::move(state.hovered);
    for (auto& ref : oldChain)
        if (SceneObject* o = ref.get(); o && std::find(chain.begin(), chain.end(), o) == chain.end())
            deliver(o, &Component::onPointerExit, event);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        bool was = std::any_of(oldChain.begin(), oldChain.end(),
                               [&](const Ref<SceneObject>& r) { return r.get() == *it; });
        if (!was) deliver(*it, &Component::onPointerEnter, event);
    }
    state.hovered.assign(chain.begin(), chain.end());

    SceneObject* handler = pointerHandlerFor(hit);
    bool pressed = input.present && input.pressed;
    if (pressed && !state.pressed) {
        state.pressed = true;
        state.dragging = false;
        state.pressPosition = input.position;
        // The target is the nearest handling ancestor, not the graphic hit, so pressing a button's
        // label presses the button. It stays null for a press on nothing, and sliding onto a
        // widget while still held does not press it.
        state.pressTarget = handler;
        state.pressCamera = found.camera;
        event.pressPosition = input.position;
        event.pressTarget = handler;
        event.pressCamera = state.pressCamera ? &*state.pressCamera : nullptr;
        deliver(handler, &Component::onPointerDown, event);
    } else if (pressed && state.pressed) {
        SceneObject* target = state.pressTarget.get();
        // With the threshold at 5, a press at (100, 100) moved to (103, 103) is about 4.2 pixels
        // away and no drag yet; (104, 103) is exactly 5 and starts one. That same state then also
        // sends onDrag, and coming back closer does not end the drag.
        if (target && !state.dragging &&
            (input.position - state.pressPosition).magnitude() >= dragThreshold) {
            state.dragging = true;
            event.dragging = true;
            deliver(target, &Component::onBeginDrag, event);
        }
        if (target && state.dragging && !(input.position == state.position)) {
            event.dragging = true;
            deliver(target, &Component::onDrag, event);
        }
    } else if (!pressed && state.pressed) {
        SceneObject* target = state.pressTarget.get();
        state.pressed = false;
        deliver(target, &Component::onPointerUp, event);
        // A pointer that vanishes while pressed has no handler, so it gets up and end drag but no
        // click. A drag released over its own target does still click.
        if (target && handler == target) deliver(target, &Component::onPointerClick, event);
        if (state.dragging) {
            event.dragging = true;
            deliver(target, &Component::onEndDrag, event);
        }
        state.dragging = false;
        state.pressTarget = nullptr;
        state.pressCamera.reset();
    }
    // Stored last, because the delta and the onDrag test above compare with the previous position.
    state.position = input.position;
    if (!input.present) pointers_.erase(input.pointerId);
}

void UiSystem::processPointers(Scene& scene, const std::vector<PointerInput>& inputs) {
    for (const PointerInput& input : inputs) handle(scene, input);
}

void UiSystem::onInput(Scene& scene) {
    layout(scene);
    // Taken out before anything is delivered, so a state pushed by a hook waits for the next input
    // step.
    std::vector<PointerInput> inputs = std::move(pending_);
    pending_.clear();
    std::vector<PointerSample> samples;
    // Collected first and handled at the end, since handle() erases a lifted pointer from the map
    // this loop walks.
    std::vector<PointerInput> lifted;
    if (source_) {
        samples = source_->pointers();
        // Pointers the source no longer lists have been lifted: they leave what they were over.
        for (auto& [id, state] : pointers_) {
            bool listed = false;
            for (const PointerSample& s : samples) listed = listed || s.pointerId == id;
            if (!listed) lifted.push_back({id, state.position, false, 0, false});
        }
    }
    processPointers(scene, inputs);
    sampleVerdicts_.clear();
    for (const PointerSample& s : samples) {
        handle(scene, {s.pointerId, s.screenPosition, s.pressed, s.button, true});
        // Recorded after each sample, because a later sample of the same pointer overwrites its
        // overUi.
        sampleVerdicts_.push_back(pointerOverUi(s.pointerId));
    }
    processPointers(scene, lifted);
}

void UiSystem::onLateFrame(Scene& scene) { layout(scene); }

std::vector<ScreenQuad> UiSystem::screenQuads(Scene& scene) {
    std::vector<ScreenQuad> out;
    std::vector<UiQuad> quads;
    for (const UiDrawEntry& e : drawList(scene)) {
        quads.clear();
        e.graphic->buildQuads(quads);
        const Mat4& m = e.graphic->transform().localToWorld();
        for (UiQuad& q : quads) {
            auto toScreen = [&](Vec2 p) {
                return worldToScreenPixels(m.transformPoint({p.x, p.y, 0}), e.camera);
            };
            Color c = q.color;
            c.a *= e.alpha;
            out.push_back({q.texture, q.source, toScreen(q.p0), toScreen(q.p1), toScreen(q.p3), c});
        }
    }
    return out;
}

void UiSystem::draw(Scene& scene, FrameRenderer& renderer) {
    // Quads without a texture or fully transparent are skipped here only; their graphics still
    // take hits.
    for (ScreenQuad& q : screenQuads(scene))
        if (q.texture && q.color.a > 0) renderer.drawTextureQuad(*q.texture, q.source, q.p0, q.p1, q.p3, q.color);
}

void UiSystem::onRender(Scene& scene) {
    if (renderer_) draw(scene, *renderer_);
}

void UiSystem::onSceneDestroyed(Scene&) {
    pointers_.clear();
    pending_.clear();
}

}  // namespace engine
