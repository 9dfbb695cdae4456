/*
 * Exercises the stack-based state machine with spy states that write each hook call to a shared
 * journal and their destruction to a second list. Tests push, set, replace or pop states, tick the
 * loop and compare the exact order of lines. A state's Init starts inside the call that adds it,
 * and its Run, if asked for, begins once that Init has ended. Much of the suite covers states that
 * leave the stack from inside their own code: they are cleared at once but freed later. The
 * journal pointers and the transition handler are globals, so the fixture must set them before a
 * spy state is created.
 */
#include "game/core/states/StateManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;

// Where the test states write; set by the fixture.
Journal* g_journal = nullptr;
// Kept apart from the journal because leaving and being freed are different moments: Clear runs
// during the call, the destructor later.
Journal* g_freed = nullptr;
// What the top state's transition handler does after it has written its line.
std::function<void(StateManager&)> g_onTransition;

// Writes each hook call to the journal as "<name>.<hook>". Init and Run take one frame unless told otherwise.
class SpyState : public State {
public:
    explicit SpyState(std::string name) : _name(std::move(name)) {}
    ~SpyState() override { g_freed->push_back(_name); }

    engine::Routine Init() override {
        Write("Init");
        // Reads the member on each pass, so a test can still lengthen Init after Set or Push has
        // returned, when the first wait has already begun.
        for (int frame = 0; frame < initFrames; ++frame) co_await engine::NextFrame{};
        Write("Init end");
    }
    engine::Routine Run() override {
        Write("Run");
        co_await engine::NextFrame{};
        Write("Run end");
    }
    void Clear() override { Write("Clear"); }
    void OnPause() override { Write("Pause"); }
    void OnResume() override { Write("Resume"); }
    void OnUpdate() override { ++updates; }
    void OnTransition() override {
        // Written before the handler runs, so the journal shows the call even when the handler
        // throws or removes this state.
        Write("Transition");
        if (g_onTransition) g_onTransition(*stateManager);
    }

    void Write(const std::string& hook) const { g_journal->push_back(_name + "." + hook); }

    int initFrames = 1;
    int updates = 0;

private:
    std::string _name;
};

struct MapState : SpyState {
    MapState() : SpyState("map") {}
};
struct CollectiblesState : SpyState {
    CollectiblesState() : SpyState("collectibles") {}
    // The state expected beneath this one, which Replace compares. The chain is map, then
    // collectibles, then achievements; states without an override expect none.
    StateType PrevStateType() const override { return StateTypeOf<MapState>(); }
};
struct AchievementsState : SpyState {
    AchievementsState() : SpyState("achievements") {}
    StateType PrevStateType() const override { return StateTypeOf<CollectiblesState>(); }
};
struct MenuState : SpyState {
    MenuState() : SpyState("menu") {}
};
struct LevelState : SpyState {
    LevelState() : SpyState("level") {}
};
// Shares the name "level" with its base, so it differs by class alone.
struct DebugLevelState : LevelState {};

// Its Init moves the stack away from it at once, uses its own members, then would go on for two frames.
struct SelfReplacingState : SpyState {
    SelfReplacingState() : SpyState("replacing") {}
    engine::Routine Init() override {
        Write("Init");
        // Clears this state and starts the menu's Init while this Init is still on the call stack.
        stateManager->Set<MenuState>();
        // Touches a member on purpose: the object must still be allocated after it has left the
        // stack.
        ++updates;
        Write("Init after set");
        for (int frame = 0; frame < 2; ++frame) {
            co_await engine::NextFrame{};
            Write("Init never resumes");
        }
    }
};

// Its Init sets a menu, then goes on for two frames on its own members.
struct HandingOnState : SpyState {
    HandingOnState() : SpyState("handing") {}
    engine::Routine Init() override {
        Write("Init");
        stateManager->Set<MenuState>();
        for (int frame = 0; frame < 2; ++frame) {
            co_await engine::NextFrame{};
            // Uses the object a frame or more after it was cleared, which works only while the
            // manager keeps it alive until Init ends.
            ++updates;
            Write("Init frame");
        }
    }
};

