/*
 * Follows a minigame's numbers from the balance rows through a reward into the minigame, then
 * checks how minigames on a background initialise and how the registry collects them from loaded
 * scenes. Tests write rows into a fake balance, call Init on the reward to read them and
 * ConnectMinigame to copy them on, so that order matters. The registry tests build small scenes
 * through the scene manager, wait on the loop until they are loaded, and only then let the
 * registry read them. Captured log lines serve as the evidence for rejected input, so each capture
 * is opened just before the call under test.
 */
#include "game/levels/modes/ROOT_MinigameReward.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/tick_until.h"
#include "engine/data/type_registry.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/modes/ROOT_BackgroundBasedMinigame.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/levels/tests/MinigameTestSupport.h"

namespace Example {
namespace {

// The example mode's balance values.
class FakeBalance : public engine::Component, public Mechanics::IBalanceManager {
public:
    // Hands out the map itself, so rows a test changes after the balance is connected are seen by
    // the next read.
    std::map<std::string, Root::BalanceParameter>& BalanceParameters() override { return parameters; }
    Mechanics::BalanceParameterModifiers* ObjectsParametersModifiers() override { return nullptr; }
    void SetObjectsParametersModifiers(Mechanics::BalanceParameterModifiers*) override {}

    std::map<std::string, Root::BalanceParameter> parameters;
};

}  // namespace
}  // namespace Example

namespace Root::testing_support {

// A minigame on a clickable background that counts its two initialisations.
class MinigameDragDrop : public ROOT_BackgroundBasedMinigame {
public:
    int firstLaunches = 0;
    int everyLaunches = 0;
    void FirstLaunchInitialization() override {
        ++firstLaunches;
        // The empty callbacks exist to be counted: the background test expects one for hold and
        // one for up after two runs, and a second registration would make it two of each.
        AddBackgroundCallbacks([] {}, [] {});
    }
    void EveryLaunchInitialization() override { ++everyLaunches; }
};

ENGINE_REGISTER(Root, MinigameDragDrop, Root::ROOT_BackgroundBasedMinigame)

}  // namespace Root::testing_support

