/*
 * Tests side objectives together with the panel that shows them and the gameplay that is paid for
 * them. A test adds an objective, which becomes the gameplay's current one, and calls Init, which
 * sets up the panel and reports the first progress on the event bus. Later calls of Score and
 * Complete change the panel, raise events and add to the gameplay's score. SetUp joins these parts
 * through the mechanics connector, whose static state is reset after the test. Slides, delays and
 * closing times move on only when a test ticks the loop, in steps of 0.25 s.
 */
#include "game/levels/hud/ROOT_Objective.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/transform.h"
#include "engine/media/audio_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/SoundConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/modes/IMainGameplayScoring.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/SkinTestSupport.h"
#include "game/ui/tests/UITestScene.h"

namespace Example {
namespace {

// A side objective kind that only counts what it is told to.
class ServeObjective : public Root::ROOT_Objective {};

// The mode's main gameplay, which writes down the score it is given.
class ScoringGameplay : public Root::ROOT_Minigame, public Root::IMainGameplayScoring {
public:
    // One AddScore call with all its arguments, so a test can check where a payment came from and
    // how it is shown, not just its sum.
    struct Added {
        uint32_t score;
        engine::GameObject* source;
        bool showLabel;
        bool onBubble;
        // Lets whole lists of calls be compared with EXPECT_EQ.
        friend bool operator==(const Added&, const Added&) = default;
    };

    void AddScore(uint32_t added, engine::GameObject* source, bool showLabel, bool onBubble) override {
        scores.push_back({added, source, showLabel, onBubble});
    }
    // Nested scores and premium resources play no part in these tests, so both calls are dropped.
    void AddNestedScore() override {}
    void AddNestedPremiumResource() override {}

    std::vector<Added> scores;
};

// The mode's in-game menu holding its objectives panel.
class IngameMenuStandIn : public engine::Component, public Mechanics::testing_support::NullIngameMenu {
public:
    // The objectives panel is the one real thing in this menu; the null base answers the rest of
    // the interface.
    Root::ROOT_ObjectivesUI* objectives() const override { return panel.get(); }
    void SetObjectives(Root::ROOT_ObjectivesUI* value) override { panel = value; }

    engine::Ptr<Root::ROOT_ObjectivesUI> panel;
};

}  // namespace
}  // namespace Example

namespace Example {
// The class is declared in an unnamed namespace, but its name is visible in the enclosing one, so
// it can be registered from here.
ENGINE_REGISTER(Example, ServeObjective, Root::ROOT_Objective)
}  // namespace Example

namespace Root {
namespace {

using testing_support::UITestScene;

// Debug tools whose forced completion a test switches on.
class ForcingDebugTools : public testing_support::NullDebugTools {
public:
    bool ForceCompleted() const override { return forced; }
    bool forced = false;
};

// Balance values by name; the default for the others.
class FixedBalance : public ROOT_BalanceManager {
public:
    // An unknown name gives back the caller's default, which lets the reward test see what an
    // objective falls back to.
    float GetValueFloat(const std::string& paramName, float defaultValue) const override {
        const auto found = values.find(paramName);
        return found == values.end() ? defaultValue : found->second;
    }
    std::map<std::string, float> values;
};

// The count and goal of one progress event, comparable so that tests can check the full sequence,
// repeats included.
struct Progress {
    int count;
    int goal;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// A level of the example mode with its HUD: the framework's in-game menu holding the mode's menu, whose
// objectives panel has all its parts, and the shared briefing panel; the event bus, the debug manager
// and its tools, the audio manager with the toggle sound, balance values and translations.
class ObjectivesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        base.addComponent<ROOT_DebugManager>();
        tools = base.addComponent<ForcingDebugTools>();
        balance = base.addComponent<FixedBalance>();
        translations = base.addComponent<testing_services::FakeTranslations>();
        ui->Init();

