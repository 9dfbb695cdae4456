#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/TimelinePlayer.h"

namespace Root {

class StateManager;
class Togglable;
class IPathTarget;
struct StoryLevelSheetData;

// Where a level's documents come from: its location and the story and gameplay documents of it.
struct LevelAdditionalInfo {
    std::string gameplaySpreadsheetID;
    std::string storySpreadsheetID;
    std::string location;
};

// Loads and runs one content (a level or a game cutscene): its ids and sheets, the level's own state
// machine (init, intro, gameplay, outro, clear), the timeline that plays now, skipping, completing and
// failing, and the actors, togglables and path targets the content's scenes register.
class ROOT_LevelLauncher : public engine::Component, public ILevelLauncher {
public:
    // ---- ids and loading ----
    std::string levelID;  // the level being played; empty when none. Written through SetLevelID.
    // Played by the next UpdateData given an empty content id; emptied when used.
    std::string ContentToLoad;
    bool FromCutscenesViewer = false;  // the content was started from the story journal's cutscenes viewer
    LevelAdditionalInfo _levelAdditionalInfo;

    // Subscribes ResetFromCutscenesViewer to IsCutsceneStandaloneReset: a standalone cutscene's reset
    // also forgets the viewer's mark.
    void Init();

    // Sets the ids of the content, picks the level's mode, loads the content's sheets and has the mode
    // load the level and its location. asStoryLevel is false for a debug start.
    virtual engine::Routine UpdateData(std::string contentID, bool asStoryLevel);
    // Whether the last content was loaded as a story level.
    bool AsStoryLevel() const { return _asStoryLevel; }
    // Sets the content id and the level id it names; an empty id takes ContentToLoad, a blank one changes
    // nothing (false). A cutscene id empties the level id and keeps its numbers; an id that is no level
    // id plays the profile's current level.
    bool TrySetIDs(std::string contentID);
    // Ignored when empty or when it is no level id.
    void SetLevelID(const std::string& value);
    engine::Routine LoadLevelSheets(bool asStoryLevel);
    engine::Routine LoadIntroSheet(std::string spreadsheetID, std::string levelName);
    engine::Routine LoadOutroSheet(std::string spreadsheetID, std::string levelName);
    // The location's story document: the main locations sheet's, else the current mode's.
    std::string GetCutscenesSpreadsheetID(const std::string& location) const;
    engine::Routine LoadCutsceneSheets(CutsceneType cutsceneType);
    // The debug reload: the sheets behind the timeline (the current one when none is given; the mode's
    // gameplay sheets for a gameplay timeline or none), then the content's assets.
    engine::Routine ReloadData(TimelinePlayer* timeline = nullptr);