namespace Root {
namespace {

using testing_support::MinigameDragDrop;
using testing_support::MinigameGears;
using testing_support::MinigameScene;

class MinigameRewardsTest : public testing::Test, public MinigameScene {
protected:
    // The MinigameScene base is built first and resets the mechanics models in its constructor, so
    // the balance has to be connected here, after that reset. The scene's destructor resets them
    // again, which keeps this balance out of the next test.
    MinigameRewardsTest() {
        engine::GameObject& balanceObject = engine::GameObject::create("Balance");
        balance = balanceObject.addComponent<Example::FakeBalance>();
        balanceObject.addComponent<ROOT_BalanceManager>();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mode)->SetBalanceManager(balance);
    }
    // Rows are keyed by the minigame's type name, not its object name: for "MinigameGears" and 60
    // the first row is "star1Time%MinigameGears" with the text "60". Existing rows are replaced,
    // so a loop over cases can call this repeatedly.
    void SetStarTimes(const std::string& minigame, int star1, int star2, int star3) {
        const std::pair<const char*, int> values[] = {{"star1Time%", star1}, {"star2Time%", star2}, {"star3Time%", star3}};
        for (const auto& [prefix, value] : values) {
            const std::string name = prefix + minigame;
            balance->parameters[name] = BalanceParameter(name, std::to_string(value));
        }
    }
    // Keeps the error lines in the order they were logged and drops other levels, so a test can
    // compare the whole list exactly, an empty list meaning no error at all.
    static std::vector<std::string> Errors(const engine::LogCapture& log) {
        std::vector<std::string> errors;
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    Example::FakeBalance* balance = nullptr;
};

struct StarTimesCase {
    int star1, star2, star3;
    const char* problem;  // "" when the times pass
};

TEST_F(MinigameRewardsTest, StarTimesAreReadFromTheBalanceAndTheFirstProblemIsReportedOnTheSheet) {
    // The rows fix which rule wins. Three zeros pass although they are equal, but 0 10 5 is still
    // reported for its order, so a single zero earns no exemption. For -1 0 0 the order is wrong
    // and two values are equal, yet the sign is what gets reported.
    const StarTimesCase cases[] = {
        {60, 40, 20, ""},
        {0, 0, 0, ""},
        {20, 40, 60, " Minigame star times  has to be sorted in decreasing order! "},
        {30, 30, 10, " Minigame star times has to be different numbers! "},
        {-1, 0, 0, " Minigame star times has to be positive numbers! "},
        {0, 10, 5, " Minigame star times  has to be sorted in decreasing order! "},
    };
    MinigameGears& gears = AddMinigame("Gears_2");
    // One reward serves all the cases, so Init must overwrite what the case before left: the
    // second case has to turn 60 40 20 back into zeros.
    ROOT_CoinReward& reward = AddReward<ROOT_CoinReward>(0, 0, 0, 0);
    balance->parameters["scorePerStar%MinigameGears"] = BalanceParameter("scorePerStar%MinigameGears", "7");
    for (const StarTimesCase& c : cases) {
        SetStarTimes("MinigameGears", c.star1, c.star2, c.star3);
        engine::LogCapture log;
        reward.Init(gears);
        const std::string values =
            std::to_string(c.star1) + " " + std::to_string(c.star2) + " " + std::to_string(c.star3);
        // A reported problem does not change the numbers; 20 40 60 is logged as wrongly sorted and
        // still stored as 20 40 60.
        EXPECT_EQ(reward.minigameStar1Threshold, c.star1) << values << ": kept as read";
        EXPECT_EQ(reward.minigameStar2Threshold, c.star2) << values;
        EXPECT_EQ(reward.minigameStar3Threshold, c.star3) << values;
        EXPECT_EQ(reward.scorePerStar, 7) << values;
        // The message names the type, then the object, then the problem, whose own leading and
        // trailing blanks are part of the exact match. The third case ends in "Current (integers)
        // values: 20 40 60". An empty problem expects no error line.
        const std::vector<std::string> expected =
            *c.problem ? std::vector<std::string>{"MasterValues and LevelModifiers : MinigameGears - Gears_2 -" +
                                                  std::string(c.problem) + "Current (integers) values: " + values}
                       : std::vector<std::string>{};
        EXPECT_EQ(Errors(log), expected) << values;
    }
}

TEST_F(MinigameRewardsTest, AStarTimeThatIsNoNumberIsToldByItsKeyAndReadsAsZero) {
    MinigameGears& gears = AddMinigame("Gears");
    // The other two times are zero on purpose: the unreadable one also becomes 0, and 0 0 0 passes
    // the star checks, so the parse error stays the only line. With 60 and 20 around it, the order
    // would be reported as well.
    SetStarTimes("MinigameGears", 0, 0, 0);
    balance->parameters["star2Time%MinigameGears"] = BalanceParameter("star2Time%MinigameGears", "abc");
    // The fraction is lost on the way into the reward, which ends up with 7, and no error is
    // logged for this row.
    balance->parameters["scorePerStar%MinigameGears"] = BalanceParameter("scorePerStar%MinigameGears", "7,5");
    ROOT_CoinReward& reward = AddReward<ROOT_CoinReward>(0, 0, 0, 0);
    engine::LogCapture log;
    reward.Init(gears);
    EXPECT_EQ(reward.minigameStar2Threshold, 0);
    EXPECT_EQ(reward.scorePerStar, 7) << "a decimal comma is a number";
    EXPECT_EQ(Errors(log), (std::vector<std::string>{
                               "MasterValues : row star2Time%MinigameGears, column #value: not a number \"abc\""}));
}

TEST_F(MinigameRewardsTest, TheLaunchersOrderHandsTheBalanceNumbersToTheMinigame) {
    MinigameGears& gears = AddMinigame("Gears");
    SetStarTimes("MinigameGears", 60, 40, 20);
    balance->parameters["scorePerStar%MinigameGears"] = BalanceParameter("scorePerStar%MinigameGears", "4");
    const std::vector<ROOT_MinigameReward*> rewards = {&AddReward<ROOT_CoinReward>(0, 0, 0, 0),
                                                       &AddReward<ROOT_PremiumCurrencyReward>(0, 0, 0, 0)};
    for (ROOT_MinigameReward* reward : rewards) {
        // Marker values are put back before each reward, so 60 40 20 afterwards must come from
        // this reward and not from the pass before.
        gears.SetMinigameTimeTresholds(1, 2, 3);
        reward->Init(gears);
        reward->ConnectMinigame(gears);
        EXPECT_EQ(gears.Star1Treshold(), 60) << reward->simpleTypeName();
        EXPECT_EQ(gears.Star2Treshold(), 40);
        EXPECT_EQ(gears.Star3Treshold(), 20);
        EXPECT_FLOAT_EQ(gears.ScorePerStar(), 4);
    }
    ROOT_StoryBasedReward& story = AddReward<ROOT_StoryBasedReward>(0, 0, 0, 0);
    // Here the markers have to survive: the balance rows still hold 60 40 20, so a 1 after both
    // calls shows that nothing was carried over.
    gears.SetMinigameTimeTresholds(1, 2, 3);
    story.Init(gears);
    story.ConnectMinigame(gears);
    EXPECT_EQ(gears.Star1Treshold(), 1) << "a story reward copies nothing";
}

struct KindCase {
    ROOT_MinigameReward* reward;
    bool stars, specialCurrency, basedOnTime, resourceBased;
};

TEST_F(MinigameRewardsTest, EachKindSaysHowThePopupShowsItAndWhetherItDrains) {
    // Overrides nothing but ConnectMinigame, so the four answers checked for it are the base
    // class's own defaults.
    struct Base : ROOT_MinigameReward {
        void ConnectMinigame(ROOT_Minigame&) override {}
    };
    // The columns follow KindCase: stars, special currency, based on time, resource based. Coin
    // and premium rewards differ only in which of the first two they show, and the story reward
    // answers false to all four.
    const KindCase cases[] = {
        {engine::GameObject::create("Base").addComponent<Base>(), false, false, true, false},
        {&AddReward<ROOT_CoinReward>(0, 0, 0, 0), true, false, true, true},
        {&AddReward<ROOT_PremiumCurrencyReward>(0, 0, 0, 0), false, true, true, true},
        {&AddReward<ROOT_StoryBasedReward>(0, 0, 0, 0), false, false, false, false},
    };
    for (const KindCase& c : cases) {
        const std::string kind = c.reward->simpleTypeName();
        EXPECT_EQ(c.reward->ToggleStars(), c.stars) << kind;
        EXPECT_EQ(c.reward->ToggleSpecialCurrency(), c.specialCurrency) << kind;
        EXPECT_EQ(c.reward->BasedOnTime(), c.basedOnTime) << kind;
        EXPECT_EQ(c.reward->IsResourceBased(), c.resourceBased) << kind;
    }
}

TEST_F(MinigameRewardsTest, OnlyThePremiumRewardSwapsTheStarsForItsIconsAndOnlyWithAPopup) {
    // Each star gets an icon of its own, so comparing pointers later reveals a method that hands
    // out the icon of another star.
    for (auto* icon : {&popup->specialCurrency1Image, &popup->specialCurrency2Image, &popup->specialCurrency3Image}) {
        *icon = testing_support::UITestScene::AddRect("Icon", &popup->gameObject()).addComponent<engine::RawImage>();
    }
    engine::RawImage& star = *engine::GameObject::create("Star").addComponent<engine::RawImage>();
    ROOT_PremiumCurrencyReward& premium = AddReward<ROOT_PremiumCurrencyReward>(0, 0, 0, 0);
    ROOT_CoinReward& coin = AddReward<ROOT_CoinReward>(0, 0, 0, 0);
    // Starts out non-null so that the null expected after a refusal shows the method cleared it,
    // not that it was never set.
    engine::Animator& stale = *engine::GameObject::create("StarAnimator").addComponent<engine::Animator>();
    using Prepare = bool (ROOT_MinigameReward::*)(MinigamePopup*, engine::RawImage*&, engine::Animator*&);
    // Pairs each star's method with the icon it must deliver, so one loop body covers all three.
    const std::pair<Prepare, engine::RawImage*> stars[] = {
        {&ROOT_MinigameReward::PrepareStar1, popup->specialCurrency1Image.get()},
        {&ROOT_MinigameReward::PrepareStar2, popup->specialCurrency2Image.get()},
        {&ROOT_MinigameReward::PrepareStar3, popup->specialCurrency3Image.get()},
    };
    for (size_t index = 0; index < 3; ++index) {
        const auto& [prepare, icon] = stars[index];
        engine::RawImage* image = &star;
        engine::Animator* animator = &stale;
        EXPECT_TRUE((premium.*prepare)(popup, image, animator)) << index;
        EXPECT_EQ(image, icon) << index;
        // Both ways to be refused: the premium reward without a popup and the coin reward with
        // one. A refusal returns false, leaves the image on the original star and sets the
        // animator to null. Both variables are passed by reference, so they are restored before
        // each call.
        for (ROOT_MinigameReward* reward : {static_cast<ROOT_MinigameReward*>(&premium), static_cast<ROOT_MinigameReward*>(&coin)}) {
            image = &star;
            animator = &stale;
            MinigamePopup* none = reward == &premium ? nullptr : popup;
            EXPECT_FALSE((reward->*prepare)(none, image, animator)) << index << reward->simpleTypeName();
            EXPECT_EQ(image, &star) << index;
            EXPECT_EQ(animator, nullptr) << index;
        }
    }
}

TEST_F(MinigameRewardsTest, ABackgroundMinigameInitialisesOnceForItsLifetimeAndOnEveryRun) {
    MinigameDragDrop& dragDrop = AddMinigame<MinigameDragDrop>("DragDrop");
    engine::GameObject& background = engine::GameObject::create("Background", &dragDrop.gameObject());
    ROOT_ClickCallback& click = *background.addComponent<ROOT_ClickCallback>();
    // Must be set before the first run, because initialisation looks up the click callback on this
    // object and gives up without it.
    dragDrop.background = &background;
    // Each pass starts and finishes a whole run, so after two passes the once-only counter must be
    // 1 and the per-run counter 2.
    for (int run = 0; run < 2; ++run) {
        Start(dragDrop, nullptr);
        dragDrop.OnMinigameFinish(false);
    }
    EXPECT_EQ(dragDrop.firstLaunches, 1);
    EXPECT_EQ(dragDrop.everyLaunches, 2);
    EXPECT_EQ(dragDrop.BackgroundClickCallback.get(), &click);
    EXPECT_EQ(click.GetActions(ActionButtonEventType::ButtonHold).size(), 1u);
    EXPECT_EQ(click.GetActions(ActionButtonEventType::ButtonUp).size(), 1u);
    EXPECT_TRUE(click.GetActions(ActionButtonEventType::ButtonDown).empty());
}

TEST_F(MinigameRewardsTest, WithoutAUsableBackgroundTheMinigameIsNotInitialisedAtAll) {
    struct Case {
        bool background;
        std::string error;
    };
    // The first case leaves the background unset; the second supplies an object that lacks the
    // click callback. Each must log its own single error.
    const Case cases[] = {
        {false, "DragDrop(MinigameDragDrop): Background object not connected to minigame!"},
        {true, "DragDrop(MinigameDragDrop): Background object needs ROOT_ClickCallback component with BoxCollider2D "
               "covering the entire minigame!"},
    };
    for (const Case& c : cases) {
        // A fresh minigame per case keeps the counters and the closable flag from carrying over;
        // the name stays the same because the error text contains it.
        MinigameDragDrop& dragDrop = AddMinigame<MinigameDragDrop>("DragDrop");
        if (c.background) dragDrop.background = &engine::GameObject::create("Background");
        engine::LogCapture log;
        ROOT_Minigame::MinigameParameters parameters;
        // Serves as a probe: had the base initialisation run, it would have taken this value over,
        // so a false IsClosable afterwards shows that Init stopped earlier.
        parameters.closable = true;
        dragDrop.Init(parameters);
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.error});
        EXPECT_EQ(dragDrop.firstLaunches + dragDrop.everyLaunches, 0) << c.error;
        EXPECT_FALSE(dragDrop.IsClosable) << "the base initialisation did not run";
    }
}

