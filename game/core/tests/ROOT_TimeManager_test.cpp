/*
 * Drives the time manager through a real engine loop, frame by frame, and checks its two duties:
 * the time scale it hands to the engine and the date it reports. The scale tests set hold flags
 * and a debug factor, then read the engine's scale. The date tests use either a test date or an
 * answer fetched from a local HTTP server, which the manager stores with the moment it arrived and
 * then advances with real time. A fetch needs frames to finish, so those tests tick the loop until
 * a callback, an event or a log line shows that it has ended.
 */
#include "game/core/managers/ROOT_TimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/core/time.h"
#include "engine/storage/tests/local_http_server.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::testutil::LocalHttpServer;

// Text that does not parse marks the test as failed but does not stop it; the caller goes on with
// a default DateTime.
DateTime date(const std::string& text) {
    auto parsed = DateTime::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime());
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t linesWith(const engine::LogCapture& log, const std::string& fragment) {
    size_t count = 0;
    for (const auto& line : log.lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// Exposes the probe, which nothing in the game starts.
class ProbingTimeManager : public ROOT_TimeManager {
public:
    using ROOT_TimeManager::CheckInternetConnection;
};

class TimeManagerTest : public testing::Test {
protected:
    // Runs after the member initialisers below, so the component already exists when the registry
    // is reset.
    void SetUp() override { Managers::ResetForTests(); }
    void TearDown() override { Managers::ResetForTests(); }

    engine::Loop loop;
    // Needs the loop declared above it: members are initialised in declaration order, so the loop
    // exists before this object is created.
    ProbingTimeManager& time = *engine::GameObject::create("TimeManager").addComponent<ProbingTimeManager>();
};

TEST_F(TimeManagerTest, TimeScaleIsZeroWhileAnyHoldFlagIsSetElseTheClampedDebugScale) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        bool tutorial, popup, pause;
        float debug;
        double applied;
    };
    // Any set flag gives 0 whatever the debug scale. Without flags the scale is held to 0..100, so
    // -3 gives 0 and 250 gives 100; NaN counts as 0 and infinity as 100.
    const Case cases[] = {
        {false, false, false, 1, 1},       {false, false, false, 2.5f, 2.5},  {false, false, false, 0, 0},
        {false, false, false, -3, 0},      {false, false, false, 100, 100},   {false, false, false, 250, 100},
        {false, false, false, nan, 0},     {false, false, false, infinity, 100},
        {true, false, false, 2, 0},        {false, true, false, 2, 0},        {false, false, true, 2, 0},
        {true, true, true, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tutorial << c.popup << c.pause << " debug " << c.debug);
        engine::LogCapture log;
        // The manager is shared by all rows, so flags from the previous row still hold until the
        // fourth call. The applied scale is therefore compared only after all four setters have
        // run.
        time.TimeScaleDebugSet(c.debug);
        time.TimeScaleTutorial(c.tutorial);
        time.TimeScalePopup(c.popup);
        time.TimeScaleGameplayPause(c.pause);
        EXPECT_EQ(engine::Time::timeScale(), c.applied);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "the engine is never handed a scale out of range";
        // NaN is unequal to itself, so an equality check on the stored value would fail even when
        // it was stored correctly.
        if (!std::isnan(c.debug)) {
            EXPECT_EQ(time.DebugTimeScale(), c.debug) << "stored unclamped";
        }
        EXPECT_EQ(time.IsPaused(), c.pause);
    }
}

TEST_F(TimeManagerTest, ClearingTheLastHoldFlagRestoresTheClampedDebugScale) {
    time.TimeScaleDebugSet(300);
    time.TimeScaleTutorial(true);
    time.TimeScalePopup(true);
    time.TimeScaleTutorial(false);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the popup still holds time";
    time.TimeScalePopup(false);
    EXPECT_EQ(engine::Time::timeScale(), 100);
}

TEST_F(TimeManagerTest, DebugMultiplicationIsStoredUnclampedAndAppliedClamped) {
    // Starting from 1, eight doublings give 2^8 = 256. Halving that gives 128, still above the
    // limit of 100. Had the clamped 100 been stored, the halving would have left 50.
    for (int i = 0; i < 8; ++i) time.TimeScaleDebugMultiply(2);
    EXPECT_EQ(time.DebugTimeScale(), 256);
    EXPECT_EQ(engine::Time::timeScale(), 100);
    time.TimeScaleDebugMultiply(0.5f);
    EXPECT_EQ(time.DebugTimeScale(), 128);
    EXPECT_EQ(engine::Time::timeScale(), 100);
}

