/*
 * Keeps the game's date and its time scale. Init starts a routine that requests the date, keeps a
 * successful answer, and records it together with the real-time clock reading; CurrentDateTime
 * later adds the seconds elapsed since that reading, unless a test date overrides it. The
 * time-scale setters each store their own flag or factor and then go through TimeScaleUpdate,
 * which derives the one value handed to the engine.
 */
#include "game/core/managers/ROOT_TimeManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/storage/web_request.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimeManager, engine::Component)

const engine::DateTime ROOT_TimeManager::NoConnectionDate = engine::DateTime::maxValue();

namespace {

constexpr float MaxTimeScale = 100;

// A date answer is a short text; anything longer is refused by the request.
constexpr size_t MaxAnswerBytes = 64 * 1024;

// NaN and negative scales stop time; anything above the maximum runs at the maximum.
double ClampedTimeScale(float scale) {
    // Written as a negated test because every comparison with NaN is false: NaN lands here along
    // with zero and negative scales.
    if (!(scale > 0)) return 0;
    return std::min(scale, MaxTimeScale);
}

engine::TimeSpan TimeOfDayToTheMillisecond(const engine::DateTime& date) {
    // Integer division drops the ticks below a millisecond before multiplying back, so 12.7 ms
    // becomes 12 ms.
    return engine::TimeSpan(date.timeOfDay().ticks() / engine::TimeSpan::TicksPerMillisecond *
                            engine::TimeSpan::TicksPerMillisecond);
}

std::shared_ptr<engine::WebRequest> Fetch(const std::string& address, size_t maxBodyBytes) {
    return engine::WebRequest::get(address, {.timeoutSeconds = ROOT_TimeManager::DateRequestTimeoutSeconds,
                                             .maxBodyBytes = maxBodyBytes});
}

}  // namespace

void ROOT_TimeManager::fields(engine::Fields& f) {
    f("testDateNow", testDateNow)("url", url)("dateApiHost", dateApiHost);
}

void ROOT_TimeManager::Init() {
    startRoutine(GetRealDateTimeFromAPI());
}

std::string ROOT_TimeManager::DateApiUrl() const {
    return dateApiHost + DateApiPath;
}

engine::Routine ROOT_TimeManager::GetRealDateTimeFromAPI(std::function<void()> onCheckDate) {
    if (dateApiHost.empty()) {
        // A build without a date host asks nobody: that is a choice, not a failure.
        static bool noted = false;
        // The exchange returns the old value, so the note is logged on the first pass and skipped
        // on later ones; the flag is static and shared by all calls.
        if (!std::exchange(noted, true)) ROOT_DebugManager::Info("ROOT_TimeManager: no dateApiHost is set; the date is not fetched");
    } else {
        // The shared pointer lives in the routine's frame, which keeps the request alive across
        // the wait until ReadAnswer has used it.
        auto request = Fetch(DateApiUrl(), MaxAnswerBytes);
        co_await engine::AsyncOperationPtr(request);
        ReadAnswer(*request);
    }
    // Whatever the outcome, the date restarts now from the last answer kept (a failure keeps the earlier one).
    dateTimeOnAwake = AnsweredDate();
    // Must be taken together with dateTimeOnAwake: CurrentDateTime adds the time since this
    // reading to that date.
    unscaledTimeOnAwake = engine::Time::realtimeSinceStartup();
    // Both the callback and the event come after the two fields are set, so their handlers already
    // see the new date.
    if (onCheckDate) onCheckDate();
    if (auto* events = Managers::EventManager()) events->OnTimeRefreshed();
}

void ROOT_TimeManager::ReadAnswer(const engine::Request& request) {
    // Returning before dateTimeApi is touched is what lets an earlier answer survive a failed
    // request.
    if (!request.success()) {
        ROOT_DebugManager::Error(request.error());
        return;
    }
    dateTimeApi = DateTimeApi{request.text()};
    ROOT_DebugManager::Info("Received: " + request.text());
    // Means that an answer arrived, not that it holds a valid date; the text is parsed later, in
    // AnsweredDate.
    _isTimeLoaded = true;
}

