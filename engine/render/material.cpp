/*
 * Creates named materials, hands out one shared default, built on first use, and makes private
 * copies.
 */
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::create(std::string name) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    return m;
}

const std::shared_ptr<Material>& Material::defaultSprite() {
    static const std::shared_ptr<Material> material = create("Sprite-Default");
    return material;
}

std::shared_ptr<Material> Material::clone() const {
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (Instance)";
    // The copy is no longer tied to the original's asset path.
    m->setAssetPath({});
    return m;
}

}  // namespace engine
