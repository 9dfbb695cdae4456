/*
 * Works out each condition kind from live state: the player profile, the level launcher, the UI,
 * the resources, the configuration or the markers in the scene. The managers are looked up anew on
 * every check and tested for null, so a check can run before they exist. Kinds with an expected
 * value mostly compute the plain fact first and compare it with that value at the end, while an
 * early return settles the cases where the fact cannot be known.
 */
#include "game/guidance/TutorialConditions.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/menus/ROOT_MainMapView.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"

namespace Root {

namespace {

const ROOT_LevelData* LevelDataOf(const std::string& levelID) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->GetLevelData(levelID) : nullptr;
}

// Gives an empty id when there is no launcher, which the callers then compare or look up like any
// other id.
std::string CurrentLevelID() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher ? launcher->CurrentLevelID() : std::string();
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

ROOT_LocationMarker* MarkerOfLocation(const std::string& location) {
    for (ROOT_LocationMarker* marker : engine::findObjectsOfType<ROOT_LocationMarker>()) {
        // Markers are matched by the name of their game object, and the first match wins.
        if (marker->gameObject().name() == location) return marker;
    }
    return nullptr;
}

}  // namespace

bool LevelFinishedCondition::Holds(const std::string& levelID, bool completed) {
    // A record under the given id decides first, so "[all]" is only read as a keyword when no
    // level record has that name. Any other id without a record fails for both expected values.
    if (const ROOT_LevelData* level = LevelDataOf(levelID)) return level->completed == completed;
    if (levelID == ALL_LEVELS) return LevelsCompleted(true) == completed;
    return false;
}

bool LevelFinishedCondition::LevelsCompleted(bool every) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot::LevelsTable* table = profile ? profile->AllLevelsDatas() : nullptr;
    // Needed because all_of over an empty table would be true, and a fresh slot would then count
    // as fully completed.
    if (!table || table->empty()) return false;
    // An entry with a null record counts as not completed, so one such entry makes the "every"
    // form false.
    const auto completed = [](const auto& entry) { return entry.second && entry.second->RootData().completed; };
    return every ? std::all_of(table->begin(), table->end(), completed)
                 : std::any_of(table->begin(), table->end(), completed);
}

// Without a UI manager no popup can be open.
bool PopupOpenedCondition::Holds(const std::string& popupName, bool open) {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) return !open;
    const bool opened = popupName.empty() ? ui->OpenedPopupsCount() > 0 : ui->IsPopupOpened(popupName);
    return opened == open;
}

bool TutorialSeenCondition::Holds(const std::string& tutorialID) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // The empty argument looks at the saved list only; tutorials finished on the level but not yet
    // saved do not count here.
    if (tutorialID.empty()) return profile && !profile->SeenTutorials().empty();
    const ROOT_TutorialManager* tutorials = Managers::TutorialManager();
    // Asked before the profile, so a tutorial that has just finished counts even when it is not
    // saved or there is no profile.
    if (tutorials && Contains(tutorials->FinishedTutorialsOnLevel(), tutorialID)) return true;
    return profile && Contains(profile->SeenTutorials(), tutorialID);
}

bool CurrentLevelCondition::Holds(const std::string& levelID) {
    const ROOT_LevelData* level = LevelDataOf(levelID);
    // Compares the addresses of the two records, not the ids. The null test comes first because
    // two missing records would otherwise compare equal and pass for a level that was never
    // recorded.
    return level && level == LevelDataOf(CurrentLevelID());
}

bool ResourceOwnedCondition::Check() const {
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    ROOT_ResourcesManager::ResourcePtr resource;
    // The lookup must succeed before the resource is read; the order of the && chain guarantees
    // that. A value of 0 counts as not owned.
    return resources && resources->TryGetResourceByName(Argument, resource) && resource && resource->value != 0;
}

bool CollectiblePurchasedCondition::Holds(const std::string& collectible, bool purchased) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Without a profile the answer is false for both expected values, so "not purchased" does not
    // hold either.
    if (!profile) return false;
    const std::set<std::string>& bought = profile->PurchasedCollectibles();
    const bool holds = collectible.empty() ? !bought.empty() : bought.count(collectible) > 0;
    return holds == purchased;
}

// A boolean of the main configuration's field list, its bases' fields included.
bool ConfigParameterSetCondition::Holds(const std::string& fieldName) {
    const ROOT_ConfigManager* config = Managers::ConfigManager();
    ROOT_MainConfig* mainConfig = config ? config->MainConfig() : nullptr;
    if (!mainConfig) return false;
    engine::FieldContext context;
    const std::optional<engine::Json> field = engine::getField(*mainConfig, fieldName, context);
    // An unknown field and a field of another type both give false; the type test has to precede
    // get<bool>.
    return field && field->is_boolean() && field->get<bool>();
}

// A location without a marker on the map counts as not enabled.
bool LocationMarkerEnabledCondition::Holds(const std::string& location, bool enabled) {
    if (!engine::findObjectOfType<ROOT_MainMapView>()) return !enabled;
    using State = ROOT_LocationMarker::LocationMarkerState;
    const ROOT_LocationMarker* marker = MarkerOfLocation(location);
    // With no marker for the location, current is false, so the check holds exactly when enabled
    // is false.
    const bool current = marker && (marker->State() == State::Current || marker->State() == State::Selected);
    return current == enabled;
}

bool ObjectiveIsOpenedCondition::Holds(bool expectedValue) {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    const IObjectivesPanel* objectives = menu ? menu->ObjectivesPanel() : nullptr;
    return objectives && objectives->IsOpen() && !expectedValue;
}

bool PreviouslyPlayedLevelCondition::Holds(const std::string& levelID, bool played) {
    // Compares ids directly and needs no level record. Without a launcher the current id is empty,
    // so for a named level the check holds only when played is false.
    return (CurrentLevelID() == levelID) == played;
}

bool StoryAchievementsSeenCondition::Holds(const std::string& title, bool seen) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return false;
    const std::set<std::string> seenKeys = profile->GetSeenAchievements(true);
    // Find returns null both for an unknown title and for a missing configuration, and either way
    // the check falls through to the prefix search below.
    if (const ROOT_Achievement* achievement = StoryAchievementsConfig::Find(title)) {
        return (seenKeys.count(achievement->Type()) > 0) == seen;
    }
    const bool anyStorySeen = std::any_of(seenKeys.begin(), seenKeys.end(), [](const std::string& key) {
        // The stored keys are searched by prefix, so this works without the configured list. If
        // only "StoryAchievement2" were seen, an unknown title would hold for seen = true and fail
        // for seen = false.
        return key.starts_with(STORY_ACHIEVEMENTS_PREFIX);
    });
    return anyStorySeen == seen;
}

}  // namespace Root
