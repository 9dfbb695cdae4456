#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/debug/IDebugPopup.h"

namespace engine {
class GameObject;
}

namespace Root {

class TimelineEvent;
class ROOT_DebugCanvasController;

// The game's logging interface: console lines (in debug mode only), prompted errors and warnings that
// are listed, shown on the debug screen and written to the CSV event log, and the fixed message forms of
// problems in sheet data and story timelines. The debug tools (shortcuts, reloads, level jumps) are a
// component of the top library beside it, reached through IDebugTools.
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
        std::optional<std::string> type;                          // "Intro", "Gameplay", "Outro"; none: no timeline
        int row = -1;                                             // the current event index
        int eventCount = 0;
        std::function<std::string(int index)> kindAt;            // kind name of the event at an index
        std::function<std::string(const TimelineEvent&)> kindOf; // kind name of a given event
    };
    // Gives the current timeline, or none; the level launcher installs it. None when never set.
    static void SetCurrentTimelineProvider(std::function<std::optional<TimelineView>()> provider);

    engine::Ptr<IDebugPopup> debugPopup;  // set in the scene; shows the gathered log, nothing opens without it
    engine::Ptr<engine::GameObject> buttonTemplate;  // a plain debug button with a text child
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
    // A per-event trace line (an autoplay step): kept in the log, shown on the terminal only with --verbose.
    static void Detail(const std::string& message);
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

    void fields(engine::Fields& f) override;

    // Prepares the log popup, then starts the debug tools beside the manager; the main configuration
    // calls it once the debug flags are copied.
    void Init();

    // The connected canvas's panels; false (and none) without a canvas or without that panel.
    bool TryGetLevelDebugPanel(engine::GameObject*& panel) const;
    bool TryGetCommonDebugPanel(engine::GameObject*& panel) const;

private:
    // The message about the level launcher's current timeline. With no timeline current the timeline
    // part is empty: the message and its quoted argument remain.
    static std::string CurrentTimelineMessage(const std::string& msg, const std::string& arg,
                                              const TimelineEvent* timelineEvent);

    void RefreshDebugScreen();
    // Builds and hides a panel of the connected canvas; one without its own preparation is only hidden.
    static void PrepareDebugCanvasPanel(engine::GameObject* panel);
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