// The registry reads the level's location scenes, built here as the scene loader builds them.
class MinigameRegistryTest : public MinigameRewardsTest {
protected:
    using Builder = std::function<void(engine::Scene&)>;

    // Builders are registered with the scene manager globally, so each name a test used is removed
    // here, while the fixture's members and the scene beneath them still exist.
    ~MinigameRegistryTest() override {
        for (const std::string& name : built) engine::SceneManager::unregisterBuilder(name);
    }
    // Loading is asynchronous, so the loop is ticked until the scene reports itself loaded. The
    // builder has run by then, which is why tests can use pointers it assigned as soon as this
    // returns, and why a builder may capture the test's locals by reference.
    void LoadScene(const std::string& name, Builder builder) {
        built.push_back(name);
        engine::SceneManager::registerBuilder(name, std::move(builder));
        engine::SceneManager::loadSceneAsync(name);
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [&] { return engine::SceneManager::isLoaded(name); }));
    }
    static MinigameGears& Place(engine::Scene& scene, const std::string& name, bool visibleBeforeStart,
                                bool active = true) {
        engine::GameObject& object = engine::GameObject::create(name, scene);
        // Set before the minigame is added, so the component joins an object already in the
        // requested state.
        object.setActive(active);
        MinigameGears& minigame = *object.addComponent<MinigameGears>();
        minigame.visibleBeforeStart = visibleBeforeStart;
        return minigame;
    }

    ROOT_MinigameManager& registry = *engine::GameObject::create("Minigames").addComponent<ROOT_MinigameManager>();
    std::vector<std::string> built;
};

