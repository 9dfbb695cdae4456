/*
 * Gathers debug messages and sends them to the console, the CSV event log, the debug screen and
 * the log popup. Static helpers look up the manager and call its matching method, or write
 * straight to the console without one. Prompted errors and warnings go into two lists that feed
 * the popup, while timeline errors have a third list that feeds the debug screen's text;
 * ShowDebugScreen brings both up to date, so an entry has to be listed before it is called.
 * Closing the popup reloads the sheets when it showed errors, and otherwise just closes it.
 */
#include "game/core/debug/ROOT_DebugManager.h"

#include <exception>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/log_console.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/IDebugCanvasPanel.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/debug/ROOT_DebugCanvasController.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DebugManager, engine::Component)

namespace {

// One provider serves the whole program, not one per manager. Being a static local it is made on
// first use, so it can be installed before a debug manager exists and is still there when the
// manager is gone.
std::function<std::optional<ROOT_DebugManager::TimelineView>()>& timelineProvider() {
    static std::function<std::optional<ROOT_DebugManager::TimelineView>()> provider;
    return provider;
}

// A blank and the argument in double quotes, or nothing for an empty argument.
std::string quoted(const std::string& arg) {
    return arg.empty() ? std::string() : " \"" + arg + "\"";
}

std::string logTypeName(ROOT_DebugManager::LogType logType) {
    using LogType = ROOT_DebugManager::LogType;
    // There is no default case, so a compiler can warn about an enumerator without a name here.
    // Until it gets one, a new value 6 would be written as "6".
    switch (logType) {
    case LogType::Default: return "Default";
    case LogType::Root: return "Root";
    case LogType::Gameplay: return "Gameplay";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Services: return "Services";
    }
    return std::to_string(static_cast<int>(logType));  // a value outside the enumeration keeps its number
}

// PromptError's own effect: thrown to the caller, or one console error line.
void raiseOrLogError(const std::string& message, bool withException) {
    if (withException) throw std::runtime_error(message);
    engine::log::error(message);
}

// The mode is asked for at each call, so nothing is buffered: a line logged while debug mode is
// off is dropped, not shown later.
void logInDebugMode(engine::LogLevel level, const std::string& message) {
    if (CONSTANTS::IF_DEBUG_MODE()) engine::log::write(level, message);
}

// Runs the call on the base scene's debug manager, or logs the fallback text when there is none.
template <class Call>
void onDebugManager(Call call, engine::LogLevel level, const std::string& fallback) {
    // The fallback is an ordinary argument, so callers build it even when a manager takes the call
    // and it goes unused.
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        call(*debug);
        return;
    }
    engine::log::write(level, fallback);
}

// Before the main configuration is initialised the debug mode is not known yet: straight to the console.
void noConfigLog(engine::LogLevel level, const std::string& mess, const std::string& prefix) {
    const std::string text = prefix + ": " + mess;
    ROOT_DebugManager* debug = Managers::DebugManager();
    ROOT_MainConfig* config = IMainManagerServices::Config();
    // All three conditions are needed before debug mode may silence the line; if one fails, the
    // text is written unconditionally, so start-up problems stay visible. The null test on config
    // must come before its flag is read.
    if (debug && config && config->Initialised) {
        logInDebugMode(level, text);
        return;
    }
    engine::log::write(level, text);
}

}  // namespace

void ROOT_DebugManager::fields(engine::Fields& f) {
    f("debugPopup", debugPopup)("buttonTemplate", buttonTemplate);
}

// Both parts are optional: without a popup or without tools on this game object, that step is
// skipped.
void ROOT_DebugManager::Init() {
    if (IDebugPopup* popup = debugPopup.get()) popup->Init();
    if (IDebugTools* tools = gameObject().getComponent<IDebugTools>()) tools->Init();
}

// The new provider replaces the earlier one; an empty function removes it, and timeline messages
// then carry no timeline part.
void ROOT_DebugManager::SetCurrentTimelineProvider(std::function<std::optional<TimelineView>()> provider) {
    timelineProvider() = std::move(provider);
}