TEST_F(TimeManagerTest, ZeroDebugScaleFreezesGameTimeWithoutAnyFlag) {
    time.TimeScaleDebugSet(0);
    loop.tick(0.25);
    loop.tick(0.25);
    // Two frames of 0.25 s add 0.5 s of unscaled time, while scaled time stays where it was.
    EXPECT_EQ(engine::Time::time(), 0);
    EXPECT_EQ(engine::Time::unscaledTime(), 0.5);
}

TEST_F(TimeManagerTest, ClearTimeFlagsResetsWithoutApplying) {
    time.TimeScaleDebugSet(4);
    time.TimeScaleGameplayPause(true);
    time.TimeScalePopup(true);
    time.ClearTimeFlags();
    // The 0 is left over from the pause and popup calls. Clearing changes the stored flags and the
    // debug scale (4 back to 1) but does not touch the engine until TimeScaleUpdate runs.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "applied only by the next update";
    EXPECT_FALSE(time.IsPaused());
    EXPECT_EQ(time.DebugTimeScale(), 1);
    time.TimeScaleUpdate();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TimeManagerTest, BeforeAnyAnswerTheDateIsTheZeroDatePlusTheSecondsSinceStart) {
    // Six frames of 0.25 s make the 1.5 s expected below.
    for (int i = 0; i < 6; ++i) loop.tick(0.25);
    EXPECT_EQ(time.CurrentDateTime(), DateTime().addSeconds(1.5));
    EXPECT_FALSE(time.IsTimeLoaded());
}

// The test date, when set, stands in for the current date.
class TestDateTest : public TimeManagerTest {};

TEST_F(TestDateTest, ADateWithATimeOfDayIsKept) {
    time.SetTestDateNow("2024-03-05T17:45:30");
    loop.tick(0.25);
    EXPECT_EQ(time.CurrentDateTime(), date("2024-03-05T17:45:30"));
}

TEST_F(TestDateTest, ADayOnlyReadsAsThatDayAtTheDevicesTimeOfDay) {
    time.SetTestDateNow("2024-03-05");
    // The time of day comes from the device clock, which the test cannot fix, so it is bracketed
    // by one reading before and one after.
    const TimeSpan before = DateTime::now().timeOfDay();
    const DateTime read = time.CurrentDateTime();
    const TimeSpan after = DateTime::now().timeOfDay();
    EXPECT_EQ(read.date(), date("2024-03-05"));
    // The date check above holds even across midnight because the day comes from the text, but the
    // bracket does not: the later reading would be smaller than the earlier one.
    if (after < before) GTEST_SKIP() << "the device clock passed midnight during the read";
    // The integer division rounds the lower bound down to a whole millisecond, so a read that
    // drops finer digits still passes: 10:00:00.1237 becomes 10:00:00.123.
    EXPECT_GE(read.timeOfDay(), TimeSpan(before.ticks() / TimeSpan::TicksPerMillisecond * TimeSpan::TicksPerMillisecond));
    EXPECT_LE(read.timeOfDay(), after);
}

TEST_F(TestDateTest, AnUnreadableTestDateFailsEveryRead) {
    // The second text has the shape of a date, but neither 13/45 nor 45/13 is a day and month.
    for (const char* text : {"next tuesday", "13/45/2024"}) {
        SCOPED_TRACE(text);
        time.SetTestDateNow(text);
        // Reads twice because the failure must repeat: a first failed read may not leave a date
        // behind for the second.
        for (int read = 0; read < 2; ++read) {
            try {
                time.CurrentDateTime();
                ADD_FAILURE() << "read as a date";
            } catch (const std::runtime_error& failure) {
                EXPECT_EQ(failure.what(),
                          "ROOT_TimeManager: the test date \"" + std::string(text) + "\" is not a date.");
            }
        }
        EXPECT_THROW(time.GetTimeToNewDay(), std::runtime_error);
    }
    time.SetTestDateNow("");
    EXPECT_NO_THROW(time.CurrentDateTime()) << "cleared, the clock reads again";
}

