/*
 * Drives a real Loop tick by tick and checks when component hooks, destruction, routines, delayed
 * calls, quitting, time and file reads take effect. Spies write lines such as "A.awake" into a
 * shared journal; a test ticks, then compares the whole journal or the names filtered for one
 * hook, and clears it to look at a single frame. Order within a list is part of what is checked.
 * Time settings are static, so SetUp makes the fixed step too long to occur, and tests that need
 * fixed steps set their own.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "spy.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        Time::setFixedDeltaTime(1000);  // no fixed steps unless a test asks
    }

    static Spy& spyOn(std::string name, GameObject* parent = nullptr) {
        return *GameObject::create(std::move(name), parent).addComponent<Spy>();
    }

    Loop loop;
};

TEST_F(LifecycleTest, LoadedSceneAwakensEveryComponentBeforeAnyStart) {
    SceneManager::registerBuilder("lifecycle.two", [](Scene& scene) {
        GameObject::create("A", scene).addComponent<Spy>();
        GameObject& b = GameObject::create("B", scene);
        b.addComponent<Spy>();
        GameObject::create("C", &b).addComponent<Spy>();
    });
    ASSERT_NE(SceneManager::loadSceneAsync("lifecycle.two"), nullptr);
    loop.tick(0.25);
    // The tick that brings the scene in awakens and enables its components one by one, with no
    // start yet; the starts come in the next tick.
    EXPECT_EQ(journal(), (Lines{"A.awake", "A.onEnable", "B.awake", "B.onEnable", "C.awake", "C.onEnable"}));
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), (Lines{"A", "B", "C"}));
    EXPECT_EQ(journal().front(), "A.start");
    // Entries 0 to 2 are the three starts, so no update ran before the last of them.
    EXPECT_EQ(journal()[3], "A.update");
}

TEST_F(LifecycleTest, ObjectInactiveAtCreationAwakensOnFirstActivation) {
    GameObject& sleeper = GameObject::create("Sleeper");
    sleeper.setActive(false);
    // Added while the object is inactive, so even awake has to wait.
    sleeper.addComponent<Spy>();
    loop.tick(0.25);
    EXPECT_TRUE(journal().empty());

    sleeper.setActive(true);
    EXPECT_EQ(journal(), (Lines{"Sleeper.awake", "Sleeper.onEnable"}));
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), Lines{"Sleeper"});
    sleeper.setActive(false);
    sleeper.setActive(true);
    EXPECT_EQ(entries("awake").size(), 1u);
    // One from the first activation and one from the second; awake above stays at one.
    EXPECT_EQ(entries("onEnable").size(), 2u);
}

TEST_F(LifecycleTest, DisabledComponentAwakensButWaitsForEnableToStart) {
    GameObject& object = GameObject::create("Held");
    auto spy = std::make_unique<Spy>();
    // Disabled before it is attached, so the component joins an active object without being
    // enabled there even for a moment.
    spy->setEnabled(false);
    Spy* held = static_cast<Spy*>(object.attach(std::move(spy)));
    loop.tick(0.25);
    EXPECT_EQ(journal(), Lines{"Held.awake"});
    held->setEnabled(true);
    loop.tick(0.25);
    // The first awake is not repeated: enabling adds onEnable, and the next tick goes through
    // start, update and lateUpdate in one frame.
    EXPECT_EQ(journal(), (Lines{"Held.awake", "Held.onEnable", "Held.start", "Held.update", "Held.lateUpdate"}));
}

TEST_F(LifecycleTest, PhasesRunInCreationOrderWhateverTheHierarchy) {
    GameObject& parent = GameObject::create("Parent");
    spyOn("First", &parent);
    spyOn("Second");
    // Third is now ahead of First among the children, so a walk down the hierarchy would give
    // Third, First, Second.
    spyOn("Third", &parent).gameObject().setAsFirstSibling();
    loop.tick(0.25);
    EXPECT_EQ(entries("update"), (Lines{"First", "Second", "Third"}));
    EXPECT_EQ(entries("lateUpdate"), (Lines{"First", "Second", "Third"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    Spy& maker = spyOn("Maker");
    maker.onUpdate = [](Spy& self) {
        if (Time::frameCount() == 1) spyOn("Made");
        self.onUpdate = nullptr;
    };
    loop.tick(0.25);
    EXPECT_EQ(entries("update"), Lines{"Maker"});
    // Made awakens within the tick that creates it, while its start and first update wait for the
    // next one.
    EXPECT_EQ(entries("awake"), (Lines{"Maker", "Made"}));
    EXPECT_TRUE(entries("start") == Lines{"Maker"});
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), Lines{"Made"});
    EXPECT_EQ(entries("update"), (Lines{"Maker", "Made"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtOnceAndFreesAtFrameEnd) {
    Spy& killer = spyOn("Killer");
    Spy& victim = spyOn("Victim");
    spyOn("Child", &victim.gameObject());
    // The handle reads as empty once its target is destroyed, whereas the plain reference victim
    // can still be used until the frame ends.
    Ptr<Spy> handle(&victim);
    bool sawNoneAtOnce = false;
    std::string nameAfterDestroy;
    killer.onUpdate = [&](Spy& self) {
        destroy(victim.gameObject());
        // A repeated destroy must change nothing: the lists below hold one onDestroy and one freed
        // line per spy.
        destroy(victim.gameObject());
        sawNoneAtOnce = !handle;
        nameAfterDestroy = victim.gameObject().name();  // memory lives to the frame's end
        self.onUpdate = nullptr;
    };
    loop.tick(0.25);
    EXPECT_TRUE(sawNoneAtOnce);
    EXPECT_EQ(nameAfterDestroy, "Victim");
    // Victim and Child come after Killer in creation order, so their updates were still due in
    // this frame and are dropped.
    EXPECT_EQ(entries("update"), Lines{"Killer"});
    EXPECT_EQ(entries("onDisable"), (Lines{"Victim", "Child"}));
    // Disabling goes from parent to child, destroying and freeing from child to parent.
    EXPECT_EQ(entries("onDestroy"), (Lines{"Child", "Victim"}));
    EXPECT_EQ(entries("freed"), (Lines{"Child", "Victim"}));
}

TEST_F(LifecycleTest, ObjectDestroyingItselfFinishesItsCall) {
    Spy& self = spyOn("Self");
    bool finished = false;
    self.onUpdate = [&](Spy& me) {
        destroy(me.gameObject());
        // Written after the destroy on purpose: the component is no longer alive, but its memory
        // has to last until its own call returns.
        me.number = 7;
        finished = me.number == 7 && !me.isAlive();
    };
    loop.tick(0.25);
    EXPECT_TRUE(finished);
    EXPECT_EQ(entries("freed"), Lines{"Self"});
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObjectAtOnce) {
    GameObject& object = GameObject::create("Holder");
    Spy* spy = object.addComponent<Spy>();
    loop.tick(0.25);
    destroy(*spy);
    EXPECT_EQ(object.getComponent<Spy>(), nullptr);
    // What is left is the transform, which cannot be removed on its own.
    EXPECT_EQ(object.componentCount(), 1);
    EXPECT_EQ(entries("onDestroy"), Lines{"Holder"});
    loop.tick(0.25);
    // onDestroy came inside the destroy call; the memory goes with the following tick.
    EXPECT_EQ(entries("freed"), Lines{"Holder"});
    EXPECT_TRUE(object.isAlive());
}

TEST_F(LifecycleTest, TransformGoesOnlyWithItsObject) {
    GameObject& object = GameObject::create("Placed");
    LogCapture capture;
    destroy(object.transform());
    EXPECT_TRUE(object.transform().isAlive());
    EXPECT_TRUE(capture.contains("Transform"));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
    spyOn("Thrower").throwInUpdate = true;
    spyOn("Steady");
    LogCapture capture;
    loop.tick(0.25);
    loop.tick(0.25);
    // A throw does not disable the component, so Thrower is called again on the second tick, and
    // Steady behind it is not skipped.
    EXPECT_EQ(entries("update"), (Lines{"Thrower", "Steady", "Thrower", "Steady"}));
    // Two spies over two ticks: Thrower still gets its lateUpdate in a frame where its update
    // threw.
    EXPECT_EQ(entries("lateUpdate").size(), 4u);
    EXPECT_EQ(capture.count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.contains("update of Thrower (Spy) threw: spy failure"));
}

TEST_F(LifecycleTest, DeactivatingStopsTheHostsRoutines) {
    Spy& host = spyOn("Host");
    int steps = 0;
    // The counter is passed as a parameter because parameters are copied into the coroutine's
    // frame. A capture would live in the lambda object and be reached through it at each resume.
    const auto count = [](int* counter) -> Routine {
        while (true) {
            ++*counter;
            co_await NextFrame();
        }
    };
    RoutineHandle handle = host.startRoutine(count(&steps));
    loop.tick(0.25);
    // The first step ran inside startRoutine and the second in the tick.
    EXPECT_EQ(steps, 2);
    host.gameObject().setActive(false);
    EXPECT_FALSE(handle.isRunning());
    loop.tick(0.25);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(entries("onDisable"), Lines{"Host"});

    LogCapture capture;
    // The refusal shows as a handle that tests false, along with a log line.
    EXPECT_FALSE(host.startRoutine(count(&steps)));
    EXPECT_TRUE(capture.contains("inactive"));
}

TEST_F(LifecycleTest, InvokeAfterCallsInTheRoutinePhaseOfTheFrameTheDelayRunsOut) {
    Spy& host = spyOn("Host");
    // Gets the host's start out of the way, so the journal compared below holds plain frames.
    loop.tick(0.25);
    journal().clear();
    host.invokeAfter(0.5, [] { journal().push_back("Host.called"); });
    loop.tick(0.25);
    // 0.25 of the 0.5 seconds has passed; the next tick reaches 0.5 and makes the call.
    EXPECT_TRUE(entries("called").empty());
    journal().clear();
    loop.tick(0.25);
    // The routine phase lies between update and lateUpdate.
    EXPECT_EQ(journal(), (Lines{"Host.update", "Host.called", "Host.lateUpdate"}));
    loop.tick(0.25);
    // The journal was last cleared before the call, and a further tick has added no second one.
    EXPECT_EQ(entries("called").size(), 1u);
}

TEST_F(LifecycleTest, InvokeAfterWaitsGameTimeAndEndsWithItsHostButNotWithTheComponent) {
    struct Case {
        const char* what;
        // Run once after the first tick, when 0.25 seconds of the delay are still to go.
        std::function<void(Spy&, RoutineHandle&)> meanwhile;
        int calls;
    };
    const Case cases[] = {
        {"nothing", [](Spy&, RoutineHandle&) {}, 1},
        {"component disabled", [](Spy& host, RoutineHandle&) { host.setEnabled(false); }, 1},
        {"time scale 0", [](Spy&, RoutineHandle&) { Time::setTimeScale(0); }, 0},
        {"object deactivated and activated again",
         [](Spy& host, RoutineHandle&) {
             host.gameObject().setActive(false);
             host.gameObject().setActive(true);
         },
         0},
        {"host destroyed", [](Spy& host, RoutineHandle&) { destroy(host); }, 0},
        {"handle stopped", [](Spy& host, RoutineHandle& handle) { host.stopRoutine(handle); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A loop of its own: its end ends what the case left waiting.
        Loop caseLoop;
        Spy& host = spyOn("Host");
        int calls = 0;
        RoutineHandle handle = host.invokeAfter(0.5, [&calls] { ++calls; });
        EXPECT_TRUE(handle.isRunning());
        caseLoop.tick(0.25);
        c.meanwhile(host, handle);
        // Together with the first tick this makes 1.25 seconds, well past the delay, so a count of
        // 0 means cancelled or held back rather than merely late.
        for (int i = 0; i < 4; ++i) caseLoop.tick(0.25);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(LifecycleTest, InvokeAfterIsRefusedOnAnInactiveHost) {
    Spy& host = spyOn("Host");
    host.gameObject().setActive(false);
    LogCapture capture;
    int calls = 0;
    EXPECT_FALSE(host.invokeAfter(0, [&calls] { ++calls; }));
    EXPECT_TRUE(capture.contains("Component::invokeAfter"));
    // Activating the host later does not bring the refused call back, even with a delay of 0.
    host.gameObject().setActive(true);
    loop.tick(0.25);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifecycleTest, QuitRequestRunsQuitCallsAndStopsHeadlessRun) {
    Spy& spy = spyOn("Saver");
    spy.onUpdate = [](Spy&) { app::requestQuit(); };
    // Ten frames are allowed, but the quit asked for in the first update ends the run after that
    // frame.
    EXPECT_EQ(loop.runHeadless(10, 0.25), 1);
    EXPECT_TRUE(loop.hasQuit());
    EXPECT_EQ(entries("onApplicationQuit"), Lines{"Saver"});
    EXPECT_FALSE(loop.tick(0.25));
}

TEST_F(LifecycleTest, InterruptSignalQuitsTheLoop) {
    spyOn("Saver");
    loop.tick(0.25);
    // raise returns once the signal's handler has run, so the next tick is the first that can
    // notice the request.
    std::raise(SIGINT);
    EXPECT_FALSE(loop.tick(0.25));
    EXPECT_EQ(entries("onApplicationQuit"), Lines{"Saver"});
}

TEST_F(LifecycleTest, TimeFollowsScaleAndDriverClocks) {
    Time::setTimeScale(0.5);
    // The first argument is the frame's length and the second the real time since the last tick.
    // Scale 0.5 turns 0.25 into 0.125 of game time, while the unscaled clock keeps 0.25 and the
    // real one 1.0.
    loop.tick(0.25, 1.0);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.125);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(Time::time(), 0.125);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.25);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0);
    Time::setTimeScale(0);
    loop.tick(0.25, 0.25);
    // At scale 0 game time stands still, while the unscaled clock goes on from 0.25 to 0.5.
    EXPECT_DOUBLE_EQ(Time::time(), 0.125);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.5);

    LogCapture capture;
    Time::setTimeScale(250);
    // A scale above the limit is cut to 100 and reported, not ignored.
    EXPECT_DOUBLE_EQ(Time::timeScale(), 100);
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
    // The scale is static and would otherwise carry on beyond this test.
    Time::setTimeScale(1);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    Time::setFixedDeltaTime(0.125);
    spyOn("Body");
    loop.tick(0.25);  // started during this tick: steps from the next
    journal().clear();
    loop.tick(0.25);
    // One tick of 0.25 seconds holds two steps of 0.125.
    EXPECT_EQ(entries("fixedUpdate").size(), 2u);
    Time::setTimeScale(0);
    loop.tick(0.25);
    // Still the two from before: no game time passes at scale 0, so no step falls due.
    EXPECT_EQ(entries("fixedUpdate").size(), 2u);
}

// A file asked for between frames is read as the next frame starts; one asked for during a frame
// waits for the frame after, however fast the disk.
TEST_F(LifecycleTest, FilesAskedForLandAsTheNextFrameStarts) {
    const ScopedFileReadMode reads(FileRequest::Mode::AtFrameStart);
    // Any file sure to exist would do; the test reads its own source.
    const std::string file = GAME_SOURCE_DIR "/engine/core/tests/lifecycle_test.cpp";
    const std::shared_ptr<FileRequest> between = FileRequest::read(file);
    std::shared_ptr<FileRequest> during;
    Lines seen;
    spyOn("Reader").onUpdate = [&](Spy&) {
        // Asked for once, in the first frame's update; later updates only look at its state.
        if (!during) during = FileRequest::read(file);
        seen.push_back(std::string(between->isDone() ? "done" : "reading") + "/" +
                       (during->isDone() ? "done" : "reading"));
    };
    loop.tick(0.25);
    loop.tick(0.25);
    // In the first frame the earlier request is done and the new one still reading; by the second
    // frame both are done.
    EXPECT_EQ(seen, (Lines{"done/reading", "done/done"}));
    EXPECT_TRUE(between->success());
    EXPECT_TRUE(during->success());
}

}  // namespace
}  // namespace engine::test
