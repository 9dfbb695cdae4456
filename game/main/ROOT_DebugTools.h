#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/debug/IDebugTools.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class IDebugManager;
}

namespace Root {

class ROOT_LevelData;
class ROOT_PlayerProfile;
class ROOT_Timeline;
class TimelinePlayer;

// The debug tools beside the debug manager: keyboard shortcuts and the three-finger touch, reloading,
// rewinding and skipping the playing timeline, overlays, switches, and jumps to and unlocks of story
// levels (ROOT_DebugToolsLevels.cpp). They write through the debug manager's log and screen.
class ROOT_DebugTools : public engine::Component, public IDebugTools {
public:
    engine::Ptr<engine::GameObject> animationViewerTemplate;  // copied once by Init when set

    void fields(engine::Fields& f) override;

    // Subscribes to the event bus, registers the keyboard shortcuts and makes the animation viewer.
    void Init() override;
    void StartReloadMainSheets() override;
    // Registers a shortcut by key name ("F12", "L", "BackQuote"); a key already registered keeps its
    // first action.
    void AddDebugShortcut(const std::string& keyCode, std::function<void()> action) override;
    // The registered key names, in registration order.
    std::vector<std::string> DebugShortcutKeys() const;

    bool IsReloading() const override { return _isReloading; }
    void SetIsReloading(bool value) override { _isReloading = value; }
    bool ForceCompleted() const override { return _forceCompleted; }
    bool IsShowingStoryGrid() const { return _isShowingStoryGrid; }
    bool IsShowingPathwayGrid() const { return _isShowingPathwayGrid; }
    engine::GameObject* AnimationViewer() const override { return _animationViewer.get(); }

    // Debug actions wait while the loading screen is shown.
    bool AreDebugActionsAvailable() const override;

    // Shows or hides the common debug panel.
    void TurnDebugControl();
    // Presses the common panel's timeline button, which shows or hides the level debug panel.
    void TurnLevelControl();
    // Hides a shown animation viewer, else shows it; nothing without one.
    void ToggleAnimationViewer() override;
    void ToggleSceneFrame() override;
    void ToggleAspectCommonFrame() override;
    // No grid, story grid, story and pathway grids, no grid again; only while a content plays.
    void ToggleGridView() override;

    // Reloads the first timeline of the scene from where it stands.
    void Reload();
    void ReloadCurrentTimeline() override { Reload(); }
    // Plays the timeline's part of the level again: from block 0 with restart, else from offset blocks
    // back. A request while one runs, or without a timeline, is refused.
    void Reload(ROOT_Timeline* timeline, int offset, bool restart, bool forceComplete) override;
    // Plays the timeline again from steps blocks back, paused there.
    void Rewind(ROOT_Timeline* timeline, int steps) override;
    void Skip(ROOT_Timeline* timeline, int steps) override;
    engine::Routine GoToIntroAction(std::function<void()> callback = nullptr) override;
    engine::Routine GoToGameplayAction(std::function<void()> callback = nullptr) override;
    engine::Routine GoToOutroAction(std::function<void()> callback = nullptr) override;

    void CompleteLevel();
    // Finishes the playing level at once.
    void ForceLevelFinish() override;
    // Records the level's intro and outro cutscenes as skipped; the timeline is left typed Outro.
    void SetLevelCutscenesAsWatched(const std::string& levelID, ROOT_Timeline* timeline);
    // Flips the stored continue-after-restart switch between 1 and 0.
    void SwitchContinueOnRestart() override;
    engine::Routine ReloadMainSheets();
    // Flips the online sheets switch, reloads the main sheets, then relabels the toggle through setLabel.
    engine::Routine ToggleOnlineMode(std::function<void(const std::string&)> setLabel);
    // "Using ONLINE sheets" or "Using OFFLINE sheets".
    void UpdateOnlineToggleLabel(const std::function<void(const std::string&)>& setLabel) const;
    std::string TestPushNotification();
    bool IsTimelineRunning() const override;
    bool IsTimelinePaused() const override;
    void PlayPauseTimeline() override;
    void CheckIfFileExists(const std::string& path, std::string& outputText);
    std::string LogStreamingAssetsPath();