// Pops its own state from its update (once asked to) or its transition handler, then uses its members.
struct SelfPoppingHandlerState : SpyState {
    SelfPoppingHandlerState() : SpyState("self") {}
    void OnUpdate() override {
        if (popInUpdate) PopAndGoOn("update");
    }
    void OnTransition() override { PopAndGoOn("transition"); }
    // The two lines after Pop use members of a state that is already off the stack, so freeing it
    // inside Pop would make them touch dead memory.
    void PopAndGoOn(const std::string& from) {
        stateManager->Pop();
        ++updates;
        Write(from + " after pop");
    }
    bool popInUpdate = false;
};

// Its Run replaces it with a new state of its own class (entered without run), then goes on to its next wait.
struct SelfReplacingRunState : SpyState {
    SelfReplacingRunState() : SpyState("again") {}
    engine::Routine Run() override {
        stateManager->Replace<SelfReplacingRunState>();
        Write("Run after replace");
        co_await engine::NextFrame{};
        Write("Run never resumes");
    }
};

// Its Run pops its own state, then goes on with its members.
struct SelfPoppingRunState : SpyState {
    SelfPoppingRunState() : SpyState("popping") {}
    engine::Routine Run() override {
        Write("Run");
        // Waits first, so the pop comes from a resumed Run and not from its first step, the case
        // that InstantlyLeavingRunState covers.
        co_await engine::NextFrame{};
        stateManager->Pop();
        Write("Run after pop");
        co_await engine::NextFrame{};
        Write("Run never resumes");
    }
};

// Its Run sets another state in its very first step.
struct InstantlyLeavingRunState : SpyState {
    InstantlyLeavingRunState() : SpyState("leaving") {}
    engine::Routine Run() override {
        Write("Run");
        stateManager->Set<MapState>();
        co_await engine::NextFrame{};
        Write("Run never resumes");
    }
};

// Its Clear pushes another state onto the stack it is leaving.
struct PushingOnClearState : SpyState {
    PushingOnClearState() : SpyState("pushing") {}
    void Clear() override {
        SpyState::Clear();
        // By now this state is off the stack, so the new one lands on whatever lay beneath, and
        // the operation doing the clearing has to deal with it.
        stateManager->Push<CollectiblesState>();
    }
};

// Starts a routine of its own at init; the routine writes a line every frame.
struct BusyState : SpyState {
    BusyState() : SpyState("busy") {}
    engine::Routine Init() override {
        // The ticker's first step runs at once, so one line is written before any frame has
        // passed.
        startRoutine(Ticker());
        co_await engine::NextFrame{};
    }
    engine::Routine Ticker() {
        for (;;) {
            Write("tick");
            co_await engine::NextFrame{};
        }
    }
};

class StateManagerTest : public testing::Test {
public:
    StateManagerTest() {
        g_journal = &journal;
        g_freed = &freed;
        // Comes after the pointers are set and is required: without Init the manager refuses to
        // add states.
        manager.Init();
    }
    // Handlers capture locals of the test body by reference, so one left in the global would refer
    // to dead variables in the next test.
    ~StateManagerTest() override { g_onTransition = nullptr; }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Pushes each state without run and lets its init end; the journal starts empty afterwards.
    template <class... T>
    void Build() {
        (Push<T>(), ...);
        // The fold above pushes from left to right, so the last type named ends up on top.
        journal.clear();
    }
    template <class T>
    T* Push() {
        T* state = manager.Push<T>();
        // One frame is enough for the default Init, which waits once. A state with a longer Init
        // would still be initialising on return.
        Tick();
        return state;
    }
    // Gives 0 for a fact that is missing. Tests store facts as 1, so 0 means gone. Reading also
    // uses up a single-read fact.
    float Fact(const std::string& name) {
        float value = 0;
        manager.TransitionInformation()->TryGetInformation(name, value);
        return value;
    }

