/*
 * Drives the debug tools through a fixture that builds the managers they reach, then reads the
 * effects on the time scale, timelines, launcher, profile and animation viewer. A test puts in
 * place whatever the tools pick up at Init, such as a viewer template, a panel or a mode, then
 * calls start(), and after that presses keys or calls the tools directly. A reload comes in two
 * halves: the tools take the request, and restartTimeline() then plays the launcher's part, upon
 * which the tools move the timeline to its block. The last test runs over the base scene instead
 * of this fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/storage/prefs.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugCanvasController.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/states/StateManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/launcher/LevelStates.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/main/ROOT_DebugTools.h"
#include "game/meta/ROOT_Autoplay.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/main/tests/BaseSceneTest.h"
#include "game/story/debug/AnimationViewer.h"
#include "game/story/debug/AnimationViewerList.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/controls/InputField.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingDim.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using TimelineType = ROOT_Timeline::TimelineType;

// Records the hooks a debug tool calls on the current mode, and whether a forced completion was running.
class SpyModeDebugHooks : public engine::Component, public Mechanics::testing_support::NullDebugManager {
public:
    void CompleteLevelEvent() override { record("CompleteLevelEvent"); }
    void OnForceComplete() override { record("OnForceComplete"); }
    void OnDebugFinish() override { record("OnDebugFinish"); }
    void OnRewind() override { record("OnRewind"); }
    void OnReload() override { record("OnReload"); }

    std::vector<std::pair<std::string, bool>> calls;  // hook name, ForceCompleted during the call

private:
    // The flag is read while the hook runs, because it is down again once the forced completion
    // returns. Read afterwards, it would be false for each hook.
    void record(const std::string& hook) {
        ROOT_DebugTools* tools = Managers::DebugTools();
        calls.emplace_back(hook, tools && tools->ForceCompleted());
    }
};

// Keeps the arguments of each cutscene record and does not call the base, so the profile itself
// stays unchanged. The timeline's type is copied at the call: a forced finish leaves the played
// timeline as an Outro, so a type read later could differ from the one recorded.
class SpyProfile : public ROOT_PlayerProfile {
public:
    void SetCutsceneAsWatched(const std::string& levelName, TimelinePlayer* timeline, int state,
                              int lastStepNumber) override {
        watched.emplace_back(levelName, timeline->type, state, lastStepNumber);
    }
    std::vector<std::tuple<std::string, TimelineType, int, int>> watched;
};

// The managers the debug tools reach, in one scene, with the tools beside the debug manager, started by
// its Init in debug mode, and the first content loaded.
class DebugToolsTest : public testing::Test {
protected:
    // Only builds the scene. Init is left to start(), so that a test can first add its own viewer
    // template, panel or mode hooks.
    void SetUp() override {
        state.emplace("debug-tools");
        engine::GameObject& managers = engine::GameObject::create("Managers");
        events = managers.addComponent<ROOT_EventManager>();
        input = managers.addComponent<ROOT_InputManager>();
        time = managers.addComponent<ROOT_TimeManager>();
        // The UI scene is built here rather than with the fixture's members, so that it comes
        // after the scoped state has been set up.
        ui = uiScene.emplace().ui;
        launcher = managers.addComponent<ROOT_LevelLauncher>();
        debug = managers.addComponent<ROOT_DebugManager>();
        tools = managers.addComponent<ROOT_DebugTools>();
        // The tools look at this switch when the first content or timeline starts, so it has to be
        // on before start() sends that event.
        CONSTANTS::SetIF_DEBUG_MODE(true);
    }
    // The mode connector and the engine's time scale outlive the fixture. The time scale test, for
    // one, ends at scale 0, and the next test would start with time standing still.
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Time::setTimeScale(1);
        state.reset();
    }

    // Init, then the first content load takes the debug mode. The shortcuts other than the viewer's
    // work only beside a hidden animation viewer: one is made unless the test brings its own or none.
    void start(bool withViewer = true) {
        // A template that the test has already set is kept, so a test can bring one without a
        // viewer component. With start(false) and no template the tools end up with no viewer at
        // all.
        if (withViewer && !tools->animationViewerTemplate) addHiddenViewer();
        // Both steps are needed, in this order: after Init alone a press of F12 still leaves the
        // scale at 1.
        debug->Init();
        events->OnContentLoaded("1_1");
    }
    // Init makes the viewer from this template, hidden as the template is.
    void addHiddenViewer() {
        engine::GameObject& viewerTemplate = engine::GameObject::create("ViewerTemplate");
        // Hidden before the viewer component is added, so the viewer never sits on an active
        // object here, and the copy that Init makes starts out hidden too.
        viewerTemplate.setActive(false);
        viewerTemplate.addComponent<AnimationViewer>();
        tools->animationViewerTemplate = &viewerTemplate;
    }
    // Each press takes one frame of a quarter second, so expectations may follow it directly.
    // Anything else in progress also moves on by that frame.
    void press(const std::string& key) {
        input->PressKey(key);
        loop.tick(0.25);
    }
    // A timeline of eight one-event blocks whose events hold, standing at the given block.
    ROOT_Timeline& timeline(TimelineType type, int block) {
        auto* created = engine::GameObject::create("Timeline").addComponent<testing_support::ScriptedTimeline>();
        // With events that finish on play the blocks could run on by themselves. Holding them
        // means that the block index a test reads is the one the tools have set.
        created->eventsFinishOnPlay = false;
        created->type = type;
        created->Init(&blocksSheet);
        // The index counts from 0 to 7 in the sheet given to Init, so it is set after Init. The
        // timeline belongs to its game object, and the caller gets a mere reference.
        created->SetCurrentBlockIndex(block);
        return *created;
    }
    // What the level launcher does once the reloaded timeline is built: it starts from block 0.
    void restartTimeline(ROOT_Timeline& reloaded) {
        // The reset comes before the event, because the tools move the timeline to the requested
        // block while handling the event. The other way round the reset would put it back to block
        // 0. Tests read the block right afterwards, without a tick.
        reloaded.ResetTimeline();
        events->OnTimelineStarted(&reloaded);
    }
    // A level whose mode's gameplay runs (the mode's level manager beside the debug hooks, if any).
    Example::FakeLevelManager& playGameplay(const std::string& levelID) {
        // May follow connectMode(): the forced finish test calls both, and its hooks still receive
        // their calls after this second Init.
        Mechanics::MechanicsConnector::Init();
        Example::FakeLevelManager& levelManager = Example::FakeLevelManager::Connect(engine::GameObject::create("Level"));
        launcher->levelID = levelID;
        launcher->SetContentID(levelID);
        // The data is prepared last, once the launcher knows the level and the content it is for.
        launcher->PrepareData();
        return levelManager;
    }
    SpyModeDebugHooks& connectMode() {
        Mechanics::MechanicsConnector::Init();
        auto* hooks = engine::GameObject::create("Mode").addComponent<SpyModeDebugHooks>();
        // The hooks hang on the mode's model, and the tools find them through the current mode, so
        // both this line and the next are needed for a spy to hear anything.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetDebugManager(hooks);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        return *hooks;
    }
    engine::GameObject& commonPanel() {
        engine::GameObject& panel = engine::GameObject::create("CommonDebugPanel");
        engine::GameObject& canvas = engine::GameObject::create("DebugCanvas");
        // The canvas sleeps while its panel is assigned. As it connects on waking, an active
        // canvas would connect before it had a panel.
        canvas.setActive(false);
        canvas.addComponent<ROOT_DebugCanvasController>()->commonDebugPanel = &panel;
        canvas.setActive(true);  // connects itself on waking
        return panel;
    }

    // False covers two cases, a dim that was never made and one that is hidden, so a test can ask
    // before any reload has run.
    bool loadingDimShown() const { return ui->LoadingDim() && ui->LoadingDim()->gameObject().activeSelf(); }

    engine::Loop loop;
    // Optional, because its life runs from SetUp to TearDown and not with the fixture object.
    std::optional<testing_support::ScopedGameState> state;
    // Timelines are given the address of this sheet, so it is a member that outlives the helper
    // call that creates them.
    const ROOT_TimelineSheet blocksSheet =
        testing_support::MakeSheet({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}, {"H"}});
    std::optional<testing_support::UITestScene> uiScene;
    // These pointers own nothing: the components belong to their game objects, and SetUp fills
    // them in.
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    ROOT_TimeManager* time = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    ROOT_DebugManager* debug = nullptr;
    ROOT_DebugTools* tools = nullptr;
};

TEST_F(DebugToolsTest, InitRegistersEachShortcutOnceAndKeepsTheFirstAction) {
    start();
    // The comparison includes the order of registration, so a new shortcut has to be entered here
    // at the place where Init adds it.
    const std::vector<std::string> expected = {"L", "F8", "F9", "F10", "F11", "F12", "D", "T", "BackQuote",
                                               "A", "V", "K", "G", "M", "F", "I", "P", "O"};
    EXPECT_EQ(tools->DebugShortcutKeys(), expected);

    engine::LogCapture log;
    bool secondRan = false;
    // Registering a taken key must leave the first action and the key list alone. The press below
    // shows it twice over: the new action stays silent, and the scale goes from 1 to 2 as F12
    // normally makes it.
    tools->AddDebugShortcut("F12", [&] { secondRan = true; });
    EXPECT_TRUE(log.contains("F12 key is already registered to another action!"));
    EXPECT_EQ(tools->DebugShortcutKeys(), expected);
    press("F12");
    EXPECT_FALSE(secondRan);
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 2);
}

TEST_F(DebugToolsTest, TimeScaleKeysSetTheAppliedScale) {
    struct Case {
        std::vector<std::string> keys;
        float applied;
    };
    // F12 doubles, F10 halves, F9 sets zero and F11 sets one. Eight doublings from 1 give 256,
    // which is cut to 100. F10 and then F12 give 0.5 and 1 again. From zero F12 stays at zero,
    // since doubling nothing gives nothing.
    const std::vector<Case> cases = {
        {{"F12", "F12", "F12", "F12", "F12", "F12", "F12", "F12"}, 100},  // 256 is held at the upper bound
        {{"F11"}, 1},
        {{"F10"}, 0.5f},
        {{"F10", "F12"}, 1},
        {{"F9"}, 0},
        {{"F9", "F12"}, 0},
    };
    start();
    for (const Case& c : cases) {
        // Puts the scale back to 1 so that the cases do not build on each other. Without it the
        // F10, F12 case would start from the 0.5 left by the case before and end at 0.5 instead of
        // 1.
        press("F11");
        for (const std::string& key : c.keys) press(key);
        // Checks the scale the engine really runs at, where most other tests read the time
        // manager's debug value.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.applied) << c.keys.size() << " keys from " << c.keys.front();
    }
}

// Takes the steps of start() apart to press a key between them: after Init alone, after a content
// loaded with debug mode off, and after a timeline started with debug mode on.
TEST_F(DebugToolsTest, ShortcutsWaitForTheFirstContentInDebugMode) {
    addHiddenViewer();
    debug->Init();
    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1) << "debug mode not yet taken";

    CONSTANTS::SetIF_DEBUG_MODE(false);
    events->OnContentLoaded("1_1");
    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1) << "release build";

    CONSTANTS::SetIF_DEBUG_MODE(true);
    // A started timeline turns the shortcuts on just as a loaded content does. The final scale of
    // 2 also shows that the two earlier presses were dropped, not stored: three doublings would
    // give 8.
    events->OnTimelineStarted(&timeline(TimelineType::Intro, 0));
    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 2);
}

TEST_F(DebugToolsTest, TypingBlocksShortcutsButNotTheThreeFingerTouch) {
    engine::GameObject& panel = commonPanel();
    start();
    EXPECT_FALSE(panel.activeSelf()) << "connecting the canvas hides the panel";
    input->SetInputFieldTakesInput(true);
    press("F12");
    press("D");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1);
    EXPECT_FALSE(panel.activeSelf());

    // The touch count stays until it is set again, so the second tick sees the same three fingers.
    // The panel toggles when the count reaches three, not on each frame it stays there.
    input->SetTouchCount(3);
    loop.tick(0.25);
    loop.tick(0.25);  // still three fingers: no second toggle
    EXPECT_TRUE(panel.activeSelf());
    // The release needs a frame of its own. Going from three to zero and back within one frame
    // would leave the tools nothing to tell the second touch from the first.
    input->SetTouchCount(0);
    loop.tick(0.25);
    input->SetTouchCount(3);
    loop.tick(0.25);
    EXPECT_FALSE(panel.activeSelf());

    input->SetInputFieldTakesInput(false);
    press("D");
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(DebugToolsTest, AShownAnimationViewerTakesEveryKeyButItsOwn) {
    start();
    ASSERT_NE(tools->AnimationViewer(), nullptr);
    EXPECT_EQ(tools->AnimationViewer()->name(), "AnimationViewer");

    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 2) << "hidden viewer";
    // Gives the input manager a current view before the viewer opens, so that hiding the viewer
    // can be seen to hand control back to it.
    auto* map = engine::GameObject::create("Map").addComponent<InputView>();
    input->SetView(map);
    press("V");
    EXPECT_TRUE(tools->AnimationViewer()->activeSelf());
    EXPECT_EQ(input->CurrentView(), tools->AnimationViewer()->getComponent<AnimationViewer>()) << "shown by Show";
    // A shown viewer swallows the key: the scale stays at the 2 reached above instead of going to
    // 4.
    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 2) << "shown viewer";
    press("V");
    EXPECT_FALSE(tools->AnimationViewer()->activeSelf());
    EXPECT_EQ(input->CurrentView(), map) << "hidden by Hide";
}

TEST_F(DebugToolsTest, TheKeyboardsOwnKeysRunTheShortcuts) {
    // The keyboard and the input system are locals that the engine and the loop refer to, so they
    // are unhooked at the end of the test. The checks in between are EXPECTs, which go on after a
    // failure. An ASSERT would return early and skip the unhooking.
    engine::ScriptedInput keyboard;
    engine::InputSystem inputSystem;
    engine::Input::setBackend(&keyboard);
    loop.addSystem(inputSystem);
    start();
    // Down on one frame, up on the next.
    auto tap = [&](engine::KeyCode key) {
        keyboard.tapKey(key);
        loop.tick(0.25);
        loop.tick(0.25);
    };
    // The tap covers a frame with the key down and one with it up, yet toggles once. If the second
    // frame toggled as well, the viewer would be hidden again at the next line.
    tap(engine::KeyCode::V);
    EXPECT_TRUE(tools->AnimationViewer()->activeSelf());
    tap(engine::KeyCode::V);
    EXPECT_FALSE(tools->AnimationViewer()->activeSelf());
    tap(engine::KeyCode::F12);
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 2);
    loop.removeSystem(inputSystem);
    engine::Input::reset();
}

TEST_F(DebugToolsTest, KeysTypedIntoAFocusedTextFieldRunNoShortcut) {
    start();
    auto* field = engine::GameObject::create("Filter", nullptr, std::make_unique<engine::RectTransform>())
                      .addComponent<InputField>();
    input->activeInputField = field;
    field->activateInputField();
    press("V");
    EXPECT_FALSE(tools->AnimationViewer()->activeSelf());
    // The input manager still points at this field afterwards. That V works again shows that the
    // shortcuts depend on the field being focused, not on its being set.
    field->deactivateInputField();
    press("V");
    EXPECT_TRUE(tools->AnimationViewer()->activeSelf());
}

TEST_F(DebugToolsTest, AViewerTemplateWithoutAViewerIsNotToggled) {
    engine::GameObject& plain = engine::GameObject::create("PlainTemplate");
    plain.setActive(false);
    // Set before start(), which therefore adds no template of its own. Init still makes an object
    // from this one, but it has no viewer component, so V leaves it hidden.
    tools->animationViewerTemplate = &plain;
    start();
    press("V");
    EXPECT_FALSE(tools->AnimationViewer()->activeSelf());
}

TEST_F(DebugToolsTest, WithoutAnAnimationViewerNoShortcutWorksButTheViewersOwn) {
    engine::GameObject& panel = commonPanel();
    start(false);
    ASSERT_EQ(tools->AnimationViewer(), nullptr);
    press("F12");
    press("D");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_NO_THROW(press("V")) << "passes the filter and finds no viewer to toggle";
}

TEST_F(DebugToolsTest, TheAutoplayKeySwitchesTheAutoplayOnAndOff) {
    auto* autoplay = engine::GameObject::create("Autoplay").addComponent<ROOT_Autoplay>();
    start();
    EXPECT_FALSE(autoplay->IsOn());
    press("A");
    EXPECT_TRUE(autoplay->IsOn());
    press("A");
    EXPECT_FALSE(autoplay->IsOn());
}

TEST_F(DebugToolsTest, ReloadPlaysTheTimelineAgainFromTheOffset) {
    struct Case {
        int block;
        int offset;
        bool restart;
        int replayedFrom;
    };
    // The target is the current block less the offset, held at 0, unless a restart is asked for.
    // Block 5 with offset 3 gives 2, block 2 with offset 3 would give -1 and becomes 0, and offset
    // 0 replays block 5 itself.
    const std::vector<Case> cases = {
        {4, 0, true, 0},
        {2, 3, false, 0},
        {5, 3, false, 2},
        {5, 0, false, 5},
    };
    start();
    for (const Case& c : cases) {
        ROOT_Timeline& played = timeline(TimelineType::Gameplay, c.block);
        tools->Reload(&played, c.offset, c.restart, false);
        EXPECT_TRUE(tools->IsReloading());
        EXPECT_TRUE(loadingDimShown());
        restartTimeline(played);
        // Four frames make one second, time for the reload to finish and take down its flag, the
        // dim and the global debug marker.
        for (int frame = 0; frame < 4; ++frame) loop.tick(0.25);
        EXPECT_EQ(played.CurrentBlockIndex(), c.replayedFrom) << "block " << c.block << " offset " << c.offset;
        EXPECT_FALSE(tools->IsReloading());
        EXPECT_FALSE(loadingDimShown());
        EXPECT_FALSE(CONSTANTS::RUN_METHOD_FROM_DEBUG);
        // Each case builds its own timeline, so the old one is removed, and a frame passes before
        // the next case begins.
        engine::destroy(played.gameObject());
        loop.tick(0.25);
    }
}

TEST_F(DebugToolsTest, ASecondReloadIsRefusedWhileTheFirstRuns) {
    start();
    ROOT_Timeline& played = timeline(TimelineType::Intro, 6);
    tools->Reload(&played, 1, false, false);
    // Had this request replaced the first, the timeline would go to block 6 - 6 = 0. The 5 at the
    // end is 6 - 1, from the first request. The refused rewind asks for block 0 as well, so it
    // would show in the same way.
    tools->Reload(&played, 6, false, false);
    tools->Rewind(&played, 6);
    restartTimeline(played);
    EXPECT_EQ(played.CurrentBlockIndex(), 5) << "the first request's offset";
}

TEST_F(DebugToolsTest, ARefusedReloadLeavesNoDim) {
    start();
    // Without a timeline there is no restart that could end the reload, so a dim raised here would
    // have nothing to take it down.
    tools->Reload(nullptr, 0, true, false);
    EXPECT_FALSE(loadingDimShown());
    EXPECT_FALSE(tools->IsReloading());
}

TEST_F(DebugToolsTest, RewindReplaysPausedAndStopsTheShortcutsMeanwhile) {
    SpyModeDebugHooks& hooks = connectMode();
    start();
    ROOT_Timeline& played = timeline(TimelineType::Gameplay, 5);
    tools->Rewind(&played, 2);
    // The rewind puts the timeline at block 0 at once. The target, 5 - 2 = 3, is reached only when
    // the restarted timeline reports in below.
    EXPECT_EQ(played.CurrentBlockIndex(), 0);
    press("F12");
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1) << "rewinding";
    EXPECT_TRUE(hooks.calls.empty()) << "no content playing: no rewind hook";

    restartTimeline(played);
    EXPECT_EQ(played.CurrentBlockIndex(), 3);
    EXPECT_TRUE(played.IsPaused());
}

TEST_F(DebugToolsTest, SkipMovesOnPausedAndEndsAPendingReload) {
    start();
    ROOT_Timeline& played = timeline(TimelineType::Outro, 1);
    tools->Reload(&played, 0, false, false);
    // Skipping counts forward from the current block, 1 + 3 = 4, and drops the reload requested
    // just before.
    tools->Skip(&played, 3);
    EXPECT_EQ(played.CurrentBlockIndex(), 4);
    EXPECT_TRUE(played.IsPaused());

    for (int frame = 0; frame < 4; ++frame) loop.tick(0.25);
    // A rewind resets the timeline at once, so block 0 proves that this one was taken. A refused
    // one would leave it at block 4.
    tools->Rewind(&played, 4);  // accepted: nothing is pending any more
    EXPECT_EQ(played.CurrentBlockIndex(), 0);
}

TEST_F(DebugToolsTest, AnUnknownTimelineTypeIsAnArgumentError) {
    start();
    // The cast makes a type value that the tools have no case for. Rewind has to report it with an
    // exception, and FAIL() is reached if it returns normally.
    ROOT_Timeline& played = timeline(static_cast<TimelineType>(7), 0);
    try {
        tools->Rewind(&played, 0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown timeline type!");
    }
}

TEST_F(DebugToolsTest, GridViewCyclesOnlyWhileAContentPlays) {
    start();
    tools->ToggleGridView();
    EXPECT_FALSE(tools->IsShowingStoryGrid()) << "nothing playing";

    playGameplay("1_1");
    // The cycle is story grid, both grids, none, and story again. The fourth step shows the
    // wrap-around and also leaves a grid on, so that the end of the level below has something to
    // turn off.
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {true, true}, {false, false}, {true, false}};
    for (const auto& [story, pathway] : expected) {
        tools->ToggleGridView();
        EXPECT_EQ(tools->IsShowingStoryGrid(), story);
        EXPECT_EQ(tools->IsShowingPathwayGrid(), pathway);
    }
    events->OnLevelFinished("1_1");
    EXPECT_FALSE(tools->IsShowingStoryGrid());
}

TEST_F(DebugToolsTest, SwitchContinueOnRestartFlipsTheStoredSwitch) {
    tools->SwitchContinueOnRestart();
    // The default of -1 tells a switch that was never stored from one stored as 0. The first call
    // turns an unset switch into 1, the second turns it back to 0. Neither needs Init.
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, -1), 1);
    tools->SwitchContinueOnRestart();
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, -1), 0);
}

TEST_F(DebugToolsTest, ASkippedGameplayForcesCompletionThroughTheModeHooks) {
    SpyModeDebugHooks& hooks = connectMode();
    start();
    events->OnLevelStateSkipped(false, true);
    EXPECT_TRUE(hooks.calls.empty());

    events->OnLevelStateSkipped(true, true);
    // The completion flag is up during both hooks and down again afterwards, and the mode hears of
    // the forced completion before its level is completed. A skip with a false first argument
    // reaches no hook.
    const std::vector<std::pair<std::string, bool>> expected = {{"OnForceComplete", true},
                                                                 {"CompleteLevelEvent", true}};
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_FALSE(tools->ForceCompleted());
}

TEST_F(DebugToolsTest, ForceLevelFinishRecordsBothCutscenesAndEndsTheLevel) {
    auto profile = std::make_shared<SpyProfile>();
    Managers::SetPlayerProfile(profile);
    SpyModeDebugHooks& hooks = connectMode();
    start();
    tools->ForceLevelFinish();
    EXPECT_TRUE(hooks.calls.empty()) << "nothing playing";

    Example::FakeLevelManager& levelManager = playGameplay("1_2");
    // The mode's gameplay timeline, as a mode plays it.
    ROOT_TimelineSheet sheet;
    sheet.Rows().emplace_back().ev = "SPAWN";
    TimelinePlayer* played = launcher->CreateAndAttachTimeline(TimelineType::Gameplay, &sheet);
    ASSERT_TRUE(launcher->IsPlayingContent());
    std::vector<std::string> finished;
    // The subscription is held in a named local so that it lasts through the forced finish.
    const engine::Subscription levelFinished = events->LevelFinished.subscribe([&](const std::string& id) { finished.push_back(id); });
    // Drops the calls made while the level was being set up, so that the count below covers the
    // forced finish alone.
    levelManager.calls.clear();
    tools->ForceLevelFinish();

    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_EQ(hooks.calls.front().first, "OnDebugFinish");
    // The intro is recorded before the outro, both as skipped with a last step of 1, although
    // neither was played here.
    const std::vector<std::tuple<std::string, TimelineType, int, int>> watched = {
        {"1_2", TimelineType::Intro, CONSTANTS::CUTSCENE_SKIPPED, 1},
        {"1_2", TimelineType::Outro, CONSTANTS::CUTSCENE_SKIPPED, 1}};
    EXPECT_EQ(profile->watched, watched);
    EXPECT_EQ(played->type, TimelineType::Outro);
    // A skip that does not start the next timeline leaves the level state as it is: only the forced
    // finish completes the level, and its clear state comes without the gameplay's end.
    EXPECT_EQ(std::count(levelManager.calls.begin(), levelManager.calls.end(), "CompleteLevel 1_2"), 1)
        << "the finish's completion";
    EXPECT_TRUE(finished.empty()) << "no clear state left for the forced one";
    ASSERT_NE(launcher->LevelStateManager.get(), nullptr);
    EXPECT_TRUE(launcher->LevelStateManager->IsDuring<LevelClearState>());
    EXPECT_FALSE(launcher->IsPlayingContent());
}

// The base scene's debug tools make their animation viewer from the scene's template.
using DebugToolsBaseSceneTest = BaseSceneTest;

TEST_F(DebugToolsBaseSceneTest, TheViewerOffersTheDemoActorsAndPreviewsTheirAnimations) {
    ROOT_DebugTools* tools = Managers::DebugTools();
    ASSERT_NE(tools, nullptr);
    engine::GameObject* object = tools->AnimationViewer();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->parent()->name(), "ToolsCanvas");
    EXPECT_FALSE(object->activeSelf());
    auto* viewer = object->getComponent<AnimationViewer>();
    ASSERT_NE(viewer, nullptr);

    tools->ToggleAnimationViewer();
    frames(2);
    ASSERT_TRUE(object->activeSelf());
    std::vector<std::string> offered;
    for (const auto& option : viewer->actorDropdown->options()) offered.push_back(option.text);
    EXPECT_EQ(offered, (std::vector<std::string>{"chef", "customer", "kid", "waiter"}));
    EXPECT_EQ(viewer->skeletonDropdown->options().size(), 5u);

    // Picks by position: 3 is the waiter in the four names checked above. The second skeleton
    // entry then yields the skeleton named waiter_e in the slots.
    viewer->actorDropdown->setValue(3);
    viewer->skeletonDropdown->setValue(1);
    viewer->populateButton->press();
    frames(2);
    ASSERT_EQ(viewer->HorizontalLists().size(), 1u);
    // This refers to an object the viewer manages. Closing the list removes it, so the reference
    // must not be used after that.
    const AnimationViewerList& list = *viewer->HorizontalLists()[0];
    ASSERT_EQ(list.slots.size(), 10u);
    EXPECT_EQ(list.slots[2]->AnimationName->text(), "walk");
    EXPECT_EQ(list.slots[2]->SkeletalGraphic->data()->name(), "waiter_e");
    EXPECT_EQ(engine::Prefs::instance().getString(AnimationViewer::ACTORS_KEY), "waiter@");

    // The filter ignores case and matches part of a name, so WAL finds walk. Slots that do not
    // match are hidden, not removed, which is why the count looks at active objects.
    viewer->animationFilter->setText("WAL");
    EXPECT_EQ(std::count_if(list.slots.begin(), list.slots.end(),
                            [](const auto& slot) { return slot->gameObject().activeSelf(); }),
              1);
    list.closeButton->press();
    frames(1);
    EXPECT_TRUE(viewer->HorizontalLists().empty());
    // Closing the list also updates the stored selection, so the next session would not bring the
    // closed list back.
    EXPECT_EQ(engine::Prefs::instance().getString(AnimationViewer::SKELETONS_KEY), "");

    viewer->closeButton->press();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace Root
