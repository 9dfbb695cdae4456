/*
 * Follows the launcher from a start to its outcome: the random pick, the set-up check, the star
 * times read from the balance, the nested run and the success or fail callback. The fixture builds
 * one level of the example mode with core as its running gameplay, and gives the level and balance
 * managers to the mode's model before a test launches anything. Launch starts the action and two
 * counters record how it ended. Tests finish a run through OnMinigameFinish, which makes core the
 * current gameplay again, or through the launcher's own OnMinigameFinished.
 */
#include "game/timemanagement/simulation/stations/MinigameLauncher.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameGears;
using Root::testing_support::MinigameScene;

// A second kind, so that the balance keys of two candidates differ.
class MinigameTrace : public Root::ROOT_Minigame {};

// Counts what reaches the minigame from its elements.
class MinigamePresses : public Root::ROOT_Minigame {
public:
    // Counting creates an entry on first use, so an event that never came is absent from the map
    // and an unexpected one makes a whole-map comparison fail.
    std::map<std::string, int> calls;
    void OnButtonDown(Root::MinigameElement*) override { ++calls["button down"]; }
    void OnButtonUp(Root::MinigameElement*) override { ++calls["button up"]; }
    void OnSliderDown(Root::MinigameElement*) override { ++calls["slider down"]; }
    void OnSliderValueChanged(Root::MinigameElement*) override { ++calls["slider changed"]; }
};

// The scene-data test names its minigame as Minigames.MinigameTrace, and a type needs this
// registration to be found by name.
ENGINE_REGISTER(Minigames, MinigameTrace, Root::ROOT_Minigame)
ENGINE_REGISTER(Minigames, MinigamePresses, Root::ROOT_Minigame)

// The example mode's level manager, counting how often a start paused it.
class PausingLevelManager : public Example::MinigameLevelManager {
public:
    int pauses = 0;
    // Counts instead of pausing, as the base is not called, so a test sees only how often a start
    // asked for it.
    void Pause() override { ++pauses; }
};

// The example mode's balance values.
class Balance : public engine::Component, public Mechanics::IBalanceManager {
public:
    std::map<std::string, Root::BalanceParameter>& BalanceParameters() override { return parameters; }
    Mechanics::BalanceParameterModifiers* ObjectsParametersModifiers() override { return nullptr; }
    void SetObjectsParametersModifiers(Mechanics::BalanceParameterModifiers*) override {}

    // The name is both the map key and the parameter's own name, and the number is stored as text:
    // 60 becomes "60".
    void Set(const std::string& name, int value) { parameters[name] = Root::BalanceParameter(name, std::to_string(value)); }

    std::map<std::string, Root::BalanceParameter> parameters;
};

// A level of the example mode whose gameplay core nests the launched minigames, with one launcher.
class MinigameLauncherTest : public testing::Test, public MinigameScene {
protected:
    MinigameLauncherTest() {
        core.minigameWithoutPopup = true;
        manager.mainGameplay = &core;
        // With core as both main and current gameplay, a launched minigame has something to nest
        // into, and CurrGameplay gives core while none is nested.
        manager.current = &core;
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mode);
        model->SetLevelManager(&manager);
        engine::GameObject& balanceObject = engine::GameObject::create("Balance");
        _balance = balanceObject.addComponent<Balance>();
        balanceObject.addComponent<Root::ROOT_BalanceManager>();
        model->SetBalanceManager(_balance);
    }
    Balance& balance() { return *_balance; }

    // Starts the launcher with callbacks that count the outcomes.
    void Launch() {
        // The counters are not reset here, so a test that launches repeatedly and expects exact
        // counts clears them itself.
        launcher.OnActionStart(nullptr, [this] { ++successes; }, [this] { ++fails; });
    }
    // Builds the whole line the launcher logs, with its object and scene: in a scene called Level,
    // a missing minigame reads "Minigame not connected in Stove at Level".
    std::string SetUpError(const std::string& message) const {
        const engine::Scene* scene = launcher.gameObject().scene();
        return message + "Stove at " + (scene ? scene->name() : std::string());
    }
    static std::vector<std::string> Errors(const engine::LogCapture& log) {
        std::vector<std::string> errors;
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // These members are initialised after the MinigameScene base and before the constructor body,
    // which already uses core and manager.
    MinigameGears& core = AddMinigame("Core");
    PausingLevelManager& manager = *engine::GameObject::create("Manager").addComponent<PausingLevelManager>();
    MinigameLauncher& launcher = *engine::GameObject::create("Stove").addComponent<MinigameLauncher>();
    int successes = 0;
    int fails = 0;

private:
    Balance* _balance = nullptr;
};