TEST_F(TestDateTest, TimeToNewDayIsEndOfDayMinusTheTimeOfDayToTheSecond) {
    struct Case {
        const char* now;
        TimeSpan left;
    };
    // The day ends at 23:59:59 here and fractions of the current second are dropped. So
    // 12:00:00.500 leaves 11:59:59, and 23:59:59.750 leaves zero rather than a negative span.
    const Case cases[] = {
        {"2024-03-05T23:59:59", TimeSpan()},
        {"2024-03-05T23:59:59.750", TimeSpan()},
        {"2024-03-05T12:00:00.500", TimeSpan::fromSeconds(11 * 3600 + 59 * 60 + 59)},
        {"2024-03-05T00:00:01", TimeSpan::fromSeconds(23 * 3600 + 59 * 60 + 58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        time.SetTestDateNow(c.now);
        EXPECT_EQ(time.GetTimeToNewDay(), c.left);
    }
}

// Fetches the date from a server on 127.0.0.1 that the test starts.
class DateFetchTest : public TimeManagerTest {
protected:
    void SetUp() override {
        TimeManagerTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test fetches from a
        // server without a port.
        ASSERT_NE(server.port(), 0);
        // The manager appends "/date" to its host, so a test picks an answer by using a path such
        // as "/iso" as part of the host.
        server.route("/iso/date", {200, "2024-03-05T10:20:30"});
        server.route("/us/date", {200, "03/05/2024 10:20:30"});
        server.route("/garbage/date", {200, "it is teatime"});
        server.route("/empty/date", {200, ""});
        // The body is a readable date on purpose: the status 500 alone has to make the request
        // fail.
        server.route("/broken/date", {500, "2024-03-05T10:20:30"});
        server.route("/page", {200, "<html>hello</html>"});
        server.route("/blank", {200, ""});
        server.start();
        subscriptions.push_back(bus.TimeRefreshed.subscribe([this] { ++refreshed; }));
    }

    // Runs one date fetch to its end; returns the real time at which the answer was taken.
    double fetch(const std::string& host) {
        time.dateApiHost = host;
        bool done = false;
        // Stays -1 if the request does not end: the assertion in tickUntil returns from that
        // helper only, and this function carries on.
        double answeredAt = -1;
        // The callback reads the clock in the frame in which the routine reports its end, which
        // lets tests compare the result exactly with unscaledTimeOnAwake.
        time.startRoutine(time.GetRealDateTimeFromAPI([&] {
            done = true;
            answeredAt = engine::Time::realtimeSinceStartup();
        }));
        tickUntil([&] { return done; });
        return answeredAt;
    }

    // The local server answers on its own thread, so each frame also lets it work.
    void tickUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(engine::testutil::tickUntilAnswered(loop, done)) << "the request never ended";
    }

    LocalHttpServer server;
    ROOT_EventManager& bus = *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    int refreshed = 0;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(DateFetchTest, AnAnswerSetsTheDateWhichThenAdvancesWithRealTime) {
    // Both hosts describe the same moment in different notations, so the parsed date must be equal
    // while the stored answer keeps the server's own text.
    for (const char* host : {"/iso", "/us"}) {
        SCOPED_TRACE(host);
        engine::LogCapture log;
        refreshed = 0;
        time.dateApiHost.clear();
        const double answeredAt = fetch(server.url(host));
        EXPECT_TRUE(time.IsTimeLoaded());
        ASSERT_TRUE(time.dateTimeApi);
        EXPECT_EQ(time.dateTimeApi->CurrentDateTime, host == std::string("/iso") ? "2024-03-05T10:20:30"
                                                                                  : "03/05/2024 10:20:30");
        EXPECT_TRUE(log.contains("Received: " + time.dateTimeApi->CurrentDateTime));
        EXPECT_EQ(time.dateTimeOnAwake, date("2024-03-05T10:20:30"));
        // The moment of arrival is the base for later reads: the current date is dateTimeOnAwake
        // plus the real time passed since then.
        EXPECT_EQ(time.unscaledTimeOnAwake, answeredAt);
        EXPECT_EQ(refreshed, 1);

        // Six frames of 0.25 s move 10:20:30 to 10:20:31.5.
        for (int i = 0; i < 6; ++i) loop.tick(0.25);
        EXPECT_EQ(time.CurrentDateTime(), date("2024-03-05T10:20:31.5"));
    }
}

TEST_F(DateFetchTest, LongElapsedTimesKeepQuarterSeconds) {
    fetch(server.url("/iso"));
    // Past 2^24 seconds a single-precision difference would drop the quarter.
    loop.tick(0.25, 16777216.25);
    // Neighbouring float values are 2 apart just above 2^24, so the expected quarter second
    // survives only if the elapsed time is kept in double precision.
    EXPECT_EQ(time.CurrentDateTime(), date("2024-03-05T10:20:30").addSeconds(16777216.25));
}

TEST_F(DateFetchTest, AFailedRequestFallsBackToNoConnectionDate) {
    struct Case {
        const char* name;
        std::string host;
        size_t errors;  // a build without a date host asks nobody, which is no fault
    };
    // No row may follow a successful fetch, since an earlier answer would be kept and IsTimeLoaded
    // would stay true. "/missing" has no route on the server.
    const Case cases[] = {
        {"error status", server.url("/broken"), 1},
        {"no such page", server.url("/missing"), 1},
        {"no host set", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        refreshed = 0;
        fetch(c.host);
        EXPECT_FALSE(time.IsTimeLoaded());
        EXPECT_FALSE(time.dateTimeApi);
        EXPECT_EQ(time.dateTimeOnAwake, ROOT_TimeManager::NoConnectionDate);
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.errors);
        EXPECT_EQ(refreshed, 1) << "raised whatever the outcome";
        // The fallback date stands still: unlike a fetched date, it does not advance with the
        // frame that passes here.
        loop.tick(0.25);
        EXPECT_EQ(time.CurrentDateTime(), ROOT_TimeManager::NoConnectionDate);
        EXPECT_EQ(time.GetTimeToNewDay(), TimeSpan());
    }
}

TEST_F(DateFetchTest, AnUnreadableAnswerLoadsTheTimeButKnowsNoDate) {
    for (const char* host : {"/garbage", "/empty"}) {
        SCOPED_TRACE(host);
        engine::LogCapture log;
        fetch(server.url(host));
        // Loaded means that a request succeeded, not that a date is known: status 200 with an
        // unreadable body still counts.
        EXPECT_TRUE(time.IsTimeLoaded());
        EXPECT_EQ(time.dateTimeOnAwake, ROOT_TimeManager::NoConnectionDate);
        for (int i = 0; i < 3; ++i) {
            loop.tick(0.25);
            EXPECT_EQ(time.CurrentDateTime(), ROOT_TimeManager::NoConnectionDate);
        }
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(DateFetchTest, AnUnreadableAnswerIsReportedOnceNotOnEveryRead) {
    // The capture starts before the fetch, so a report made on arrival is counted along with any
    // made by the three reads.
    engine::LogCapture log;
    fetch(server.url("/garbage"));
    for (int i = 0; i < 3; ++i) time.CurrentDateTime();
    EXPECT_EQ(linesWith(log, "\"it is teatime\" is not a date"), 1u);
}

TEST_F(DateFetchTest, AFailureAfterAnAnswerRestartsTheKeptAnswersDateFromTheFailure) {
    engine::LogCapture log;
    fetch(server.url("/iso"));
    // This second of progress is lost on purpose. The failure sets a new base moment but takes the
    // date from the old answer, so half a second later the clock reads 10:20:30.5, not 10:20:31.5
    // or later.
    for (int i = 0; i < 4; ++i) loop.tick(0.25);
    const double failedAt = fetch(server.url("/broken"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(time.IsTimeLoaded()) << "the earlier success still counts";
    EXPECT_EQ(time.dateTimeApi->CurrentDateTime, "2024-03-05T10:20:30") << "the earlier answer stays";
    EXPECT_EQ(time.dateTimeOnAwake, date("2024-03-05T10:20:30"));
    EXPECT_EQ(time.unscaledTimeOnAwake, failedAt);
    for (int i = 0; i < 2; ++i) loop.tick(0.25);
    EXPECT_EQ(time.CurrentDateTime(), date("2024-03-05T10:20:30").addSeconds(0.5));
    EXPECT_EQ(refreshed, 2);
}

TEST_F(DateFetchTest, InitFetchesTheDateFromTheConfiguredHost) {
    time.dateApiHost = server.url("/iso");
    time.Init();
    // Init takes no callback, so the refresh event is the sign that the fetch has ended.
    tickUntil([&] { return refreshed == 1; });
    EXPECT_EQ(time.dateTimeOnAwake, date("2024-03-05T10:20:30"));
}

TEST_F(DateFetchTest, TheProbeFetchesTheDateOnlyWhenThePageAnswersWithText) {
    engine::LogCapture log;
    time.dateApiHost = server.url("/iso");
    time.url = server.url("/blank");
    bool probed = false;
    time.startRoutine(time.CheckInternetConnection([&] { probed = true; }));
    tickUntil([&] { return log.contains("Not connected"); });
    // Gives a wrongly started date fetch eight more frames to show itself before its absence is
    // checked.
    for (int i = 0; i < 8; ++i) loop.tick(0.25);
    EXPECT_FALSE(probed);
    EXPECT_EQ(refreshed, 0);

    time.url = server.url("/page");
    time.startRoutine(time.CheckInternetConnection([&] { probed = true; }));
    tickUntil([&] { return probed; });
    EXPECT_TRUE(log.contains("Connected"));
    // The probe's callback comes after the date fetch, so the date and the refresh event are
    // already in place when the waiting ends.
    EXPECT_EQ(time.dateTimeOnAwake, date("2024-03-05T10:20:30"));
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace Root