void ROOT_DebugManager::SaveLogFile(LogType logType, std::string msg, std::string paramsNames,
                                    std::vector<std::string> values) {
    // Logging never stops the operation that logs.
    try {
        CsvEventLog::Append(CsvEventLog::Line(engine::Time::time(), logTypeName(logType), msg, paramsNames, values));
    } catch (const std::exception& error) {
        // Goes directly to the console log. Using PromptError here would call SaveLogFile again
        // and could repeat the same failure without end.
        engine::log::error(std::string("ROOT_DebugManager.SaveLogFile: the line is lost: ") + error.what());
    }
}

void ROOT_DebugManager::Log(const std::string& message) {
    logInDebugMode(engine::LogLevel::Info, message);
}

void ROOT_DebugManager::LogWarning(const std::string& message) {
    logInDebugMode(engine::LogLevel::Warning, message);
}

void ROOT_DebugManager::LogError(const std::string& message) {
    logInDebugMode(engine::LogLevel::Error, message);
}

// The order matters. The message is listed first so that the popup opened by ShowDebugScreen
// already contains it, and the throw comes last because nothing after it would run: the list, the
// screen and the CSV line are done by then.
void ROOT_DebugManager::PromptError(const std::string& message, bool withException) {
    _errorLog.push_back(message);
    ShowDebugScreen(false);
    SaveLogFile(LogType::Error, message, "", {});
    raiseOrLogError(message, withException);
}

// The warning is listed and written to the CSV log in every mode, though the screen and the
// console line need debug mode. With showDebugScreen false it waits in the list and appears the
// next time the popup opens.
void ROOT_DebugManager::PromptWarning(const std::string& message, bool showDebugScreen) {
    _warningLog.push_back(message);
    if (showDebugScreen) ShowDebugScreen(false);
    SaveLogFile(LogType::Warning, message, "", {});
    LogWarning(message);
}

// Passes false for withException, so control returns to the caller and several problems of one
// sheet can be gathered in a single run.
void ROOT_DebugManager::LogSheetError(const std::string& sheet, const std::string& error, const std::string& value) {
    PromptError(SheetMessage(sheet, error, value), false);
}

void ROOT_DebugManager::LogSheetWarning(const std::string& sheet, const std::string& error,
                                        const std::string& value) {
    PromptWarning(SheetMessage(sheet, error, value), false);
}

void ROOT_DebugManager::LogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                        bool asWarning) {
    if (asWarning) {
        LogSheetWarning(sheet, error, value);
        return;
    }
    LogSheetError(sheet, error, value);
}

// Outside debug mode nothing is kept, not even in the list. The message goes to neither the CSV
// log nor the console, only to the debug screen's text.
void ROOT_DebugManager::LogTimelineError(const std::string& name, const std::string& value,
                                         const TimelineEvent* timelineEvent) {
    if (!CONSTANTS::IF_DEBUG_MODE()) return;
    _timelineErrorLog.push_back(CurrentTimelineMessage(name, value, timelineEvent));
    ShowDebugScreen(false);
}

// Unlike a timeline error this joins the general warning list, so it shows in the log popup and
// not in the debug screen's text.
void ROOT_DebugManager::LogTimelineWarning(const std::string& name, const std::string& value,
                                           const TimelineEvent* timelineEvent) {
    PromptWarning(CurrentTimelineMessage(name, value, timelineEvent), false);
}

// The debug screen is refreshed before the popup is considered, because timeline errors alone
// change the screen but do not open the popup. Only prompted errors, prompted warnings or force do
// that.
void ROOT_DebugManager::ShowDebugScreen(bool force) {
    if (!CONSTANTS::IF_DEBUG_MODE()) return;
    RefreshDebugScreen();
    if (!force && _errorLog.empty() && _warningLog.empty()) return;
    OpenLogPopup();
}

// Rebuilds the text from the whole list, so repeated calls do not duplicate entries: "a" and "b"
// give a line feed, a, a line feed, b. An empty list hides the screen and blanks its text. The
// stored text is updated even with no canvas connected.
void ROOT_DebugManager::RefreshDebugScreen() {
    _debugText.clear();
    for (const std::string& entry : _timelineErrorLog) _debugText += "\n" + entry;
    if (engine::GameObject* screen = _debugScreen.get()) screen->setActive(!_timelineErrorLog.empty());
    const ROOT_DebugCanvasController* canvas = _debugCanvasController.get();
    if (engine::Text* text = canvas ? canvas->DebugText() : nullptr) text->setText(_debugText);
}

