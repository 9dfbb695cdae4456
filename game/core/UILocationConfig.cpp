/*
 * Registers the location's interface configuration and installs it as the location skin.
 */
#include "game/core/UILocationConfig.h"

#include "engine/data/type_registry.h"
#include "game/ui/UISkins.h"

namespace Root {

ENGINE_REGISTER(Root, UILocationConfig, engine::Component)

void UILocationConfig::InstallSkin() { UISkins::SetLocationSkin(this); }

}  // namespace Root
