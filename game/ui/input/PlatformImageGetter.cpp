#include "game/ui/input/PlatformImageGetter.h"

#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, PlatformImageGetter, engine::Component)

void ROOT_ConfigManager::SetPlatformImageGetter(Root::PlatformImageGetter* value) { _platformImageGetter = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<PlatformImageGetter, &Configs::SetPlatformImageGetter, false>(
        Configs::ConfigStep::PlatformImages);
}  // namespace

}  // namespace Root
