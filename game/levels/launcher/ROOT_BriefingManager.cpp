/*
 * Builds the briefing shown before a level and keeps what it spawned until the next one is opened.
 * Opening first clears the old content, then finds the mode from the level's saved type, lets that
 * mode and the shared steps fill the popup, and opens it. Closing goes back through a callback
 * that remembers the mode, so the same mode hears both ends. The popup pointer is taken once in
 * Init and may be null, so the methods that use it here check it first.
 */
#include "game/levels/launcher/ROOT_BriefingManager.h"

#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/IBriefingManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/widgets/ScorePanel.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BriefingManager, engine::Component)

using Mechanics::MechanicsEnum;

namespace {

// The briefing manager of the mode; none for NONE or a mode that has none.
Mechanics::IBriefingManager* ModeBriefing(MechanicsEnum mechanicsKey) {
    // Looked up again on each call instead of being stored, so callers must handle null each time.
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(mechanicsKey);
    return model ? model->BriefingManager() : nullptr;
}

}  // namespace

// A default object exists from construction on, so GetRewardUIDataByName has something to return
// even when no scene data replaces it.
ROOT_BriefingManager::ROOT_BriefingManager() : defaultDummyUIData(std::make_shared<LevelRewardUIData>()) {}

void ROOT_BriefingManager::fields(engine::Fields& f) {
    f("defaultDummyUIData", defaultDummyUIData)("externalBriefingScorePanel", externalBriefingScorePanel);
}

void ROOT_BriefingManager::Init() {
    const ROOT_UIManager* ui = Managers::UIManager();
    // The cast gives null when the UI manager is absent or its popup is of another type;
    // IsBriefingPopupOpened then answers false.
    _briefingPopup = ui ? dynamic_cast<ROOT_BriefingPopup*>(ui->BriefingPopup()) : nullptr;
}

bool ROOT_BriefingManager::IsBriefingPopupOpened() const {
    const ROOT_BriefingPopup* popup = _briefingPopup.get();
    return popup && popup->IsOpen();
}

void ROOT_BriefingManager::OpenBriefingForLevel(const std::string& levelID, Difficulty difficulty,
                                                std::function<void()> onClickCallback,
                                                std::function<void()> onBackCallback) {
    // Must come before the popup is filled: it destroys the previous panels and empties the popup,
    // and would wipe the new content if it ran later.
    ClearPreviousBriefing();
    _currentLevelId = levelID;
    const MechanicsEnum mechanicsKey = GetMechanicTypeByLevelID(levelID);
    if (mechanicsKey != MechanicsEnum::NONE) {
        // The mode prepares its data before PrepareBriefingPopup asks it to spawn rewards from the
        // same level.
        if (Mechanics::IBriefingManager* mode = ModeBriefing(mechanicsKey)) mode->PrepareMechanicBriefingData(levelID);
        if (ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager()) {
            inventory->SetCurrentMechanicsEnum(mechanicsKey);
        }
        PrepareBriefingPopup(levelID, mechanicsKey, difficulty, std::move(onClickCallback));
    } else {
        // Without a mode the play callback is dropped and no rewards or panel are added, but the
        // popup is still opened below, with its back and close callbacks.
        ROOT_DebugManager::Error("Couldn't prepare popup ui because no mechanic was presented!");
    }
    if (ROOT_BriefingPopup* popup = _briefingPopup.get()) {
        // The key is captured by value, so closing notifies the mode that this briefing was opened
        // for, even if another mode has become current since. The callback also holds this object,
        // which therefore has to outlive the open popup.
        popup->Open(levelID, std::move(onBackCallback), [this, mechanicsKey] { OnBriefingClosedAction(mechanicsKey); });
    }
    // Runs after the popup has been told to open, and also when there is no popup, so the mode's
    // open action and the event do not depend on one.
    OnBriefingOpenAction(mechanicsKey, levelID);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnBriefingPopupOpen(levelID);
}

void ROOT_BriefingManager::ClearPreviousBriefing() {
    for (const engine::Ptr<ExternalPanel>& panel : _currentExternalPanels) {
        // A panel may already have been destroyed with its parent; its pointer then reads null and
        // is skipped.
        if (ExternalPanel* live = panel.get()) engine::destroy(live->gameObject());
    }
    _currentExternalPanels.clear();
    ROOT_BriefingPopup* popup = _briefingPopup.get();
    if (!popup) return;
    // The optional sections are switched off here, so a mode that has no bonus, additional reward
    // or preview does not inherit them from the briefing before.
    popup->ClearUI();
    popup->ToggleBonusRewardParent(false);
    popup->ToggleAdditionalRewardParent(false);
    popup->ToggleLevelPreview(false);
}

