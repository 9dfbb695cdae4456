/*
 * Turns log requests into console lines by two routes that give the same text. The static helpers
 * look up the debug manager at each call and hand the request to its member method, or write the
 * line themselves when there is none. The sheet and timeline messages come from static builders
 * used on both routes, so the wording does not depend on the component. An error prompt asked for
 * with withException throws its message instead of logging it.
 */
#include "game/core/ROOT_DebugManager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/data/type_registry.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DebugManager, engine::Component)

namespace {

// A blank and the argument in double quotes, or nothing for an empty argument.
std::string quoted(const std::string& arg) {
    // The leading blank belongs to the result, so callers append it without a separator: "no clip"
    // with the argument 12 becomes no clip "12", and with an empty argument stays no clip.
    return arg.empty() ? std::string() : " \"" + arg + "\"";
}

// PromptError's own effect: thrown to the caller, or one console error line.
void raiseOrLogError(const std::string& message, bool withException) {
    // A thrown message is not logged as well; whoever catches it has to report it.
    if (withException) throw std::runtime_error(message);
    engine::log::error(message);
}

// Runs the call on the base scene's debug manager, or logs the fallback text when there is none.
template <class Call>
void onDebugManager(Call call, engine::LogLevel level, const std::string& fallback) {
    // Looked up again on each call and not cached, so a helper picks up the manager as soon as the
    // lookup finds one.
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        call(*debug);
        return;
    }
    // The level passed in has to match the one the member method logs at, or the same problem
    // would change severity with the presence of the component.
    engine::log::write(level, fallback);
}

}  // namespace

void ROOT_DebugManager::Log(const std::string& message) {
    engine::log::info(message);
}

void ROOT_DebugManager::LogWarning(const std::string& message) {
    engine::log::warning(message);
}

void ROOT_DebugManager::LogError(const std::string& message) {
    engine::log::error(message);
}

void ROOT_DebugManager::PromptError(const std::string& message, bool withException) {
    raiseOrLogError(message, withException);
}

void ROOT_DebugManager::PromptWarning(const std::string& message, bool /*showDebugScreen*/) {
    LogWarning(message);
}

void ROOT_DebugManager::LogSheetError(const std::string& sheet, const std::string& error, const std::string& value) {
    // Passing false keeps a faulty sheet entry from throwing: it is logged and control returns to
    // the caller.
    PromptError(SheetMessage(sheet, error, value), false);
}

void ROOT_DebugManager::LogSheetWarning(const std::string& sheet, const std::string& error,
                                        const std::string& value) {
    PromptWarning(SheetMessage(sheet, error, value), false);
}

void ROOT_DebugManager::LogTimelineError(const std::string& name, const std::string& value,
                                         const TimelineEvent* timelineEvent) {
    engine::log::error(CurrentTimelineMessage(name, value, timelineEvent));
}

void ROOT_DebugManager::LogTimelineWarning(const std::string& name, const std::string& value,
                                           const TimelineEvent* timelineEvent) {
    PromptWarning(CurrentTimelineMessage(name, value, timelineEvent), false);
}

std::string ROOT_DebugManager::SheetMessage(const std::string& sheet, const std::string& error,
                                            const std::string& value) {
    // Sheet Levels, error missing id and value 7 give: Levels : missing id "7".
    return sheet + " : " + error + quoted(value);
}

std::string ROOT_DebugManager::TimelineMessage(const std::optional<std::string>& timelineType,
                                               const std::string& timelineEventName, int row, const std::string& msg,
                                               const std::string& arg) {
    // Only an absent type gives the NULL form. An empty string counts as a type, and the text then
    // begins with the bare separator.
    const std::string head = timelineType ? *timelineType + " - " : std::string("NULL timeline - ");
    return head + timelineEventName + " - LINE " + std::to_string(row + 2) + ": " + msg + quoted(arg);
}

std::string ROOT_DebugManager::CurrentTimelineMessage(const std::string& msg, const std::string& arg,
                                                      const TimelineEvent* /*timelineEvent*/) {
    return msg + quoted(arg);
}

void ROOT_DebugManager::Info(const std::string& message) {
    // The lambda refers to the caller's message instead of copying it. That holds because
    // onDebugManager runs it before returning; a version that stored the call would need its own
    // copy.
    onDebugManager([&](ROOT_DebugManager& debug) { debug.Log(message); }, engine::LogLevel::Info, message);
}

void ROOT_DebugManager::Warn(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogWarning(message); }, engine::LogLevel::Warning, message);
}

void ROOT_DebugManager::Error(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogError(message); }, engine::LogLevel::Error, message);
}

void ROOT_DebugManager::ErrorPrompt(const std::string& message, bool withException) {
    // Does not go through onDebugManager, whose fallback can only write a line, while this one
    // must also be able to throw.
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        debug->PromptError(message, withException);
        return;
    }
    raiseOrLogError(message, withException);
}

void ROOT_DebugManager::WarningPrompt(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.PromptWarning(message, false); }, engine::LogLevel::Warning,
                   message);
}

void ROOT_DebugManager::SheetError(const std::string& sheet, const std::string& error, const std::string& value) {
    // The fallback text is an ordinary argument, so it is built even when a manager exists;
    // LogSheetError then builds the same text again.
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogSheetError(sheet, error, value); },
                   engine::LogLevel::Error, SheetMessage(sheet, error, value));
}

void ROOT_DebugManager::SheetWarning(const std::string& sheet, const std::string& error, const std::string& value) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogSheetWarning(sheet, error, value); },
                   engine::LogLevel::Warning, SheetMessage(sheet, error, value));
}

void ROOT_DebugManager::TimelineError(const std::string& name, const std::string& value,
                                      const TimelineEvent* timelineEvent) {
    // A null timelineEvent may be passed on, since CurrentTimelineMessage does not read it.
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogTimelineError(name, value, timelineEvent); },
                   engine::LogLevel::Error, CurrentTimelineMessage(name, value, timelineEvent));
}

void ROOT_DebugManager::TimelineWarning(const std::string& name, const std::string& value,
                                        const TimelineEvent* timelineEvent) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogTimelineWarning(name, value, timelineEvent); },
                   engine::LogLevel::Warning, CurrentTimelineMessage(name, value, timelineEvent));
}

}  // namespace Root