constexpr const char* NoMinigames =
    "There is no minigames added to minigames list when useMultipleMinigames is activated in ";
constexpr const char* NoMinigame = "Minigame not connected in ";
constexpr const char* NoReward = "Minigame's reward not connected in ";

TEST_F(MinigameLauncherTest, TheRandomPickIsOneOfTheDistinctMinigamesAndNoneWithoutAny) {
    MinigameGears& gears = AddMinigame("Gears");
    launcher.minigames = {&gears, nullptr, &gears, nullptr, &gears};
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(launcher.RandomMinigame(), &gears);

    MinigameTrace& trace = AddMinigame<MinigameTrace>("Trace");
    launcher.minigames = {&gears, &gears, &gears, &trace};
    std::set<Root::ROOT_Minigame*> picked;
    // Enough draws that missing a candidate is practically impossible: even at one chance in four,
    // 200 misses in a row have odds of about 1 in 10 to the 25th.
    for (int draw = 0; draw < 200; ++draw) picked.insert(launcher.RandomMinigame());
    EXPECT_EQ(picked, (std::set<Root::ROOT_Minigame*>{&gears, &trace})) << "repeats do not crowd out the others";

    launcher.minigames = {nullptr, nullptr};
    EXPECT_EQ(launcher.RandomMinigame(), nullptr);
    launcher.minigames.clear();
    EXPECT_EQ(launcher.RandomMinigame(), nullptr);
}

TEST_F(MinigameLauncherTest, AnIncompleteSetUpIsLoggedAndTheStartDoesNothing) {
    MinigameGears& gears = AddMinigame("Gears");
    Root::ROOT_CoinReward& coins = AddReward<Root::ROOT_CoinReward>(0, 0, 0, 1);
    // useMultipleMinigames decides which source is checked, and the other is no substitute: the
    // first case has a single minigame and the second a filled list, yet both are incomplete. A
    // missing reward is reported after a missing minigame, not instead of it.
    const struct {
        const char* name;
        bool multiple;
        std::vector<engine::Ptr<Root::ROOT_Minigame>> list;
        Root::ROOT_Minigame* single;
        Root::ROOT_MinigameReward* reward;
        std::vector<std::string> errors;
    } cases[] = {
        {"a list of empty entries", true, {nullptr, nullptr}, &gears, &coins, {NoMinigames}},
        {"no single minigame", false, {&gears}, nullptr, &coins, {NoMinigame}},
        {"no reward", false, {}, &gears, nullptr, {NoReward}},
        {"no minigame and no reward", false, {}, nullptr, nullptr, {NoMinigame, NoReward}},
        {"an empty list and no reward", true, {}, nullptr, nullptr, {NoMinigames, NoReward}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.useMultipleMinigames = c.multiple;
        launcher.minigames = c.list;
        launcher.singleMinigame = c.single;
        launcher.reward = c.reward;
        std::vector<std::string> expected;
        for (const std::string& message : c.errors) expected.push_back(SetUpError(message));
        EXPECT_FALSE(launcher.IsAttached());

        engine::LogCapture log;
        EXPECT_FALSE(launcher.CheckIfAllAttached());
        EXPECT_EQ(Errors(log), expected);

        // The start gets its own capture, to show that it logs the same errors in the same order
        // as the check alone.
        engine::LogCapture startLog;
        Launch();
        EXPECT_EQ(Errors(startLog), expected);
        EXPECT_EQ(manager.pauses, 0);
        EXPECT_FALSE(gears.IsActive);
        EXPECT_EQ(manager.CurrGameplay(), &core);
        EXPECT_EQ(successes + fails, 0) << "a refused start reports nothing";
    }
}

TEST_F(MinigameLauncherTest, InitReadsTheStarTimesOfTheSingleMinigameFromTheBalance) {
    // The key is the value's name, a percent sign and the minigame's class name.
    balance().Set("star1Time%MinigameGears", 60);
    balance().Set("star2Time%MinigameGears", 40);
    balance().Set("star3Time%MinigameGears", 20);
    balance().Set("scorePerStar%MinigameGears", 5);
    Root::ROOT_CoinReward& coins = AddReward<Root::ROOT_CoinReward>(0, 0, 0, 0);
    launcher.reward = &coins;
    // The balance already has values, but without a minigame there is no class name to look them
    // up by, so the thresholds keep their 0.
    launcher.Init();
    EXPECT_EQ(coins.minigameStar1Threshold, 0) << "nothing without a minigame";

    launcher.singleMinigame = &AddMinigame("Gears");
    launcher.Init();
    EXPECT_EQ(coins.minigameStar1Threshold, 60);
    EXPECT_EQ(coins.minigameStar2Threshold, 40);
    EXPECT_EQ(coins.minigameStar3Threshold, 20);
    EXPECT_EQ(coins.scorePerStar, 5);
}

TEST_F(MinigameLauncherTest, AStartPausesTheLevelAndRunsTheMinigameWithItsRewardAndNoCloseButton) {
    MinigameGears& gears = AddMinigame("Gears");
    Root::ROOT_CoinReward& coins = AddReward<Root::ROOT_CoinReward>(90, 60, 30, 2);
    launcher.singleMinigame = &gears;
    launcher.reward = &coins;
    launcher.onSuccessDelay = 0.5f;
    // Set beforehand so that the check below proves the start clears it.
    launcher.actionFinished = true;
    Launch();
    EXPECT_EQ(manager.pauses, 1);
    EXPECT_FALSE(launcher.actionFinished);
    EXPECT_EQ(manager.CurrGameplay(), &gears) << "nested into the running gameplay";
    EXPECT_TRUE(gears.IsActive);
    EXPECT_EQ(gears.Reward.get(), &coins);
    EXPECT_FLOAT_EQ(gears.finishDelay, 0.5f);
    EXPECT_EQ(gears.Star1Treshold(), 90);
    EXPECT_EQ(gears.Star3Treshold(), 30);
    EXPECT_FLOAT_EQ(gears.ScorePerStar(), 2);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->closeButtons.front()->gameObject().activeSelf()) << "the player cannot abandon it";
    EXPECT_FALSE(popup->TryHandlingEscape());
    EXPECT_TRUE(popup->IsOpen()) << "the back key leaves it open";
}