    // Both lists are declared before the loop and so destroyed after it: a state freed during the
    // loop's teardown still has a list to write to.
    Journal journal;
    Journal freed;
    engine::Loop loop;
    StateManager& manager = *engine::GameObject::create("States").addComponent<StateManager>();
};

TEST_F(StateManagerTest, PushPausesTheCurrentStateAndRunStartsOnlyOnceInitHasEnded) {
    Build<MapState>();
    manager.Push<CollectiblesState>(true);
    // Both lines appear without a tick: the pause and the first step of Init happen inside Push.
    EXPECT_EQ(journal, (Journal{"map.Pause", "collectibles.Init"}));
    EXPECT_FALSE(manager.IsPaused());
    Tick();
    EXPECT_EQ(journal, (Journal{"map.Pause", "collectibles.Init", "collectibles.Init end", "collectibles.Run"}));
    Tick();
    EXPECT_EQ(journal.back(), "collectibles.Run end");

    journal.clear();
    manager.Push<AchievementsState>(false);
    // One frame more than Init needs, so a Run started by mistake would show up.
    Tick(2);
    EXPECT_EQ(journal, (Journal{"collectibles.Pause", "achievements.Init", "achievements.Init end"}))
        << "no Run without run";
}

TEST_F(StateManagerTest, SetClearsEveryStateTopFirstResumesNoneAndLeavesTheNewStateAlone) {
    Build<MapState, CollectiblesState, AchievementsState>();
    manager.Set<MenuState>();
    EXPECT_EQ(journal, (Journal{"achievements.Clear", "collectibles.Clear", "map.Clear", "menu.Init"}));
    EXPECT_TRUE(manager.IsDuring<MenuState>());
    // Popping the menu shows that the cleared states have really left the stack and were not just
    // told to clear.
    manager.Pop();
    EXPECT_EQ(manager.Peek(), nullptr) << "the new state was the only one";
}

TEST_F(StateManagerTest, SetClearsEveryStateEvenOneThatALeavingStatesClearPushed) {
    Build<MapState, PushingOnClearState>();
    manager.Set<MenuState>();
    // The pushed state pauses the map and starts its Init in the middle of Set. Set therefore has
    // to go on until the stack is empty; clearing a number of states counted beforehand would miss
    // one.
    EXPECT_EQ(journal, (Journal{"pushing.Clear", "map.Pause", "collectibles.Init", "collectibles.Clear", "map.Clear",
                                "menu.Init"}));
    manager.Pop();
    EXPECT_EQ(manager.Peek(), nullptr) << "the new state is the only one";
    Tick(2);
    EXPECT_EQ(std::count(freed.begin(), freed.end(), "collectibles"), 1);
}

TEST_F(StateManagerTest, PopResumesTheStateBeneathAndDoesNothingOnAnEmptyStack) {
    Build<MapState, CollectiblesState>();
    manager.Pop();
    EXPECT_EQ(journal, (Journal{"collectibles.Clear", "map.Resume"}));
    EXPECT_FALSE(manager.IsPaused());

    journal.clear();
    manager.Pop();
    EXPECT_EQ(journal, Journal{"map.Clear"}) << "the last state leaves and nothing is resumed";
    manager.Pop();
    EXPECT_EQ(journal, Journal{"map.Clear"});
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(manager.IsDuring<MapState>());
}

TEST_F(StateManagerTest, LeavingStopsTheRunRoutineBeforeClear) {
    manager.Set<MapState>(true);
    Tick();  // init ends, run starts and waits
    journal.clear();
    manager.Pop();
    // A Run still alive would write "map.Run end" within these frames.
    Tick(2);
    EXPECT_EQ(journal, Journal{"map.Clear"}) << "the run routine never resumed";
}

