#include "game/guidance/ROOT_AchievementsMessagePopup.h"

#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsMessagePopup, Root::ROOT_Popup)

ROOT_AchievementsMessagePopup* ROOT_UIManager::AchievementsMessagePopup() const {
    return dynamic_cast<ROOT_AchievementsMessagePopup*>(achievementsMessagePopup.get());
}

}  // namespace Root
