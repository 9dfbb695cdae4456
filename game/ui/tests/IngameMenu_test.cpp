/*
 * Drives the framework's in-game menu, its clock and the HUD frame by frame on a small UI scene.
 * The menu passes calls on to the current mode's in-game menu, here a journal whose entries the
 * tests compare as a whole, order included. That path opens with connectMode, so a test that skips
 * it sees the menu without a mode. Popup texts and clocks end through animation events, and
 * minigame and clock news travels over the event bus. The connector and the time scale are shared
 * by the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/config/AspectRatioSettings.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/StandInTimeline.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/IScoreBasedHUD.h"
#include "game/ui/widgets/ROOT_Clock.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Root {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using testing_support::UITestScene;

// A score HUD that writes down the points it is asked to count up.
class ScoreHudStandIn : public ROOT_HUD, public IScoreBasedHUD {
public:
    void UpdateScoreLabel(uint32_t score) override { added.push_back(score); }
    ROOT_Clock* Clock() const override { return clock.get(); }
    engine::Button* MenuButton() const override { return nullptr; }

    std::vector<uint32_t> added;
    // Empty until a test sets it, so a score HUD without a clock is the default case.
    engine::Ptr<ROOT_Clock> clock;
};

// A mode's in-game menu that writes down what the framework's in-game menu passes on.
class ModeMenuJournal : public engine::Component, public Mechanics::testing_support::NullIngameMenu {
public:
    std::vector<std::string> calls;
    engine::Ptr<ROOT_HUD> hud;

    ROOT_HUD* currentHUD() const override { return hud.get(); }
    void SetMenusUIOffsets(AspectRatioSettings*) override { calls.push_back("ui offsets"); }
    void SetMenusCutscenesOffsets(AspectRatioSettings*) override { calls.push_back("cutscene offsets"); }
    void SetObjectivesUIOffset(engine::Vector2 offset) override { calls.push_back("objectives " + Text(offset)); }
    void SetObjectivesCutsceneUIOffset(engine::Vector2 offset) override {
        calls.push_back("briefing " + Text(offset));
    }
    void ShowHudVerticalLeft() override { calls.push_back("vertical"); }
    void ShowHudHorizontalBottom() override { calls.push_back("horizontal"); }
    void SetVisibleHUD() override { calls.push_back("hud"); }
    void SetVisibleObjective(bool value) override { calls.push_back(value ? "objective shown" : "objective hidden"); }
    void StartLevelCutscene(bool, bool, bool) override { calls.push_back("cutscene"); }
    void ResizeHUDs(float width, float height) override { calls.push_back("resize " + Text({width, height})); }
    void OnMinigameFinish() override { calls.push_back("minigame finished"); }
    void StartGameplay(bool) override { calls.push_back("gameplay"); }
    void StartMysteryLocation(bool) override { calls.push_back("mystery"); }

private:
    static std::string Text(engine::Vector2 v) {
        // The casts drop fractions, so {12, -4} becomes 12x-4 but 12.7 would read 12 as well.
        // Offsets in these tests are whole numbers for that reason.
        return std::to_string(static_cast<int>(v.x)) + "x" + std::to_string(static_cast<int>(v.y));
    }
};

// A launcher whose skip finishes its timeline when asked to.
class SkippingLauncher : public testing_services::FakeLevelLauncher {
public:
    void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) override {
        skips.push_back({startNextTimeline, ignoreBreaks});
        // The cast gives null for no timeline or one of another type, and then the skip is only
        // recorded. With finishes false a skipped timeline stays unfinished, as when it stops at a
        // break and goes on.
        if (auto* current = dynamic_cast<testing_services::StandInTimeline*>(timeline)) current->finished = finishes;
    }
    std::vector<std::pair<bool, bool>> skips;
    bool finishes = false;
};

// The show animation of the gameplay text: one second, then the call that ends it.
constexpr const char* MENU_CONTROLLER = R"({
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle"},
    {"name": "GameplayTextInfoShow", "length": 1,
     "events": [{"time": 1, "method": "OnGameplayTextInfoAnimationEnds"}]}]}]})";

// The countdown: a trigger each, and a run whose speed the clock sets.
constexpr const char* CLOCK_CONTROLLER = R"({
  "parameters": [{"name": "Countdown_Speed", "type": "float"}, {"name": "Countdown", "type": "trigger"},
                 {"name": "Reset", "type": "trigger"}, {"name": "Init", "type": "trigger"},
                 {"name": "FreezeEnter", "type": "trigger"}, {"name": "FreezeLeave", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

// The framework in-game menu on the initialised UI with the event bus and the input manager; the example
// mode's in-game menu is the journal, not yet current.
class IngameMenuTest : public testing::Test {
protected:
    void SetUp() override {
        // Clears whatever mode was current before, so that each test starts unconnected and the
        // journal is registered on a fresh model.
        MechanicsConnector::ResetForTests();
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        input = base.addComponent<ROOT_InputManager>();
        ui->Init();
        menu = UITestScene::AddRect("Ingame", scene.mainCanvas).addComponent<ROOT_IngameMenu>();
        // Set by hand because the menu is added after the UI manager has been initialised.
        ui->gamePlayMenu = menu;
        mode = engine::GameObject::create("ModeMenu").addComponent<ModeMenuJournal>();
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->SetIngameMenu(mode);
    }
    void TearDown() override {
        // One test stops game time. If it left early, the scale of 0 would freeze the tests after
        // it in the same process.
        engine::Time::setTimeScale(1);
        MechanicsConnector::ResetForTests();
    }

    // Makes the journal's mode current. Kept out of SetUp so that a test can also look at the menu
    // without a mode.
    void connectMode() { MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE); }
    engine::GameObject& addButton(const std::string& name) {
        engine::GameObject& button = UITestScene::AddRect(name, &menu->gameObject());
        button.addComponent<engine::Button>();
        return button;
    }
    ScoreHudStandIn& addScoreHud() {
        auto* hud = UITestScene::AddRect("Hud", scene.mainCanvas).addComponent<ScoreHudStandIn>();
        // The menu finds the HUD through the journal's currentHUD, so nothing has to be set on the
        // menu itself. A later call replaces the HUD.
        mode->hud = hud;
        return *hud;
    }
    // The gameplay text under the menu at (0, 100), played by the menu's animator when asked.
    engine::GameObject& addGameplayText(bool withAnimation) {
        engine::GameObject& text = UITestScene::AddRect("GameplayText", &menu->gameObject());
        text.transform().setLocalPosition({0, 100, 0});
        menu->gameplayTextInfo = &text;
        menu->GameplayTextInfoText = text.addComponent<SkinableText>();
        // Without an animator there is no show animation to wait for, and the text disappears or
        // starts its flight within the call that shows it.
        if (withAnimation) {
            menu->gameObject().addComponent<engine::Animator>()->setController(
                engine::AnimatorControllers::parse(MENU_CONTROLLER, "ingame menu"));
        }
        tick();  // the menu's first frame remembers the text's place
        return text;
    }
    void tick(int frames = 1, double dt = 0.25) {
        for (int i = 0; i < frames; ++i) loop.tick(dt);
    }

    // The scoped state and the loop come before the scene, and ui is read from scene in its
    // initialiser, so it has to stay below it. The pointers after it are filled in SetUp.
    testing_support::ScopedGameState state{"ingame-menu"};
    testing_support::UILoop loop;
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    ROOT_IngameMenu* menu = nullptr;
    ModeMenuJournal* mode = nullptr;
};

TEST_F(IngameMenuTest, WithoutAConnectedScoreHudThereIsNoHudObjectivesOrClockAndScoreChangesNothing) {
    enum class Hud { NoMode, NoHud, PlainHud, ScoreHud };
    for (Hud kind : {Hud::NoMode, Hud::NoHud, Hud::PlainHud, Hud::ScoreHud}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The reset ends the connection of the round before and also drops the registered menu, so
        // the journal has to be registered again before it can be connected.
        MechanicsConnector::ResetForTests();
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->SetIngameMenu(mode);
        if (kind != Hud::NoMode) connectMode();
        mode->hud = nullptr;
        ScoreHudStandIn* score = nullptr;
        if (kind == Hud::PlainHud) mode->hud = UITestScene::AddRect("Plain", scene.mainCanvas).addComponent<ROOT_HUD>();
        if (kind == Hud::ScoreHud) score = &addScoreHud();

        EXPECT_EQ(menu->IsHUDConnected(), kind == Hud::ScoreHud);
        EXPECT_EQ(menu->CurrentHUD(), static_cast<IScoreBasedHUD*>(score));
        EXPECT_EQ(menu->Objectives(), nullptr);
        EXPECT_EQ(menu->HudClock(), nullptr);
        // In three of the four rounds there is no score HUD and in none is there a clock, so these
        // calls have to pass quietly over what is absent.
        menu->AddScore(5);
        menu->StartClock();
        menu->StopClock();
        if (score) {
            EXPECT_EQ(score->added, (std::vector<uint32_t>{5}));
        }
    }
}

TEST_F(IngameMenuTest, AHiddenScoreHudCountsNoPointsAndTheClockFollowsTheTimeline) {
    connectMode();
    ScoreHudStandIn& hud = addScoreHud();
    engine::GameObject& clockObject = UITestScene::AddRect("Clock", &hud.gameObject());
    auto* animator = clockObject.addComponent<engine::Animator>();
    animator->setController(engine::AnimatorControllers::parse(CLOCK_CONTROLLER, "clock"));
    hud.clock = clockObject.addComponent<ROOT_Clock>();

    // With the HUD's object inactive, points are dropped rather than counted up later. The clock
    // below it is still reached, as the next steps show.
    hud.gameObject().setActive(false);
    menu->AddScore(3);
    EXPECT_TRUE(hud.added.empty());

    hud.clock->Init(5);
    menu->StartClock();
    // The countdown speed is one turn over the whole time less a second: 1 / (5 - 1) = 0.25.
    EXPECT_FLOAT_EQ(animator->getFloat(ROOT_Clock::COUNTDOWN_SPEED), 0.25f);
    menu->StopClock();
    EXPECT_FLOAT_EQ(animator->getFloat(ROOT_Clock::COUNTDOWN_SPEED), 0);
}

TEST_F(IngameMenuTest, TheClockTurnsOnceOverTheWholeTimeLessASecondOnlyWithItsAnimator) {
    struct Case {
        bool animator;
        float wholeTime;
        float speed;
    };
    // The speed is 1 / (whole time - 1): 2 s gives 1 and 11 s gives 0.1. At 1 s that would divide
    // by zero and at 0.5 s it would turn negative, so both give 0. Without an animator it is 0
    // whatever the time.
    for (const Case& c : {Case{true, 2, 1}, Case{true, 11, 0.1f}, Case{true, 1, 0}, Case{true, 0.5f, 0},
                          Case{false, 2, 0}}) {
        SCOPED_TRACE(c.wholeTime);
        engine::GameObject& object = UITestScene::AddRect("Clock", scene.mainCanvas);
        engine::Animator* animator = nullptr;
        if (c.animator) {
            animator = object.addComponent<engine::Animator>();
            animator->setController(engine::AnimatorControllers::parse(CLOCK_CONTROLLER, "clock"));
            // Starts at 0 so that the check for 1 below proves the clock sets the animator
            // running.
            animator->speed = 0;
        }
        auto* clock = object.addComponent<ROOT_Clock>();
        clock->Init(c.wholeTime);
        clock->StartClock();
        EXPECT_FLOAT_EQ(clock->ClockSpeed(), c.speed);
        if (!animator) continue;
        EXPECT_FLOAT_EQ(animator->speed, 1);
        EXPECT_FLOAT_EQ(animator->getFloat(ROOT_Clock::COUNTDOWN_SPEED), c.speed);
    }
}

TEST_F(IngameMenuTest, TheClocksEndRaisesTheClockFinishedEvent) {
    int finished = 0;
    engine::Subscription subscription = events->ClockFinished.subscribe(std::function<void()>{[&] { ++finished; }});
    // Called directly and without an animator, so this covers the event alone. The hourglass test
    // gets the same event by letting the animation run out.
    UITestScene::AddRect("Clock", scene.mainCanvas).addComponent<ROOT_Clock>()->OnClockFinish();
    EXPECT_EQ(finished, 1);
}

// The shipped hourglass: its sand drains over the whole time less a second, stands while stopped, and
// the end raises clock-finished once.
TEST_F(IngameMenuTest, TheShippedHourglassRunsOutOverTheWholeTimeLessASecondAndStandsWhileStopped) {
    // GAME_SOURCE_DIR has to be a string literal, since it is joined to the path by standing next
    // to it.
    engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
    engine::GameObject& glass = UITestScene::AddRect("Hourglass", scene.mainCanvas);
    glass.addComponent<engine::Animator>()->setController("hud_clock");
    // The child is handed to nothing: the animation moves it through its place under the glass, so
    // its name and parent matter.
    engine::GameObject& sand = UITestScene::AddRect("Sand", &glass);
    auto* clock = glass.addComponent<ROOT_Clock>();
    int finished = 0;
    engine::Subscription subscription = events->ClockFinished.subscribe(std::function<void()>{[&] { ++finished; }});

    clock->Init(5);  // four seconds of sand
    clock->StartClock();
    // Eight quarter-second frames are two of the four seconds, so half of the sand is left.
    tick(8);
    EXPECT_NEAR(sand.transform().localScale().y, 0.5f, 1e-4f);
    clock->StopClock();
    tick(8);
    EXPECT_NEAR(sand.transform().localScale().y, 0.5f, 1e-4f) << "stands while stopped";
    clock->StartClock();
    // 1.75 s more make 3.75 s of running time, just short of the end. The two seconds spent
    // stopped do not count, and the next frame reaches 4 s.
    tick(7);
    EXPECT_EQ(finished, 0);
    tick(1);
    EXPECT_EQ(finished, 1);
    tick(8);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(sand.transform().localScale().y, 0);

    // Init alone refills the glass after a frame, without a new StartClock.
    clock->Init(5);
    tick();
    EXPECT_FLOAT_EQ(sand.transform().localScale().y, 1) << "full again for the next timeline";
}

// The shipped in-game menu animation ends its show state with the call that lets the text go on.
TEST_F(IngameMenuTest, TheShippedShowAnimationEndsTheGameplayText) {
    engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
    menu->gameObject().addComponent<engine::Animator>()->setController("ingame_menu");
    engine::GameObject& text = UITestScene::AddRect("GameplayTextInfo", &menu->gameObject());
    menu->gameplayTextInfo = &text;
    tick();
    int called = 0;
    // A disappearing text goes nowhere, so its target is left empty.
    menu->ShowGameplayTextInfo({"Your turn", 75, GameplayTextInfoCallback::Disappear, [&] { ++called; }, {}});
    tick(2);
    EXPECT_EQ(called, 0);
    EXPECT_GT(text.transform().localScale().x, 0.5f) << "popping up";
    // Two seconds in all. The checks only require the shipped animation to end later than half a
    // second and no later than this, which leaves room to retime it.
    tick(6);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(text.transform().localScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(IngameMenuTest, ACutsceneHidesTheHudAndObjectivesAndShowsTheButtonsOnlyWhenAsked) {
    connectMode();
    engine::GameObject& skip = addButton("Skip");
    engine::GameObject& menuButton = addButton("Menu");
    auto* selectable = skip.addComponent<SelectableObject>();
    menu->skipButton = &skip;
    menu->menuButton = &menuButton;
    struct Case {
        bool showCutsceneUI;
        bool buttonsBefore;
        bool buttonsAfter;
    };
    // Asking for the cutscene UI shows the buttons, but not asking leaves them as they were
    // instead of hiding them, hence the third case.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.showCutsceneUI) + " " + std::to_string(c.buttonsBefore));
        skip.setActive(c.buttonsBefore);
        menuButton.setActive(c.buttonsBefore);
        menu->SetVisibleHUD(true);
        // Cleared after the HUD is shown, so the list holds just what the cutscene call passes on.
        mode->calls.clear();
        menu->StartLevelCutscene(true, c.showCutsceneUI, true);
        EXPECT_FALSE(menu->CurrentVisibilityHUD());
        EXPECT_EQ(mode->calls, (std::vector<std::string>{"hud", "objective hidden", "cutscene"}));
        EXPECT_EQ(skip.activeSelf(), c.buttonsAfter);
        EXPECT_EQ(menuButton.activeSelf(), c.buttonsAfter);
        EXPECT_TRUE(selectable->DontRequireSelect);
        EXPECT_EQ(input->CurrentView(), menu);
    }

    mode->calls.clear();
    // Both buttons are still shown from the last case, so the check below proves that this call
    // hides the menu button itself. Unlike a level cutscene, it puts no cutscene entry in the
    // journal.
    menu->StartGameCutscene(true);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"hud", "objective hidden"})) << "nothing passed on";
    EXPECT_TRUE(skip.activeSelf());
    EXPECT_FALSE(menuButton.activeSelf());

    mode->calls.clear();
    menu->StartGameplay(false);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"gameplay"}));
    EXPECT_FALSE(skip.activeSelf());
    EXPECT_FALSE(menuButton.activeSelf());
    // The cutscenes let the skip button do without being selected, and gameplay has to take that
    // back.
    EXPECT_FALSE(selectable->DontRequireSelect);

    mode->calls.clear();
    // Gameplay has just hidden both buttons, so it is this call that brings them back.
    menu->StartMysteryLocation(false);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"mystery"}));
    EXPECT_TRUE(skip.activeSelf());
    EXPECT_TRUE(menuButton.activeSelf());
}

TEST_F(IngameMenuTest, OffsetsAndSizesReachTheModeOnlyOnceInitialisedAndNullSettingsGiveAZeroOffset) {
    connectMode();
    AspectRatioSettings settings;
    settings.objectivesUIOffset = {12, -4};
    // Run once before Init and once after, with the mode connected both times, so that
    // initialisation is the only difference.
    auto handDown = [&] {
        menu->SetMenusUIOffsets(&settings);
        menu->SetMenusCutscenesOffsets(&settings);
        menu->SetMenusUIOffsets(nullptr);
        menu->ResizeHUDs(120, 0);
    };
    handDown();
    EXPECT_TRUE(mode->calls.empty()) << "before Init";

    menu->Init();
    EXPECT_TRUE(menu->Initialized());
    handDown();
    // Just the entries of the second round: calls made before Init are dropped, not saved up. Each
    // offset comes ahead of its settings, and null settings still reach the mode, with 0x0 as the
    // offset.
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"objectives 12x-4", "ui offsets", "briefing 12x-4",
                                                     "cutscene offsets", "objectives 0x0", "ui offsets",
                                                     "resize 120x0"}));

    mode->calls.clear();
    // Each layout change is followed by a refresh of the HUD's visibility, so the order of the
    // pairs matters.
    menu->ShowHudVerticalLeft(0);
    menu->ShowHudHorrizontalBottom(108);
    menu->OnMinigameFinish();
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"vertical", "hud", "horizontal", "hud", "minigame finished"}));
}

TEST_F(IngameMenuTest, InitShowsTheHudAndHidesTheSwitchObjects) {
    engine::GameObject& switched = UITestScene::AddRect("Switched", &menu->gameObject());
    menu->objectsToActivateOnSwitch = {&switched};
    // Hidden first, so that the shown HUD after Init is Init's doing. No mode is connected in this
    // test, and Init has to manage without one.
    menu->SetVisibleHUD(false);
    menu->Init();
    EXPECT_TRUE(menu->CurrentVisibilityHUD());
    EXPECT_FALSE(switched.activeSelf());
    EXPECT_TRUE(menu->Initialized()) << "it works on without a briefing panel";
}

TEST_F(IngameMenuTest, TheSkipButtonSkipsOnToTheNextTimelineAndGoesOnceTheTimelineIsFinished) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<SkippingLauncher>();
    auto* timeline = engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
    launcher->timeline = timeline;
    engine::GameObject& skip = addButton("Skip");
    menu->skipButton = &skip;
    tick();  // the first frame binds the click

    // The launcher records this skip but leaves the timeline unfinished, so the button has to stay
    // for the next break.
    skip.getComponent<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(skip.activeSelf()) << "the timeline goes on after its break";
    launcher->finishes = true;
    skip.getComponent<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(skip.activeSelf());
    // Both clicks ask the launcher to start the next timeline and not to ignore breaks.
    EXPECT_EQ(launcher->skips, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));
}

TEST_F(IngameMenuTest, TheMenuButtonStaysAboveAStartedMinigameAndReturnsWhenItFinishesOrTheMenuGoes) {
    // A parent between the menu and the button, so that going back to the right place can be told
    // from merely going back under the menu.
    engine::GameObject& holder = UITestScene::AddRect("Holder", &menu->gameObject());
    engine::GameObject& button = UITestScene::AddRect("Menu", &holder);
    button.addComponent<engine::Button>();
    menu->menuButton = &button;
    tick();
    menu->Init();

    events->OnMinigameStart(nullptr);
    EXPECT_EQ(button.parent(), scene.onTopCanvas);
    events->OnMinigameFinish(nullptr);
    EXPECT_EQ(button.parent(), &holder);

    // Started again with no finish to follow: disabling the menu has to fetch the button back from
    // the top canvas by itself.
    events->OnMinigameStart(nullptr);
    menu->Disable(nullptr);
    EXPECT_EQ(button.parent(), &holder);
}

TEST_F(IngameMenuTest, AGameplayTextDisappearsAtOnceOrFliesAndCallsBack03GameSecondsAfterItsAnimation) {
    engine::GameObject& text = addGameplayText(true);
    EXPECT_FALSE(text.activeSelf()) << "hidden from the first frame";
    struct Case {
        GameplayTextInfoCallback type;
        double callbackAfter;  // seconds after the show animation's end
    };
    for (const Case& c : {Case{GameplayTextInfoCallback::Disappear, 0},
                          Case{GameplayTextInfoCallback::FlyToPosition, 0.3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int called = 0;
        // Worked out before the text is shown, from where it stands now. The first case does not
        // move the text, so the second still starts at its remembered place.
        const engine::Vector3 target = text.transform().position() + engine::Vector3{400, -200, 0};
        menu->ShowGameplayTextInfo({"Your turn", 60, c.type, [&] { ++called; }, target});
        EXPECT_TRUE(text.activeSelf());
        EXPECT_EQ(menu->GameplayTextInfoText->text(), "Your turn");
        EXPECT_EQ(menu->GameplayTextInfoText->fontSize(), 60);
        // Three frames are 0.75 s of the one-second animation, and the single frame after them
        // reaches its end event.
        tick(3, 0.25);
        EXPECT_EQ(called, 0) << "the show animation runs for a second";
        tick(1, 0.25);  // the animation's end
        if (c.callbackAfter > 0) {
            EXPECT_EQ(called, 0);
            tick(1, 0.25);
            EXPECT_EQ(called, 0) << "0.25 s of 0.3";
            // The wait is now 0.5 s, past the 0.3 needed. Frames are a quarter second long, so the
            // callback comes with the first frame beyond the mark.
            tick(1, 0.25);
        }
        EXPECT_EQ(called, 1);
        tick(4, 0.25);
        EXPECT_EQ(called, 1) << "once";
        // The text ends at zero scale in both cases, which is what makes it vanish.
        EXPECT_EQ(text.transform().localScale(), (engine::Vector3{0, 0, 0}));
        if (c.callbackAfter > 0) {
            EXPECT_NEAR((text.transform().position() - target).length(), 0, 1e-3f) << "at its target";
        }
    }
}

TEST_F(IngameMenuTest, TheFlyRunsOnRealTimeWhileItsCallbackWaitsForGameTime) {
    engine::GameObject& text = addGameplayText(false);
    int called = 0;
    const engine::Vector3 target = text.transform().position() + engine::Vector3{0, -300, 0};
    // Stops game time while the loop goes on handing out real time, which pulls the flight and its
    // callback apart.
    engine::Time::setTimeScale(0);
    menu->ShowGameplayTextInfo({"Enemy's turn", 75, GameplayTextInfoCallback::FlyToPosition, [&] { ++called; }, target});
    tick(4, 0.25);
    EXPECT_NEAR((text.transform().position() - target).length(), 0, 1e-3f) << "moved in real time";
    EXPECT_EQ(text.transform().localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(called, 0) << "game time stands";
    engine::Time::setTimeScale(1);
    // Half a second of game time covers the 0.3 s wait, all of which still lay ahead.
    tick(2, 0.25);
    EXPECT_EQ(called, 1);
}

TEST_F(IngameMenuTest, ASecondGameplayTextStopsTheFirstsFlightAndStartsFromTheBeginningAtFullSize) {
    engine::GameObject& text = addGameplayText(false);
    const engine::Vector3 beginning = text.transform().localPosition();
    int first = 0;
    int second = 0;
    const engine::Vector3 target = text.transform().position() + engine::Vector3{500, 0, 0};
    menu->ShowGameplayTextInfo({"One", 75, GameplayTextInfoCallback::FlyToPosition, [&] { ++first; }, target});
    tick(1, 0.25);
    // If the text had not left its place, the return to the beginning checked below would prove
    // nothing.
    ASSERT_NE(text.transform().localPosition(), beginning) << "on its way";

    // With no animator this one disappears and calls back inside the call, leaving the text at
    // zero scale in the middle of its way.
    menu->ShowGameplayTextInfo({"Two", 75, GameplayTextInfoCallback::Disappear, [&] { ++second; }, {}});
    EXPECT_EQ(second, 1);
    // A missing callback is allowed. The new flight has to undo both leftovers, the place from the
    // first request and the scale from the second.
    menu->ShowGameplayTextInfo({"Three", 75, GameplayTextInfoCallback::FlyToPosition, nullptr, target});
    EXPECT_EQ(text.transform().localPosition(), beginning);
    EXPECT_EQ(text.transform().localScale(), (engine::Vector3{1, 1, 1}));
    // Two seconds are well beyond the flight and the 0.3 s wait, so a callback left over from the
    // first request would have shown up by now.
    tick(8, 0.25);
    EXPECT_EQ(first, 0) << "the first request's callback never runs";
    EXPECT_EQ(second, 1);
}

TEST_F(IngameMenuTest, TheStartGameplayTextShowsOnceItsConditionHoldsAndGoesWhenTheLevelIsCleared) {
    engine::GameObject& info = UITestScene::AddRect("StartGameplay", &menu->gameObject());
    info.setActive(false);
    menu->startGameplayInfo = &info;
    bool ready = false;
    // The condition is asked again as frames pass, so changing ready is enough to move the routine
    // on. The lambda holds ready by reference, so the variable has to live as long as the routine
    // may ask.
    menu->startRoutine(menu->ShowStartGameplayText([&ready] { return ready; }));
    tick();
    EXPECT_FALSE(info.activeSelf());
    ready = true;
    tick();
    EXPECT_TRUE(info.activeSelf());
    menu->ResetStartGameplayInfo();
    EXPECT_FALSE(info.activeSelf());
}

TEST(HudTest, InitKeepsTheSizeOfItsFirstCallEvenAfterTheRectangleChanged) {
    testing_support::ScopedGameState state{"hud"};
    engine::GameObject& object = UITestScene::AddRect("Hud", nullptr);
    // The cast is unchecked and relies on AddRect giving its object a rectangle transform.
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.setSizeDelta({200, 1080});
    auto* hud = object.addComponent<ROOT_HUD>();
    EXPECT_FLOAT_EQ(hud->OriginalWidth(), 0) << "measured by Init, not by creation";
    hud->Init();
    rect.setSizeDelta({320, 900});
    // The rectangle now measures 320 by 900, but the HUD has to keep 200 by 1080. A second
    // measurement would take a changed size for the original.
    hud->Init();
    EXPECT_FLOAT_EQ(hud->OriginalWidth(), 200);
    EXPECT_FLOAT_EQ(hud->OriginalHeight(), 1080);
}

}  // namespace
}  // namespace Root