    // --- Level jumps (ROOT_DebugToolsLevels.cpp) ---
    // Called for each level CompleteLevels completes: with the level id, and with the level entry's
    // "<location>_<level>" text.
    std::function<void(const std::string&)> onCompleteLevels;
    std::function<void(const std::string&)> onCompleteLevelsDailyReward;

    // Plays the level through the main manager.
    void Level(const std::string& levelID);
    void LoadSpecificLevel(const std::string& levelId) override;
    // "<the launcher's location number>_<levelNumber>"; "" without a level launcher.
    virtual std::string GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) const;
    // The story levels sheet has the level.
    virtual bool CheckGivenLevelNumber(const std::string& levelId) const;
    // Plays the level of that number on the current location.
    void GoToTargetLevel(const std::string& levelNumber) override;
    // GoToTargetLevel, only in a frame where Return or the keypad Enter key went down.
    void ReturnTargetLevelName(const std::string& levelNumber) override;
    // Only while a game mode is connected: plays the story level, or logs that the location lacks it.
    void CheckAndLoadSpecificLevel(const std::string& levelId) override;
    void UnlockAfterPlay() {}
    // Completes story levels (all of them, or those before levelId), raises LevelsCompletedByDebug and
    // reloads the map; nothing when CompleteLevels refuses.
    virtual void UnlockLevels(const std::string& levelId, bool unlockAll);
    // Completes and unlocks the story levels before nextLevelName (every one with unlockAll) in the
    // selected slot and makes nextLevelName the current level. False, changing nothing, for a level the
    // hierarchy lacks or when the slot's records and the story levels differ.
    bool CompleteLevels(std::string nextLevelName, bool unlockAll);
    // Unlocks the story levels up to nextLevelName and makes it the current level; completes nothing.
    void SkipToLevel(const std::string& nextLevelName);
    // Tutorials off, every story level completed, the map reloaded.
    void DebugPlay();
    // Marks every tutorial of the main spreadsheet as seen.
    void DisableAllTutorials();

protected:
    // Runs the shortcuts that went down and the three-finger touch; a pending skip of a reload first.
    void update() override;

private:
    // The debug manager's canvas panels and log; none or nothing without a debug manager.
    static engine::GameObject* CommonDebugPanel();
    static engine::GameObject* LevelDebugPanel();
    static void ClearLogs();

    void RegisterShortcuts();
    void OnContentLoaded(const std::string& levelID);
    void OnTimelineStarted(TimelinePlayer* player);
    void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes);
    void OnLevelFinished(const std::string& levelID);
    bool IsReloadUnderway() const { return _reloadTimelineType > 0 || _autoSkip >= 0; }
    void ApplyPendingSkip();
    void RunPressedShortcuts();
    void CheckThreeFingerTouch();
    // Starts the go-to routine of the timeline type; any other type is an argument error.
    void GoToProperState(int timelineType, std::function<void()> callback);
    engine::Routine ReloadRoutine(int timelineType);
    void EndDebugAction(const std::function<void()>& callback);
    void ForceComplete();
    Mechanics::IDebugManager* ModeDebugHooks() const;

    engine::Routine CheckAndLoadSpecificLevelRoutine(std::string levelId);
    void ReloadMap();
    // One level of CompleteLevels: flags, rewards, watched cutscenes, current level and the events.
    void CompleteLevelByDebug(ROOT_PlayerProfile& profile, ROOT_LevelData& level, const std::string& levelId,
                              ROOT_Timeline* cutsceneRecord);

    std::vector<std::pair<std::string, std::function<void()>>> _debugShortcuts;
    bool _debugMode = false;
    bool _reloading = false;
    int _reloadTimelineType = -1;
    int _autoSkip = -1;
    bool _pauseAfterReload = false;
    int _previousTouchCount = 0;
    bool _showLevels = false;
    bool _isReloading = false;
    bool _forceCompleted = false;
    bool _isShowingStoryGrid = false;
    bool _isShowingPathwayGrid = false;
    engine::Ptr<engine::GameObject> _animationViewer;
    std::vector<engine::Subscription> _subscriptions;  // four per Init
};

}  // namespace Root