TEST_F(MinigameLauncherTest, OnlyATimeRewardWithAScoreAndNoInterruptionCountsAsWon) {
    MinigameGears& gears = AddMinigame("Gears");
    // The first two cases win with different time rewards. Of the others, one is interrupted, one
    // has a score of 0 per star and one has a story reward; each must report one fail and no
    // success.
    const struct {
        const char* name;
        Root::ROOT_MinigameReward* reward;
        bool interrupted;
        bool won;
    } cases[] = {
        {"coins played to the end", &AddReward<Root::ROOT_CoinReward>(90, 60, 30, 2), false, true},
        {"premium played to the end", &AddReward<Root::ROOT_PremiumCurrencyReward>(90, 60, 30, 1), false, true},
        {"coins closed", &AddReward<Root::ROOT_CoinReward>(90, 60, 30, 2), true, false},
        {"coins worth nothing", &AddReward<Root::ROOT_CoinReward>(90, 60, 30, 0), false, false},
        {"story reward played to the end", &AddReward<Root::ROOT_StoryBasedReward>(0, 0, 0, 0), false, false},
    };
    launcher.singleMinigame = &gears;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.reward = c.reward;
        successes = fails = 0;
        Launch();
        // Stops the test if the start was refused, since finishing a minigame that never ran would
        // say nothing about the outcome.
        ASSERT_TRUE(gears.IsActive);
        gears.OnMinigameFinish(c.interrupted);
        EXPECT_EQ(successes, c.won ? 1 : 0);
        EXPECT_EQ(fails, c.won ? 0 : 1);
        EXPECT_EQ(manager.CurrGameplay(), &core) << "the level's gameplay is ticked again";
    }
}

TEST_F(MinigameLauncherTest, WithSeveralMinigamesTheRewardIsReadForTheOneChosen) {
    for (const char* kind : {"MinigameGears", "MinigameTrace"}) {
        // Different bases keep the kinds apart: gears get 300, 200 and 100, trace gets 30, 20 and
        // 10, so the third threshold alone tells whose values were read.
        const int base = std::string(kind) == "MinigameGears" ? 100 : 10;
        balance().Set(std::string("star1Time%") + kind, base * 3);
        balance().Set(std::string("star2Time%") + kind, base * 2);
        balance().Set(std::string("star3Time%") + kind, base);
    }
    MinigameGears& gears = AddMinigame("Gears");
    MinigameTrace& trace = AddMinigame<MinigameTrace>("Trace");
    launcher.useMultipleMinigames = true;
    launcher.minigames = {&gears, &trace};
    launcher.reward = &AddReward<Root::ROOT_CoinReward>(0, 0, 0, 1);
    // The pick is random, so each round checks whichever minigame came up. Both share one reward,
    // which must be read again at each start: after gears has left 100 in it, a start of trace
    // must give 10.
    for (int start = 0; start < 6; ++start) {
        Launch();
        Root::ROOT_Minigame* chosen = manager.CurrGameplay();
        ASSERT_TRUE(chosen == &gears || chosen == &trace);
        EXPECT_EQ(chosen->Star3Treshold(), chosen == &gears ? 100 : 10) << chosen->name();
        chosen->OnMinigameFinish(false);
    }
}