        menu = UITestScene::AddRect("Ingame", scene.mainCanvas).addComponent<ROOT_IngameMenu>();
        ui->gamePlayMenu = menu;
        modeMenu = UITestScene::AddRect("ModeMenu", &menu->gameObject()).addComponent<Example::IngameMenuStandIn>();
        panel = addPanel("Objectives", modeMenu->gameObject());
        modeMenu->panel = panel;
        // The briefing hangs under the framework's menu and the objectives panel under the mode's
        // menu. Both are the same class, but they act differently when there is no objective to
        // show.
        briefing = addPanel("Briefing", menu->gameObject());
        menu->ingameBriefing = briefing;

        gameplay = engine::GameObject::create("Gameplay").addComponent<Example::ScoringGameplay>();
        level = engine::GameObject::create("Level").addComponent<Mechanics::testing_support::LevelManagerStandIn>();
        // The level hands out this gameplay, so the current objective and the payments go through
        // an object the tests can read.
        level->gameplay = gameplay;
        // Init comes before the model is asked for, and the model gets its level and menu before
        // its mechanic becomes the current one, so there is no moment with a current mechanic that
        // lacks them.
        Mechanics::MechanicsConnector::Init();
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->SetLevelManager(level);
        model->SetIngameMenu(modeMenu);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);

        // The objective in the event is ignored, so reports of several objectives end up in one
        // list; a test that loops over objectives has to clear the lists itself.
        subscriptions.push_back(events->SideObjectiveProgress.subscribe(
            [this](ROOT_Objective*, int count, int goal) { progress.push_back({count, goal}); }));
        subscriptions.push_back(events->SideObjectiveComplete.subscribe([this](ROOT_Objective*, bool success) { completions.push_back(success); }));
    }
    void TearDown() override {
        // The connector and the clip registry are static. Without this, the next test would find
        // the level, menu and sounds of this one.
        Mechanics::MechanicsConnector::ResetForTests();
        engine::AudioClips::clear();
    }