void ROOT_BriefingManager::PrepareBriefingPopup(const std::string& levelID, MechanicsEnum mechanicsKey,
                                                Difficulty difficulty, std::function<void()> onClickCallback) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    LevelData* levelData = profile ? profile->GetAllLevelData(levelID) : nullptr;
    // Null when there is no profile or no record of the level; the mode's reward calls and
    // PrepareExternalPanel receive it as it is.
    ROOT_LevelData* rootData = levelData ? &levelData->RootData() : nullptr;
    ROOT_BriefingPopup* popup = _briefingPopup.get();
    Mechanics::IBriefingManager* mode = ModeBriefing(mechanicsKey);
    if (mode) {
        // The popup is passed on unchecked, so a mode's implementation has to cope with a null
        // popup as well as with null level data.
        mode->PrepareAndSpawnMainRewards(rootData, popup, difficulty, levelID);
        mode->PrepareAndSpawnBonusRewards(levelData, popup, difficulty, levelID);
        mode->PrepareAndSpawnAdditionalRewards(levelData, popup, difficulty, levelID);
    }
    InitPlayButton(std::move(onClickCallback), levelID);
    PrepareExternalPanel(rootData, levelID);
    ShowLevelNumber(levelID);
    // The mode's texts come last, so what it writes to the popup replaces the shared texts set
    // above, such as the level number.
    if (mode) mode->PreparePopupUI(popup, levelID);
}

void ROOT_BriefingManager::ShowLevelNumber(const std::string& levelID) {
    ROOT_BriefingPopup* popup = _briefingPopup.get();
    if (!popup) return;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::string number = profile ? profile->GetLevelVisibleNumber(levelID) : "";
    // No profile and a level without a visible number end the same way: the title is hidden. With
    // number "12" and "level" translated as "Level", the title below reads "Level 12".
    if (number.empty()) {
        popup->ToggleLevelText(false);
        return;
    }
    popup->SetLevelText(ITranslations::Translate("level") + " " + number);
}

void ROOT_BriefingManager::InitPlayButton(std::function<void()> onClickCallback, const std::string&) {
    // The level id is unused here; it is a parameter for overrides that need to know which level
    // is started.
    if (ROOT_BriefingPopup* popup = _briefingPopup.get()) popup->InitPlayButton(std::move(onClickCallback));
}

void ROOT_BriefingManager::PrepareExternalPanel(const ROOT_LevelData* levelData, const std::string& levelID) {
    const ScorePanel* panelTemplate = externalBriefingScorePanel.get();
    const ROOT_BriefingPopup* popup = _briefingPopup.get();
    engine::InstantiateOptions options;
    // The copy is parented to the popup's layout when there is one; otherwise the options name no
    // parent.
    if (engine::Transform* layout = popup ? popup->MainLayout() : nullptr) options.parent = &layout->gameObject();
    ScorePanel* panel = panelTemplate ? engine::instantiate(*panelTemplate, options) : nullptr;
    if (!panel) {
        ROOT_DebugManager::Error("Couldn't retrieve score panel");
        return;
    }
    // Recorded before it is filled in, so the next ClearPreviousBriefing destroys this copy. The
    // template itself is never put in the list.
    _currentExternalPanels.emplace_back(panel);
    // The template is kept hidden in the scene; the panel's own Show does nothing.
    panel->gameObject().setActive(true);
    // The translation key is built from the id: level "3_12" reads "ui_briefing_content_3_12".
    panel->SetLevelDescriptionText(ITranslations::Translate("ui_briefing_content_" + levelID));
    // A level not yet scored has no best score to show, rather than a bare "0" under its description.
    const bool scored = levelData && levelData->bestScore > 0;
    panel->SetLevelScoreText(scored ? std::to_string(levelData->bestScore) : "");
}

void ROOT_BriefingManager::OnBriefingOpenAction(MechanicsEnum mechanicsKey, const std::string& levelID) {
    if (Mechanics::IBriefingManager* mode = ModeBriefing(mechanicsKey)) mode->OnBriefingOpenAction(levelID);
    ShowResources();
}

void ROOT_BriefingManager::OnBriefingClosedAction(MechanicsEnum mechanicsKey) {
    // Undoes the opening in the same order: the mode first, then the shared resources, and the id
    // last, so CurrentLevelId still names the level while the mode handles the close.
    if (Mechanics::IBriefingManager* mode = ModeBriefing(mechanicsKey)) mode->OnBriefingClosedAction();
    HideResources();
    _currentLevelId.clear();
}

std::shared_ptr<LevelRewardUIData> ROOT_BriefingManager::GetRewardUIDataByName(const std::string& name) const {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_UIConfig* uiConfig = configs ? configs->UIConfig() : nullptr;
    std::shared_ptr<LevelRewardUIData> found;
    if (uiConfig && uiConfig->TryGetLevelRewardUIData(name, found)) return found;
    ROOT_DebugManager::Error("Couldn't find LevelRewardUIData with the name - " + name +
                             ". Check if its added to UIConfig of the project.");
    // The shared dummy is handed out, not a copy, so a change made through the returned pointer
    // shows up for each later unknown name.
    return defaultDummyUIData;
}

MechanicsEnum ROOT_BriefingManager::GetMechanicTypeByLevelID(const std::string& levelID) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* levelData = profile ? profile->GetLevelData(levelID) : nullptr;
    if (!levelData) {
        // Logs its own error, so opening a level without a record reports twice: here, and in
        // OpenBriefingForLevel for the resulting NONE.
        ROOT_DebugManager::Error("Couldn't get Mechanics type because LevelData is null!");
        return MechanicsEnum::NONE;
    }
    return Mechanics::MechanicsConnector::GetMechanicType(levelData->levelType);
}

ROOT_BriefingManager* Managers::BriefingManager() {
    return Managers::LookupAndInit<ROOT_BriefingManager>();
}

}  // namespace Root
