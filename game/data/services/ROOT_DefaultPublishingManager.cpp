/*
 * Counts, in engine::Prefs, the map loads that follow a qualifying level, and opens the social
 * page on request. Init subscribes OnMainMapLoaded to the event bus; each map load then asks
 * ShouldShowRateUs about the profile's current level, which tries the rateUsAfterLevels entries
 * through EntryHolds. The stored count grows by one per qualifying load until it reaches the
 * number of entries.
 */
#include "game/data/services/ROOT_DefaultPublishingManager.h"

#include <algorithm>

#include "engine/base/app.h"
#include "engine/data/type_registry.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DefaultPublishingManager, engine::Component)

namespace {

// True when the entry counts for a level whose record is levelData (none when missing).
bool EntryHolds(const ROOT_DefaultPublishingManager::RateUsLevel& entry, const ROOT_LevelData* levelData) {
    // Comes before the record check, so an entry without a star requirement counts even for a
    // level the profile has no record of.
    if (entry.requiredStars == 0) return true;
    // Tested ahead of levelData so that the warning appears whether or not the level has a record.
    if (entry.requiredStars < 0) {
        ROOT_DebugManager::Warn("ROOT_DefaultPublishingManager: rateUsAfterLevels entry of level \"" + entry.levelId +
                                "\" has requiredStars " + std::to_string(entry.requiredStars) +
                                "; use 0 or a star number from 1. The entry never counts.");
        return false;
    }
    if (!levelData) return false;
    // Stars are numbered from 1 but stored from 0: requiredStars 3 reads stars[2] and needs at
    // least three stored values. A stored 0 already counts as earned; a negative value does not.
    const auto index = static_cast<size_t>(entry.requiredStars - 1);
    return levelData->stars.size() > index && levelData->stars[index] >= 0;
}

}  // namespace

void ROOT_DefaultPublishingManager::fields(engine::Fields& f) {
    f("_lastLevel", _lastLevel)("_showFabookButton", _showFabookButton)("_showLanguageButton", _showLanguageButton);
    f("rateUsAfterLevels", rateUsAfterLevels)("privacyPolicyParams", privacyPolicyParams);
    f("_facebookPageUrl", _facebookPageUrl);
}

void ROOT_DefaultPublishingManager::Init() {
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    SubscribeToEvents();
}

void ROOT_DefaultPublishingManager::SubscribeToEvents() {
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) {
        ROOT_DebugManager::Warn("ROOT_DefaultPublishingManager: no event bus; rating requests are not counted.");
        return;
    }
    // Init runs at the splash and again when the policy is accepted: a second handler would count twice.
    _mainMapLoaded = events->MainMapLoaded.subscribe(this, &ROOT_DefaultPublishingManager::OnMainMapLoaded);
}

void ROOT_DefaultPublishingManager::OnMainMapLoaded() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || !ShouldShowRateUs(profile->CurrentLevel())) return;
    engine::Prefs& prefs = engine::Prefs::instance();
    // A negative stored count is damage, not progress.
    const int count = std::max(0, prefs.getInt(CONSTANTS::SAVED_RATE_US_COUNT, 0));
    // With two entries the count goes 0, 1, 2 and then stays at 2. Which entry matched is not
    // stored; the list only sets the ceiling.
    if (count < static_cast<int>(rateUsAfterLevels.size())) prefs.setInt(CONSTANTS::SAVED_RATE_US_COUNT, count + 1);
}

bool ROOT_DefaultPublishingManager::ShouldShowRateUs(const std::string& levelID) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* levelData = profile ? profile->GetLevelData(levelID) : nullptr;
    // A level may have several entries and one that holds is enough, so an entry with
    // requiredStars 0 outweighs a stricter one for the same level.
    return std::any_of(rateUsAfterLevels.begin(), rateUsAfterLevels.end(), [&](const RateUsLevel& entry) {
        return entry.levelId == levelID && EntryHolds(entry, levelData);
    });
}

void ROOT_DefaultPublishingManager::OpenFacebook() {
    if (!engine::app::isOpenableUrl(_facebookPageUrl)) {
        ROOT_DebugManager::Warn("ROOT_DefaultPublishingManager: the social page address \"" + _facebookPageUrl +
                                "\" is not an http(s) address; set _facebookPageUrl. Nothing opened.");
        return;
    }
    engine::app::openUrl(_facebookPageUrl);
}

}  // namespace Root