    const std::string& CurrentLevelID() const override { return levelID; }
    // The content now loaded: a level id, or "Intro", "Outro", "Credits".
    const std::string& ContentID() const override { return _contentID; }
    void SetContentID(std::string contentID) { _contentID = std::move(contentID); }
    int LocationNo() const override { return _locationNo; }
    int LevelNo() const { return _levelNo; }
    const std::string& LevelFlags() const { return _levelFlags; }
    // The level number as a number (3_012 gives "12") followed by the level's flags part with its "_".
    std::string LevelName() const override;
    // Empties the level id, the content id and the flags; location and level numbers become -1.
    void ClearCurrentContentIDs();
    // A whole id of digits, "_", digits and optionally "_" with ASCII letters: the first digit run as a
    // number, the second as text, the flags with their leading "_" (empty when absent). Anything else
    // gives -1, "" and ""; a number beyond int also logs an error.
    virtual void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                              std::string& flags) const;
    static void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo);
    bool IsCurrentContentCutscene() const { return IsContentCutscene(_contentID); }
    // The level's type ("ML", the mode's key), a game cutscene's type name, or "".
    std::string CurrentContentType() const;

    // The content's intro and outro timelines: a level's from its location's story document, a game
    // cutscene's (as the intro) from the cutscenes document.
    const ROOT_TimelineSheet* IntroSheet() const override { return _introSheet; }
    const ROOT_TimelineSheet* OutroSheet() const override { return _outroSheet; }
    bool IntroSheetValid() const;
    bool OutroSheetValid() const;

    // ---- flags ----
    bool IsFirstTimePlayingLevel = false;
    bool CanAnimateScore = false;
    bool StoryBubble = false;
    // A press that closes the story bubbles takes the flag.
    bool TakeStoryBubble() override { return std::exchange(StoryBubble, false); }
    bool IsRestartingLevel = false;
    bool AreActorsPaused = false;
    bool forceOutro = false;

    bool SkipIntro() const { return _skipIntro; }
    void SetSkipIntro(bool value) { _skipIntro = value; }
    bool SkipGameplay() const { return _skipGameplay; }
    void SetSkipGameplay(bool value) override { _skipGameplay = value; }
    bool SkipOutro() const { return _skipOutro; }
    void SetSkipOutro(bool value) { _skipOutro = value; }
    bool CutsceneRunning() const override { return _cutsceneRunning; }
    void SetCutsceneRunning(bool value) { _cutsceneRunning = value; }
    bool GameplayStarted() const override { return _gameplayStarted; }
    void SetGameplayStarted(bool value) { _gameplayStarted = value; }
    bool GameplayIsActive() const override { return _gameplayIsActive; }
    void SetGameplayIsActive(bool value) { _gameplayIsActive = value; }
    bool IsRestarting() const override { return IsRestartingLevel; }
    virtual bool ShouldPlayOutro() const { return forceOutro; }
    bool IsOutroForced() const { return forceOutro; }
    // The cutscene content was started on its own, not by the story flow.
    bool IsCutsceneStandalone() const override { return _isCutsceneStandalone; }
    void SetIsCutsceneStandalone(bool value) { _isCutsceneStandalone = value; }
    void SetStandaloneCutscene() override { _isCutsceneStandalone = true; }
    // Raises IsCutsceneStandaloneReset and clears the standalone flag.
    void ResetStandaloneCutscene() override;
    void MarkAsFromCutscenesViewer() { FromCutscenesViewer = true; }
    void ResetFromCutscenesViewer() { FromCutscenesViewer = false; }
    void EnableScoreAnimation(bool animate) override { CanAnimateScore = animate; }
    bool FirstTimePlayingLevel() const override { return IsFirstTimePlayingLevel; }
    void MarkSummarySeen() override;
    bool ScoreAnimationAllowed() const override { return CanAnimateScore; }
    // What the soft-fail popup may offer: the premium currency.
    virtual ROOT_ResourcesIdsBitMap SoftFailPopupResources() const;

    // ---- what plays ----
    bool IsDuringLevel() const;
    bool IsDuringContent() const;
    bool IsPlayingContent() const override;
    bool IsPlayingGameplay() const override;
    bool IsPlayingCutscene() const;
    bool IsPlayingIntro() const;
    bool IsPlayingOutro() const;
    // The current timeline is one whose part of the level is skipped.
    bool SkippingTimeline() const override {
        const TimelinePlayer* timeline = CurrentTimeline();
        return timeline && SkipsTimeline(timeline->type);
    }
    // The skip flag of that part of the level is set.
    bool SkipsTimeline(TimelinePlayer::TimelineType type) const {
        switch (type) {
            case TimelinePlayer::TimelineType::Intro: return _skipIntro;
            case TimelinePlayer::TimelineType::Gameplay: return _skipGameplay;
            case TimelinePlayer::TimelineType::Outro: return _skipOutro;
        }
        return false;
    }
    // None when no timeline plays (or it was destroyed).
    TimelinePlayer* CurrentTimeline() const override { return _currentTimeline.get(); }
    // A mode that builds its own gameplay timeline makes it the current one; none clears it.
    void SetCurrentTimeline(TimelinePlayer* timeline) { _currentTimeline = timeline; }
    // A new timeline component on host; none without a host.
    virtual TimelinePlayer* AddTimeline(engine::GameObject* host);

    // ---- the level's state machine ----
    engine::Ptr<StateManager> LevelStateManager;
    // Starts the content's state machine at its init state.
    void PrepareData();
    void LoadInitState();
    void Enter();
    void LoadIntroState();
    void LoadGameplayState();
    void LoadOutroState();
    void LoadClearState();
    // The current level state's transition.
    void OnTransition() override;
    void PlayIntro();
    void PlayOutro();
    TimelinePlayer* CreateAndAttachTimeline(TimelinePlayer::TimelineType type, const ROOT_TimelineSheet* sheet);
    void ClearTimelines();
    void DestroyCurrentTimeline();
    void PlayGameplay();
    void StateTransitionClear();
    virtual void PrepareLevelManager();
    void PrepareLevelManager(const StoryLevelSheetData& row);
    void ClearStateManager();
    void ClearSkips();
    // Not skipped, a mode connected and its gameplay sheet valid.
    bool GameplayCanRun() const;
    bool OutroIsOff() const;

    // ---- outcome ----
    void CompleteLevel();
    void FailLevel();
    virtual void OnFailLevel();
    void OnTryAgain();
    void OnGiveUp();
    virtual void DoGameplayComplete();
    void DoGameplaySkip();
    void DoIntroSkip();
    void DoOutroSkip();
    void SkipToOutro(bool completeGameplay);
    engine::Routine PrepareDataForGameplay();
    engine::Routine PrepareDataForOutro(bool completeGameplay);
    void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) override;
    virtual void ForceTimelineFinish();
    void ForceOutro();
    void Restart() override;
    void PauseActors();
    void ResumeActors();
    // Raises LevelEnded with the level id, asks the game stack for a transition, cleans up and clears
    // CutsceneRunning.
    void Exit();
    // Leaves the level's states and forgets its sheets; sets the current mode to none.
    void Cleanup();
    virtual void Clear(bool cleanNow);
    void LeaveStateAndClear(bool cleanNow);

    // ---- actors, togglables, path targets ----
    // The content's actors by name, in the order they registered beside.
    std::map<std::string, engine::Ptr<engine::Component>> allActors;
    // Registers the actor under its object's name once the frame's registrations are done; a second
    // actor of a taken name is refused with a warning while the first lives.
    engine::Routine ActorNamesValidate(engine::Ptr<engine::Component> actor);
    std::vector<engine::Component*> AllActorsList() const;
    void ClearAllActorsDictionary();
    // The actor templates the content loading prepared, by template name.
    std::map<std::string, std::shared_ptr<engine::GameObject>> ActorTemplates;
    bool IsActorTemplate(const std::string& actorName) const;
    engine::GameObject* GetActorTemplate(const std::string& actorName);
    std::map<std::string, engine::Ptr<engine::GameObject>> SpawnedActors;
    std::map<std::string, engine::Ptr<Togglable>> TogglableObjects;
    std::vector<engine::Ptr<Togglable>> UsedTogglables;
    // Registers a togglable under its object's name; a taken name keeps the first, with a warning.
    void RegisterTogglable(Togglable& togglable);
    // Drops vanished togglables, resets the rest, forgets the used ones, then registers every togglable
    // on an active object of the loaded scenes.
    void RefreshTogglables();
    void InitTogglables();
    // The content's path targets, found when its data are prepared and when it clears.
    std::vector<engine::Ptr<IPathTarget>> PathTargets;

    void fields(engine::Fields& f) override;