TEST_F(StateManagerTest, ClearLeavesEveryStateTopFirstAndKeepsFactsAndFlags) {
    Build<MapState, CollectiblesState>();
    manager.TransitionInformation()->AddInformation("cameFromGameplay", 1);
    manager.Push<MenuState>();  // still initialising
    journal.clear();
    manager.Clear();
    EXPECT_EQ(journal, (Journal{"menu.Clear", "collectibles.Clear", "map.Clear"}));
    EXPECT_EQ(manager.Peek(), nullptr);
    // The menu's Init was cut short, and it is the end of an Init that resets the flag and drops
    // ordinary facts, so both remain.
    EXPECT_TRUE(manager.DuringSetOrPush());
    EXPECT_EQ(Fact("cameFromGameplay"), 1.0f);
}

// A stack to start from, the Replace call, the lines it writes and the classes it leaves, top first.
struct ReplaceCase {
    const char* name;
    std::function<void(StateManagerTest&)> build;
    std::function<void(StateManager&)> replace;
    Journal lines;
    std::vector<std::string> stackTopFirst;
};

TEST_F(StateManagerTest, ReplacePopsDownToTheFirstStateSharingTheExpectedStateBeneath) {
    const std::string map = typeid(MapState).name(), collectibles = typeid(CollectiblesState).name(),
                      achievements = typeid(AchievementsState).name(), menu = typeid(MenuState).name();
    // Replace compares what states expect beneath them, not what lies there. Replacing map,
    // collectibles with achievements empties the stack although a collectibles state is present,
    // because neither state itself expects collectibles beneath. Replacing map, collectibles, menu
    // with collectibles passes the menu, which expects none, and stops after the old collectibles,
    // which expects the map. The state left on top is paused without being resumed first.
    const std::vector<ReplaceCase> cases = {
        {"empty stack: a plain push", [](StateManagerTest&) {},
         [](StateManager& m) { m.Replace<AchievementsState>(); }, Journal{"achievements.Init"}, {achievements}},
        {"the top expects the same state beneath: it alone goes",
         [](StateManagerTest& t) { t.Build<MapState, CollectiblesState, AchievementsState>(); },
         [](StateManager& m) { m.Replace<AchievementsState>(); },
         Journal{"achievements.Clear", "collectibles.Pause", "achievements.Init"},
         {achievements, collectibles, map}},
        {"no state shares it: the stack is emptied",
         [](StateManagerTest& t) { t.Build<MapState, CollectiblesState>(); },
         [](StateManager& m) { m.Replace<AchievementsState>(); },
         Journal{"collectibles.Clear", "map.Clear", "achievements.Init"}, {achievements}},
        {"two states expecting none", [](StateManagerTest& t) { t.Build<MapState>(); },
         [](StateManager& m) { m.Replace<MenuState>(); }, Journal{"map.Clear", "menu.Init"}, {menu}},
        {"the shared state lies deeper: everything above it goes too",
         [](StateManagerTest& t) { t.Build<MapState, CollectiblesState, MenuState>(); },
         [](StateManager& m) { m.Replace<CollectiblesState>(); },
         Journal{"menu.Clear", "collectibles.Clear", "map.Pause", "collectibles.Init"}, {collectibles, map}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row an empty stack on the same manager.
        manager.Init();
        c.build(*this);
        journal.clear();
        c.replace(manager);
        EXPECT_EQ(journal, c.lines);
        std::vector<std::string> stack;
        // Empties the stack to read it, top first. The journal has been compared by now, so the
        // lines these pops write do no harm.
        while (State* top = manager.Peek()) {
            stack.push_back(typeid(*top).name());
            manager.Pop();
        }
        EXPECT_EQ(stack, c.stackTopFirst);
    }
}

TEST_F(StateManagerTest, ResetStatePopsAndPushesOnlyWithASource) {
    MapState* map = Push<MapState>();
    Push<CollectiblesState>();
    journal.clear();
    // Without a source not even the pop happens, so the stack stays as it was.
    manager.ResetState<CollectiblesState>(nullptr);
    EXPECT_TRUE(journal.empty());
    manager.ResetState(map);
    // This is a full pop followed by a full push: the map is resumed for a moment and then paused
    // again under the pushed state.
    EXPECT_EQ(journal, (Journal{"collectibles.Clear", "map.Resume", "map.Pause", "map.Init"}));
}

TEST_F(StateManagerTest, OrdinaryFactsLastUntilTheNextInitEndsUnlessConstant) {
    Build<MapState>();
    TransitionInformation& facts = *manager.TransitionInformation();
    facts.AddInformation("cameFromGameplay", 1);
    facts.AddConstInformation("constant", 1);
    facts.AddSingleReadInformation("escapeClicked", 1);
    manager.Set<MenuState>();
    EXPECT_EQ(Fact("cameFromGameplay"), 1.0f) << "readable during the new state's init";
    // Ends the menu's Init, the moment at which ordinary facts and unread single-read facts are
    // dropped.
    Tick();
    EXPECT_EQ(Fact("cameFromGameplay"), 0.0f);
    EXPECT_EQ(Fact("escapeClicked"), 0.0f) << "unread single-read facts go at the same time";
    EXPECT_EQ(Fact("constant"), 1.0f);
    manager.Set<MapState>();
    Tick();
    manager.Push<MenuState>();
    Tick();
    EXPECT_EQ(Fact("constant"), 1.0f) << "constant facts survive any number of state changes";
}

TEST_F(StateManagerTest, ASingleReadFactReadByAHandlerIsGoneForLaterReaders) {
    Build<MapState>();
    float seen = 0;
    g_onTransition = [&seen](StateManager& m) { m.TransitionInformation()->TryGetInformation("escapeClicked", seen); };
    manager.TransitionInformation()->AddSingleReadInformation("escapeClicked", 1);
    manager.OnTransition();
    // The handler's read used the fact up, so the next line gets 0 although no Init has ended in
    // between.
    EXPECT_EQ(seen, 1.0f);
    EXPECT_EQ(Fact("escapeClicked"), 0.0f);
}

TEST_F(StateManagerTest, ATransitionRequestedInsideAHandlerIsDropped) {
    Build<MapState>();
    int depth = 0;
    g_onTransition = [&depth](StateManager& m) {
        EXPECT_TRUE(m.DuringTransition());
        // The depth check keeps a nested request from recursing without end if it were taken; the
        // single journal line shows that it was dropped.
        if (++depth == 1) m.OnTransition();
    };
    manager.OnTransition();
    EXPECT_EQ(journal, Journal{"map.Transition"});
    EXPECT_FALSE(manager.DuringTransition());

    journal.clear();
    manager.OnTransition();
    EXPECT_EQ(journal, Journal{"map.Transition"}) << "the next request outside a handler is taken";
}

TEST_F(StateManagerTest, AHandlerMovesOnWithSetOrPushButNotWithReplace) {
    Build<MapState>();
    // Inside a handler Replace does nothing at all: the map is neither cleared nor popped, whereas
    // Set further down takes effect at once.
    g_onTransition = [](StateManager& m) { m.Replace<MenuState>(); };
    manager.OnTransition();
    EXPECT_EQ(journal, Journal{"map.Transition"}) << "Replace added and popped nothing";
    EXPECT_TRUE(manager.IsDuring<MapState>());

    journal.clear();
    g_onTransition = [](StateManager& m) { m.Set<MenuState>(); };
    manager.OnTransition();
    EXPECT_EQ(journal, (Journal{"map.Transition", "map.Clear", "menu.Init"}));
    EXPECT_TRUE(manager.IsDuring<MenuState>());
}

TEST_F(StateManagerTest, AFailingHandlerDoesNotBlockLaterTransitions) {
    Build<MapState>();
    g_onTransition = [](StateManager&) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(manager.OnTransition(), std::runtime_error);
    // The flag must also be reset when an exception leaves the handler; otherwise later requests
    // would be dropped as nested ones.
    EXPECT_FALSE(manager.DuringTransition());
    g_onTransition = nullptr;
    journal.clear();
    manager.OnTransition();
    EXPECT_EQ(journal, Journal{"map.Transition"});
}

TEST_F(StateManagerTest, DuringSetOrPushEndsWithTheFirstInitToEnd) {
    MapState* slow = manager.Set<MapState>();
    // Init already stands at its first wait; with three waits it ends in the third tick. The menu
    // is pushed after the first tick and ends its Init in the second, so it finishes ahead of the
    // map.
    slow->initFrames = 3;
    Tick();
    manager.Push<MenuState>();
    EXPECT_TRUE(manager.DuringSetOrPush());
    Tick();
    EXPECT_FALSE(manager.DuringSetOrPush()) << "the menu's init ended, the map's still runs";
    EXPECT_EQ(journal.back(), "menu.Init end");
    Tick(2);
    EXPECT_EQ(journal.back(), "map.Init end");
}

TEST_F(StateManagerTest, RunStartsUnderAStatePushedDuringInit) {
    MapState* map = manager.Set<MapState>(true);
    map->initFrames = 2;
    manager.Push<MenuState>();
    // In the first tick the menu's Init ends and the map's takes its second wait. In the second
    // the map's Init ends and its Run starts, although the menu is on top.
    Tick(2);
    EXPECT_EQ(journal, (Journal{"map.Init", "map.Pause", "menu.Init", "menu.Init end", "map.Init end", "map.Run"}));
    EXPECT_TRUE(manager.IsDuring<MenuState>());
}

TEST_F(StateManagerTest, AnInitThatReplacesItsOwnStateGoesOnToItsNextWaitOnly) {
    manager.Set<SelfReplacingState>(true);
    EXPECT_EQ(journal, (Journal{"replacing.Init", "replacing.Clear", "menu.Init", "replacing.Init after set"}));
    EXPECT_TRUE(freed.empty()) << "freed at the frame's end, not under its own Init";
    EXPECT_TRUE(manager.IsDuring<MenuState>());
    // Three frames cover both waits of the left Init, so a resumed one would have written its
    // line.
    Tick(3);
    EXPECT_EQ(journal, (Journal{"replacing.Init", "replacing.Clear", "menu.Init", "replacing.Init after set",
                                "menu.Init end"}))
        << "the left state's Init ends with it; its Run never starts";
    EXPECT_EQ(freed, Journal{"replacing"});
    EXPECT_TRUE(manager.IsDuring<MenuState>());
    EXPECT_FALSE(manager.DuringSetOrPush());
}

TEST_F(StateManagerTest, AManagerHostingInitsKeepsAStateThatLeftDuringItsInitUntilThatInitEnds) {
    manager.SetHostsStateInits(true);
    manager.Set<HandingOnState>(true);
    // Set returned the state that handed over, so the menu it set has to be taken from the top of
    // the stack.
    auto* menu = static_cast<MenuState*>(manager.Peek());
    // Makes the menu's Init end in the fourth tick, well after the left state's Init, which ends
    // in the second. The ticks between show whose end resets the flag and drops the fact.
    menu->initFrames = 4;
    manager.TransitionInformation()->AddInformation("cameFromGameplay", 1);
    Tick(2);
    EXPECT_EQ(journal, (Journal{"handing.Init", "handing.Clear", "menu.Init", "handing.Init frame",
                                "handing.Init frame"}))
        << "the left state's Init runs to its end";
    Tick();
    EXPECT_EQ(freed, Journal{"handing"}) << "freed once its Init had ended";
    EXPECT_TRUE(manager.DuringSetOrPush()) << "the left state's Init does not end the menu's";
    EXPECT_EQ(Fact("cameFromGameplay"), 1.0f);
    Tick(2);
    EXPECT_EQ(journal.back(), "menu.Init end");
    EXPECT_FALSE(manager.DuringSetOrPush());
    EXPECT_EQ(Fact("cameFromGameplay"), 0.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "handing.Clear"), 1);
    EXPECT_TRUE(manager.IsDuring<MenuState>());
}

