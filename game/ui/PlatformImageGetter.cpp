#include "game/ui/PlatformImageGetter.h"

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "game/core/ROOT_ConfigManager.h"

namespace Root {

ENGINE_REGISTER(Root, PlatformImageGetter, engine::Component)

void ROOT_ConfigManager::SetPlatformImageGetter(Root::PlatformImageGetter* value) { _platformImageGetter = value; }

namespace {
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet = (ROOT_ConfigManager::SetConfigStep(ROOT_ConfigManager::ConfigStep::PlatformImages,
                                                               [](ROOT_ConfigManager& configs) {
    configs.SetPlatformImageGetter(engine::findObjectOfType<PlatformImageGetter>());
                                                               }),
                            true);
}  // namespace

}  // namespace Root
