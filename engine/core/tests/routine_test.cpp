/*
 * Tests the coroutine scheduler on its own, without a Loop: starting, waiting, nesting, stopping,
 * failing and awaiting other routines. The fixture plays the loop's part, moving a clock and then
 * running the routine phase and the end-of-frame phase. Coroutines defined beside the tests write
 * to a trace, and a guard among their locals writes a line when the coroutine's frame is
 * destroyed, so the order of resumption and cleanup can be compared exactly. A routine's first
 * step runs inside start, before any tick.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class Host : public Object {
public:
    using Object::Object;
    // Lets a test end the host's life while the C++ object stays in place, so the scheduler can
    // still look at it.
    void destroy() { markDestroyed(); }
};

// Records its own destruction: shows when a routine's locals are destroyed.
struct Guard {
    Trace* trace;
    std::string name;
    ~Guard() { trace->push_back("~" + name); }
};

// An operation steered by the test. It counts how often it is asked and throws while fail is set,
// whatever done says.
class FakeOperation : public AsyncOperation {
public:
    bool isDone() override {
        // Counted before the throw, so a failing poll counts too.
        ++polls;
        if (fail) throw std::runtime_error("operation failed");
        return done;
    }
    bool done = false;
    bool fail = false;
    int polls = 0;
};

// Drives the scheduler the way the loop does: clock first, routine phase, end-of-frame phase.
class RoutineTest : public ::testing::Test {
protected:
    // Moves both clocks by one frame; only game time is scaled. It has to come before the phases,
    // as due times are judged against the clock handed over here.
    void beginFrame(double dt = 0.1, double timeScale = 1) {
        ++m_clock.frame;
        m_clock.gameTime += dt * timeScale;
        m_clock.realTime += dt;
        scheduler.setClock(m_clock);
    }
    void routinePhase() {
        phase = "frame";
        scheduler.resumeFrame();
        // Back to "update", the name for code that runs outside the two phases, such as a first
        // step run by start between ticks.
        phase = "update";
    }
    void endOfFramePhase() {
        phase = "end";
        scheduler.resumeEndOfFrame();
        phase = "update";
    }
    void tick(double dt = 0.1, double timeScale = 1) {
        beginFrame(dt, timeScale);
        routinePhase();
        endOfFramePhase();
    }
    // "<frame> <phase>" for the trace.
    std::string now() const { return std::to_string(m_clock.frame) + " " + phase; }

    Trace trace;  // before the scheduler: routines it ends on destruction still write to it
    // Also declared ahead of the scheduler, so it outlives the routines that are started on it.
    Host host{"Host"};
    std::string phase = "update";
    detail::Scheduler scheduler;

private:
    detail::Clock m_clock;
};

// Takes the wait by value: the copy lives in the coroutine's frame, so a temporary passed by the
// caller may be gone by the time the routine resumes.
template <class W>
Routine awaitOnce(W wait, int* resumed) {
    co_await wait;
    ++*resumed;
}

Routine forever(Trace* trace, std::string name) {
    // The loop below has no way out, so "~name" in the trace means that the frame was destroyed
    // from outside.
    Guard guard{trace, name};
    for (;;) co_await NextFrame();
}

// Ten additions of 0.1 give slightly less than 1 in a double, so an exact comparison would resume
// on tick 11. The scale 1 case demands tick 10 and so asks for some tolerance.
TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroAndSurviveDrift) {
    struct Case {
        const char* name;
        bool realTime;
        double timeScale;
        int resumesOnTick;  // 0: never within 100 ticks
    };
    const Case cases[] = {
        {"game time, scale 1", false, 1, 10},
        {"game time, scale 0", false, 0, 0},
        {"game time, scale 2", false, 2, 5},
        {"real time, scale 0", true, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int resumed = 0;
        if (c.realTime) scheduler.start(host, awaitOnce(WaitRealSeconds{1}, &resumed));
        else scheduler.start(host, awaitOnce(WaitSeconds{1}, &resumed));
        int resumedOn = 0;
        for (int t = 1; t <= 100 && !resumedOn; ++t) {
            tick(0.1, c.timeScale);
            if (resumed) resumedOn = t;
        }
        EXPECT_EQ(resumedOn, c.resumesOnTick);
        // The scale 0 case on game time is still waiting here. Left alone, it could resume in a
        // later case and write to this pass's resumed, which is gone by then.
        scheduler.stopAll(host);
    }
}

TEST_F(RoutineTest, ZeroWaitsStillYieldOneFrame) {
    using Start = std::function<RoutineHandle(int*)>;
    // Wrapped in functions because the wait types differ and each routine must be started within
    // its own pass of the loop below.
    const std::pair<const char*, Start> cases[] = {
        {"WaitSeconds 0", [&](int* r) { return scheduler.start(host, awaitOnce(WaitSeconds{0}, r)); }},
        {"WaitRealSeconds 0", [&](int* r) { return scheduler.start(host, awaitOnce(WaitRealSeconds{0}, r)); }},
        {"WaitFrames 0", [&](int* r) { return scheduler.start(host, awaitOnce(WaitFrames{0}, r)); }},
        {"NextFrame", [&](int* r) { return scheduler.start(host, awaitOnce(NextFrame{}, r)); }},
    };
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        int resumed = 0;
        start(&resumed);
        routinePhase();  // same frame: registered during it, so not yet
        endOfFramePhase();
        EXPECT_EQ(resumed, 0);
        // A wait of zero is over one frame later, just like NextFrame.
        tick();
        EXPECT_EQ(resumed, 1);
    }
}

Routine phases(Trace* trace, std::function<std::string()> now) {
    co_await EndOfFrame();
    trace->push_back("a " + now());
    co_await NextFrame();
    trace->push_back("b " + now());
    co_await EndOfFrame();
    trace->push_back("c " + now());
    co_await EndOfFrame();  // registered during the end-of-frame phase: the next frame's
    trace->push_back("d " + now());
    co_await WaitFrames{3};
    trace->push_back("e " + now());
}

TEST_F(RoutineTest, EndOfFrameResumesWithinTheTickAndNextFrameOnTheNext) {
    // Opened by hand so that the routine starts inside frame 1, before either phase has run.
    beginFrame();
    scheduler.start(host, phases(&trace, [this] { return now(); }));
    routinePhase();
    endOfFramePhase();
    for (int i = 0; i < 5; ++i) tick();
    // The five ticks lead to frame 6. "d" was registered in frame 2's end phase and so comes in
    // frame 3, and three frames on from there "e" comes in frame 6.
    EXPECT_EQ(trace, (Trace{"a 1 end", "b 2 frame", "c 2 end", "d 3 end", "e 6 frame"}));
}

Routine startsAtEndOfFrame(detail::Scheduler* scheduler, Host* host, Trace* trace, std::function<std::string()> now);

Routine endOfFrameChild(Trace* trace, std::function<std::string()> now) {
    co_await EndOfFrame();
    trace->push_back("child " + now());
}

Routine startsAtEndOfFrame(detail::Scheduler* scheduler, Host* host, Trace* trace, std::function<std::string()> now) {
    co_await EndOfFrame();
    // Starts the child in the middle of the end-of-frame pass. The child suspends at once on the
    // same phase, and the running pass must not pick it up.
    scheduler->start(*host, endOfFrameChild(trace, now));
    trace->push_back("parent " + now());
}

TEST_F(RoutineTest, RoutineStartedDuringAPassWaitsForTheNextPass) {
    beginFrame();
    scheduler.start(host, startsAtEndOfFrame(&scheduler, &host, &trace, [this] { return now(); }));
    routinePhase();
    endOfFramePhase();
    tick();
    // The child shows up in frame 2; had it joined the running pass, it would say 1.
    EXPECT_EQ(trace, (Trace{"parent 1 end", "child 2 end"}));
}

Routine destroysItsHost(Host* host, Trace* trace) {
    Guard guard{trace, "local"};
    // The routine's own host goes while this step is running. The step still goes on to the next
    // co_await, and there the frame is destroyed.
    host->destroy();
    trace->push_back("step finished");
    co_await NextFrame();
    trace->push_back("resumed");
}

TEST_F(RoutineTest, HostDestroyedDuringItsOwnStepFinishesTheStepAndNeverResumes) {
    RoutineHandle handle = scheduler.start(host, destroysItsHost(&host, &trace));
    // All of this happened inside start, so the handle it returned was for a routine already over.
    EXPECT_EQ(trace, (Trace{"step finished", "~local"}));
    EXPECT_FALSE(handle.isRunning());
    tick();
    EXPECT_EQ(trace, (Trace{"step finished", "~local"}));
}

TEST_F(RoutineTest, HostDestroyedWhileWaitingEndsItsRoutinesByTheFrameEnd) {
    Host other{"Other"};
    scheduler.start(host, forever(&trace, "mine"));
    scheduler.start(other, forever(&trace, "other's"));
    tick();
    host.destroy();
    // Destroying the host does not touch the waiting routine by itself; the scheduler finds out
    // during the next tick.
    EXPECT_TRUE(trace.empty());
    tick();
    EXPECT_EQ(trace, Trace{"~mine"});
    // The routine on the other host is the one left.
    EXPECT_EQ(scheduler.runningCount(), 1u);
}

TEST_F(RoutineTest, StartOnDestroyedHostOrWithEmptyRoutineIsRefused) {
    LogCapture log;
    host.destroy();
    int resumed = 0;
    EXPECT_FALSE(scheduler.start(host, awaitOnce(NextFrame{}, &resumed)));
    Host alive{"Alive"};
    EXPECT_FALSE(scheduler.start(alive, Routine{}));
    EXPECT_EQ(scheduler.runningCount(), 0u);
    // One line for each refusal, the destroyed host and the empty routine.
    EXPECT_EQ(log.lines().size(), 2u);
}

// Gets a pointer to the handle, since start returns it only after the first step has run. By the
// resume after NextFrame the caller has filled it in.
Routine stopsItself(detail::Scheduler* scheduler, Host* host, RoutineHandle* self, bool all, Trace* trace) {
    Guard guard{trace, "local"};
    co_await NextFrame();
    if (all) scheduler->stopAll(*host);
    else scheduler->stop(*self);
    // Stopping cannot destroy a frame whose code is running, so this line is still reached and the
    // routine ends at the co_await below.
    trace->push_back("rest of step");
    co_await NextFrame();
    trace->push_back("resumed");
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtTheNextSuspension) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "stopAll" : "stop");
        trace.clear();
        Host other{"Other"};
        scheduler.start(other, forever(&trace, "other's"));
        RoutineHandle self;
        self = scheduler.start(host, stopsItself(&scheduler, &host, &self, all, &trace));
        tick();
        EXPECT_EQ(trace, (Trace{"rest of step", "~local"}));
        EXPECT_FALSE(self.isRunning());
        EXPECT_TRUE(self) << "the handle still names the ended routine";
        tick();
        EXPECT_EQ(scheduler.runningCount(), 1u);
        // Ends the routine while its host other still exists. The line its guard writes is removed
        // by the clear at the start of the next pass.
        scheduler.stopAll(other);
    }
}

TEST_F(RoutineTest, StopFromOutsideDestroysLocalsAtOnce) {
    RoutineHandle handle = scheduler.start(host, forever(&trace, "local"));
    RoutineHandle copy = handle;
    scheduler.stop(handle);
    // The routine is suspended and not running, so its frame can go within the call, unlike when
    // it stops itself.
    EXPECT_EQ(trace, Trace{"~local"});
    // Copies of a handle name the same routine, so stopping through one shows in the other.
    EXPECT_FALSE(copy.isRunning());
    scheduler.stop(copy);  // already ended: nothing
    RoutineHandle empty;
    scheduler.stop(empty);
    EXPECT_EQ(trace, Trace{"~local"});
}

Routine nestedChild(Trace* trace) {
    Guard guard{trace, "child local"};
    trace->push_back("child step 1");
    co_await NextFrame();
    trace->push_back("child step 2");
}

Routine nestedParent(Trace* trace) {
    Guard guard{trace, "parent local"};
    trace->push_back("parent before");
    co_await nestedChild(trace);
    trace->push_back("parent after");
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndToItsEndInsideItsCaller) {
    scheduler.start(host, nestedParent(&trace));
    // Awaiting a Routine runs its first step straight away, without waiting for a frame.
    EXPECT_EQ(trace, (Trace{"parent before", "child step 1"}));
    tick();
    // The child's frame is destroyed before the parent goes on, and the parent goes on in the same
    // tick in which the child ended.
    EXPECT_EQ(trace, (Trace{"parent before", "child step 1", "child step 2", "~child local", "parent after",
                            "~parent local"}));
}

TEST_F(RoutineTest, NestedRoutineStopsWithItsCaller) {
    RoutineHandle handle = scheduler.start(host, nestedParent(&trace));
    scheduler.stop(handle);
    // The inner frame goes before the outer one, in the order in which nested calls would unwind.
    EXPECT_EQ(trace, (Trace{"parent before", "child step 1", "~child local", "~parent local"}));
    tick();
    EXPECT_EQ(trace.size(), 4u);
}

Routine stopsFromChild(detail::Scheduler* scheduler, Host* host, Trace* trace) {
    Guard guard{trace, "child local"};
    // Stops by host, from inside an awaited child that has no handle of its own. The chain counts
    // as one running routine, so the child finishes its step and then both frames go.
    scheduler->stopAll(*host);
    trace->push_back("child goes on");
    co_await NextFrame();
    trace->push_back("child resumed");
}

Routine parentOfStopper(detail::Scheduler* scheduler, Host* host, Trace* trace) {
    Guard guard{trace, "parent local"};
    co_await stopsFromChild(scheduler, host, trace);
    trace->push_back("parent resumed");
}

TEST_F(RoutineTest, StopFromANestedRoutineEndsTheWholeChain) {
    scheduler.start(host, parentOfStopper(&scheduler, &host, &trace));
    EXPECT_EQ(trace, (Trace{"child goes on", "~child local", "~parent local"}));
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

Routine immediate(int* count) {
    // Ends without a suspension, so control goes straight back to the awaiting loop.
    ++*count;
    co_return;
}

Routine manyImmediateChildren(int n, int* count) {
    for (int i = 0; i < n; ++i) co_await immediate(count);
}

TEST_F(RoutineTest, ChildrenThatNeverSuspendDoNotGrowTheStack) {
    int count = 0;
    // If each finished child resumed its caller by an ordinary nested call, 200000 of them would
    // pile up on the stack; the count here is high enough to overflow it.
    scheduler.start(host, manyImmediateChildren(200000, &count));
    EXPECT_EQ(count, 200000);
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

// Throws either in its first step, which runs inside start or the awaiting routine, or one frame
// later from a resume.
Routine fails(std::string message, bool afterAFrame) {
    if (afterAFrame) co_await NextFrame();
    throw std::runtime_error(message);
}

Routine catchesChild(Trace* trace) {
    try {
        co_await fails("boom", true);
    } catch (const std::exception& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
    // Outside the handler because co_await is not allowed in one. It also shows that the catching
    // routine can still wait and resume.
    co_await NextFrame();
    trace->push_back("went on");
}

TEST_F(RoutineTest, ExceptionInANestedRoutineReachesItsAwaiter) {
    LogCapture log;
    scheduler.start(host, catchesChild(&trace));
    tick();
    tick();
    EXPECT_EQ(trace, (Trace{"caught boom", "went on"}));
    // An exception caught by an awaiting routine counts as handled and is not logged.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

Routine passesChildFailureOn() { co_await fails("deep", false); }

TEST_F(RoutineTest, ExceptionAtTopLevelIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    Host other{"Other"};
    scheduler.start(other, forever(&trace, "other's"));
    // The failure passes through two routines during start, which must still return normally, with
    // a handle to a routine already ended.
    RoutineHandle atStart = scheduler.start(host, passesChildFailureOn());
    RoutineHandle later = scheduler.start(host, fails("later", true));
    EXPECT_FALSE(atStart.isRunning());
    EXPECT_NO_THROW(tick());
    EXPECT_FALSE(later.isRunning());
    // The routine on the other host has gone through the same tick unharmed.
    EXPECT_EQ(scheduler.runningCount(), 1u);
    // One error for "deep" and one for "later".
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Host (") && log.contains("deep") && log.contains("later"));
}

// Waits on a handle, not on a Routine: the awaited one runs by itself on its own host, and this
// one merely learns of its end. A failure over there arrives here as an exception.
Routine awaitsOther(RoutineHandle other, Trace* trace, std::function<std::string()> now) {
    Guard guard{trace, "waiter local"};
    try {
        co_await other;
        trace->push_back("waiter resumed " + now());
    } catch (const std::exception& e) {
        trace->push_back(std::string("waiter caught ") + e.what());
    }
}

Routine finishesAfter(int frames, Trace* trace) {
    co_await WaitFrames{frames};
    trace->push_back("target done");
}

TEST_F(RoutineTest, StoppingAWaiterLeavesTheAwaitedRoutineRunning) {
    Host manager{"Manager"};
    RoutineHandle target = scheduler.start(manager, finishesAfter(2, &trace));
    RoutineHandle waiter = scheduler.start(host, awaitsOther(target, &trace, [this] { return now(); }));
    tick();
    scheduler.stop(waiter);
    // The tie goes one way: a nested routine would have ended with its caller, but one awaited by
    // handle goes on.
    EXPECT_TRUE(target.isRunning());
    tick();
    // The waiter was stopped after frame 1, so its guard writes first; the target finishes its two
    // frames in the second tick.
    EXPECT_EQ(trace, (Trace{"~waiter local", "target done"}));
}

TEST_F(RoutineTest, WaiterResumesWhenTheAwaitedRoutineEndsOrIsStopped) {
    Host manager{"Manager"};
    RoutineHandle target = scheduler.start(manager, finishesAfter(1, &trace));
    scheduler.start(host, awaitsOther(target, &trace, [this] { return now(); }));
    tick();
    EXPECT_EQ(trace, (Trace{"target done", "waiter resumed 1 frame", "~waiter local"}))
        << "the waiter comes later in the pass, so it sees the end in the same phase";

    trace.clear();
    RoutineHandle stopped = scheduler.start(manager, forever(&trace, "target local"));
    scheduler.start(host, awaitsOther(stopped, &trace, [this] { return now(); }));
    scheduler.start(host, awaitsOther(stopped, &trace, [this] { return now(); }));
    tick();
    scheduler.stop(stopped);
    // The stop came between ticks and destroyed the target's local at once, but the two waiters
    // resume in this routine phase, in the order they were started.
    tick();
    EXPECT_EQ(trace, (Trace{"~target local", "waiter resumed 3 frame", "~waiter local", "waiter resumed 3 frame",
                            "~waiter local"}));

    trace.clear();
    scheduler.start(host, awaitsOther(stopped, &trace, [this] { return now(); }));
    // Nothing to wait for, so the waiter passes its co_await inside start, outside any phase,
    // which now() calls "update".
    EXPECT_EQ(trace, (Trace{"waiter resumed 3 update", "~waiter local"})) << "already ended: at once";
}

TEST_F(RoutineTest, ExceptionOfAnAwaitedRoutineIsRethrownInEveryWaiter) {
    LogCapture log;
    Host manager{"Manager"};
    RoutineHandle target = scheduler.start(manager, fails("target broke", true));
    scheduler.start(host, awaitsOther(target, &trace, [this] { return now(); }));
    scheduler.start(host, awaitsOther(target, &trace, [this] { return now(); }));
    tick();
    // A second tick shows that neither waiter gets the exception twice.
    tick();
    EXPECT_EQ(trace, (Trace{"waiter caught target broke", "~waiter local", "waiter caught target broke",
                            "~waiter local"}));
    // Logged for the target, where nothing caught it; the waiters catch their copies and add no
    // lines.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

Routine awaitsItself(RoutineHandle* self, Trace* trace) {
    co_await NextFrame();
    // The routine cannot end before its own wait is over, so a plain wait here would last forever.
    // It is reported and passed over instead.
    co_await *self;
    trace->push_back("went on");
}

TEST_F(RoutineTest, AwaitingItsOwnHandleIsReportedInsteadOfHanging) {
    LogCapture log;
    RoutineHandle self;
    self = scheduler.start(host, awaitsItself(&self, &trace));
    tick();
    EXPECT_EQ(trace, Trace{"went on"});
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

// The Ref comes in by value, but copies share one slot, so the set below is seen through the
// caller's own result.
Routine produce(Ref<int> out, int value) {
    co_await NextFrame();
    out.set(value);
}

Routine consume(Trace* trace) {
    Ref<int> result;
    trace->push_back(result.has() ? "has" : "empty");
    co_await produce(result, 42);
    trace->push_back(std::to_string(result.value()));
}

TEST_F(RoutineTest, RefCarriesTheResultBackToTheCaller) {
    scheduler.start(host, consume(&trace));
    tick();
    EXPECT_EQ(trace, (Trace{"empty", "42"}));
}

TEST(RefTest, ReadingBeforeSetReportsAndGivesADefault) {
    LogCapture log;
    Ref<std::string> ref;
    // Reading an empty Ref does not throw: it logs an error and gives a default-built value.
    EXPECT_EQ(ref.value(), "");
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    Ref<std::string> copy = ref;
    copy.set("shared");
    // Set through the copy and read through the first one, because they share the slot.
    EXPECT_EQ(ref.value(), "shared");
}

Routine awaitsOperation(std::shared_ptr<FakeOperation> operation, Trace* trace) {
    try {
        co_await operation;
        trace->push_back("done");
    } catch (const std::exception& e) {
        trace->push_back(e.what());
    }
}

TEST_F(RoutineTest, AsyncOperationIsPolledOnceAFrameUntilDone) {
    auto operation = std::make_shared<FakeOperation>();
    scheduler.start(host, awaitsOperation(operation, &trace));
    tick();
    tick();
    // Two ticks, two polls: awaiting an operation does not ask it right away, unlike the
    // conditions of WaitUntil and WaitWhile.
    EXPECT_EQ(operation->polls, 2);
    operation->done = true;
    EXPECT_TRUE(trace.empty());
    tick();
    EXPECT_EQ(trace, Trace{"done"});

    trace.clear();
    auto failing = std::make_shared<FakeOperation>();
    failing->fail = true;
    scheduler.start(host, awaitsOperation(failing, &trace));
    tick();
    // The exception came from isDone, called by the scheduler, and is thrown again at the
    // routine's co_await, where the routine can catch it.
    EXPECT_EQ(trace, Trace{"operation failed"});

    trace.clear();
    scheduler.start(host, awaitsOperation(nullptr, &trace));
    EXPECT_EQ(trace, Trace{"done"}) << "no operation: continues at once";
}

Routine untilThenWhile(std::function<bool()> done, std::function<bool()> busy, Trace* trace) {
    co_await WaitUntil{done};
    trace->push_back("until over");
    co_await WaitWhile{busy};
    trace->push_back("while over");
}

TEST_F(RoutineTest, ConditionsAreTestedWhenAwaitedThenOnceAFrame) {
    int untilCalls = 0;
    int whileCalls = 0;
    bool ready = false;
    bool busy = true;
    // The comma operator counts the call and then gives the flag as the result.
    scheduler.start(host, untilThenWhile([&] { return ++untilCalls, ready; }, [&] { return ++whileCalls, busy; },
                                         &trace));
    EXPECT_EQ(untilCalls, 1);
    tick();
    tick();
    // One test on being awaited and one in each of the two ticks.
    EXPECT_EQ(untilCalls, 3);
    ready = true;
    busy = false;
    tick();
    EXPECT_EQ(trace, (Trace{"until over", "while over"})) << "the while condition was already false";
    // Reached and tested within the tick that ended the first wait; being false already, it let
    // the routine go on without another frame.
    EXPECT_EQ(whileCalls, 1);
}

Routine conditionThrows(Trace* trace) {
    int calls = 0;
    try {
        co_await WaitUntil{[&calls] {
            // The first call happens at the co_await and gives false, so the throw comes from the
            // second, made by the scheduler during the tick.
            if (++calls > 1) throw std::runtime_error("condition failed");
            return false;
        }};
    } catch (const std::exception& e) {
        trace->push_back(e.what());
    }
}

TEST_F(RoutineTest, ConditionThatThrowsWhilePolledFailsInsideTheRoutine) {
    scheduler.start(host, conditionThrows(&trace));
    // The exception must end up inside the coroutine, not pass out through the scheduler's phase.
    EXPECT_NO_THROW(tick());
    EXPECT_EQ(trace, Trace{"condition failed"});
}

Routine awaitsTwice(WaitSeconds wait, int* resumed) {
    co_await wait;
    ++*resumed;
    // The same object again, so awaiting it must not use it up: each wait of 0.2 seconds takes two
    // ticks of 0.1, four in all.
    co_await wait;
    ++*resumed;
}

TEST_F(RoutineTest, AWaitObjectCanBeAwaitedAgain) {
    int resumed = 0;
    scheduler.start(host, awaitsTwice(WaitSeconds{0.2}, &resumed));
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, InvokeAfterCallsOnceAfterGameSecondsUnlessCancelled) {
    int calls = 0;
    scheduler.invokeAfter(host, 0.5, [&calls] { ++calls; });
    Host doomed{"Doomed"};
    // The three calls add 1, 100 and 1000, so the sum tells which of them ran.
    scheduler.invokeAfter(doomed, 0.5, [&calls] { calls += 100; });
    RoutineHandle stopped = scheduler.invokeAfter(host, 0.5, [&calls] { calls += 1000; });
    for (int i = 0; i < 4; ++i) tick();
    // Four ticks make 0.4 seconds, so both the host's end and the stop come just before the calls
    // fall due.
    doomed.destroy();
    scheduler.stop(stopped);
    EXPECT_EQ(calls, 0);
    // Goes on to 0.9 seconds, long enough to show that the call that remains is not repeated.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTest, ConstructionMakesCurrentAndDestructionRestoresAndEndsRoutines) {
    EXPECT_EQ(detail::Scheduler::current(), nullptr);
    // Declared outside both scopes, since the routine's guard still writes here while the inner
    // scheduler is being destroyed.
    Trace trace;
    Host host{"Host"};
    {
        detail::Scheduler outer;
        EXPECT_EQ(detail::Scheduler::current(), &outer);
        {
            detail::Scheduler inner;
            EXPECT_EQ(detail::Scheduler::current(), &inner);
            inner.start(host, forever(&trace, "local"));
        }
        EXPECT_EQ(trace, Trace{"~local"});
        // The inner scheduler hands back to the one that was current before it, so nested
        // lifetimes work as a stack.
        EXPECT_EQ(detail::Scheduler::current(), &outer);
    }
    EXPECT_EQ(detail::Scheduler::current(), nullptr);
}

TEST(RoutineObjectTest, DroppingAnUnstartedRoutineDestroysItsFrameWithoutRunningIt) {
    Trace trace;
    {
        // Calling the coroutine builds its frame but runs none of its body; that waits until a
        // scheduler starts it.
        Routine routine = forever(&trace, "local");
        Routine moved = std::move(routine);
        // Moving hands the frame over and leaves the source empty, so it is destroyed once, by
        // moved.
        EXPECT_FALSE(routine);
        EXPECT_TRUE(moved);
    }
    EXPECT_TRUE(trace.empty()) << "the body never ran, so its local was never built";
}

}  // namespace
}  // namespace engine