TEST_F(MinigameRegistryTest, TheLevelScenesMinigamesAreRegisteredByNameTheFirstOfADuplicateKept) {
    MinigameGears* first = nullptr;
    // Of the three objects here two entries remain: the second "Gears" is dropped with a log line,
    // and "Pipes" counts although it is inactive and not visible before the start.
    LoadScene("3_Kitchen", [&](engine::Scene& scene) {
        first = &Place(scene, "Gears", true);
        Place(scene, "Gears", true);
        Place(scene, "Pipes", false, false);
    });
    LoadScene("config", [](engine::Scene& scene) { Place(scene, "Template", true); });
    engine::LogCapture log;
    registry.Init();
    EXPECT_TRUE(log.contains("Duplicated minigame in the scene: Gears"));
    ROOT_Minigame* found = nullptr;
    EXPECT_TRUE(registry.TryGetMinigame("Gears", found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(registry.TryGetMinigame("Pipes", found)) << "an inactive minigame is registered too";
    // The variable still holds "Pipes" from the lookup above, so the null check that follows shows
    // that a failed lookup clears its output.
    EXPECT_FALSE(registry.TryGetMinigame("Template", found)) << "not a level scene";
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(registry.minigames.size(), 2u);
}

TEST_F(MinigameRegistryTest, HiddenMinigamesStayRegisteredAndHiddenOverAReplay) {
    MinigameGears* hidden = nullptr;
    MinigameGears* shown = nullptr;
    // Both objects start in the state opposite to the one wanted: "Hidden" is active and must be
    // switched off, "Shown" is inactive and must be switched on.
    LoadScene("2_Harbour", [&](engine::Scene& scene) {
        hidden = &Place(scene, "Hidden", false);
        shown = &Place(scene, "Shown", true, false);
    });
    // The second pass finds "Hidden" already switched off by the first, and must still register it
    // and leave it off.
    for (int init = 0; init < 2; ++init) {
        registry.Init();
        ROOT_Minigame* found = nullptr;
        EXPECT_TRUE(registry.TryGetMinigame("Hidden", found)) << init;
        EXPECT_FALSE(hidden->gameObject().activeSelf()) << init;
        EXPECT_TRUE(shown->gameObject().activeSelf()) << init;
    }
}

TEST_F(MinigameRegistryTest, TutorialDataWithOnlyOneOfPictureAndTextIsWarnedAbout) {
    struct Case {
        const char* name;
        bool sprite;
        const char* text;
        const char* warning;  // "" for none
    };
    // A text of blanks counts as no text: the "Neither" case has two spaces and expects the same
    // warning as nothing at all, not the one for a text without an image.
    const Case cases[] = {
        {"Both", true, "tut_gears", ""},
        {"Neither", false, "  ", "MinigameTutorialData for minigame MinigameGears is not definied!"},
        {"TextOnly", false, "tut_gears",
         "Text id for minigame MinigameGears in MinigameTutorialData is definied but image is not!"},
        {"PictureOnly", true, "",
         "Image for minigame MinigameGears in MinigameTutorialData is definied but text id is not!"},
    };
    for (const Case& c : cases) {
        LoadScene(std::string("1_") + c.name, [&](engine::Scene& scene) {
            // Filled in while the scene is being built, so the data is in place before the
            // registry reads the minigame.
            MinigameTutorialData tutorial;
            if (c.sprite) tutorial.Sprite = Sprite{"tutorial/gears"};
            tutorial.TutorialTextId = c.text;
            Place(scene, c.name, true).SetTutorial(tutorial);
        });
        engine::LogCapture log;
        registry.Init();
        // The warnings name the minigame's type, so for "Both" the absence of that name shows that
        // no warning was logged.
        EXPECT_EQ(log.contains("MinigameGears"), *c.warning != 0) << c.name;
        if (*c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << c.name;
        }
        const std::string scene = std::string("1_") + c.name;
        // The scene has to be gone before the next case, or Init would read its minigame again and
        // log its warning under the same type name. Unloading is asynchronous too, hence the
        // ticking.
        engine::SceneManager::unloadSceneAsync(scene);
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [&] { return !engine::SceneManager::isLoaded(scene); }));
    }
}

}  // namespace
}  // namespace Root
