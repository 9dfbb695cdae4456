#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/IDebugPopup.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class IDebugManager;
}

namespace Root {

class TimelineEvent;
class ROOT_DebugCanvasController;
class ROOT_Timeline;

// The game's logging interface: console lines (in debug mode only), prompted errors and warnings that
// are listed, shown on the debug screen and written to the CSV event log, and the fixed message forms of
// problems in sheet data and story timelines.
//
// Code that may run without the component (tests, start-up, plain objects) uses the static helpers.
// Each forwards to the debug manager of the base scene when there is one, else writes the same text
// to the console log at the matching level:
//   Info(message)                        -> Log
//   Warn(message)                        -> LogWarning
//   Error(message)                       -> LogError
//   ErrorPrompt(message, withException)  -> PromptError (without the component: thrown, or an error line)
//   WarningPrompt(message)               -> PromptWarning without the debug screen
//   SheetError(sheet, error, value)      -> LogSheetError
//   SheetWarning(sheet, error, value)    -> LogSheetWarning
//   TimelineError(name, value, event)    -> LogTimelineError
//   TimelineWarning(name, value, event)  -> LogTimelineWarning
class ROOT_DebugManager : public engine::Component {
public:
    // The kind of a line of the CSV event log; its name is the line's second field.
    enum class LogType { Default = 0, Root = 1, Gameplay = 2, Warning = 3, Error = 4, Services = 5 };

    // What a timeline message needs of the level launcher's current timeline.
    struct TimelineView {
        std::string type;                                         // "Intro", "Gameplay" or "Outro"
        int row = -1;                                             // the current event index
        int eventCount = 0;
        std::function<std::string(int index)> kindAt;            // kind name of the event at an index
        std::function<std::string(const TimelineEvent&)> kindOf; // kind name of a given event
    };
    // Gives the current timeline, or none; the level launcher installs it. None when never set.
    static void SetCurrentTimelineProvider(std::function<std::optional<TimelineView>()> provider);

    engine::Ptr<IDebugPopup> debugPopup;  // set in the scene; shows the gathered log, nothing opens without it
    std::function<void()> onShowWarningDebugScreen;  // when the log popup opens with warnings only
    std::function<void()> onDebugPopupClose;         // when the log popup's "X" closes it

    // Appends one line to the CSV event log, in every mode. Never throws: a line that cannot be written
    // is lost.
    void SaveLogFile(LogType logType, std::string msg, std::string paramsNames, std::vector<std::string> values);

    // Console lines, written only in debug mode.
    void Log(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);
    // Lists and shows the error and writes its CSV line; then an error line on the console in every mode,
    // or, withException, the message thrown as std::runtime_error instead.
    void PromptError(const std::string& message, bool withException = false);
    // Lists the warning, shows the debug screen when asked, writes its CSV line and a debug-mode console line.
    void PromptWarning(const std::string& message, bool showDebugScreen = false);
    void LogSheetError(const std::string& sheet, const std::string& error, const std::string& value = "");
    void LogSheetWarning(const std::string& sheet, const std::string& error, const std::string& value = "");
    void LogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                         bool asWarning);
    // Debug mode only: lists the message about the current timeline and shows the debug screen.
    // name is the message, value the offending argument (quoted when not empty).
    void LogTimelineError(const std::string& name, const std::string& value = "",
                          const TimelineEvent* timelineEvent = nullptr);
    // A prompted warning about the current timeline, without the screen, in every mode.
    void LogTimelineWarning(const std::string& name, const std::string& value = "",
                            const TimelineEvent* timelineEvent = nullptr);

    // Debug mode only: refreshes the debug screen from the timeline errors and, when anything is listed
    // (or force), opens the log popup with every error and warning gathered since the last ClearLogs.
    void ShowDebugScreen(bool force);
    // Empties the three lists, then refreshes the screen.
    void ClearLogs();
    // The log popup's "X" with warnings only: the close hook, then the popup closes.
    void OnDebugPopupClose();

