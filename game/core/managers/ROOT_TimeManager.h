#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/fields.h"
#include "game/core/managers/DateTimeApi.h"

namespace engine {
class Request;
}

namespace Root {

// The game's current date, fetched once from a web date endpoint and advanced by real time since,
// and the single owner of the global time scale (held at 0 by tutorials, popups and pauses).
class ROOT_TimeManager : public engine::Component {
public:
    static constexpr engine::TimeSpan EndOfDay{23 * engine::TimeSpan::TicksPerHour +
                                               59 * engine::TimeSpan::TicksPerMinute +
                                               59 * engine::TimeSpan::TicksPerSecond};
    // The largest date: stands for "no date known".
    static const engine::DateTime NoConnectionDate;
    // Path of the date endpoint on dateApiHost.
    static constexpr const char* DateApiPath = "/date";
    // The date request's own time-out; there is no retry.
    static constexpr double DateRequestTimeoutSeconds = 10;

    engine::DateTime dateTimeOnAwake;  // the received date, NoConnectionDate, or the zero date until then
    double unscaledTimeOnAwake = 0;    // real seconds since start when the answer arrived
    std::optional<DateTimeApi> dateTimeApi;  // none until a request succeeds

private:
    std::string testDateNow;  // when not empty, read as the current date

public:
    std::string url;          // page fetched by the connectivity probe
    std::string dateApiHost;  // scheme and host of the web date endpoint, e.g. "https://time.example.org"

    void fields(engine::Fields& f) override;

    // Starts the one date fetch of the run.
    virtual void Init();
    virtual void OnConnectionRestoredAfterOfflinePopup() {}

    // Fetches the date, then raises TimeRefreshed on the event bus whatever the outcome.
    engine::Routine GetRealDateTimeFromAPI(std::function<void()> onCheckDate = nullptr);

    // The test date when set, else the received date advanced by the real time since, or NoConnectionDate.
    // Throws std::runtime_error when the test date is set but is not a date.
    engine::DateTime CurrentDateTime();
    // EndOfDay minus the current time of day (milliseconds ignored).
    engine::TimeSpan GetTimeToNewDay();

    void TimeScaleTutorial(bool on);
    void TimeScalePopup(bool on);
    void TimeScaleGameplayPause(bool on);
    void TimeScaleDebugSet(float value);
    void TimeScaleDebugMultiply(float value);
    // 0 while any hold flag is set, else the debug scale clamped to 0..100.
    void TimeScaleUpdate();
    // Clears the hold flags and the debug scale without applying them; the caller sets the scale next.
    void ClearTimeFlags();

    bool IsTimeLoaded() const { return _isTimeLoaded; }
    bool IsPaused() const { return _isPaused; }
    float DebugTimeScale() const { return _debugTimeScale; }
    void SetTestDateNow(std::string value) { testDateNow = std::move(value); }

protected:
    void onApplicationFocus(bool /*hasFocus*/) override {}

    // The connectivity probe: fetches url and, when it answers with text, starts the date fetch.
    engine::Routine CheckInternetConnection(std::function<void()> onCheckDate = nullptr);

private:
    std::string DateApiUrl() const;
    void ReadAnswer(const engine::Request& request);
    engine::DateTime AnsweredDate() const;
    std::optional<engine::DateTime> TestDate() const;

    bool _isTimeLoaded = false;
    bool _tutorialTime = false;
    bool _popupTime = false;
    bool _isPaused = false;
    float _debugTimeScale = 1;
};

}  // namespace Root