// Errors come before warnings, whatever order they arrived in. When opened by force with both
// lists empty, the text is empty and the popup counts as warnings only, so the warning hook runs.
void ROOT_DebugManager::OpenLogPopup() {
    std::string text;
    for (const std::string& error : _errorLog) text += "\nERROR: " + error;
    for (const std::string& warning : _warningLog) text += "\nWARNING: " + warning;
    // The popup may outlive this component: its action goes through a handle.
    const bool withErrors = !_errorLog.empty();
    if (!withErrors && onShowWarningDebugScreen) onShowWarningDebugScreen();
    // withErrors is copied when the popup opens, so the button's action matches the text on
    // display even if the lists change while it is open.
    auto onConfirm = [self = engine::Ptr<ROOT_DebugManager>(this), withErrors] {
        ROOT_DebugManager* debug = self.get();
        if (!debug) return;
        if (withErrors) {
            debug->StartReloadMainSheets();
            return;
        }
        debug->OnDebugPopupClose();
    };
    if (IDebugPopup* popup = debugPopup.get()) popup->Open(onConfirm, "LOG", text, "X", true, false, false);
}

// All three lists are emptied before the refresh, so the call hides the debug screen and, with
// nothing left to list and no force, does not open the popup.
void ROOT_DebugManager::ClearLogs() {
    _timelineErrorLog.clear();
    _warningLog.clear();
    _errorLog.clear();
    ShowDebugScreen(false);
}

void ROOT_DebugManager::OnDebugPopupClose() {
    if (onDebugPopupClose) onDebugPopupClose();
    if (IDebugPopup* popup = debugPopup.get()) popup->Close();
}

// The errors were read; the tools load the sheets again. Without them only the lists are emptied, as
// the reload does before and after loading.
void ROOT_DebugManager::StartReloadMainSheets() {
    if (IDebugTools* tools = gameObject().getComponent<IDebugTools>()) {
        tools->StartReloadMainSheets();
        return;
    }
    ClearLogs();
}

// The first canvas stays connected. That check comes before the null check, so a null argument is
// ignored silently only while no canvas is connected.
void ROOT_DebugManager::ConnectDebugCanvasController(ROOT_DebugCanvasController* debugCanvasController) {
    if (_debugCanvasController) {
        LogError("DebugCanvasController already connected!");
        return;
    }
    if (!debugCanvasController) return;
    _debugCanvasController = debugCanvasController;
    _debugScreen = debugCanvasController->debugScreen;
    // Both panels start hidden; the shortcuts show them.
    PrepareDebugCanvasPanel(debugCanvasController->levelDebugPanel.get());
    PrepareDebugCanvasPanel(debugCanvasController->commonDebugPanel.get());
}

// A panel with its own IDebugCanvasPanel component is left entirely to that component, and
// setActive is not called on it here. A null panel is ignored, so a canvas may lack either one.
void ROOT_DebugManager::PrepareDebugCanvasPanel(engine::GameObject* panel) {
    if (!panel) return;
    if (IDebugCanvasPanel* built = panel->getComponent<IDebugCanvasPanel>()) {
        built->OnDebugCanvasConnected();
        return;
    }
    panel->setActive(false);
}

// The out parameter is written in every case: a failed call sets it to null and does not leave the
// caller's earlier value in place.
bool ROOT_DebugManager::TryGetLevelDebugPanel(engine::GameObject*& panel) const {
    const ROOT_DebugCanvasController* canvas = _debugCanvasController.get();
    panel = canvas ? canvas->levelDebugPanel.get() : nullptr;
    return panel != nullptr;
}

bool ROOT_DebugManager::TryGetCommonDebugPanel(engine::GameObject*& panel) const {
    const ROOT_DebugCanvasController* canvas = _debugCanvasController.get();
    panel = canvas ? canvas->commonDebugPanel.get() : nullptr;
    return panel != nullptr;
}

