#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Root {

class TimelineEvent;

// The game's logging interface: console lines, prompted errors and warnings, and the fixed message
// forms of problems in sheet data and story timelines.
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
    void Log(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);
    // An error line; with withException the message is thrown as std::runtime_error instead.
    void PromptError(const std::string& message, bool withException = false);
    void PromptWarning(const std::string& message, bool showDebugScreen = false);
    void LogSheetError(const std::string& sheet, const std::string& error, const std::string& value = "");
    void LogSheetWarning(const std::string& sheet, const std::string& error, const std::string& value = "");
    // name is the message, value the offending argument (quoted when not empty).
    void LogTimelineError(const std::string& name, const std::string& value = "",
                          const TimelineEvent* timelineEvent = nullptr);
    void LogTimelineWarning(const std::string& name, const std::string& value = "",
                            const TimelineEvent* timelineEvent = nullptr);

    // sheet, " : ", error, then a blank and the value in double quotes when there is one.
    static std::string SheetMessage(const std::string& sheet, const std::string& error, const std::string& value);
    // timelineType, " - ", event name, " - LINE ", row + 2, ": ", msg, then the quoted arg when there is
    // one; without a timeline type the text begins "NULL timeline - ".
    static std::string TimelineMessage(const std::optional<std::string>& timelineType,
                                       const std::string& timelineEventName, int row, const std::string& msg,
                                       const std::string& arg);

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

private:
    // The message about the level launcher's current timeline. With no timeline current (the launcher
    // offers none so far) the timeline part is empty: the message and its quoted argument remain.
    static std::string CurrentTimelineMessage(const std::string& msg, const std::string& arg,
                                              const TimelineEvent* timelineEvent);
};

}  // namespace Root
