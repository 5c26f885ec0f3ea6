#include "app/demo_components.h"
#include "app/host.h"
#include "engine/animation/animation_types.h"
#include "engine/render/render_registration.h"

namespace app {

void registerAllTypes(engine::ComponentRegistry& registry) {
    registerDemoTypes(registry);
    engine::registerRenderTypes(registry);
    engine::registerAnimationTypes(registry);
}

}  // namespace app