TEST_F(MinigameLauncherTest, AfterFiveStartsEachPressReachesTheMinigameOnce) {
    MinigamePresses& presses = AddMinigame<MinigamePresses>("Presses");
    engine::GameObject& lever = engine::GameObject::create("Lever", &presses.gameObject());
    auto& leverClicks = *lever.addComponent<Root::ROOT_ClickCallback>();
    lever.addComponent<Root::MinigameElementButton>();
    engine::GameObject& track = Root::testing_support::UITestScene::AddRect("Track", &presses.gameObject());
    engine::GameObject& dial = Root::testing_support::UITestScene::AddRect("Dial", &track);
    engine::Slider& slider = *dial.addComponent<engine::Slider>();
    engine::GameObject& knob = Root::testing_support::UITestScene::AddRect("Knob", &dial);
    auto& knobClicks = *knob.addComponent<Root::ROOT_ClickCallback>();
    // The knob is the slider's handle, so a press on the knob's own click callback is what reaches
    // the minigame as slider down.
    dial.addComponent<Root::MinigameElementSlider>()->handle = &knob;
    launcher.singleMinigame = &presses;
    launcher.reward = &AddReward<Root::ROOT_CoinReward>(90, 60, 30, 1);
    // A start that connected its handlers again without dropping the old ones would show as counts
    // of 2 in the second round and 5 in the fifth.
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE(start);
        presses.calls.clear();
        Launch();
        leverClicks.Click(Root::ActionButtonEventType::ButtonDown, {});
        leverClicks.Click(Root::ActionButtonEventType::ButtonUp, {});
        knobClicks.Click(Root::ActionButtonEventType::ButtonDown, {});
        slider.setValue(0.5f);
        EXPECT_EQ(presses.calls, (std::map<std::string, int>{
                                     {"button down", 1}, {"button up", 1}, {"slider down", 1}, {"slider changed", 1}}));
        presses.OnMinigameFinish(false);
        // Puts the slider back without a callback, so that 0.5 is a change again in the next
        // round.
        slider.setValueWithoutNotify(0);
    }
}

TEST_F(MinigameLauncherTest, AMinigameFinishedThroughTheSceneEndsTheActionAsASuccess) {
    launcher.singleMinigame = &AddMinigame("Gears");
    // With a story reward, a minigame that ends through OnMinigameFinish counts as a fail, so the
    // success below can come only from the launcher's OnMinigameFinished.
    launcher.reward = &AddReward<Root::ROOT_StoryBasedReward>(0, 0, 0, 0);
    Launch();
    launcher.OnMinigameFinished();
    EXPECT_TRUE(launcher.actionFinished);
    EXPECT_TRUE(launcher.ActionIsFinished());
    EXPECT_EQ(successes, 1);
}

TEST_F(MinigameLauncherTest, AScenesLauncherReadsItsMinigamesAndRewardFromSceneData) {
    // A reference is a path from the prefab's root plus a component type: Oven/Trace is the child
    // minigame, and Oven is the root itself, which carries the reward. The null is an empty slot
    // that the list must tolerate.
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Oven", "components": [
        {"type": "Root.ROOT_StoryBasedReward"},
        {"type": "Minigames.MinigameLauncher", "fields": {"onSuccessDelay": 0.25, "useMultipleMinigames": true,
            "minigames": [{"ref": "Oven/Trace", "component": "Minigames.MinigameTrace"}, null],
            "reward": {"ref": "Oven", "component": "Root.ROOT_StoryBasedReward"}}}],
        "children": [{"name": "Trace", "components": [{"type": "Minigames.MinigameTrace"}]}]}]})",
                                                       "launcher test");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* oven = engine::instantiate(*prefab, nullptr);
    auto* loaded = oven->getComponent<MinigameLauncher>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsMinigameLauncher());
    EXPECT_FLOAT_EQ(loaded->onSuccessDelay, 0.25f);
    EXPECT_TRUE(loaded->useMultipleMinigames);
    // Only one entry is filled, so the random pick has a sure answer.
    EXPECT_EQ(loaded->RandomMinigame(), oven->getComponentInChildren<MinigameTrace>());
    EXPECT_EQ(loaded->Reward(), oven->getComponent<Root::ROOT_StoryBasedReward>());
    EXPECT_TRUE(loaded->IsAttached());
}

}  // namespace
}  // namespace Minigames