engine::DateTime ROOT_TimeManager::AnsweredDate() const {
    // Having no answer or an empty date is reported silently, while text that does not parse also
    // logs a warning.
    if (!dateTimeApi || dateTimeApi->CurrentDateTime.empty()) return NoConnectionDate;
    if (auto parsed = engine::DateTime::parse(dateTimeApi->CurrentDateTime)) return *parsed;
    ROOT_DebugManager::Warn("ROOT_TimeManager: the date answer \"" + dateTimeApi->CurrentDateTime +
                            "\" is not a date; no date is known");
    return NoConnectionDate;
}

std::optional<engine::DateTime> ROOT_TimeManager::TestDate() const {
    if (testDateNow.empty()) return std::nullopt;
    auto parsed = engine::DateTime::parse(testDateNow);
    if (!parsed) {
        throw std::runtime_error("ROOT_TimeManager: the test date \"" + testDateNow + "\" is not a date.");
    }
    // A test date at exactly midnight counts as a day without a time and takes the present time of
    // day: read at 14:30:05, it gives that day at 14:30:05. Any other time is returned unchanged,
    // so the clock then stands still.
    if (parsed->timeOfDay() != engine::TimeSpan()) return parsed;
    return parsed->add(TimeOfDayToTheMillisecond(engine::DateTime::now()));
}

engine::DateTime ROOT_TimeManager::CurrentDateTime() {
    if (auto testDate = TestDate()) return *testDate;
    // The marker is returned untouched; adding seconds would make it differ from NoConnectionDate,
    // which callers can compare against.
    if (dateTimeOnAwake == NoConnectionDate) return NoConnectionDate;
    return dateTimeOnAwake.addSeconds(engine::Time::realtimeSinceStartup() - unscaledTimeOnAwake);
}

engine::TimeSpan ROOT_TimeManager::GetTimeToNewDay() {
    const engine::DateTime now = CurrentDateTime();
    // Rebuilt from whole hours, minutes and seconds to drop the fraction. At 22:30:15 the result
    // is 23:59:59 - 22:30:15 = 1:29:44, and at 23:59:59 it is zero.
    const engine::TimeSpan timeOfDay(now.hour() * engine::TimeSpan::TicksPerHour +
                                     now.minute() * engine::TimeSpan::TicksPerMinute +
                                     now.second() * engine::TimeSpan::TicksPerSecond);
    return EndOfDay - timeOfDay;
}

void ROOT_TimeManager::TimeScaleTutorial(bool on) {
    _tutorialTime = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScalePopup(bool on) {
    _popupTime = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleGameplayPause(bool on) {
    _isPaused = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleDebugSet(float value) {
    _debugTimeScale = value;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleDebugMultiply(float value) {
    // The product is stored unclamped: 1 times 200 is kept as 200 and runs at 100, and a further
    // 0.5 gives 100. After a factor of 0, multiplying cannot bring time back; TimeScaleDebugSet
    // can.
    _debugTimeScale *= value;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleUpdate() {
    // The holds are independent, so closing a popup during a gameplay pause leaves time stopped
    // until the pause is lifted too.
    const bool held = _tutorialTime || _popupTime || _isPaused;
    engine::Time::setTimeScale(held ? 0 : ClampedTimeScale(_debugTimeScale));
}

void ROOT_TimeManager::ClearTimeFlags() {
    _tutorialTime = false;
    _popupTime = false;
    _isPaused = false;
    _debugTimeScale = 1;
}

engine::Routine ROOT_TimeManager::CheckInternetConnection(std::function<void()> onCheckDate) {
    auto request = Fetch(url, engine::WebRequestOptions{}.maxBodyBytes);
    co_await engine::AsyncOperationPtr(request);
    // The body alone decides: an empty one counts as not connected, and then onCheckDate is never
    // called.
    if (request->text().empty()) {
        ROOT_DebugManager::Info("Not connected");
        co_return;
    }
    ROOT_DebugManager::Info("Connected");
    // Started as a routine of its own and not awaited, so the probe ends here while the date
    // request goes on.
    startRoutine(GetRealDateTimeFromAPI(std::move(onCheckDate)));
}

ROOT_TimeManager* Managers::TimeManager() {
    return Managers::Lookup<ROOT_TimeManager>();
}

}  // namespace Root