// For example, sheet "Items", error "unknown id" and value "x7" give: Items : unknown id "x7".
// With an empty value the text ends after the error.
std::string ROOT_DebugManager::SheetMessage(const std::string& sheet, const std::string& error,
                                            const std::string& value) {
    return sheet + " : " + error + quoted(value);
}

std::string ROOT_DebugManager::TimelineMessage(const std::optional<std::string>& timelineType,
                                               const std::string& timelineEventName, int row, const std::string& msg,
                                               const std::string& arg) {
    const std::string head = timelineType ? *timelineType + " - " : std::string("NULL timeline - ");
    return head + timelineEventName + " - LINE " + std::to_string(row + 2) + ": " + msg + quoted(arg);
}

// The provider is asked at each call, so the message describes the timeline as it is at that
// moment. No provider and a provider that returns nothing are treated alike: only the message and
// its quoted argument remain.
std::string ROOT_DebugManager::CurrentTimelineMessage(const std::string& msg, const std::string& arg,
                                                      const TimelineEvent* timelineEvent) {
    const auto& provider = timelineProvider();
    const std::optional<TimelineView> timeline = provider ? provider() : std::nullopt;
    if (!timeline) return msg + quoted(arg);
    std::string eventName;
    if (timelineEvent && timeline->kindOf) {
        eventName = timeline->kindOf(*timelineEvent);
    } else if (timeline->row >= 0 && timeline->row < timeline->eventCount && timeline->kindAt) {
        eventName = timeline->kindAt(timeline->row);
    }
    return TimelineMessage(timeline->type, eventName, timeline->row, msg, arg);
}

void ROOT_DebugManager::NoConfigLog(const std::string& mess, const std::string& prefix) {
    noConfigLog(engine::LogLevel::Info, mess, prefix);
}

void ROOT_DebugManager::NoConfigLogWarning(const std::string& mess, const std::string& prefix) {
    noConfigLog(engine::LogLevel::Warning, mess, prefix);
}

void ROOT_DebugManager::NoConfigLogError(const std::string& mess, const std::string& prefix) {
    noConfigLog(engine::LogLevel::Error, mess, prefix);
}

void ROOT_DebugManager::Info(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.Log(message); }, engine::LogLevel::Info, message);
}

void ROOT_DebugManager::Detail(const std::string& message) { engine::log::detail(message); }

void ROOT_DebugManager::Warn(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogWarning(message); }, engine::LogLevel::Warning, message);
}

void ROOT_DebugManager::Error(const std::string& message) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogError(message); }, engine::LogLevel::Error, message);
}

// Does not use onDebugManager, because its fallback can only log, while this one must also be able
// to throw. With withException set the caller gets the exception whether or not a manager exists.
void ROOT_DebugManager::ErrorPrompt(const std::string& message, bool withException) {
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
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogSheetError(sheet, error, value); },
                   engine::LogLevel::Error, SheetMessage(sheet, error, value));
}

void ROOT_DebugManager::SheetWarning(const std::string& sheet, const std::string& error, const std::string& value) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogSheetWarning(sheet, error, value); },
                   engine::LogLevel::Warning, SheetMessage(sheet, error, value));
}

// With a manager the message is kept only in debug mode; without one it is written to the console
// in every mode.
void ROOT_DebugManager::TimelineError(const std::string& name, const std::string& value,
                                      const TimelineEvent* timelineEvent) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogTimelineError(name, value, timelineEvent); },
                   engine::LogLevel::Error, CurrentTimelineMessage(name, value, timelineEvent));
}

void ROOT_DebugManager::TimelineWarning(const std::string& name, const std::string& value,
                                        const TimelineEvent* timelineEvent) {
    onDebugManager([&](ROOT_DebugManager& debug) { debug.LogTimelineWarning(name, value, timelineEvent); },
                   engine::LogLevel::Warning, CurrentTimelineMessage(name, value, timelineEvent));
}

// The result can be null, so test it before use, as the static helpers do.
ROOT_DebugManager* Managers::DebugManager() {
    return Managers::Lookup<ROOT_DebugManager>();
}

}  // namespace Root
