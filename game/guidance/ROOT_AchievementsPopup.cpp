#include "game/guidance/ROOT_AchievementsPopup.h"

#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsPopup, Root::ROOT_Popup)

ROOT_AchievementsPopup* ROOT_UIManager::AchievementsPopup() const {
    return dynamic_cast<ROOT_AchievementsPopup*>(achievementsPopup.get());
}

}  // namespace Root
