#include "game/ui/popups/ROOT_SettingsPopup.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SettingsPopup, Root::ROOT_Popup)

namespace {

ROOT_InputBlocker* PopupsInputBlocker() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->PopupsInputBlocker() : nullptr;
}

// The pause screen does not open over a content load or a game cutscene.
bool OpeningRefused() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    if (main && main->IsLoadingContent()) return true;
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher && launcher->CutsceneRunning();
}

const ROOT_IngameMenu* GameplayMenu() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

bool Active(const IObjectivesPanel* panel) {
    const auto* component = dynamic_cast<const engine::Component*>(panel);
    return component && component->gameObject().activeInHierarchy();
}

// The pause screen shows the objectives while it is up, without closing them by themselves.
void OpenObjectivesPanels() {
    const ROOT_IngameMenu* menu = GameplayMenu();
    if (!menu) return;
    IObjectivesPanel* objectives = menu->ObjectivesPanel();
    if (Active(objectives) && objectives->GameplayObjectiveOpen()) objectives->Open(false);
    IObjectivesPanel* briefing = menu->BriefingPanel();
    if (Active(briefing)) briefing->Open(false);
}

void CloseObjectivesPanels() {
    const ROOT_IngameMenu* menu = GameplayMenu();
    if (!menu) return;
    for (IObjectivesPanel* panel : {menu->ObjectivesPanel(), menu->BriefingPanel()}) {
        if (Active(panel)) panel->Close();
    }
}

}  // namespace

void ROOT_SettingsPopup::awake() {
    _originalParent = gameObject().parent();
    _originalSiblingIndex = gameObject().siblingIndex();
    ROOT_Popup::awake();
}

void ROOT_SettingsPopup::Open() {
    if (_closing || OpeningRefused()) return;
    const bool fromClosed = !IsOpen() && !_halfOpen;
    ROOT_Popup::Open();
    if (fromClosed) OpenObjectivesPanels();
    _halfOpen = true;
}

void ROOT_SettingsPopup::OnOpenAnimationFinish() {
    _halfOpen = false;
    ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_InputManager* input = Managers::InputManager();
    const engine::RectTransform* aboveBlocker = input ? input->ButtonsAboveButtonBlockerParent() : nullptr;
    if (aboveBlocker && aboveBlocker->gameObject().parent()) {
        engine::GameObject& place = aboveBlocker->gameObject();
        // Dim, then this popup, right below the buttons that stay above the blocker.
        for (engine::GameObject* moved : {ui ? ui->PopupDim() : nullptr, &gameObject()}) {
            if (!moved) continue;
            moved->setParent(place.parent(), false);
            moved->setSiblingIndex(place.siblingIndex());
        }
    }
    if (ROOT_InputBlocker* blocker = PopupsInputBlocker()) blocker->Show();
    if (ui) ui->RegisterPopupOpen(this);
    if (pauseGame) PauseCurrentLevel(false);
    ROOT_Popup::OnOpenAnimationFinish();
}

void ROOT_SettingsPopup::Close() {
    if (IsOpen()) CloseObjectivesPanels();
    _closing = IsOpen() && AnimationStateMachine();
    _halfOpen = false;
    gameObject().setParent(_originalParent.get(), false);
    gameObject().setSiblingIndex(_originalSiblingIndex);
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->ResetPopupDim();
    if (ROOT_InputBlocker* blocker = PopupsInputBlocker()) blocker->Hide();
    ROOT_Popup::Close();
}

void ROOT_SettingsPopup::OnAnimationFinish() {
    _closing = false;
    ROOT_Popup::OnAnimationFinish();
}

void ROOT_SettingsPopup::OnConfirmMapButton(bool levelFinished) {
    if (auto* ui = Managers::UIManager()) ui->FadeOut(0.5f, 1);
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    const std::string levelID = launcher ? launcher->CurrentLevelID() : "";
    if (auto* main = Managers::MainManagerServices()) main->LoadMap();
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    if (!levelFinished) events->OnLevelFailed(levelID);
    events->OnLevelFinished(levelID);
}

void ROOT_SettingsPopup::OnShowTutorialToggleChanged(bool value) {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (launcher && launcher->IsPlayingContent()) return;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetShowEventTutorials(value);
}

void ROOT_SettingsPopup::SaveGame() {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->Save(false);
}

}  // namespace Root