TEST_F(StateManagerTest, DestroyingAManagerHostingInitsFreesTheStatesStillInTheirInit) {
    manager.SetHostsStateInits(true);
    manager.Set<HandingOnState>();
    // Both Inits stand at their first wait here: one belongs to a state already off the stack, the
    // other to the menu on top.
    engine::destroy(manager);
    Tick(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "handing.Init frame"), 0) << "its Init ended with the manager";
    // Sorted because the test does not fix the order in which the two are freed.
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (Journal{"handing", "menu"}));
}

TEST_F(StateManagerTest, AStatePoppingItselfFromItsUpdateOrTransitionHandlerReturnsOnLiveMemory) {
    for (const bool fromUpdate : {true, false}) {
        const std::string from = fromUpdate ? "update" : "transition";
        SCOPED_TRACE(from);
        manager.Init();
        Build<MapState>();
        SelfPoppingHandlerState* self = Push<SelfPoppingHandlerState>();
        journal.clear();
        freed.clear();
        // Set after Push, whose frame updates the state: with the flag already on, it would pop
        // itself before the journal was cleared.
        self->popInUpdate = fromUpdate;
        if (fromUpdate) Tick();
        else manager.OnTransition();
        EXPECT_EQ(journal, (Journal{"self.Clear", "map.Resume", "self." + from + " after pop"}));
        EXPECT_TRUE(manager.IsDuring<MapState>());
        Tick(2);
        EXPECT_EQ(freed, Journal{"self"});
        // The two extra frames must add nothing to the three lines compared above.
        EXPECT_EQ(journal.size(), 3u) << "nothing more of the left state";
    }
}