    // Called by the debug canvas when it is created; a second canvas is refused with an error line.
    void ConnectDebugCanvasController(ROOT_DebugCanvasController* debugCanvasController);

    const std::vector<std::string>& TimelineErrorLog() const { return _timelineErrorLog; }
    const std::vector<std::string>& WarningLog() const { return _warningLog; }
    const std::vector<std::string>& ErrorLog() const { return _errorLog; }
    // The debug screen's text: a line feed before each listed timeline error.
    const std::string& DebugText() const { return _debugText; }

    // sheet, " : ", error, then a blank and the value in double quotes when there is one.
    static std::string SheetMessage(const std::string& sheet, const std::string& error, const std::string& value);
    // timelineType, " - ", event name, " - LINE ", row + 2, ": ", msg, then the quoted arg when there is
    // one; without a timeline type the text begins "NULL timeline - ".
    static std::string TimelineMessage(const std::optional<std::string>& timelineType,
                                       const std::string& timelineEventName, int row, const std::string& msg,
                                       const std::string& arg);

    // prefix, ": ", mess: through Log, LogWarning or LogError once the debug manager exists and the main
    // configuration is initialised; before that straight to the console, in every mode.
    static void NoConfigLog(const std::string& mess, const std::string& prefix);
    static void NoConfigLogWarning(const std::string& mess, const std::string& prefix);
    static void NoConfigLogError(const std::string& mess, const std::string& prefix);

    static void Info(const std::string& message);
    static void Warn(const std::string& message);
    static void Error(const std::string& message);
    static void ErrorPrompt(const std::string& message, bool withException = false);
    static void WarningPrompt(const std::string& message);
    static void SheetError(const std::string& sheet, const std::string& error, const std::string& value = "");
    static void SheetWarning(const std::string& sheet, const std::string& error, const std::string& value = "");
    static void TimelineError(const std::string& name, const std::string& value = "",
                              const TimelineEvent* timelineEvent = nullptr);
    static void TimelineWarning(const std::string& name, const std::string& value = "",
                                const TimelineEvent* timelineEvent = nullptr);

    // --- Debug tools (ROOT_DebugManagerTools.cpp) ---
    engine::Ptr<engine::GameObject> animationViewerTemplate;  // copied once by Init when set

    void fields(engine::Fields& f) override;

    // Subscribes to the event bus and registers the keyboard shortcuts; the main configuration calls it.
    void Init();
    // Registers a shortcut by key name ("F12", "L", "BackQuote"); a key already registered keeps its
    // first action.
    void AddDebugShortcut(const std::string& keyCode, std::function<void()> action);
    // The registered key names, in registration order.
    std::vector<std::string> DebugShortcutKeys() const;

    bool IsReloading() const { return _isReloading; }
    void SetIsReloading(bool value) { _isReloading = value; }
    bool ForceCompleted() const { return _forceCompleted; }
    bool IsShowingStoryGrid() const { return _isShowingStoryGrid; }
    bool IsShowingPathwayGrid() const { return _isShowingPathwayGrid; }
    engine::GameObject* AnimationViewer() const { return _animationViewer.get(); }

    // The connected canvas's panels; false (and none) without a canvas or without that panel.
    bool TryGetLevelDebugPanel(engine::GameObject*& panel) const;
    bool TryGetCommonDebugPanel(engine::GameObject*& panel) const;
    // Debug actions wait while the loading screen is shown.
    bool AreDebugActionsAvailable() const;

    void TurnDebugControl();
    void ToggleAnimationViewer();
    void ToggleSceneFrame();
    void ToggleAspectCommonFrame();
    // No grid, story grid, story and pathway grids, no grid again; only while a content plays.
    void ToggleGridView();

