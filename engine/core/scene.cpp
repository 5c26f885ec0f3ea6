/*
 * Owns a scene's objects and drives their components through creation, start, the step and frame
 * hooks, routines and destruction. Objects made in a batch get their creation hooks when the
 * outermost batch ends; enabling a component queues it for runStarts. destroy only flags and
 * queues, and processDestroys later runs the final hooks and frees the memory, so the hook loops
 * can hold raw component pointers meanwhile. Routines live in a table keyed by id, and each resume
 * pass picks those whose recorded wait is over. Hooks can change nearly all these lists, which is
 * why loops here index, copy or move them out first.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"

namespace engine {

Scene::Scene(EngineContext& context, std::string name, int buildIndex)
    : context_(context), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Runs before services_ is cleared, so the onDestroy hooks still find the services in place.
    destroyAll();
    services_.clear();
}

SceneObject& Scene::createObject(const std::string& name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, name));
    SceneObject& o = *objects_.back();
    if (parent) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
        o.transform_.markDirty();
        // An object made under an inactive parent is inactive in the hierarchy from the start.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    if (inBatch()) batch_.push_back(&o);
    return o;
}

void Scene::beginBatch() { ++batchDepth_; }

void Scene::endBatch() {
    // Only the outermost end delivers: with two nested batches the first call brings the depth
    // from 2 to 1 and returns. An unmatched call does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Outside play no hooks are delivered here; runEditPass does that for the component types that
    // ask for it.
    if (!playing_) {
        batch_.clear();
        return;
    }
    // Moved out first, so that a hook which opens its own batch fills a fresh list and not the one
    // being walked.
    auto batch = std::move(batch_);
    batch_.clear();
    // Recompute activity top-down now that parents are final, then deliver in creation order.
    for (SceneObject* o : batch) {
        bool now = o->activeSelf_ && (o->parent() ? o->parent()->activeInHierarchy_ : true);
        o->activeInHierarchy_ = now;
        for (auto& c : o->components_) c->refreshRunning();
    }
    for (SceneObject* o : batch)
        if (o->alive() && o->activeInHierarchy()) deliverCreate(*o);
}

// Drops the whole batch at every nesting depth without calling onDisable or onDestroy. All objects
// are marked dead and unlinked first, and only then erased, so none is freed while another still
// points at it.
void Scene::discardBatch() {
    if (batchDepth_ == 0) return;
    batchDepth_ = 0;
    auto batch = std::move(batch_);
    batch_.clear();
    for (SceneObject* o : batch) {
        for (auto& c : o->components_) c->markDead();
        o->markDead();
        o->transform_.detachFromParent();
    }
    for (SceneObject* o : batch) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    // components_ holds raw pointers, so its dead entries must go before the objects that own the
    // components are freed.
    auto dead = [](Component* c) { return !c->alive(); };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->alive(); }),
                   objects_.end());
}

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->parent() && !o->destroyRequested()) out.push_back(o.get());
    return out;
}

// Returns the first match in creation order. Objects already waiting for destruction are passed
// over although they are still alive.
SceneObject* Scene::find(const std::string& name, bool includeInactive) const {
    for (auto& o : objects_)
        if (!o->destroyRequested() && o->name() == name && (includeInactive || o->activeInHierarchy()))
            return o.get();
    return nullptr;
}

SceneObject* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

// The order of registration is the order in which the step and frame hooks run.
void Scene::registerComponent(Component& c) { components_.push_back(&c); }

void Scene::addToBatch(SceneObject& o) {
    if (std::find(batch_.begin(), batch_.end(), &o) == batch_.end()) batch_.push_back(&o);
}

void Scene::deliverCreate(SceneObject& o) {
    // Indexed because onCreate may add components, which would invalidate iterators; the added
    // ones are then reached by this same loop.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy()) return;
        if (c.destroyRequested_) continue;
        if (!c.created_) {
            // Set before the call, so a nested delivery started from onCreate cannot create the
            // component twice.
            c.created_ = true;
            c.onCreate();
        }
        // Tested again because onCreate may have disabled or destroyed the component or
        // deactivated its object.
        if (c.enabled_ && o.activeInHierarchy() && !c.destroyRequested_) enableComponent(c);
    }
}

// enableCalled_ pairs each onEnable with one onDisable. startQueued_ keeps a component that is
// enabled, disabled and enabled again before its start from being queued twice.
void Scene::enableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    c.onEnable();
}

void Scene::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.onDisable();
}

void Scene::destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        // Stored as an absolute time: a delay of 2.5 requested at time 10 falls due at 12.5. Until
        // then the object is not flagged and keeps working; if it dies sooner, the Ref reads as
        // absent and the entry is dropped.
        delayed_.push_back({context_.time.time + delay, Ref<SceneObject>(&object), {}});
        return;
    }
    if (object.destroyRequested_) return;
    markDestroyed(object);
    destroyQueue_.push_back(&object);
}

void Scene::destroy(Component& component, float delay) {
    if (delay > 0) {
        delayed_.push_back({context_.time.time + delay, {}, Ref<Component>(&component)});
        return;
    }
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    component.refreshRunning();
    componentDestroyQueue_.push_back(&component);
}

// Flags the whole subtree at the moment of the request, while the onDestroy hooks wait for
// finalizeDestroy. Lookups such as find therefore skip the children at once too.
void Scene::markDestroyed(SceneObject& o) {
    o.destroyRequested_ = true;
    for (auto& c : o.components_) {
        c->destroyRequested_ = true;
        c->refreshRunning();
    }
    for (Transform* ch : o.transform_.children()) markDestroyed(ch->gameObject());
}

// The order matters: routines stop first, then onDisable runs if onEnable did, then onDestroy if
// onCreate did. The component is marked dead last, so Refs to it still resolve inside its own
// hooks. A component queued both alone and through its object is finalized once.
void Scene::finalizeDestroy(Component& c) {
    if (!c.alive()) return;
    stopRoutinesOf(c);
    disableComponent(c);
    if (c.created_) c.onDestroy();
    c.markDead();
}

void Scene::finalizeDestroy(SceneObject& o) {
    if (!o.alive()) return;
    for (size_t i = 0; i < o.components_.size(); ++i) finalizeDestroy(*o.components_[i]);
    // A copy, because the hooks may move children to another parent while this loop runs.
    auto children = o.transform_.children();
    for (Transform* ch : children) finalizeDestroy(ch->gameObject());
    o.markDead();
}

void Scene::processDestroys() {
    if (!delayed_.empty()) {
        auto due = std::move(delayed_);
        delayed_.clear();
        for (auto& d : due) {
            if (d.at > context_.time.time) {
                // Not due yet, so it goes back into the emptied list for a later call.
                delayed_.push_back(d);
            } else if (auto* o = d.object.get()) {
                destroy(*o);
            } else if (auto* c = d.component.get()) {
                destroy(*c);
            }
        }
    }
    bool any = false;
    // onDestroy may request more destruction: loop until settled.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        any = true;
        // Both queues are moved out, so requests made by the hooks land in the next round of the
        // loop.
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) finalizeDestroy(*c);
        for (SceneObject* o : objs) {
            finalizeDestroy(*o);
            o->transform_.detachFromParent();
        }
        // The hooks may have made or moved an object under a destroyed parent, or moved an
        // object that was asked for out from under its parent: each goes too, or it would be
        // left pointing at a freed parent or never destroyed.
        for (auto& o : objects_) {
            if (!o->alive()) continue;
            SceneObject* p = o->parent();
            if (!o->destroyRequested_ && !(p && !p->alive())) continue;
            if (!o->destroyRequested_) markDestroyed(*o);
            destroyQueue_.push_back(o.get());
        }
    }
    if (!any) return;
    auto dead = [](Component* c) { return !c->alive(); };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    // A component destroyed before its start is still queued here and would otherwise be left as a
    // dangling pointer.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    for (auto& o : objects_) {
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return !c->alive(); }), cs.end());
    }
    // Unlink dead subtrees before freeing them so no destructor walks a freed parent.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    for (auto& o : objects_) {
        if (!o->alive()) {
            o->transform_.parent_ = nullptr;
            o->transform_.children_.clear();
        }
    }
    // Moving the dead objects out leaves null entries, which are erased before doomed is cleared.
    // The destructors thus run when objects_ no longer lists what is being freed.
    for (auto& o : objects_)
        if (!o->alive()) doomed.push_back(std::move(o));
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    doomed.clear();
}

void Scene::destroyAll() {
    if (destroyingAll_) return;
    destroyingAll_ = true;
    for (SceneObject* root : rootObjects()) destroy(*root);
    processDestroys();
    // Objects made by onDestroy hooks during the unload go too.
    while (!objects_.empty()) {
        for (SceneObject* root : rootObjects()) destroy(*root);
        // Nothing new could be queued, so another round would change nothing and the loop would
        // never end.
        if (destroyQueue_.empty()) break;
        processDestroys();
    }
    delayed_.clear();
    destroyingAll_ = false;
}

void Scene::deliverSceneLoaded() {
    // Asks for created_ but not started_, so components still waiting for onStart are told as
    // well.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled() && c->created_) c->onSceneLoaded();
    }
}

// Frame phases ---------------------------------------------------------------------------------

void Scene::runStarts() {
    // Moved out, so a component enabled by one of these onStart hooks is queued for the next call.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : pending) {
        if (!c->alive()) continue;
        c->startQueued_ = false;
        if (c->started_) continue;
        // A component that is inactive now leaves the queue without starting; its next enabling
        // queues it again through enableComponent.
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->refreshRunning();
            c->onStart();
        }
    }
}

void Scene::runStep() {
    // Components registered by a hook are appended and can be reached in this same pass if they
    // are already running. The two frame loops below work alike.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isRunning()) c->onStep();
    }
}

void Scene::runFrame() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isRunning()) c->onFrame();
    }
}

void Scene::runLateFrame() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isRunning()) c->onLateFrame();
    }
}

void Scene::runEditPass() {
    if (playing_) return;
    // Loading for authoring delivers no hooks, so the in-hierarchy flags are settled here, from
    // the roots down.
    std::vector<SceneObject*> pending = rootObjects();
    // A parent's flag is settled before its children are pushed, so each child reads a final
    // value.
    while (!pending.empty()) {
        SceneObject* o = pending.back();
        pending.pop_back();
        o->activeInHierarchy_ = o->activeSelf_ && (!o->parent() || o->parent()->activeInHierarchy_);
        for (auto& c : o->components_) c->refreshRunning();
        for (Transform* child : o->transform().children()) pending.push_back(&child->gameObject());
    }
    // Held as Refs because a hook may destroy components that come later in the list. The
    // created_, enableCalled_ and started_ flags carry over between passes, so a repeated pass
    // mostly calls onFrame alone.
    std::vector<Ref<Component>> editors;
    for (Component* c : components_)
        if (c->type_ && c->type_->runsInEditMode && c->alive()) editors.emplace_back(c);
    // Like a load: every creation and enabling first, so lookups in onStart find everything.
    for (auto& ref : editors) {
        Component* c = ref.get();
        if (!c || c->destroyRequested_ || !c->gameObject().activeInHierarchy()) continue;
        if (!c->created_) {
            c->created_ = true;
            c->onCreate();
        }
        if (c->enabled_ && !c->enableCalled_ && !c->destroyRequested_) {
            // Done here and not through enableComponent, which would also queue the component for
            // runStarts; the next loop starts it instead.
            c->enableCalled_ = true;
            c->onEnable();
        }
    }
    for (auto& ref : editors) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->refreshRunning();
        c->onStart();
    }
    for (auto& ref : editors)
        if (Component* c = ref.get(); c && c->isRunning()) c->onFrame();
}

// Routines -------------------------------------------------------------------------------------

RoutineId Scene::startRoutine(Component& owner, Routine routine) {
    if (!routine.handle()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("Routine couldn't be started because the object '{}' is inactive",
                     owner.gameObject().name());
        return 0;
    }
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId_++;
    rec->owner = &owner;
    rec->state = std::make_unique<RoutineState>();
    rec->state->clock = this;
    rec->top = routine.release();
    rec->top.promise().state = rec->state.get();
    RoutineId id = rec->id;
    ++owner.ownedRoutines_;
    routines_.emplace(id, std::move(rec));
    // Runs the routine up to its first wait before returning, so the id may already belong to a
    // finished routine. An id of 0 means it was not started.
    resume(id);
    return id;
}

void Scene::resume(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    RoutineRecord* rec = it->second.get();
    // running is tested first: it turns away a routine that tries to resume itself, and a stopped
    // one still running may have lost its owner.
    if (rec->running || rec->owner->destroyRequested_) return;
    rec->running = true;
    // The leaf is the innermost routine now waiting. With a parent awaiting a child, the child is
    // resumed, and it continues the parent when it ends.
    std::coroutine_handle<> target = rec->state->leaf ? rec->state->leaf : rec->top;
    rec->state->kind = WaitKind::None;
    target.resume();
    rec->running = false;
    // rec is still valid here, since kill only sets cancelled while running is true. This call
    // then does the real removal.
    if (rec->state->done || rec->cancelled) kill(id);
}

void Scene::kill(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    RoutineRecord& record = *it->second;
    // Counted off once, when first stopped: a routine stopped while it runs may outlive its
    // owner until it reaches its next wait.
    if (!record.cancelled) --record.owner->ownedRoutines_;
    if (record.running) {
        // A frame that is executing cannot be destroyed, so resume finishes the job once the
        // routine suspends.
        record.cancelled = true;
        return;
    }
    auto rec = std::move(it->second);
    // Erased before the frame is destroyed, so cleanup code that stops this same id finds nothing.
    routines_.erase(it);
    // Destroying the frame runs the routine's cleanup, which may start or stop routines.
    rec->top.destroy();
}

void Scene::stopRoutine(RoutineId id) { kill(id); }

void Scene::stopRoutinesOf(const Component& owner) {
    // The count spares a scan of the whole table for owners without routines.
    if (owner.ownedRoutines_ == 0) return;
    std::vector<RoutineId> ids;
    for (auto& [id, rec] : routines_)
        if (rec->owner == &owner) ids.push_back(id);
    for (RoutineId id : ids) kill(id);
}

template <typename Pred>
void Scene::resumeWhere(Pred eligible) {
    // Ids are collected first because resuming can start or stop routines and so change the table.
    // Each is looked up and tested again before its turn, so an Until condition that holds is
    // called twice.
    std::vector<RoutineId> ids;
    for (auto& [id, rec] : routines_)
        if (!rec->running && eligible(*rec->state)) ids.push_back(id);
    for (RoutineId id : ids) {
        auto it = routines_.find(id);
        if (it != routines_.end() && eligible(*it->second->state)) resume(id);
    }
}

void Scene::resumeAfterStep() {
    uint64_t step = context_.time.stepCount;
    resumeWhere([step](const RoutineState& s) {
        // A wait recorded at step 7 is over once stepCount reaches 8.
        return s.kind == WaitKind::NextStep && s.issuedStep < step;
    });
}

void Scene::resumeFramePass() {
    const Time& t = context_.time;
    resumeWhere([&t](const RoutineState& s) {
        // Keeps a wait from ending in the frame that issued it, even seconds(0). With seconds(0.5)
        // issued in frame 10 at time 2.0, the routine resumes in the first pass from frame 11 on
        // whose time is at least 2.5.
        if (s.issuedFrame >= t.frameCount) return false;
        switch (s.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return t.time >= s.resumeAt;
            case WaitKind::UnscaledSeconds: return t.unscaledTime >= s.resumeAt;
            case WaitKind::Until: return !s.condition || s.condition();
            default: return false;
        }
    });
}

void Scene::resumeEndOfFrame() {
    uint64_t frame = context_.time.frameCount;
    resumeWhere([frame](const RoutineState& s) {
        // Waits issued earlier in this frame count. A routine that waits for the end of frame
        // again during this pass has had its turn and resumes at the next one.
        return s.kind == WaitKind::EndOfFrame && s.issuedFrame <= frame;
    });
}

}  // namespace engine
