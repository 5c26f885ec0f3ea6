#include "app/demo_components.h"
#include "app/host.h"

namespace app {

void registerAllTypes(engine::ComponentRegistry& registry) { registerDemoTypes(registry); }

}  // namespace app
