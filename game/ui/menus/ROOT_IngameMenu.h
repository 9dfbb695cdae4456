#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/content/IIngameMenuFraming.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Mechanics {
class IIngameMenu;
}

namespace Root {

class IModeIngameMenu;
class IObjectivesPanel;
class ROOT_Clock;
class ROOT_Minigame;
class ROOT_ObjectivesUI;

// The framework's in-game menu (the UI manager's gameplay menu): the HUD's visibility and layout, the
// skip button, the starts of gameplay and cutscenes with their camera framing, and the offsets the
// camera framing hands down for the objectives panel. It frames no camera when it is enabled. The modes'
// in-game menus are its children: it connects them at its start and, whenever it is shown, shows only the
// current mode's one, handing it the HUD layout last handed down.
class ROOT_IngameMenu : public Menu, public IIngameMenuFraming {
public:
    engine::Ptr<engine::Component> ingameBriefing;  // the shared objectives panel
    engine::Ptr<engine::GameObject> skipButton;
    engine::Ptr<engine::GameObject> startGameplayInfo;  // the start-gameplay text
    engine::Ptr<engine::Animator> startGameplayAnimator;

    void fields(engine::Fields& f) override;

    bool CurrentVisibilityHUD() const { return _currentVisibilityHUD; }
    void SetVisibleHUD(bool visible);
    // The current mode's objectives panel; none without a mode or its in-game menu.
    ROOT_ObjectivesUI* Objectives() const;
    // The two panels as code of this library opens and closes them: the current mode's objectives panel
    // and the shared briefing panel; none when absent.
    IObjectivesPanel* ObjectivesPanel() const;
    IObjectivesPanel* BriefingPanel() const;
    // The HUD shown and the gameplay framing computed (at once or animated); the current mode's menu
    // computes the framing when there is one.
    void StartGameplay(bool instant);
    // The HUD hidden, the skip button shown when asked, and the cutscene framing computed.
    void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera);
    void StartGameCutscene(bool instant);
    // Forgets that a gameplay was started.
    void ResetStartGameplayInfo() { _gameplayStarted = false; }
    bool GameplayStarted() const { return _gameplayStarted; }
    // Waits until the predicate holds, then shows the start-gameplay text and plays its state
    // "showStartGameplay" from the start; either part may be absent.
    engine::Routine ShowStartGameplayText(std::function<bool()> predicate);
    void ShowSkipButton();
    void HideSkipButton();
    // The clock of the current mode's HUD; none without one.
    ROOT_Clock* HudClock() const;
    // Start and stop the HUD's clock, when there is one.
    void StartClock();
    void StopClock();
    virtual void OnMinigameStart(ROOT_Minigame* /*minigame*/) {}
    virtual void OnMinigameFinish();

    // The framing's offsets and HUD layout. The objectives panel takes the key aspect's objectives offset
    // (zero without one).
    void ResizeHUDs(float additionalWidth, float additionalHeight) override;
    void SetMenusUIOffsets(AspectRatioSettings* settings) override;
    void SetMenusCutscenesOffsets(AspectRatioSettings* settings) override;
    void ShowHudHorrizontalBottom(float size) override;
    void ShowHudVerticalLeft(float size) override;
    // The extra HUD size and layout last handed down.
    float AdditionalHudWidth() const { return _additionalWidth; }
    float AdditionalHudHeight() const { return _additionalHeight; }
    bool HudVertical() const { return _hudVertical; }

    void InitCamera() override {}
    void Enable() override;
    void Disable(std::function<void()> onFinish) override;

protected:
    void start() override;

private:
    // Every mode menu among the children, inactive ones included.
    std::vector<IModeIngameMenu*> ModeMenus() const;
    void ConnectModeMenus();
    // Hides every mode menu but the current mode's, which gets the HUD layout and size.
    void ShowCurrentModeMenu();
    void SetObjectivesOffset(const AspectRatioSettings* settings);
    // The current mode's in-game menu, which these calls are passed on to.
    static Mechanics::IIngameMenu* ModeMenu();

    bool _currentVisibilityHUD = true;
    bool _gameplayStarted = false;
    bool _hudVertical = false;
    float _additionalWidth = 0;
    float _additionalHeight = 0;
};

}  // namespace Root
