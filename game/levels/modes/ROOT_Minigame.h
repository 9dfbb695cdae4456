#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "game/core/config/MinigameSoundMarker.h"
#include "game/core/util/Difficulty.h"
#include "game/ui/input/InputTypes.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/widgets/MinigameTutorialData.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class GameObject;
class Slider;
}  // namespace engine

namespace Mechanics {
class ILevelManager;
}

namespace Root {

class ITutorialBlockingEvent;
class MinigameElement;
class MinigamePopup;
class ROOT_MinigameReward;
class ROOT_Objective;

// Base of every minigame and of every mode's gameplay core: a run that starts, is ticked by the level
// manager, counts stars and score and finishes, possibly nested inside another gameplay. Popup minigames
// run in the shared minigame popup, whose slider drains the time stars of a time-based reward.
class ROOT_Minigame : public InputView {
public:
    // How a timeline, a story reward or the minigame launcher starts a run.
    struct MinigameParameters {
        engine::Ptr<ITutorialBlockingEvent> te;
        std::vector<std::string> actors;
        std::string animaName;
        std::string txt;
        bool closable = false;
        std::function<void()> OnMinigameFinishFail;
        std::function<void()> OnMinigameFinishSuccess;
        engine::Ptr<ROOT_MinigameReward> minigameReward;
    };

    float LocalTimeScale = 1.f;  // the level manager ticks the run by the frame time times this
    engine::Ptr<ITutorialBlockingEvent> timelineEvent;  // finished when the run ends
    std::vector<engine::Ptr<MinigameElement>> minigameElements;  // gathered at every Init

    // The time-star slider.
    float timeSlice = 0;  // drain per second in the current star segment
    float previousSliderValue = 0;
    float initVal = 0;
    bool sliderStop = false;
    bool basedOnTimeMinigame = false;
    engine::Ptr<engine::Slider> minigameSlider;
    int progresIndex = 0;  // the next star mark to lock; -1 once all are locked

    engine::Ptr<engine::Camera> UsedCamera;
    std::vector<float> starProgress;  // the popup's three star marks, first to third
    engine::UIEvent<> onRestart;
    engine::UIEvent<> onSuccess;
    engine::UIEvent<> onSkip;
    std::function<void()> OnFinish;  // run by Finish: a parent gameplay's nested-finish handler

    Difficulty CurrentDifficulty = Difficulty::Easy;
    engine::Ptr<ROOT_Objective> currentSideObjective;
    engine::Ptr<ROOT_Minigame> nestedGameplay;
    engine::Ptr<Root::MinigamePopup> MinigamePopup;

    // Score thresholds, or for a time-based reward the seconds after which each star is lost.
    int star1Thresholds = 1;
    int star2Thresholds = 2;
    int star3Thresholds = 3;
    engine::Ptr<ROOT_MinigameReward> Reward;
    bool IsActive = false;
    bool IsClosable = false;
    uint32_t score = 0;  // score of the run
    std::string text;
    float finishDelay = 2.f;

    bool closeOnClick = false;        // any released primary click or touch closes the run
    bool visibleBeforeStart = false;  // the registry leaves the object visible before the run
    bool minigameWithoutPopup = false;  // a mode's gameplay core: it touches no popup
    bool finished = false;
    uint32_t starsReached = 0;
    std::shared_ptr<engine::AudioClip> onClickAudioClip;
    engine::UIEvent<engine::GameObject*> onClickEvent;
    bool IsPaused = false;

    void fields(engine::Fields& f) override;

    // The registered class name without its namespace ("MinigameGears").
    virtual std::string Name() const;
    virtual bool IsObjectiveSuccess() const;
    using InputView::Init;
    virtual void Init(const MinigameParameters& parameters);
    virtual void OnMinigameFinish(bool interrupted);
    virtual void OnCloseMiniGameByX();
    virtual void ToggleScoreObjects(bool show);
    virtual void OnStart();
    virtual engine::Routine AutoPlayToFinish();
    virtual engine::Routine OnMinigameRestart();
    virtual engine::Routine OnMinigameSkip();
    virtual void OnCallMouseEvent(engine::GameObject* /*target*/, ActionButtonEventType /*eventType*/,
                                  bool /*controlAllowed*/) {}
    virtual void OnUpdate(float deltaTime);
    virtual void OnLateUpdate() {}
    virtual void Pause();
    virtual void Resume();
    virtual void OnFinishNestedGameplay() {}
    virtual void OnPlayButtonMinigame() {}
    virtual void OnRestartButtonMinigame() {}
    virtual void OnRightMiniGame() {}
    virtual void OnLeftMiniGame() {}
    virtual void OnUpMiniGame() {}
    virtual void OnDownMiniGame() {}
    virtual void OnRightRotateMiniGame() {}
    virtual void OnLeftRotateMiniGame() {}
    virtual void OnButtonDown(MinigameElement* /*button*/) {}
    virtual void OnButtonUp(MinigameElement* /*button*/) {}
    virtual void OnButtonHold(MinigameElement* /*button*/) {}
    virtual void OnSliderDown(MinigameElement* /*slider*/) {}
    virtual void OnSliderUp(MinigameElement* /*slider*/) {}
    virtual void OnSliderHold(MinigameElement* /*slider*/) {}
    virtual void OnSliderMaxValue(MinigameElement* /*slider*/) {}
    virtual void OnSliderMinValue(MinigameElement* /*slider*/) {}
    virtual void OnSliderValueChanged(MinigameElement* /*slider*/) {}
    // The nested run ended: this run is current again.
    virtual void HandleNestedGameplayFinish();
    // The run (or the level) ends: inactive, then OnFinish. levelName names the level, interrupted when
    // it was skipped.
    virtual void Finish(const std::string& levelName, bool interrupted);
    virtual void Clear() {}
    virtual float GetGameplayEndDelay() const;
    // The win of a minigame kind: the slider stops, onSuccess, finishDelay of game time, then the finish.
    virtual engine::Routine OnMinigameFinishWithDelay();