    static ROOT_ObjectivesUI* addPanel(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        // Stays inactive until the last part is in place, so the panel comes to life with all its
        // fields set.
        object.setActive(false);
        object.addComponent<engine::Animator>();
        auto* panel = object.addComponent<ROOT_ObjectivesUI>();
        panel->body = part(object, "Body").addComponent<engine::Text>();
        panel->progressTextContainer = &part(object, "Counter");
        // The text is a child of the container, so hiding the container hides the counter; that is
        // why tests ask whether the container is shown.
        panel->progressText = part(*panel->progressTextContainer, "CounterText").addComponent<engine::Text>();
        panel->progressBar = part(object, "Bar").addComponent<engine::Image>();
        // Goes over pointers to the panel's fields, so the assignments fill the panel itself. The
        // Image is needed because the plate's sprite is set and read through it.
        for (auto* icon : {&panel->iconSuccess, &panel->iconFail, &panel->iconObjective, &panel->iconBackgroundProgress}) {
            *icon = &part(object, "Icon");
            (*icon)->addComponent<engine::Image>();
        }
        panel->iconBackgroundNoProgress = &part(object, "NoProgress");
        panel->descriptionFrame = &part(object, "Description");
        panel->arrow = part(object, "Arrow").addComponent<engine::Button>();
        engine::GameObject& crown = part(object, "Crown");
        crown.addComponent<engine::Animator>();
        panel->crownSet = crown.addComponent<ObjectiveSet>();
        object.setActive(true);
        return panel;
    }
    static engine::GameObject& part(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent);
    }
    // An objective of the example mode, its placed fields set before it is created.
    Example::ServeObjective* addObjective(int goal, bool succeedAtTimelineEnd = false) {
        engine::GameObject& object = engine::GameObject::create("Serve3");
        object.setActive(false);
        auto* objective = object.addComponent<Example::ServeObjective>();
        objective->goal = goal;
        // The placed reward, which the tests expect back whenever the balance value is not asked
        // for.
        objective->reward = 50;
        objective->succeedAtTimelineEnd = succeedAtTimelineEnd;
        object.setActive(true);
        // Takes the place of the previous objective, whose object stays in the scene. The mode's
        // panel will not open while the gameplay has no objective here.
        gameplay->currentSideObjective = objective;
        return objective;
    }
    void tick(int frames = 1) {
        // Four ticks make 1 s, enough for the panel's slide of 0.7 s; twenty make the 5 s after
        // which an open panel closes by itself.
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Looks at the part's own flag and not at its parents, and takes a missing part as not shown.
    static bool Shown(const engine::Ptr<engine::GameObject>& part) { return part && part->activeSelf(); }
    const std::string& counterText() const { return panel->progressText->text(); }
    static std::string plateSprite(const ROOT_ObjectivesUI& panel) {
        const auto& sprite = panel.iconBackgroundProgress->getComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "<none>";
    }

    testing_support::ScopedGameState state{"objectives"};
    testing_support::UILoop loop;
    UITestScene scene;
    // Members are initialised in the order they are declared, so this has to stay below the scene
    // it reads from.
    ROOT_UIManager* ui = scene.ui;
    ROOT_EventManager* events = nullptr;
    ForcingDebugTools* tools = nullptr;
    FixedBalance* balance = nullptr;
    testing_services::FakeTranslations* translations = nullptr;
    ROOT_IngameMenu* menu = nullptr;
    Example::IngameMenuStandIn* modeMenu = nullptr;
    ROOT_ObjectivesUI* panel = nullptr;
    ROOT_ObjectivesUI* briefing = nullptr;
    Example::ScoringGameplay* gameplay = nullptr;
    Mechanics::testing_support::LevelManagerStandIn* level = nullptr;
    std::vector<Progress> progress;
    std::vector<bool> completions;
    // Declared last and so destroyed first, before the lists that the handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ObjectivesTest, AGoalOfThreeCountsToItsCompletionAndPaysOnceUnlessForced) {
    // The same points are played twice. Forced completion may change the payment and nothing else:
    // counts, texts, events and success have to be the same.
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced completion" : "played");
        tools->forced = forced;
        gameplay->scores.clear();
        progress.clear();
        completions.clear();
        Example::ServeObjective* objective = addObjective(3);
        objective->Init();
        EXPECT_EQ(progress, (std::vector<Progress>{{0, 3}}));
        EXPECT_EQ(panel->Objective(), objective);
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            objective->Score();
            shown.push_back(counterText());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
        // One point too many and one more Complete, both after the goal is reached. The count has
        // to stay at 3, with no fifth progress report, no second completion and no second payment.
        objective->Score();
        objective->Complete(true);
        EXPECT_EQ(objective->Count(), 3);
        EXPECT_EQ(progress, (std::vector<Progress>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        EXPECT_EQ(completions, std::vector<bool>{true});
        EXPECT_TRUE(objective->IsComplete());
        EXPECT_TRUE(objective->Success());
        using Added = Example::ScoringGameplay::Added;
        // A single payment of the placed 50, with the panel's object as its source, with a label
        // and not on a bubble.
        const std::vector<Added> paid = {{50, &panel->gameObject(), true, false}};
        EXPECT_EQ(gameplay->scores, forced ? std::vector<Added>{} : paid);
    }
}

TEST_F(ObjectivesTest, AFailedDontObjectiveStaysFailedAtTheEndAndARestartRestoresIt) {
    // The true makes this objective succeed at the end of the timeline unless it has failed by
    // then.
    Example::ServeObjective* objective = addObjective(1, true);
    objective->Init();
    objective->Complete(false);
    // Failing also takes back the success promised for the end, so the Complete that follows
    // passes false. As the objective is already complete, that call sends no second event.
    EXPECT_FALSE(objective->SucceedAtTimelineEnd());
    objective->Complete(objective->SucceedAtTimelineEnd());  // the gameplay's end
    EXPECT_FALSE(objective->Success());
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_TRUE(gameplay->scores.empty());
    EXPECT_TRUE(Shown(panel->iconFail));
    EXPECT_FALSE(Shown(panel->iconSuccess));

    // Clear has to undo the result, the count and the promise that was taken back. Without the
    // last of these, the objective could not succeed at the end of a restarted level.
    objective->Clear();
    EXPECT_TRUE(objective->SucceedAtTimelineEnd()) << "as placed in the scene";
    EXPECT_FALSE(objective->IsComplete());
    EXPECT_EQ(objective->Count(), 0);
    objective->Complete(objective->SucceedAtTimelineEnd());
    EXPECT_TRUE(objective->Success());
}

TEST_F(ObjectivesTest, TheRewardComesFromTheBalanceValueWhenAsked) {
    struct Case {
        bool fromMasterValues;
        std::optional<float> balanceValue;
        uint32_t reward;
    };
    // 120 is taken over, a missing value gives 0, and -5 is held at 0, since converting a negative
    // float to an unsigned number is undefined. With the flag off the balance is ignored and the
    // placed 50 stays.
    const Case cases[] = {{true, 120.f, 120}, {true, std::nullopt, 0}, {true, -5.f, 0}, {false, 120.f, 50}};
    for (const Case& c : cases) {
        balance->values.clear();
        if (c.balanceValue) balance->values["pointsForSideObjective"] = *c.balanceValue;
        Example::ServeObjective* objective = addObjective(1);
        // Set when the objective already exists but before Init, so the flag must be read no
        // earlier than in Init.
        objective->rewardFromMasterValues = c.fromMasterValues;
        objective->Init();
        EXPECT_EQ(objective->Reward(), c.reward) << c.fromMasterValues << " " << c.balanceValue.value_or(-1);
    }
}

TEST_F(ObjectivesTest, TheNameIsTheClassNameAndTheDescriptionItsTranslation) {
    translations->texts["so_serve"] = "Serve three cakes";
    Example::ServeObjective* objective = addObjective(3);
    // The name above all comes from the class and is checked before Init, while the key set here
    // reaches the panel as translated text through Init.
    objective->descriptionKey = "so_serve";
    EXPECT_EQ(objective->Name(), "ServeObjective");
    objective->Init();
    EXPECT_EQ(panel->body->text(), "Serve three cakes");
}

TEST_F(ObjectivesTest, TogglingThePanelPlaysTheToggleSoundBothWays) {
    auto* audio = engine::GameObject::create("Audio").addComponent<ROOT_AudioManager>();
    audio->Init();
    engine::AudioClips::add(std::make_shared<engine::AudioClip>("toggle", 0.5));
    auto* sounds = engine::GameObject::create("Sounds").addComponent<SoundConfig>();
    SoundConfig::UISoundData toggle;
    toggle.marker = UISoundMarker::SideObjectivePopupToggle;
    // The clip is found by its name, so this has to match the one added to the registry above.
    toggle.clip = {"toggle"};
    sounds->uiConfig = {toggle};
    sounds->InitFields();

    // Two objectives set up the same panel. If each Init added a listener to the arrow, one press
    // would toggle twice, leaving the panel open and the sound count at 3.
    addObjective(3)->Init();
    addObjective(3)->Init();
    // Starts from a closed panel, so that Toggle opens it. The count of 1 afterwards shows that
    // closing this way makes no sound.
    panel->Close();
    panel->Toggle();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(audio->sound->oneShotCount(), 1);
    panel->arrow->onClick.invoke();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(audio->sound->oneShotCount(), 2) << "the arrow toggles once however often the panel is set up";
}

TEST_F(ObjectivesTest, ThePanelSlidesOutOpensAndClosesByItselfAfterFiveSecondsOfFrameTime) {
    panel->SetObjectiveSlideDestination({30, 40, 0});
    const auto& rect = static_cast<const engine::RectTransform&>(panel->transform());
    addObjective(3)->Init();
    // 0.5 s, still within the slide of 0.7 s: the height has not begun to move towards the 40 of
    // the destination.
    tick(2);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -20) << "the slide keeps its height";
    EXPECT_FALSE(panel->IsOpen());
    // 1 s in all, so the slide is over: the panel sits exactly on its destination and has opened
    // without a call from the test.
    tick(2);  // the slide lasts 0.7 s of real time
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{30, 40}));
    ASSERT_TRUE(panel->IsOpen());
    for (const bool autoClose : {true, false}) {
        // Closing first gives Open a closed panel, so its 5 s start anew in both rounds.
        panel->Close();
        panel->Open(autoClose);
        // 19 ticks are 4.75 s, just short of the limit. The single tick after them reaches 5 s,
        // where only the panel opened with autoClose may shut.
        tick(19);
        EXPECT_TRUE(panel->IsOpen()) << autoClose;
        tick();
        EXPECT_EQ(panel->IsOpen(), !autoClose);
    }
}

