/*
 * Stateless helpers the game states call for the restart name, transition facts, the curtain,
 * popups and loading the main scene. Those that need a manager look it up at the time of the call
 * and do nothing, or return a neutral value, when it is missing. ClearAndLoadMainScene is the one
 * that runs over frames, so its callers have to await it before they rely on the scene.
 */
#include "game/main/GameStateActions.h"

#include "engine/storage/prefs.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/Managers.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/states/StateManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

void GameStateActions::SetContinueSceneName(const std::string& name) {
    engine::Prefs::instance().setString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, name);
}

// A stored 1 gives Pressed, a stored 0 gives NotPressed and an absent fact gives None. Callers
// take None as an ordinary transition, so read once and keep the result: a second read would give
// None.
GameStateActions::Escape GameStateActions::ReadEscape(StateManager* manager) {
    TransitionInformation* facts = manager ? manager->TransitionInformation() : nullptr;
    float value = 0;
    if (!facts || !facts->TryGetInformation("escapeClicked", value)) return Escape::None;
    return value > 0 ? Escape::Pressed : Escape::NotPressed;
}

// An absent fact and one stored as 0 both give false.
bool GameStateActions::ReadFlag(StateManager* manager, const std::string& name) {
    TransitionInformation* facts = manager ? manager->TransitionInformation() : nullptr;
    float value = 0;
    return facts && facts->TryGetInformation(name, value) && value > 0;
}

void GameStateActions::FadeOut(float duration, float intensity) {
    if (auto* ui = Managers::UIManager()) ui->FadeOut(duration, intensity);
}

void GameStateActions::FadeIn(float duration) {
    if (auto* ui = Managers::UIManager()) ui->FadeIn(duration);
}

void GameStateActions::AskConfirmation(const std::string& titleKey, const std::string& messageKey,
                                       std::function<void()> onConfirm, std::function<void()> onDecline) {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    // Without a popup neither callback runs, so callers can't count on getting an answer.
    if (!popup) return;
    using Skins = FUNCTIONS::UI::SkinTypes;
    popup->Open(std::move(onConfirm), std::move(onDecline), ROOT_LangManager::Translate(titleKey),
                ROOT_LangManager::Translate(messageKey), ROOT_LangManager::Translate("ui_yes"),
                ROOT_LangManager::Translate("ui_no"), std::nullopt, std::nullopt, Skins::GetButtonSkinType("confirmation"),
                Skins::GetButtonSkinType("cancel"), true, false);
}

ROOT_SettingsPopup* GameStateActions::SettingsPopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->SettingsPopup() : nullptr;
}

engine::Routine GameStateActions::ClearAndLoadMainScene() {
    const std::string mainScene = CONSTANTS::MainSceneName();
    ROOT_ScenesManager* scenes = Managers::ScenesManager();
    // Taken before the clear because it decides two things: when "main" is loaded the clear gets
    // false and no load follows, otherwise it gets true and the load runs.
    const bool mainLoaded = scenes && scenes->IsSceneInLoadedList(mainScene);
    if (auto* main = Managers::MainManager()) co_await main->ClearBeforeLoad(!mainLoaded);
    // Stored ahead of the early return, so both paths leave the restart name empty.
    SetContinueSceneName("");
    if (mainLoaded) co_return;
    // Looked up again: the clear ran over frames.
    if (auto* scenesNow = Managers::ScenesManager()) co_await scenesNow->LoadSceneWithoutBar(mainScene);
}

void GameStateActions::ForcedSaveProfile() {
    if (auto* profile = Managers::PlayerProfile()) profile->ForcedSave(false);
}

}  // namespace Root
