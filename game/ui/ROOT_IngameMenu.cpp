/*
 * Switches the in-game menu between gameplay and cutscenes. Starting either one sets HUD
 * visibility first, then hands the camera manager the matching calculation, if there is a manager.
 * Cutscenes also decide whether the skip button shows. The layout calls store sizes and the HUD's
 * orientation, or move the briefing by the offset in the aspect ratio settings.
 */
#include "game/ui/ROOT_IngameMenu.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/AspectRatioSettings.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_IngameMenu, Root::Menu)

void ROOT_IngameMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("ingameBriefing", ingameBriefing)("skipButton", skipButton);
}

void ROOT_IngameMenu::StartGameplay(bool instant) {
    _gameplayStarted = true;
    SetVisibleHUD(true);
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->InitInGameCalculation(instant, nullptr);
}

// The skip button is set on both paths, so a state left by an earlier cutscene does not carry
// over.
void ROOT_IngameMenu::StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) {
    SetVisibleHUD(false);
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

void ROOT_IngameMenu::ShowSkipButton() {
    if (engine::GameObject* button = skipButton.get()) button->setActive(true);
}

void ROOT_IngameMenu::HideSkipButton() {
    if (engine::GameObject* button = skipButton.get()) button->setActive(false);
}

void ROOT_IngameMenu::ResizeHUDs(float additionalWidth, float additionalHeight) {
    _additionalWidth = additionalWidth;
    _additionalHeight = additionalHeight;
}

void ROOT_IngameMenu::SetMenusUIOffsets(AspectRatioSettings* settings) { SetObjectivesOffset(settings); }

void ROOT_IngameMenu::SetMenusCutscenesOffsets(AspectRatioSettings* settings) { SetObjectivesOffset(settings); }

// Shared by the UI and cutscene offset setters, so the later call wins. Null settings put the
// briefing at the zero offset. Without a briefing, or when its transform is not a RectTransform,
// nothing moves.
void ROOT_IngameMenu::SetObjectivesOffset(const AspectRatioSettings* settings) {
    engine::Component* objectives = ingameBriefing.get();
    auto* rect = objectives ? dynamic_cast<engine::RectTransform*>(&objectives->transform()) : nullptr;
    if (rect) rect->setAnchoredPosition(settings ? settings->objectivesUIOffset : engine::Vector2{});
}

void ROOT_IngameMenu::ShowHudHorrizontalBottom(float /*size*/) { _hudVertical = false; }

void ROOT_IngameMenu::ShowHudVerticalLeft(float /*size*/) { _hudVertical = true; }

// The skip button goes before the base class starts disabling, and onFinish is handed on to the
// base.
void ROOT_IngameMenu::Disable(std::function<void()> onFinish) {
    HideSkipButton();
    Menu::Disable(std::move(onFinish));
}

}  // namespace Root