TEST_F(ObjectivesTest, AHiddenOrDisabledPanelStopsItsSlideAndHidesTheCrown) {
    addObjective(3)->Init();
    // Disabled before a frame has passed, so the slide is cut off at its start. The 1 s that
    // follows would have been enough to finish it and open the panel.
    panel->setEnabled(false);
    tick(4);
    EXPECT_FALSE(panel->IsOpen()) << "the slide stopped before it opened the panel";
    panel->setEnabled(true);

    // With a goal of 1 the single Score below is a success, which brings up the crown that Hide
    // has to put away.
    Example::ServeObjective* objective = addObjective(1);
    objective->Init();
    tick(4);
    objective->Score();
    ASSERT_TRUE(panel->crownSet->gameObject().activeSelf());
    // The method is looked up by its name at run time, so renaming it breaks this call without a
    // compile error; the result tells whether it was found.
    EXPECT_TRUE(engine::Methods::invoke(*panel, "HideObjective")) << "as a delayed call in scene data runs it";
    EXPECT_EQ(panel->Objective(), nullptr);
    panel->Hide();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->Initialized);
    EXPECT_FALSE(panel->crownSet->gameObject().activeSelf());
}

TEST_F(ObjectivesTest, TheModePanelStaysShutWithoutAGameplayObjectiveAndTheBriefingOpensEmpty) {
    // No objective was added in this test, so the gameplay has none to show. The mode's panel
    // depends on that before it opens, the briefing does not.
    panel->Open(true);
    EXPECT_FALSE(panel->IsOpen()) << "the main gameplay has no objective";
    briefing->Open(true);
    EXPECT_TRUE(briefing->IsOpen());
}

