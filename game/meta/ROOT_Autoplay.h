#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/data/fields.h"

namespace Mechanics {
class IAutoplay;
}

namespace Root {

class ROOT_Popup;
class TimelinePlayer;

// The debug autoplay that lets the game play levels by itself: it starts a level or a range of levels
// by their numbers, skips the cutscenes, closes each summary and goes on, optionally repeating the range,
// and returns to the map at the end. While it is on, the current mode's autoplay plays every frame, a
// running minigame plays itself to its end, and the reward and first-profile popups are answered.
class ROOT_Autoplay : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}

    // Time scale while the autoplay component is active and enabled.
    float autoplayGameSpeed = 1;

    void fields(engine::Fields& f) override { f("autoplayGameSpeed", autoplayGameSpeed); }

    // The common debug panel's autoplay command: 0 repeats, speed 1, play-next-levels exactly for an
    // empty text; "a-b" plays levels a to b, "n" level n, "" plays on without end. Unreadable text logs
    // the autoplay error line and starts nothing.
    static void AutoplayCommand(const std::string& target);
    // The levels a non-empty command text names: "a-b" (parts after a second "-" are ignored) or "n".
    struct Target {
        int begin = 0;
        std::optional<int> end;
    };
    // None for text that is no such range, with the reason in error.
    static std::optional<Target> ReadTarget(const std::string& text, std::string& error);

    void SetAutoplaySettings(int repeatTimes, float gameSpeed, bool playNextLevels);
    // Plays on from the current state without end.
    void Autoplay();
    // Plays the level of that number (its position in level order); an unknown number stops autoplay.
    void Autoplay(int levelNumber);
    // Plays the levels numbered begin to end; nothing when end is below begin.
    void AutoplayLevels(int beginLevelNumber, int endLevelNumber);

    // Flips the autoplay and logs "AUTOPLAY ON" / "AUTOPLAY OFF".
    void ToggleAutoplay();
    void AutoplayOff() { _isOn = false; }
    bool IsOn() const { return _isOn; }
    float GameSpeed() const { return autoplayGameSpeed; }
    int RepeatsLeft() const { return _autoplayRepeats; }
    bool PlaysNextLevels() const { return _playNextLevels; }
    // Whether the scene's debug autoplay is there and on.
    static bool IsAutoplayEnabled();
    // The first-profile popup waits for a name; the proposed one is accepted by its accept button. False when
    // no such popup is open.
    static bool AnswerNewProfilePopup();
    // What plays a running minigame by itself, run every frame while the autoplay is on. Minigames live
    // above this library, so the library that gathers them installs it; an empty function removes it.
    static void SetMinigameAutoplay(std::function<void()> step);

    // The main manager plays the profile's current level.
    void AutoplayLoadCurrentLevel();
    // While on, the level launcher skips the current timeline (on to the next one, ignoring breaks).
    void AutoplaySkipTimeline();
    // Debug time scale 1, autoplay off, the map, no popup dim.
    void BackToMenu();
    void PrepareAutoplay();

    void OnTimelineStarted(TimelinePlayer* timeline);
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
    void OnContentLoaded(const std::string& levelID);
    void OnPopupShow(ROOT_Popup* popup);

protected:
    void start() override;
    void update() override;

private:
    // A reward popup waits for its close button; the button is pressed as a player would.
    static void AnswerRewardPopup();
    // Plays the level of that number; an unknown number logs and stops the autoplay.
    void PlayLevelNumber(int levelNumber);
    void PlayLevel(const std::string& levelID);
    // After a finished (or skipped) level: the next level, a repeat, or back to the map.
    void GoOnAfterLevel();
    // The level whose summary was shown: the launcher's, else the profile's last played one.
    static std::string FinishedLevel();
    // A level whose mode has no autoplay is reported and passed over once its load has settled.
    engine::Routine SkipLevelWithoutAutoplay(std::string levelID);
    engine::Routine SkipTimelineLater(TimelinePlayer* timeline);

    bool _isOn = false;
    // A start operation set a run going: cutscenes are skipped and summaries answered until it ends.
    bool _running = false;
    bool _playNextLevels = false;
    int _autoplayLevelsToPlay = -1;
    int _autoplayLevelsRange = -1;
    int _autoplayRepeats = -1;
    std::string _autoplayLevel;
    Mechanics::IAutoplay* _currentMechanicAutoplay = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