    // Makes nested the level's current gameplay until it finishes.
    void NestGameplay(ROOT_Minigame* nested);
    // For a time-based reward: the seconds after which the first, second and third star are lost.
    void SetMinigameTimeTresholds(int st1Treshold, int st2Treshold, int st3Treshold);
    void SetMinigameScorePerStar(float scorePerStar) { _scorePerStar = scorePerStar; }
    // 0, 1 and 2 give the first, second and third threshold; any other index 0.
    int GetThresholdByIndex(int index) const;
    void SetFinishDelay(float delay) { finishDelay = delay; }
    void StopSlider() { sliderStop = true; }
    void ResumeSlider() { sliderStop = false; }
    void SetAsInterrupted() { _interrupted = true; }
    // Finishes on the next frame.
    void ShowMinigameResultAndFinish();

    // Parts of the popup; nothing without one.
    void ToggleFrame(bool show);
    void ToggleCloseButton(bool show);
    void TogglePads(bool show);
    void ToggleRotationPads(bool show);
    void TogglePlayPad(bool show);
    void ToggleRestartPad(bool show);
    void DecreaseProgressBar(float value);

    // Stars 0 to 2 on the popup, unlocked (show) or locked; the reward may swap their image and animator.
    void DisplayStar(int starNumber, bool show);
    void RefreshStars();
    // Locks each star mark the value has reached, once.
    void CheckSliderValueForStar(float sliderValue);

    void PlayMinigameSound(MinigameSoundMarker marker);
    void PlayMinigameSound(const engine::AudioSource& audioSource);
    void PlayClickSound(engine::GameObject* targetObject);
    void InvokeClick(engine::GameObject* targetObject);

    // Debug lines led by LOGPrefix.
    void Log(const std::string& mess) const;
    void LogWarning(const std::string& mess) const;
    void LogError(const std::string& mess) const;
    std::string LOGPrefix() const;

    bool Interrupted() const { return _interrupted; }
    uint32_t Score() const { return score; }
    uint32_t StarsReached() const { return starsReached; }
    int Star1Treshold() const { return star1Thresholds; }
    int Star2Treshold() const { return star2Thresholds; }
    int Star3Treshold() const { return star3Thresholds; }
    float ScorePerStar() const { return _scorePerStar; }
    bool MinigameSuccess() const { return _minigameSuccess; }
    ROOT_Objective* CurrentSideObjective() const { return currentSideObjective.get(); }
    engine::GameObject* LevelObject() const { return _levelObject.get(); }
    const Root::MinigameTutorialData& MinigameTutorialData() const { return _minigameTutorialData; }


protected:
    void onDestroy() override;

    bool _minigameSuccess = false;
    float _scorePerStar = 0;
    bool _interrupted = false;
    std::function<void()> _OnFinishFailAction;
    std::function<void()> _OnFinishSuccessAction;
    engine::Ptr<engine::GameObject> _levelObject;
    Root::MinigameTutorialData _minigameTutorialData;

private:
    void GatherElements();
    void PreparePopup(Root::MinigamePopup* popup);
    // Every pad, play, restart and close button of the popup calls this run; the previous run's go first.
    void ListenToPopupButtons(Root::MinigamePopup& popup);
    void StopListeningToPopupButtons();
    void Listen(engine::Button* button, std::function<void(ROOT_Minigame&)> handler);
    void ListenToClickSound();
    void StopListeningToClickSound();
    // One drain step of the time-star slider.
    void DrainSlider();
    // True when the star times make the drain rates finite: t1 > t2 > t3 > 0.
    bool StarTimesDrainable() const;
    void LoseCrossedStars(float previous, float current);
    void CloseAllPopupParts();

    std::vector<std::pair<engine::Ptr<engine::Button>, engine::EventToken>> _popupListeners;
    engine::EventToken _clickSoundToken;
};

}  // namespace Root