TEST_F(StateManagerTest, AReplacedStateIsClearedAndFreedOnce) {
    Build<MapState, CollectiblesState, AchievementsState>();
    manager.Replace<AchievementsState>();
    Tick(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "achievements.Clear"), 1);
    // The map and collectibles stayed beneath throughout, so one name is expected.
    EXPECT_EQ(freed, Journal{"achievements"}) << "the old one; the new one is on top";

    // Replaced from inside its own Run, which goes on to its next wait and no further.
    journal.clear();
    freed.clear();
    manager.Set<SelfReplacingRunState>(true);
    Tick(4);
    // The first tick ends the old Init and starts its Run, which replaces the state and then stops
    // at its wait. The second tick ends the new Init; no Run follows, because Replace was called
    // without run.
    EXPECT_EQ(journal, (Journal{"achievements.Clear", "collectibles.Clear", "map.Clear", "again.Init", "again.Init end",
                                "again.Clear", "again.Init", "again.Run after replace", "again.Init end"}));
    EXPECT_EQ(std::count(freed.begin(), freed.end(), "again"), 1);
    EXPECT_TRUE(manager.IsDuring<SelfReplacingRunState>());
}

TEST_F(StateManagerTest, DestroyingTheManagerDestroysItsStatesWithTheirRoutinesUncleared) {
    Build<MapState, BusyState>();
    Tick();
    const auto ticks = std::count(journal.begin(), journal.end(), "busy.tick");
    engine::destroy(manager);
    Tick(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "busy.tick"), ticks) << "its ticker ended with it";
    // Destroying the manager frees its states but does not leave them, so a state cannot count on
    // Clear for this case.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "busy.Clear"), 0);
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (Journal{"busy", "map"}));
}

