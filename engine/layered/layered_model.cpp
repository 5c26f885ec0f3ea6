/*
 * Builds or adopts one child object per drawable, keeps a frame's parameter values, and emits the
 * deformed meshes for drawing. Parameter reads and writes, vertex queries and drawing all go
 * through one lazily reset value list, so whichever comes first in a frame restores the defaults.
 * Drawables, their definitions and the parameter values are matched purely by index.
 */
#include "engine/layered/layered_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/layered/deformation.h"
#include "engine/layered/model_renderer.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void LayeredModel::onCreate() {
    // Later calls use built_, so assigning another asset to model afterwards cannot put drawables_
    // and the definitions out of step.
    built_ = model;
    if (!model) {
        Log::warning("LayeredModel on '{}' has no model; it draws nothing", gameObject().name());
        return;
    }
    for (const DrawableDef& def : model->drawables) {
        ModelDrawable* drawable = nullptr;
        if (Transform* child = transform().find(def.name))
            drawable = child->gameObject().getComponent<ModelDrawable>();
        // A child that has the right name but no ModelDrawable is left alone, and a new object of
        // the same name is made beside it.
        if (!drawable) {
            SceneObject& object = scene().createObject(def.name, &gameObject());
            object.setLayer(gameObject().layer());
            drawable = object.addComponent<ModelDrawable>();
            drawable->name = def.name;
            drawable->textureIndex = def.texture;
            object.addComponent<ModelRenderer>()->mainTexture = model->textures[def.texture];
        }
        // Adopted or new, each definition adds exactly one entry, so drawables_[i] belongs to
        // built_->drawables[i]; appendDraws relies on this.
        drawables_.emplace_back(drawable);
    }
}

// The starting valuesFrame_ is the largest uint64_t, which makes the first call fill the list.
// Without a model the list stays empty, and indexOf then returns -1 before anyone indexes it.
std::vector<float>& LayeredModel::frameValues() const {
    uint64_t frame = time().frameCount;
    if (valuesFrame_ != frame) {
        valuesFrame_ = frame;
        values_.clear();
        if (built_)
            for (const ModelParameter& p : built_->parameters) values_.push_back(p.defaultValue);
    }
    return values_;
}

int LayeredModel::indexOf(std::string_view id) const {
    int i = built_ ? built_->parameterIndex(id) : -1;
    // The insertion succeeds just the first time an id is seen, which limits the warning to once
    // per id on this component.
    if (i < 0 && reported_.emplace(id).second)
        Log::warning("LayeredModel on '{}' has no parameter '{}'", gameObject().name(), id);
    return i;
}

std::span<const float> LayeredModel::parameterValues() const {
    return frameValues();
}

float LayeredModel::parameter(std::string_view id) const {
    int i = indexOf(id);
    return i < 0 ? 0.0f : frameValues()[i];
}

bool LayeredModel::setParameter(std::string_view id, float value) {
    int i = indexOf(id);
    if (i < 0) return false;
    const ModelParameter& p = built_->parameters[i];
    // NaN would poison every later frame's sum; it leaves the value as it was.
    if (value == value) frameValues()[i] = std::clamp(value, p.min, p.max);
    // Also reached for NaN: the result tells whether the id exists, not whether the value changed.
    return true;
}

bool LayeredModel::addParameter(std::string_view id, float delta) {
    int i = indexOf(id);
    if (i < 0) return false;
    // Clamping happens at each add, so order matters: in a -1..1 range, 0.8 plus 0.5 stops at 1,
    // and a following -0.5 gives 0.5, not 0.8.
    return setParameter(id, frameValues()[i] + delta);
}

std::vector<Vec2> LayeredModel::deformedVertices(size_t drawable) const {
    if (!built_ || drawable >= built_->drawables.size()) return {};
    const DrawableDef& def = built_->drawables[drawable];
    std::vector<Vec2> out(def.vertices.size());
    deformVertices(def, frameValues(), out.data());
    return out;
}

void LayeredModel::appendDraws(FrameContent& out) const {
    if (!built_) return;
    std::span<const float> values = frameValues();
    const int rank = SortingLayers::project().rankOf(sortingLayerId);
    const Vec3 sortPoint = transform().position();
    // The meshes of one model carry equal rank, order and sort point, so the order of appending is
    // what conveys the model's own draw order.
    for (size_t i : built_->drawingSequence()) {
        ModelDrawable* drawable = drawables_[i].get();
        if (!drawable || !drawable->gameObject().activeInHierarchy()) continue;
        auto* renderer = drawable->gameObject().getComponent<ModelRenderer>();
        if (!renderer || !renderer->enabled() || !renderer->mainTexture) continue;
        const DrawableDef& def = built_->drawables[i];
        // The buffer is a member so its memory is reused between drawables and frames; it must
        // have the full vertex count before deformVertices writes to it.
        scratch_.resize(def.vertices.size());
        deformVertices(def, values, scratch_.data());
        const Affine2 toWorld = Affine2::fromMatrix(drawable->transform().localToWorld());
        MeshDraw mesh;
        mesh.texture = renderer->mainTexture.get();
        // Both starts are taken before anything is appended. Indices are copied unchanged and so
        // count from the mesh's own first vertex: with 10 vertices already stored, firstVertex is
        // 10 and index 0 stays 0.
        mesh.firstVertex = static_cast<uint32_t>(out.meshVertices.size());
        mesh.vertexCount = static_cast<uint32_t>(def.vertices.size());
        mesh.firstIndex = static_cast<uint32_t>(out.meshIndices.size());
        mesh.indexCount = static_cast<uint32_t>(def.triangles.size());
        mesh.color = {1, 1, 1, def.opacity};
        mesh.layerRank = rank;
        mesh.order = sortingOrder;
        mesh.sortPoint = sortPoint;
        for (size_t v = 0; v < scratch_.size(); ++v)
            out.meshVertices.push_back({toWorld.apply(scratch_[v]), def.uvs[v]});
        out.meshIndices.insert(out.meshIndices.end(), def.triangles.begin(), def.triangles.end());
        out.meshes.push_back(mesh);
    }
}

}  // namespace engine
