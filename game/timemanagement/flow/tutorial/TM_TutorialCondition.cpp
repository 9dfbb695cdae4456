#include "game/timemanagement/flow/tutorial/TM_TutorialCondition.h"

#include <optional>

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/TutorialConditions.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/Menu.h"

namespace TimeManagement {

namespace {

using Type = TM_TutorialCondition::ConditionType;

std::string CurrentLevelID() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher ? launcher->CurrentLevelID() : std::string();
}

}  // namespace

bool TM_TutorialCondition::Check() const {
    switch (conditionType) {
    case Type::LevelComplete: return LevelComplete();
    case Type::CollectiblePurchased: return Root::CollectiblePurchasedCondition::Holds(Argument, ExpectedValue);
    case Type::PreviouslyPlayedLevel: return Root::PreviouslyPlayedLevelCondition::Holds(Argument, ExpectedValue);
    // The content kinds are never checked: the tutorial has no view of the content source or the current
    // content, so they read as false. The text "TODO" is the system's own and the tutorial tests pin it.
    case Type::SourceContent:
    case Type::CurrentContent: Root::ROOT_DebugManager::Error("TODO"); return false;
    case Type::StoryAchievementSeen: return StoryAchievementSeen();
    case Type::ConfigParameterSet: return Root::ConfigParameterSetCondition::Holds(Argument);
    case Type::CurrentMenu: return CurrentMenu();
    case Type::LocationMarkerEnabled: return Root::LocationMarkerEnabledCondition::Holds(Argument, ExpectedValue);
    case Type::PopupOpen: return Root::PopupOpenedCondition::Holds(Argument, ExpectedValue);
    case Type::ObjectiveIsOpened: return Root::ObjectiveIsOpenedCondition::Holds(ExpectedValue);
    case Type::UITutorialSeen: return Root::TutorialSeenCondition::Holds(Argument);
    case Type::LevelCompletedTwoTimes:
    case Type::LevelCompletedThreeTimes: return TutorialCondition::Check();
    case Type::CurrentLevel: return Root::CurrentLevelCondition::Holds(Argument);
    case Type::CurrentDifficulty: return CurrentDifficulty();
    default: return false;  // the booster kinds and any kind beyond them
    }
}

// Beyond the framework's rule, an empty argument asks whether some level is completed.
bool TM_TutorialCondition::LevelComplete() const {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (Argument.empty() && !(profile && profile->GetLevelData(Argument))) {
        return Root::LevelFinishedCondition::LevelsCompleted(false) == ExpectedValue;
    }
    return Root::LevelFinishedCondition::Holds(Argument, ExpectedValue);
}

bool TM_TutorialCondition::StoryAchievementSeen() const {
    const Root::ROOT_ConfigManager* config = Root::Managers::ConfigManager();
    if (!config || !config->StoryAchievementsConfig()) {
        // No story achievements configured, so none can have been seen. The text "TODO: error" is the
        // system's own and the tutorial tests pin it.
        Root::ROOT_DebugManager::Error("TODO: error");
        return false;
    }
    return Root::StoryAchievementsSeenCondition::Holds(Argument, ExpectedValue);
}

bool TM_TutorialCondition::CurrentMenu() const {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::Menu* menu = ui ? ui->CurrentMenu() : nullptr;
    if (!menu) return false;
    return (menu->gameObject().name() == Argument) == ExpectedValue;
}

// An argument that is no whole number matches no difficulty.
bool TM_TutorialCondition::CurrentDifficulty() const {
    const std::string levelID = CurrentLevelID();
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (levelID.empty() || Argument.empty() || !profile) return false;
    const Root::ROOT_LevelData* level = profile->GetLevelData(levelID);
    const std::optional<int32_t> difficulty = engine::parseInt(Argument);
    if (!level || !difficulty) return false;
    return *difficulty == static_cast<int>(Root::ROOT_PlayerProfile::GetDifficultyFromStars(level)) ||
           *difficulty == static_cast<int>(profile->CurrentDifficulty());
}

}  // namespace TimeManagement