TEST_F(StateManagerTest, ARunThatPopsItsOwnStateEndsAtItsNextWait) {
    Build<MapState>();
    manager.Push<SelfPoppingRunState>(true);
    Tick(2);
    // The map is resumed inside Pop, before Run reaches its next line; after that Run gets as far
    // as its wait.
    EXPECT_EQ(journal, (Journal{"map.Pause", "popping.Init", "popping.Init end", "popping.Run", "popping.Clear",
                                "map.Resume", "popping.Run after pop"}));
    Tick(2);
    EXPECT_EQ(journal.back(), "popping.Run after pop");
    EXPECT_EQ(freed, Journal{"popping"});
}

TEST_F(StateManagerTest, ARunThatLeavesItsStateInItsFirstStepIsStopped) {
    manager.Set<InstantlyLeavingRunState>(true);
    // In the first tick Init ends, Run starts and Set clears the state before Run has reached any
    // wait. The left Run must still not resume in the ticks that follow.
    Tick(3);
    EXPECT_EQ(journal, (Journal{"leaving.Init", "leaving.Init end", "leaving.Run", "leaving.Clear", "map.Init",
                                "map.Init end"}));
    EXPECT_TRUE(manager.IsDuring<MapState>());
    EXPECT_EQ(freed, Journal{"leaving"});
}

