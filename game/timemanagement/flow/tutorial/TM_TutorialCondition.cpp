#include "game/timemanagement/flow/tutorial/TM_TutorialCondition.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/numbers.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/menus/ROOT_MainMapView.h"

namespace TimeManagement {

namespace {

using Type = TM_TutorialCondition::ConditionType;

const char* const ALL_LEVELS = "[all]";
const char* const STORY_ACHIEVEMENT_PREFIX = "StoryAchievement";

const Root::ROOT_PlayerProfile* Profile() { return Root::Managers::PlayerProfile(); }

const Root::ROOT_LevelData* LevelDataOf(const std::string& levelID) {
    const Root::ROOT_PlayerProfile* profile = Profile();
    return profile ? profile->GetLevelData(levelID) : nullptr;
}

std::string CurrentLevelID() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher ? launcher->CurrentLevelID() : std::string();
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Whether any (every) level entry of the profile is completed; every needs at least one entry.
bool LevelsCompleted(bool every) {
    const Root::ROOT_PlayerProfile* profile = Profile();
    const Root::ROOT_Slot::LevelsTable* table = profile ? profile->AllLevelsDatas() : nullptr;
    if (!table || table->empty()) return false;
    const auto completed = [](const auto& entry) { return entry.second && entry.second->RootData().completed; };
    return every ? std::all_of(table->begin(), table->end(), completed)
                 : std::any_of(table->begin(), table->end(), completed);
}

Root::ROOT_LocationMarker* MarkerOfLocation(const std::string& location) {
    for (Root::ROOT_LocationMarker* marker : engine::findObjectsOfType<Root::ROOT_LocationMarker>()) {
        if (marker->gameObject().name() == location) return marker;
    }
    return nullptr;
}

}  // namespace

bool TM_TutorialCondition::Check() const {
    switch (conditionType) {
    case Type::LevelComplete: return LevelComplete();
    case Type::CollectiblePurchased: return CollectiblePurchased();
    case Type::PreviouslyPlayedLevel: return (CurrentLevelID() == argument) == value;
    // The content kinds are never checked: the tutorial has no view of the content source or the current
    // content, so they read as false. The text "TODO" is the system's own and the tutorial tests pin it.
    case Type::SourceContent:
    case Type::CurrentContent: Root::ROOT_DebugManager::Error("TODO"); return false;
    case Type::StoryAchievementSeen: return StoryAchievementSeen();
    case Type::ConfigParameterSet: return ConfigParameterSet();
    case Type::CurrentMenu: return CurrentMenu();
    case Type::LocationMarkerEnabled: return LocationMarkerEnabled();
    case Type::PopupOpen: return PopupOpen();
    case Type::ObjectiveIsOpened: return ObjectiveIsOpened();
    case Type::UITutorialSeen: return UITutorialSeen();
    case Type::LevelCompletedTwoTimes: return StarEarned(2);
    case Type::LevelCompletedThreeTimes: return StarEarned(3);
    case Type::CurrentLevel: return CurrentLevel();
    case Type::CurrentDifficulty: return CurrentDifficulty();
    default: return false;  // the booster kinds and any kind beyond them
    }
}

// An empty argument asks whether some level is completed, "[all]" whether every level played is.
bool TM_TutorialCondition::LevelComplete() const {
    if (const Root::ROOT_LevelData* level = LevelDataOf(argument)) return level->completed == value;
    if (argument.empty()) return LevelsCompleted(false) == value;
    if (argument == ALL_LEVELS) return LevelsCompleted(true) == value;
    return false;
}

bool TM_TutorialCondition::CollectiblePurchased() const {
    const Root::ROOT_PlayerProfile* profile = Profile();
    if (!profile) return false;
    const std::set<std::string>& purchased = profile->PurchasedCollectibles();
    const bool holds = argument.empty() ? !purchased.empty() : purchased.count(argument) > 0;
    return holds == value;
}

bool TM_TutorialCondition::StoryAchievementSeen() const {
    const Root::ROOT_ConfigManager* config = Root::Managers::ConfigManager();
    const Root::StoryAchievementsConfig* story = config ? config->StoryAchievementsConfig() : nullptr;
    const Root::ROOT_PlayerProfile* profile = Profile();
    if (!story) {
        // No story achievements configured, so none can have been seen. The text "TODO: error" is the
        // system's own and the tutorial tests pin it.
        Root::ROOT_DebugManager::Error("TODO: error");
        return false;
    }
    if (!profile) return false;
    const std::set<std::string> seen = profile->GetSeenAchievements(true);
    for (const engine::Ptr<Root::ROOT_Achievement>& achievement : story->storyAchievements) {
        if (achievement && achievement->title == argument) return (seen.count(achievement->Type()) > 0) == value;
    }
    const bool anyStorySeen = std::any_of(seen.begin(), seen.end(), [](const std::string& key) {
        return key.rfind(STORY_ACHIEVEMENT_PREFIX, 0) == 0;
    });
    return anyStorySeen == value;
}

// A boolean of the main configuration's field list, whatever the expected value.
bool TM_TutorialCondition::ConfigParameterSet() const {
    const Root::ROOT_ConfigManager* config = Root::Managers::ConfigManager();
    Root::ROOT_MainConfig* mainConfig = config ? config->MainConfig() : nullptr;
    if (!mainConfig) return false;
    engine::FieldContext context;
    const std::optional<engine::Json> field = engine::getField(*mainConfig, argument, context);
    return field && field->is_boolean() && field->get<bool>();
}

bool TM_TutorialCondition::CurrentMenu() const {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::Menu* menu = ui ? ui->CurrentMenu() : nullptr;
    if (!menu) return false;
    return (menu->gameObject().name() == argument) == value;
}

// A location without a marker on the map counts as not enabled.
bool TM_TutorialCondition::LocationMarkerEnabled() const {
    if (!engine::findObjectOfType<Root::ROOT_MainMapView>()) return !value;
    using State = Root::ROOT_LocationMarker::LocationMarkerState;
    const Root::ROOT_LocationMarker* marker = MarkerOfLocation(argument);
    const bool enabled = marker && (marker->State() == State::Current || marker->State() == State::Selected);
    return enabled == value;
}

// Without a UI manager no popup can be open.
bool TM_TutorialCondition::PopupOpen() const {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (!ui) return !value;
    const bool open = argument.empty() ? ui->OpenedPopupsCount() > 0 : ui->IsPopupOpened(argument);
    return open == value;
}

bool TM_TutorialCondition::ObjectiveIsOpened() const {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    const Root::IObjectivesPanel* objectives = menu ? menu->ObjectivesPanel() : nullptr;
    return objectives && objectives->IsOpen() && !value;
}

bool TM_TutorialCondition::UITutorialSeen() const {
    const Root::ROOT_PlayerProfile* profile = Profile();
    if (argument.empty()) return profile && !profile->SeenTutorials().empty();
    const Root::ROOT_TutorialManager* tutorials = Root::Managers::TutorialManager();
    if (tutorials && Contains(tutorials->FinishedTutorialsOnLevel(), argument)) return true;
    return profile && Contains(profile->SeenTutorials(), argument);
}

bool TM_TutorialCondition::StarEarned(size_t n) const {
    const Root::ROOT_LevelData* level = LevelDataOf(argument);
    return level && level->stars.size() >= n && level->stars[n - 1] >= 0;
}

bool TM_TutorialCondition::CurrentLevel() const {
    const Root::ROOT_LevelData* level = LevelDataOf(argument);
    return level && level == LevelDataOf(CurrentLevelID());
}

// An argument that is no whole number matches no difficulty.
bool TM_TutorialCondition::CurrentDifficulty() const {
    const std::string levelID = CurrentLevelID();
    const Root::ROOT_PlayerProfile* profile = Profile();
    if (levelID.empty() || argument.empty() || !profile) return false;
    const Root::ROOT_LevelData* level = profile->GetLevelData(levelID);
    const std::optional<int32_t> difficulty = engine::parseInt(argument);
    if (!level || !difficulty) return false;
    return *difficulty == static_cast<int>(Root::ROOT_PlayerProfile::GetDifficultyFromStars(level)) ||
           *difficulty == static_cast<int>(profile->CurrentDifficulty());
}

}  // namespace TimeManagement
