#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Root {

class HowToPlayPanel;
class SelectableObject;

// The pause screen and the settings in one popup. Half open it shows the pause buttons (continue,
// map, main menu, restart, ...); fully open, the settings or the how-to-play panel over them. While it is
// open the level is paused; leaving, restarting and quitting ask first. Its map confirmation is also how
// the game leaves a level to the map.
class ROOT_SettingsPopup : public ROOT_Popup {
public:

    static constexpr const char* OUT_TO_HALF_STATE_TRIGGER = "OutToHalfState";
    // How long after a close an opening is refused.
    static constexpr float REOPEN_DELAY = 0.3f;
    static constexpr const char* SAVED_TITLE = "Save successful";
    static constexpr const char* SAVED_MESSAGE = "Progress has been saved.";
    static constexpr const char* SAVE_FAILED_TITLE = "Save failed";
    static constexpr const char* SAVE_FAILED_MESSAGE = "Progress could not be saved.";

    engine::Ptr<engine::Toggle> fullscreenToggle;
    engine::Ptr<engine::Toggle> showHintToggle;
    engine::Ptr<engine::Toggle> showTutorialsToggle;
    std::vector<engine::Ptr<engine::Toggle>> difficultyToggles;  // Easy, Medium, Hard
    engine::Ptr<engine::Slider> musicSlider;
    engine::Ptr<engine::Slider> soundSlider;
    engine::Ptr<engine::Scrollbar> howToPlaySlider;
    engine::Ptr<engine::Button> continueButton;
    engine::Ptr<engine::Button> mapButton;
    engine::Ptr<engine::Button> mainMenuButton;
    engine::Ptr<engine::Button> restartButton;
    engine::Ptr<engine::Button> howToPlayButton;
    engine::Ptr<engine::Button> settingsButton;
    engine::Ptr<engine::Button> languageButton;
    engine::Ptr<engine::Button> supportButton;
    engine::Ptr<engine::Button> creditsButton;
    engine::Ptr<engine::Button> moreStoriesButton;
    engine::Ptr<engine::Button> socialPageButton;
    engine::Ptr<engine::Button> copyUserIdButton;
    engine::Ptr<engine::Button> cloudButton;
    engine::Ptr<engine::Button> saveButton;
    engine::Ptr<engine::Button> quitButton;
    engine::Ptr<engine::GameObject> settingsContent;
    engine::Ptr<engine::GameObject> pauseContent;
    engine::Ptr<engine::GameObject> premiumSettingsObject;
    engine::Ptr<HowToPlayPanel> howToPlayPanel;
    engine::Ptr<engine::Text> versionLabelOnPopup;
    engine::Ptr<engine::Text> userIdText;
    bool isLanguageButtonAllowed = false;

    void fields(engine::Fields& f) override;

    void Init() override;
    // From closed: half open (the pause buttons); from half open: fully open (settings or how to play).
    // Refused within REOPEN_DELAY of a close, during a content load and during a cutscene.
    void Open() override;
    // From any open state: saved, the level resumed, closed.
    void Close() override;
    // Instant too: closed at once, then hidden.
    void Close(bool instant) override;
    // Fully open: back to half open; half open: closed, the focus back to the previous view.
    void Return() override;
    bool TryHandlingEscape() override;
    void OnClose() override;
    void HalfClose();

    // Opened, showing the pause buttons only.
    bool IsHalfOpen() const { return _isHalfOpen; }
    void SetIsHalfOpen(bool value) { _isHalfOpen = value; }
    // An opening is refused now, shortly after a close.
    bool IsClosedPopup() const;

    void ShowSettings();
    void HideSettings();
    void ShowHowToPlay();
    void HideHowToPlay();
    void RefreshButtons();

    void OnMusicSliderChanged(float value);
    void OnSoundSliderChanged(float value);
    // Off: 0.8 of the start-up resolution, windowed; on: the start-up resolution, full screen.
    void OnFullScreenChanged(bool value);
    // Asks first; the toggle shows the new state only once confirmed.
    virtual void OnShowHintsChanged(bool value);
    // During a timeline it asks and restarts the level on confirmation; else it applies at once.
    void OnShowTutorialToggleChanged(bool value);
    void OnChangeDifficulty(Difficulty diff, bool value);
    void OnMapButtonClick();
    // Covers the screen, goes back to the map, then reports the level failed (unless finished) and
    // finished.
    virtual void OnConfirmMapButton(bool levelFinished);
    virtual void OnRestartButtonClick();
    virtual void OnQuitGameButtonClick();
    // Saves the profile and quits the application.
    void OnQuitTouchEnd();
    // Saves the profile and tells the player whether it worked.
    void SaveGame();

protected:
    void awake() override;
    void start() override {}

    virtual void AdditionalInit();
    virtual void SetDifficultyPanel();
    virtual void SetupRestartConfirmationPopup(std::optional<Sprite> yesSprite);
    virtual std::optional<Sprite> GetYesSprite() const { return std::nullopt; }

private:
    void InitVersionLabel();
    void InitButtons();
    void SetupSelectables();
    void AddSelectables(const engine::GameObject* content);
    void SetTogglesFromProfile();
    void OpenDifficultySetup();
    void ShowDifficulty(Difficulty diff);
    void MovePopupTo(engine::GameObject* parent);
    void ApplyTutorialToggle(bool value);
    void ApplyDifficulty(Difficulty diff);
    // Closes the confirmation and plays the level again, when a timeline still runs.
    static void RestartIfTimelineRuns();
    void OnCreditsButtonClick();
    void OnCopyUserIdClick();
    static engine::Routine GoToMainMenu();

    engine::Ptr<engine::GameObject> _originalParent;
    engine::Ptr<engine::GameObject> _versionLabel;
    engine::Ptr<engine::ToggleGroup> _difficultyGroup;
    bool _isClosedPopup = false;
    double _closedAt = 0;  // unscaled seconds
    bool _isHalfOpen = false;
    bool _initDone = false;
};

}  // namespace Root
