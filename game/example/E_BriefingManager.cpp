/*
 * Fills the briefing popup for the example mode. The three reward methods ignore their arguments
 * and return empty placeholders, the play button is only reported as unsupported, and
 * PreparePopupUI alone touches the popup.
 */
#include "game/example/E_BriefingManager.h"

#include "engine/data/type_registry.h"
#include "game/data/services/ITranslations.h"
#include "game/example/E_Unsupported.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"

namespace Example {

ENGINE_REGISTER(Example, E_BriefingManager, Mechanics::BaseBriefingManager)

E_BriefingManager::RewardPlaceHolders E_BriefingManager::PrepareAndSpawnMainRewards(Root::ROOT_LevelData*,
                                                                                     Root::ROOT_BriefingPopup*,
                                                                                     Root::Difficulty,
                                                                                     const std::string&) {
    // An empty result tells the caller that nothing was spawned; the popup isn't used, so it may
    // be null here.
    return {};
}

E_BriefingManager::RewardPlaceHolders E_BriefingManager::PrepareAndSpawnBonusRewards(Root::LevelData*,
                                                                                      Root::ROOT_BriefingPopup*,
                                                                                      Root::Difficulty,
                                                                                      const std::string&) {
    return {};
}

E_BriefingManager::RewardPlaceHolders E_BriefingManager::PrepareAndSpawnAdditionalRewards(Root::LevelData*,
                                                                                           Root::ROOT_BriefingPopup*,
                                                                                           Root::Difficulty,
                                                                                           const std::string&) {
    return {};
}

// The callback is neither stored nor called, so a caller can't rely on it to start the level.
void E_BriefingManager::PreparePlayButton(std::function<void()>) {
    ReportNotSupported("E_BriefingManager.PreparePlayButton");
}

// Works on the popup only for the length of the call and does nothing when it is null. The
// translated text is set once, so a later change of language needs another call.
void E_BriefingManager::PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) {
    // The level id is a text key, so the player reads the level's name rather than the bare id.
    if (popup) popup->SetLevelText(Root::ITranslations::Translate(levelID));
}

}  // namespace Example
