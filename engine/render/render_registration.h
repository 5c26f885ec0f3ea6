// Registers the render components with the component registry and the render assets (textures,
// sprites, sprite sheets, materials) with the asset cache.
#pragma once

namespace engine {

class AssetCache;
class ComponentRegistry;

/// SpriteRenderer, Camera, SpriteMask, Light2D, ParticleEmitter, VirtualCamera, CameraBrain.
void registerRenderTypes(ComponentRegistry& registry);

/// Asset paths: "x.png" a texture or its sprite sheet; "x.png#name" one sprite of the sheet
/// ("x.png" alone as a sprite: the sheet's first sprite); "x.material.json" a material
/// {"color": [r, g, b, a], "mainTextureOffset": [x, y]}; render-pipeline settings
/// {"renderScale": 1} (RenderPipelineAsset).
void registerRenderAssetLoaders(AssetCache& assets);

}  // namespace engine