TEST_F(ObjectivesTest, TheProgressPlateTakesTheFrameOfTheGoalElseFrameOneWithTheCounter) {
    struct Case {
        int goal;
        int frames;
        std::string plate;
        bool counter;
        size_t warnings;
    };
    // The goal serves as an index into the frames: with frames 0 to 3, goal 3 takes frame3 and
    // needs no counter. Goals 7 and -1 lie outside, so they take frame 1 and show the counter.
    // With a single frame there is no frame 1 to fall back on.
    const Case cases[] = {
        {3, 4, "frame3", false, 0}, {1, 4, "frame1", false, 0}, {7, 4, "frame1", true, 0},
        {-1, 4, "frame1", true, 0}, {5, 1, "<none>", true, 1},  // frame 1 missing: warned, the plate kept
    };
    // A reference to the live log, which grows during the loop; the size noted before Init is
    // subtracted to get the warnings of one case.
    const auto& warnings = Managers::DebugManager()->WarningLog();
    for (const Case& c : cases) {
        SCOPED_TRACE("goal " + std::to_string(c.goal));
        panel->progressBarCounterFrames.clear();
        for (int i = 0; i < c.frames; ++i) {
            testing_support::MakeSprite("frame" + std::to_string(i));
            panel->progressBarCounterFrames.push_back(Sprite{"frame" + std::to_string(i)});
        }
        // Cleared so that a plate left by the previous case cannot pass for this one. In the last
        // case the missing sprite then shows that the panel left the plate alone.
        panel->iconBackgroundProgress->getComponent<engine::Image>()->setSprite(nullptr);
        const size_t warned = warnings.size();
        addObjective(c.goal)->Init();
        EXPECT_EQ(plateSprite(*panel), c.plate);
        EXPECT_EQ(Shown(panel->progressTextContainer), c.counter);
        EXPECT_EQ(warnings.size() - warned, c.warnings);
    }
    // The last case is the one that warns, so its message stands at the end of the log.
    EXPECT_EQ(warnings.back(), "Objectives UI or skin for objectivesProgressFrames must contain element 1");
}