    // Reloads the first timeline of the scene from where it stands.
    void Reload();
    // Plays the timeline's part of the level again: from block 0 with restart, else from offset blocks
    // back. A request while one runs, or without a timeline, is refused.
    virtual void Reload(ROOT_Timeline* timeline, int offset, bool restart, bool forceComplete);
    // Plays the timeline again from steps blocks back, paused there.
    void Rewind(ROOT_Timeline* timeline, int steps);
    void Skip(ROOT_Timeline* timeline, int steps);
    engine::Routine GoToIntroAction(std::function<void()> callback = nullptr);
    engine::Routine GoToGameplayAction(std::function<void()> callback = nullptr);
    engine::Routine GoToOutroAction(std::function<void()> callback = nullptr);

    void CompleteLevel();
    // Finishes the playing level at once.
    void ForceLevelFinish();
    // Records the level's intro and outro cutscenes as skipped; the timeline is left typed Outro.
    void SetLevelCutscenesAsWatched(const std::string& levelID, ROOT_Timeline* timeline);
    // Flips the stored continue-after-restart switch between 1 and 0.
    void SwitchContinueOnRestart();
    engine::Routine ReloadMainSheets();
    // Flips the online sheets switch, reloads the main sheets, then relabels the toggle through setLabel.
    engine::Routine ToggleOnlineMode(std::function<void(const std::string&)> setLabel);
    // "Using ONLINE sheets" or "Using OFFLINE sheets".
    void UpdateOnlineToggleLabel(const std::function<void(const std::string&)>& setLabel) const;
    std::string TestPushNotification();
    void CheckIfFileExists(const std::string& path, std::string& outputText);
    std::string LogStreamingAssetsPath();
    // --- end of debug tools ---

    // --- Debug level jumps (ROOT_DebugManagerLevels.cpp) ---
    // Called for each level CompleteLevels completes: with the level id, and with the level entry's
    // "<location>_<level>" text.
    std::function<void(const std::string&)> onCompleteLevels;
    std::function<void(const std::string&)> onCompleteLevelsDailyReward;

    // Plays the level through the main manager.
    void Level(const std::string& levelID);
    void LoadSpecificLevel(const std::string& levelId);
    // "<the launcher's location number>_<levelNumber>"; "" without a level launcher.
    virtual std::string GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) const;
    // The story levels sheet has the level.
    virtual bool CheckGivenLevelNumber(const std::string& levelId) const;
    // Plays the level of that number on the current location.
    void GoToTargetLevel(const std::string& levelNumber);
    // GoToTargetLevel, only in a frame where Return or the keypad Enter key went down.
    void ReturnTargetLevelName(const std::string& levelNumber);
    // Only while a game mode is connected: plays the story level, or logs that the location lacks it.
    void CheckAndLoadSpecificLevel(const std::string& levelId);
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

private:
    engine::Routine CheckAndLoadSpecificLevelRoutine(std::string levelId);
    void ReloadMap();
    // One level of CompleteLevels: flags, rewards, watched cutscenes, current level and the events.
    void CompleteLevelByDebug(class ROOT_PlayerProfile& profile, class ROOT_LevelData& level,
                              const std::string& levelId, ROOT_Timeline* cutsceneRecord);

public:
    // --- end of debug level jumps ---

protected:
    // Runs the shortcuts that went down and the three-finger touch; a pending skip of a reload first.
    void update() override;

private:
    void RegisterShortcuts();
    void OnContentLoaded(const std::string& levelID);
    void OnTimelineStarted(ROOT_Timeline* timeline);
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

    // The message about the level launcher's current timeline. With no timeline current the timeline
    // part is empty: the message and its quoted argument remain.
    static std::string CurrentTimelineMessage(const std::string& msg, const std::string& arg,
                                              const TimelineEvent* timelineEvent);

    void RefreshDebugScreen();
    void OpenLogPopup();
    void StartReloadMainSheets();

    std::vector<std::string> _timelineErrorLog;
    std::vector<std::string> _warningLog;
    std::vector<std::string> _errorLog;
    engine::Ptr<engine::GameObject> _debugScreen;
    std::string _debugText;
    engine::Ptr<ROOT_DebugCanvasController> _debugCanvasController;
};

}  // namespace Root
