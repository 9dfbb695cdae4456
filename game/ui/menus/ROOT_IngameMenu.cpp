#include "game/ui/menus/ROOT_IngameMenu.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/AspectRatioSettings.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/menus/IModeIngameMenu.h"
#include "game/ui/widgets/ROOT_Clock.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_IngameMenu, Root::Menu)

void ROOT_IngameMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("ingameBriefing", ingameBriefing)("skipButton", skipButton)("startGameplayInfo", startGameplayInfo)(
        "startGameplayAnimator", startGameplayAnimator);
}

Mechanics::IIngameMenu* ROOT_IngameMenu::ModeMenu() {
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->IngameMenu() : nullptr;
}

ROOT_Clock* ROOT_IngameMenu::HudClock() const {
    const Mechanics::IIngameMenu* mode = ModeMenu();
    const ROOT_HUD* hud = mode ? mode->currentHUD() : nullptr;
    return hud ? hud->Clock() : nullptr;
}

void ROOT_IngameMenu::StartClock() {
    if (ROOT_Clock* clock = HudClock()) clock->StartClock();
}

void ROOT_IngameMenu::StopClock() {
    if (ROOT_Clock* clock = HudClock()) clock->StopClock();
}

ROOT_ObjectivesUI* ROOT_IngameMenu::Objectives() const {
    const Mechanics::IIngameMenu* mode = ModeMenu();
    return mode ? mode->objectives() : nullptr;
}

// The mode slot's panel type is not known here. The mode's menu takes the first panel on its object or
// its active children, and so does this.
IObjectivesPanel* ROOT_IngameMenu::ObjectivesPanel() const {
    if (!Objectives()) return nullptr;
    const auto* mode = dynamic_cast<const engine::Component*>(ModeMenu());
    return mode ? mode->getComponentInChildren<IObjectivesPanel>() : nullptr;
}

IObjectivesPanel* ROOT_IngameMenu::BriefingPanel() const {
    const engine::Component* briefing = ingameBriefing.get();
    return briefing ? briefing->getComponent<IObjectivesPanel>() : nullptr;
}

void ROOT_IngameMenu::SetVisibleHUD(bool visible) {
    _currentVisibilityHUD = visible;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetVisibleHUD();
}

void ROOT_IngameMenu::StartGameplay(bool instant) {
    _gameplayStarted = true;
    SetVisibleHUD(true);
    if (Mechanics::IIngameMenu* mode = ModeMenu()) {
        mode->StartGameplay(instant);
        return;
    }
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->InitInGameCalculation(instant, nullptr);
}

void ROOT_IngameMenu::OnMinigameFinish() {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->OnMinigameFinish();
}

void ROOT_IngameMenu::StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) {
    SetVisibleHUD(false);
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->StartLevelCutscene(instant, showCutsceneUI, resetCamera);
    if (showCutsceneUI) {
        ShowSkipButton();
    } else {
        HideSkipButton();
    }
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) {
        cameras->InitCutsceneCalculation(instant, nullptr, resetCamera);
    }
}

void ROOT_IngameMenu::StartGameCutscene(bool instant) { StartLevelCutscene(instant, true, true); }

engine::Routine ROOT_IngameMenu::ShowStartGameplayText(std::function<bool()> predicate) {
    if (predicate) co_await engine::WaitUntil{std::move(predicate)};
    if (engine::GameObject* text = startGameplayInfo.get()) text->setActive(true);
    if (engine::Animator* animator = startGameplayAnimator.get()) animator->play("showStartGameplay", -1, 0);
}

void ROOT_IngameMenu::ShowSkipButton() {
    if (engine::GameObject* button = skipButton.get()) button->setActive(true);
}

void ROOT_IngameMenu::HideSkipButton() {
    if (engine::GameObject* button = skipButton.get()) button->setActive(false);
}

void ROOT_IngameMenu::ResizeHUDs(float additionalWidth, float additionalHeight) {
    _additionalWidth = additionalWidth;
    _additionalHeight = additionalHeight;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ResizeHUDs(additionalWidth, additionalHeight);
}

void ROOT_IngameMenu::SetMenusUIOffsets(AspectRatioSettings* settings) {
    SetObjectivesOffset(settings);
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetMenusUIOffsets(settings);
}

void ROOT_IngameMenu::SetMenusCutscenesOffsets(AspectRatioSettings* settings) {
    SetObjectivesOffset(settings);
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetMenusCutscenesOffsets(settings);
}

void ROOT_IngameMenu::SetObjectivesOffset(const AspectRatioSettings* settings) {
    engine::Component* objectives = ingameBriefing.get();
    auto* rect = objectives ? engine::rectTransformOf(*objectives) : nullptr;
    if (rect) rect->setAnchoredPosition(settings ? settings->objectivesUIOffset : engine::Vector2{});
}

void ROOT_IngameMenu::ShowHudHorrizontalBottom(float /*size*/) {
    _hudVertical = false;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ShowHudHorizontalBottom();
}

void ROOT_IngameMenu::ShowHudVerticalLeft(float /*size*/) {
    _hudVertical = true;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ShowHudVerticalLeft();
}

void ROOT_IngameMenu::start() {
    ConnectModeMenus();
    ShowCurrentModeMenu();
}

void ROOT_IngameMenu::Enable() {
    Menu::Enable();
    // Shown before its first frame, it connects its mode menus now so that the current one is known.
    ConnectModeMenus();
    ShowCurrentModeMenu();
}

std::vector<IModeIngameMenu*> ROOT_IngameMenu::ModeMenus() const {
    return getComponentsInChildren<IModeIngameMenu>(true);
}

void ROOT_IngameMenu::ConnectModeMenus() {
    for (IModeIngameMenu* menu : ModeMenus()) menu->Connect();
}

void ROOT_IngameMenu::ShowCurrentModeMenu() {
    Mechanics::IIngameMenu* current = ModeMenu();
    for (IModeIngameMenu* menu : ModeMenus()) {
        auto* modeMenu = dynamic_cast<Mechanics::IIngameMenu*>(menu);
        if (modeMenu && modeMenu != current) modeMenu->Toggle(false);
    }
    if (!current) return;
    current->Toggle(true);
    if (_hudVertical) {
        current->ShowHudVerticalLeft();
    } else {
        current->ShowHudHorizontalBottom();
    }
    current->ResizeHUDs(_additionalWidth, _additionalHeight);
    current->SetVisibleHUD();
}

void ROOT_IngameMenu::Disable(std::function<void()> onFinish) {
    HideSkipButton();
    Menu::Disable(std::move(onFinish));
}

}  // namespace Root
