#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/content/IIngameMenuFraming.h"
#include "game/ui/menus/GameplayTextInfoData.h"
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
class IScoreBasedHUD;
class ROOT_Clock;
class ROOT_Minigame;
class ROOT_ObjectivesUI;
class SkinableText;

// The single menu over every level (the UI manager's gameplay menu). It owns what all modes share: the
// skip and menu buttons, the start-gameplay text, the gameplay text that may fly to a target and the
// in-game briefing panel; the HUDs, objectives panel, offsets and the starts of cutscenes and gameplay it
// passes on to the in-game menu of the mode connected now, which is one of its children. It frames no
// camera when it is enabled.
class ROOT_IngameMenu : public Menu, public IIngameMenuFraming {
public:
    static constexpr const char* GAMEPLAY_TEXT_SHOW_STATE = "GameplayTextInfoShow";
    static constexpr float GAMEPLAY_TEXT_FLY_TIME = 0.5f;       // real seconds of the move and the shrink
    static constexpr float GAMEPLAY_TEXT_CALLBACK_DELAY = 0.3f;  // game seconds after the fly starts

    std::vector<engine::Ptr<engine::GameObject>> objectsToActivateOnSwitch;  // hidden by Init
    engine::Ptr<engine::GameObject> startGameplayInfo;  // the start-gameplay text
    engine::Ptr<engine::Animator> startGameplayAnimator;
    engine::Ptr<engine::GameObject> menuButton;  // opens the settings popup
    engine::Ptr<engine::GameObject> skipButton;  // skips the current timeline
    engine::Ptr<engine::Component> ingameBriefing;  // the shared briefing panel
    engine::Ptr<engine::GameObject> gameplayTextInfo;
    engine::Ptr<SkinableText> GameplayTextInfoText;

    void fields(engine::Fields& f) override;

    bool Initialized() const { return _initialized; }
    bool CurrentVisibilityHUD() const { return _currentVisibilityHUD; }
    // The current mode's HUD when it is a score-based one; none without a mode, its menu or such a HUD.
    IScoreBasedHUD* CurrentHUD() const;
    bool IsHUDConnected() const { return CurrentHUD() != nullptr; }
    // The current mode's objectives panel; none without a mode or its in-game menu.
    ROOT_ObjectivesUI* Objectives() const;
    // The two panels as code of this library opens and closes them: the current mode's objectives panel
    // and the shared briefing panel; none when absent.
    IObjectivesPanel* ObjectivesPanel() const;
    IObjectivesPanel* BriefingPanel() const;
    engine::GameObject* GameplayTextInfo() const { return gameplayTextInfo.get(); }
    engine::Vector3 GameplayTextInfoBeginningPosition() const { return _gameplayTextInfoBeginningPosition; }

    void ShowSkipButton();
    void HideSkipButton();
    void ShowMenuButton();
    void HideMenuButton();
    // Skips the current timeline on to the next one; the button goes once the timeline is finished.
    void OnSkipClick();

    // The HUD and objectives hidden and the cutscene framing started; the buttons shown when asked.
    virtual void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera);
    // A content that is a cutscene of its own: the skip button alone, nothing passed on.
    virtual void StartGameCutscene(bool instant);
    // Both buttons hidden, then the mode's gameplay start.
    virtual void StartGameplay(bool instant);
    void StartMysteryLocation(bool instant);

    void SetVisibleHUD(bool value);
    // The mode's menu shows its current HUD or hides both, as CurrentVisibilityHUD says.
    void SetVisibleHUD();
    // The framing's offsets and HUD layout; offsets and sizes reach the mode only once initialised. The
    // size arguments of the layout calls are not used.
    void ResizeHUDs(float additionalWidth, float additionalHeight) override;
    void SetMenusUIOffsets(AspectRatioSettings* settings) override;
    void SetMenusCutscenesOffsets(AspectRatioSettings* settings) override;
    void ShowHudHorrizontalBottom(float size) override;
    void ShowHudVerticalLeft(float size) override;
    void SetObjectivesUIOffset(engine::Vector2 offset);
    void SetObjectivesCutsceneUIOffset(engine::Vector2 offset);
    // The layout last handed down.
    bool HudVertical() const { return _hudVertical; }

    // The menu button above a started minigame, and back under its own parent.
    virtual void OnStoryMinigameStart(ROOT_Minigame* minigame);
    void OnMinigamePlayFinish(ROOT_Minigame* minigame);
    void ResetMenuUI();
    virtual void OnMinigameStart(ROOT_Minigame* /*minigame*/) {}
    virtual void OnMinigameFinish();

    // Counts added points up on the current HUD's label while that HUD is shown.
    void AddScore(uint32_t score);
    // The clock of the current HUD; none without one.
    ROOT_Clock* HudClock() const;
    void StartClock();
    void StopClock();

    void ResetStartGameplayInfo();
    // Waits until the predicate holds, then shows the start-gameplay text and plays its state
    // "showStartGameplay" from the start; either part may be absent.
    engine::Routine ShowStartGameplayText(std::function<bool()> predicate);

    // Shows a gameplay text from its first place at full size, replacing one still shown or flying.
    void ShowGameplayTextInfo(GameplayTextInfoData data);
    // The end of the show animation, or at once without one.
    void OnGameplayTextInfoAnimationEnds();
    void GameplayTextInfoDisappear();
    void GameplayTextInfoFlyToTurnIndicator();

    void Init() override;
    void InitCamera() override {}
    void Enable() override;
    void Disable(std::function<void()> onFinish) override;

protected:
    void start() override;

private:
    // Every mode menu among the children, inactive ones included.
    std::vector<IModeIngameMenu*> ModeMenus() const;
    void ConnectModeMenus();
    bool ActiveModeMenusInitialized() const;
    engine::Routine SwitchToCurrentModeMenu();
    // Hides every mode menu but the current mode's, which gets the HUD layout and size.
    void ShowCurrentModeMenu();
    void SetSkipButtonRequiresSelection(bool required);
    // The steps every cutscene start shares.
    void HideGameplayUIForCutscene(bool instant, bool resetCamera);
    static void SetShown(const engine::Ptr<engine::GameObject>& object, bool shown);
    void ResetGameplayTextInfo();
    engine::Routine FlyGameplayTextInfo(std::function<void()> callback);
    // The current mode's in-game menu, which these calls are passed on to.
    static Mechanics::IIngameMenu* ModeMenu();

    bool _initialized = false;
    bool _currentVisibilityHUD = true;
    bool _hudVertical = false;
    float _additionalWidth = 0;
    float _additionalHeight = 0;
    engine::Ptr<engine::GameObject> _menuButtonDefaultParent;
    engine::Ptr<engine::Animator> _animator;
    engine::Vector3 _gameplayTextInfoBeginningPosition;
    GameplayTextInfoData _gameplayTextInfoData;
    engine::RoutineHandle _gameplayTextFly;
    engine::Subscription _minigameStarted;
    engine::Subscription _minigameFinished;
};

}  // namespace Root