TEST_F(StateManagerTest, RoutinesAStateStartedEndWhenItLeaves) {
    manager.Set<BusyState>();
    Tick(2);
    // One line from the start of the routine and one for each of the two frames.
    EXPECT_EQ(journal, (Journal{"busy.tick", "busy.tick", "busy.tick"}));
    manager.Set<MapState>();
    Tick(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "busy.tick"), 3);
    EXPECT_EQ(freed, Journal{"busy"});
}

TEST_F(StateManagerTest, EveryFrameOnlyTheTopStateIsUpdated) {
    MapState* map = Push<MapState>();
    CollectiblesState* collectibles = Push<CollectiblesState>();
    // Counts are taken after both pushes because Push ticks a frame, which already updates the
    // state on top.
    const int mapUpdates = map->updates, collectiblesUpdates = collectibles->updates;
    Tick(3);
    EXPECT_EQ(map->updates, mapUpdates);
    EXPECT_EQ(collectibles->updates, collectiblesUpdates + 3);
}

TEST_F(StateManagerTest, IsDuringMatchesTheExactClassOnly) {
    manager.Set<DebugLevelState>();
    EXPECT_FALSE(manager.IsDuring<LevelState>());
    EXPECT_TRUE(manager.IsDuring<DebugLevelState>());
}

TEST_F(StateManagerTest, ManagerPauseResumeAndRunActOnTheTopState) {
    Build<MapState>();
    manager.Pause();
    EXPECT_TRUE(manager.IsPaused());
    manager.Resume();
    EXPECT_FALSE(manager.IsPaused());
    manager.Run();
    // Had the first Run gone on, "map.Run end" would appear twice.
    manager.Run();  // the first Run is stopped, not left running beside the second
    Tick(2);
    EXPECT_EQ(journal, (Journal{"map.Pause", "map.Resume", "map.Run", "map.Run", "map.Run end"}));
}

// Stays outside the fixture, which calls Init. The refused calls must not create a MapState, since
// its hooks write through journal pointers that this test does not set.
TEST(StateManagerWithoutInitTest, OperationsAreRefusedWithAnErrorWhilePeekAndUpdateTolerateIt) {
    engine::Loop loop;
    engine::LogCapture log;
    StateManager& manager = *engine::GameObject::create("States").addComponent<StateManager>();
    EXPECT_EQ(manager.Peek(), nullptr);
    EXPECT_EQ(manager.TransitionInformation(), nullptr);
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(manager.IsDuring<MapState>());
    loop.tick(0.25);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    EXPECT_EQ(manager.Push<MapState>(), nullptr);
    EXPECT_EQ(manager.Set<MapState>(), nullptr);
    manager.Replace<MapState>();
    manager.Pop();
    manager.OnTransition();
    // One error for each of the five refused calls; the reads and the frame above logged none.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 5u);
    EXPECT_TRUE(log.contains("StateManager.Push: the state machine is not initialised"));
    EXPECT_EQ(manager.Peek(), nullptr);
}

}  // namespace
}  // namespace Root