TEST_F(ObjectivesTest, AGoalOfZeroOrLessFillsTheBar) {
    // With a goal of 0 a share of the goal would mean dividing by zero, so goals of zero or less
    // count as done from the start.
    for (const int goal : {0, -2}) {
        addObjective(goal)->Init();
        EXPECT_FLOAT_EQ(panel->progressBar->fillAmount(), 1) << goal;
    }
    // 0 of 4 is an empty bar. Coming after the full bars above, it also shows that a new objective
    // brings the bar back down.
    addObjective(4)->Init();
    EXPECT_FLOAT_EQ(panel->progressBar->fillAmount(), 0);
    panel->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(panel->progressBar->fillAmount(), 0.5f);
}

TEST_F(ObjectivesTest, SuccessFliesTheCrownToTheSuccessIconAfterASecondUnlessRunFromDebug) {
    Example::ServeObjective* objective = addObjective(1);
    objective->Init();
    tick(4);  // the panel has slid out
    ObjectiveSet* crown = panel->crownSet.get();
    // Read after the slide, because the icon travels with the panel.
    const engine::Vector3 icon = panel->iconSuccess->transform().position();
    // 2 units in a tenth of a second means that the crown flies at 20 units a second.
    crown->transform().setPosition(icon + engine::Vector3{2, 0, 0});  // a tenth of a second away
    objective->Score();
    EXPECT_TRUE(Shown(panel->iconSuccess));
    EXPECT_FALSE(Shown(panel->iconObjective));
    ASSERT_TRUE(crown->gameObject().activeSelf());
    EXPECT_EQ(crown->Target, icon);
    // 0.75 s, still within the second for which the crown stays put. Three more ticks make 1.5 s,
    // past the wait of 1 s and the flight of 0.1 s.
    tick(3);
    EXPECT_FALSE(crown->StartMoving) << "shown for a second first";
    tick(3);
    EXPECT_FALSE(crown->gameObject().activeSelf()) << "arrived and hidden";

    // Set before the second objective succeeds. Its success icon still has to appear; the crown is
    // all that is left out.
    CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    Example::ServeObjective* debugRun = addObjective(1);
    debugRun->Init();
    debugRun->Score();
    EXPECT_TRUE(Shown(panel->iconSuccess));
    EXPECT_FALSE(crown->gameObject().activeSelf());
}

TEST_F(ObjectivesTest, ThePauseScreenHoldsTheOpenObjectivesPanelsOpenAndClosesThem) {
    auto* settings = scene.AddPopup<ROOT_SettingsPopup>("Settings");
    Example::ServeObjective* objective = addObjective(3);
    objective->Init();
    tick(4);
    // Closed by hand, so that only the pause screen can have opened it again below.
    panel->Close();
    settings->Open();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(briefing->IsOpen());
    // 6 s, longer than the 5 s after which an auto-closing panel would have shut.
    tick(24);
    EXPECT_TRUE(panel->IsOpen()) << "no closing by itself under the pause screen";
    settings->Close();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(briefing->IsOpen());

    // A failure counts as completed too, so it is enough to keep the panel shut the next time the
    // pause screen opens.
    objective->Complete(false);
    tick(2);  // past the pause screen's reopening delay
    settings->Open();
    EXPECT_FALSE(panel->IsOpen()) << "a completed objective is not shown again";
    // The briefing does not depend on the state of the objective and opens as before.
    EXPECT_TRUE(briefing->IsOpen());
}

}  // namespace
}  // namespace Root