protected:
    void onDestroy() override;

private:
    engine::Routine LoadLevelTimelineSheet(std::string spreadsheetID, std::string kind, std::string levelName,
                                           std::string errorText, bool& skip,
                                           std::unique_ptr<ROOT_TimelineSheet>& owned,
                                           const ROOT_TimelineSheet*& shown);
    void ClearSheets();

    // ids and loading
    bool _asStoryLevel = false;
    std::string _contentID;
    int _locationNo = -1;
    int _levelNo = -1;
    std::string _levelFlags;
    // A level's sheets are its own; a game cutscene's belong to the cutscenes document.
    std::unique_ptr<ROOT_TimelineSheet> _ownedIntroSheet;
    std::unique_ptr<ROOT_TimelineSheet> _ownedOutroSheet;
    const ROOT_TimelineSheet* _introSheet = nullptr;
    const ROOT_TimelineSheet* _outroSheet = nullptr;

    // flags
    bool _skipIntro = false;
    bool _skipGameplay = false;
    bool _skipOutro = false;
    bool _cutsceneRunning = false;
    bool _isCutsceneStandalone = false;
    bool _gameplayStarted = false;
    bool _gameplayIsActive = false;

    // what plays
    engine::Ptr<TimelinePlayer> _currentTimeline;
    std::vector<engine::Ptr<engine::Component>> _actorsInOrder;

    // ids
    // Picks the level's mode from its slot record, or for a debug start from its location's type; false
    // (and no mode) when neither names one.
    bool ConnectLevelMode();
    // A story level's location from the hierarchy, a debug level's from the scenes.
    std::string LevelLocation(bool asStoryLevel) const;
    // states
    friend class LevelIntroState;
    friend class LevelGameplayState;
    friend class LevelOutroState;
    friend class LevelClearState;
    void HideBubbles();
    // Freezes or resumes the walkers of the registered actors.
    void SetActorsPaused(bool paused);
    // The intro's and outro's end: CutsceneFinished, and no current timeline.
    void EndCutscenePhase();
    void DestroySpawnedActors();
    void RefreshPathTargets();
    // The intro's end state applied without playing it: a new timeline skipped to its end, then destroyed.
    void ApplyTimelineEnd(const ROOT_TimelineSheet* sheet, TimelinePlayer::TimelineType type);
    // The level machine drops a transition asked for while one runs (the one that entered the clear
    // state, say): then it is asked for in the next frame.
    void MoveOnOnceTransitionEnds();
    engine::Routine TransitionNextFrame(engine::Ptr<StateManager> machine);
    // Set by DoGameplayComplete: the gameplay state's clear then neither finishes nor completes it again.
    bool _gameplayCompletedBySkip = false;
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace Root
