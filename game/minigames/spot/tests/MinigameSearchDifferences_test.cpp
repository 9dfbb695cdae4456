/*
 * Drives the spot-the-difference game and its random-subset variant by making presses directly and
 * running frames by hand. Presses go to OnButtonDown without hit testing, so a switched-off
 * collider does not block one and a repeated press reaches the scoring rules. Run lets the delayed
 * finish and the autoplay pauses pass, while closing by X ends a launch at once. The finish puts
 * the points back to 0, so the points of a run have to be read before it.
 */
#include "game/minigames/spot/MinigameSearchDifferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/spot/MinigameSearch.h"
#include "game/minigames/spot/tests/SpotTestSupport.h"

namespace Minigames {
namespace {

using testing_support::SpotScene;

class SearchDifferencesTest : public testing::Test, public SpotScene {
protected:
    // Runs frames as the level manager does while the minigame is the current gameplay.
    void Run(Root::ROOT_Minigame& minigame, double seconds, const std::function<void()>& eachFrame = {}) {
        // t gathers rounding errors as it adds up, and the small margin keeps them from causing an
        // extra frame: 3 s in frames of 0.25 s is 12.
        for (double t = 0; t < seconds - 1e-9; t += Frame) {
            loop.tick(Frame);
            if (minigame.IsActive) minigame.OnUpdate(static_cast<float>(Frame));
            if (eachFrame) eachFrame();
        }
    }
    Root::ROOT_CoinReward& Reward() { return AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10); }

    static std::string SceneName(const Root::ROOT_Minigame& minigame) { return minigame.gameObject().scene()->name(); }
    // Keeps the order of the list, so two results can be compared directly, and passes over null
    // entries because a list with a hole is read here too.
    static std::vector<HiddenDifference*> Active(const MinigameSearchDifferences& minigame) {
        std::vector<HiddenDifference*> active;
        for (const auto& difference : minigame.differencesToHide) {
            if (difference && difference->isActive) active.push_back(difference.get());
        }
        return active;
    }
};

TEST_F(SearchDifferencesTest, AnEmptyOrHoleyListIsReportedAndTheMinigameDoesNotStart) {
    struct Case {
        std::string name;
        int differences;
        bool hole;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Empty", 0, false, " has 0 elements in DifferencesToHide!"},
        {"Holey", 2, true, " has empty elements in DifferencesToHide!"},
    };
    for (const Case& c : cases) {
        auto& minigame = AddPicture<MinigameSearchDifferences>(c.name, c.differences);
        if (c.hole) minigame.differencesToHide.insert(minigame.differencesToHide.begin() + 1, nullptr);
        engine::LogCapture log;
        Start(minigame, &Reward());
        EXPECT_TRUE(log.contains("Minigame: " + c.name + " at " + SceneName(minigame) + c.message)) << c.name;
        EXPECT_FALSE(minigame.Started()) << c.name;
        EXPECT_FALSE(minigame.IsActive) << c.name;
        EXPECT_TRUE(Active(minigame).empty()) << c.name;
    }
}

TEST_F(SearchDifferencesTest, TheCounterCountsFromZeroToEveryDifference) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 5);
    minigame.useCounter = true;
    Start(minigame, &Reward());
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(CounterText(), "0/5");
    for (int i = 0; i < 5; ++i) minigame.OnButtonDown(minigame.differencesToHide[static_cast<size_t>(i)].get());
    // Read before Run, because the finish resets the points and hides the counter.
    EXPECT_EQ(CounterText(), "5/5");
    Run(minigame, 3);
    EXPECT_TRUE(minigame.finished);
    EXPECT_FALSE(CounterShown());
}

// Both buttons of a pair stand for one difference. The find clears its isActive, so the two
// presses that follow are misses; with two differences in the picture, one find is not yet a win.
TEST_F(SearchDifferencesTest, TheUnchangedSpotCountsOnceAndTheDifferenceItselfIsThenAMiss) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 2);
    int misses = 0;
    minigame.onMiss.addListener([&misses] { ++misses; });
    Start(minigame, &Reward());
    HiddenDifference& first = *minigame.differencesToHide[0];
    Root::MinigameElementButton& original = *first.originalEquivalentButton;

    minigame.OnButtonDown(&original);
    EXPECT_EQ(minigame.Points(), 1);
    EXPECT_FALSE(first.isActive);
    EXPECT_FALSE(ColliderOn(original));
    EXPECT_TRUE(first.checkImages[0]->activeSelf());
    EXPECT_EQ(minigame.activeDifference.get(), &first);

    minigame.OnButtonDown(&first);
    minigame.OnButtonDown(&original);
    EXPECT_EQ(minigame.Points(), 1);
    EXPECT_EQ(misses, 2);
    EXPECT_FALSE(minigame.finished);
}

// Leaf belongs to no pair and null matches nothing, so both presses are misses. onMiss has to fire
// even though the pointer cannot be placed and the marker does not move.
TEST_F(SearchDifferencesTest, APressOnAnyOtherElementIsAMissThatLeavesTheMarkerWithoutAPointer) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 1);
    auto& other = AddElement<Root::MinigameElementButton>(minigame.gameObject(), "Leaf", 3, 3);
    engine::GameObject& marker = engine::GameObject::create("Cross");
    marker.transform().setPosition({1, 2, 7});
    minigame.FalseGameobject = &marker;
    int misses = 0;
    minigame.onMiss.addListener([&misses] { ++misses; });
    Start(minigame, &Reward());
    minigame.OnButtonDown(&other);
    minigame.OnButtonDown(nullptr);
    EXPECT_EQ(misses, 2);
    EXPECT_EQ(minigame.Points(), 0);
    // No popup picture or camera to read the pointer through: the marker stays.
    EXPECT_EQ(marker.transform().position(), (engine::Vector3{1, 2, 7}));
}

TEST_F(SearchDifferencesTest, AMissPutsTheMarkerWhereThePointerIsInThePopupsPicture) {
    engine::ScriptedInput pointer;
    engine::InputSystem sampling;
    // The backend is global and the input system is registered with the fixture's loop, but both
    // objects live only in this test, so its last two lines have to unhook them.
    engine::Input::setBackend(&pointer);
    loop.loop.addSystem(sampling);
    // The popup's picture shows the minigame camera's 1024 x 768 view, 100 pixels a unit.
    engine::GameObject& picture = Root::testing_support::UITestScene::AddRect("Picture", &popup->gameObject());
    // The pointer is read through the popup's child 0, so the picture has to come before what the
    // popup already holds.
    picture.setAsFirstSibling();
    auto* rect = picture.getComponent<engine::RectTransform>();
    rect->setSizeDelta({1024, 768});
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 1);
    minigame.transform().setPosition({0, 340, 0});
    engine::GameObject& marker = engine::GameObject::create("Cross");
    marker.transform().setPosition({0, 0, 7});
    minigame.FalseGameobject = &marker;
    Start(minigame, &Reward());
    auto* camera = engine::GameObject::create("MinigameCamera").addComponent<engine::Camera>();
    // This is half the view's height: 2 * 3.84 = 7.68 units over 768 pixels gives the 100 pixels a
    // unit. A pointer 100 right of the picture's centre and 50 below it is then 1 and 0.5 units
    // from the camera's (0, 340), at (1, 339.5).
    camera->orthographicSize = 3.84f;
    camera->targetWidth = 1024;
    camera->targetHeight = 768;
    camera->transform().setPosition({0, 340, -10});
    minigame.UsedCamera = camera;

    const engine::Vector3 centre = rect->transform().position();
    pointer.moveMouse({centre.x + 100, centre.y - 50});
    // The press uses the position sampled by the input system, so a frame has to pass after the
    // mouse moves.
    loop.tick(Frame);
    minigame.OnButtonDown(nullptr);
    EXPECT_NEAR(minigame.mousePositon.x, 1, 1e-3);
    EXPECT_NEAR(minigame.mousePositon.y, 339.5, 1e-3);
    EXPECT_NEAR(marker.transform().position().x, 1, 1e-3);
    EXPECT_NEAR(marker.transform().position().y, 339.5, 1e-3);
    EXPECT_EQ(marker.transform().position().z, 7) << "its depth stays";
    loop.loop.removeSystem(sampling);
    engine::Input::reset();
}

// With one found by hand, three are left. The pause of 0.35 s ends inside a 0.25 s frame, so the
// next press waits for the frame that follows: the gaps are at least 0.35 s and under 0.6 s.
TEST_F(SearchDifferencesTest, TheAutoplayPressesEveryActiveDifferenceWithPausesAndTheLastOneWins) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 4);
    minigame.finishDelay = 1;
    int wins = 0;
    minigame.onSuccess.addListener([&wins] { ++wins; });
    Start(minigame, &Reward());
    // Found by the player first: the autoplay passes over it.
    minigame.OnButtonDown(minigame.differencesToHide[1].get());

    std::vector<double> pressedAt;
    int points = minigame.Points();
    minigame.startRoutine(minigame.AutoPlayToFinish());
    const double start = engine::Time::time();
    // The routine may run up to its first pause inside startRoutine, so a press made before any
    // frame is recorded at 0.
    if (minigame.Points() != points) pressedAt.push_back(0);
    points = minigame.Points();
    Run(minigame, 3, [&] {
        // Only a rise is a press: the finish drops the points from 4 to 0, and a test for any
        // change would record that as a fourth one.
        if (minigame.Points() > points) pressedAt.push_back(engine::Time::time() - start);
        points = minigame.Points();
        if (pressedAt.size() < 3) {
            EXPECT_EQ(wins, 0);
        }
    });

    ASSERT_EQ(pressedAt.size(), 3u) << "three left to press";
    for (size_t i = 1; i < pressedAt.size(); ++i) {
        EXPECT_GE(pressedAt[i] - pressedAt[i - 1], MinigameSearchDifferences::AutoPlayPressPause) << i;
        EXPECT_LT(pressedAt[i] - pressedAt[i - 1], MinigameSearchDifferences::AutoPlayPressPause + Frame) << i;
    }
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(minigame.finished);
    EXPECT_TRUE(minigame.MinigameSuccess());
    EXPECT_FALSE(minigame.Interrupted());
    EXPECT_EQ(minigame.StarsReached(), 3u);
    EXPECT_EQ(minigame.Score(), 30u);
}

// Finds 0 and 2 through the unchanged picture and leaves 1 alone. The reset runs over all three,
// yet the untouched one must get no trigger, so its list stays empty.
TEST_F(SearchDifferencesTest, TheEndPutsBackOnlyTheFoundDifferences) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 3);
    Start(minigame, &Reward());
    for (size_t i : {0u, 2u}) minigame.OnButtonDown(minigame.differencesToHide[i]->originalEquivalentButton.get());
    minigame.OnCloseMiniGameByX();

    for (size_t i = 0; i < 3; ++i) {
        const HiddenDifference& difference = *minigame.differencesToHide[i];
        const bool found = i != 1;
        EXPECT_TRUE(difference.isActive) << i;
        EXPECT_TRUE(ColliderOn(*difference.originalEquivalentButton)) << i;
        EXPECT_EQ(Triggers(difference), found ? std::vector<std::string>{"reset"} : std::vector<std::string>{}) << i;
    }
    EXPECT_EQ(minigame.Points(), 0);
    EXPECT_TRUE(minigame.Interrupted());
    EXPECT_FALSE(minigame.MinigameSuccess());
}

// Two finds, a restart and the same two again make 4 presses. If the points were kept, the first
// press after the restart would bring them to 3 of 3 and win.
TEST_F(SearchDifferencesTest, ARestartCountsAgainFromZeroSoOldFindsDoNotWinEarly) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 3);
    minigame.useCounter = true;
    Start(minigame, &Reward());
    for (size_t i : {0u, 1u}) minigame.OnButtonDown(minigame.differencesToHide[i].get());
    minigame.startRoutine(minigame.OnMinigameRestart());
    EXPECT_EQ(minigame.Points(), 0);
    EXPECT_EQ(CounterText(), "0/3");
    EXPECT_EQ(Active(minigame).size(), 3u);
    for (size_t i : {0u, 1u}) minigame.OnButtonDown(minigame.differencesToHide[i].get());
    Run(minigame, 3);
    EXPECT_FALSE(minigame.finished) << "two of three found";
}

// Each launch has one miss and one find. Counts that stay at 3 show that a start rebuilds its
// state and does not add to the last one. The marker is a child of the minigame, so a copy made
// beside it would change childCount.
TEST_F(SearchDifferencesTest, StartingAgainReusesTheMarkerAndMakesNoObjects) {
    auto& minigame = AddPicture<MinigameSearchDifferences>("Picture", 3);
    engine::GameObject& marker = engine::GameObject::create("Cross");
    marker.setParent(&minigame.gameObject());
    minigame.FalseGameobject = &marker;
    const int children = minigame.gameObject().childCount();
    for (int launch = 0; launch < 3; ++launch) {
        Start(minigame, &Reward());
        minigame.OnButtonDown(nullptr);
        minigame.OnButtonDown(minigame.differencesToHide[0].get());
        EXPECT_EQ(minigame.InPlay().size(), 3u) << launch;
        EXPECT_EQ(minigame.DifferencesCount(), 3) << launch;
        EXPECT_EQ(minigame.Points(), 1) << launch;
        minigame.OnCloseMiniGameByX();
        EXPECT_EQ(minigame.gameObject().childCount(), children) << launch;
        EXPECT_EQ(minigame.FalseGameobject.get(), &marker) << launch;
    }
}

// --- A random subset ---

class SearchTest : public SearchDifferencesTest {
protected:
    // Five unit boxes two units apart; the box of the fourth reaches over the fifth.
    MinigameSearch& OverlappingPicture(int shown) {
        auto& minigame = AddPicture<MinigameSearch>("Search", 5);
        minigame.shownDifferencesCount = shown;
        auto* box = minigame.differencesToHide[3]->getComponent<engine::BoxCollider2D>();
        // With its centre moved by 1, the box runs from 0 to 2 beside its own position, and the
        // fifth box, 2 units on, from 1.5 to 2.5, so they overlap by 0.5.
        box->setSize({2, 1});
        box->setOffset({1, 0});
        return minigame;
    }
    static bool InPlay(const HiddenDifference& difference) {
        return difference.isActive && difference.gameObject().activeSelf();
    }
};

// Three free boxes and one of the pair make 3 + 1 = 4. A request for 5 therefore ends with 4, as
// does 0, which asks for all; a request for 3 has to be met whichever of the pair is drawn.
TEST_F(SearchTest, NeverBothOfAnOverlappingPairAndAsManyAsFit) {
    struct Case {
        int shown;
        size_t expected;
    };
    // Four fit at most: the overlapping pair gives one.
    const std::vector<Case> cases = {{3, 3}, {5, 4}, {0, 4}};
    for (const Case& c : cases) {
        auto& minigame = OverlappingPicture(c.shown);
        minigame.useCounter = true;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // Seeded before Start, which makes the choice; the 20 fixed seeds try many draws and
            // repeat the same ones on every run.
            engine::Random::seed(seed);
            Start(minigame, &Reward());
            const auto& d = minigame.differencesToHide;
            EXPECT_FALSE(InPlay(*d[3]) && InPlay(*d[4])) << c.shown << " seed " << seed;
            const auto inPlay = static_cast<size_t>(std::count_if(d.begin(), d.end(), [](const auto& difference) {
                return InPlay(*difference);
            }));
            EXPECT_EQ(inPlay, c.expected) << c.shown << " seed " << seed;
            EXPECT_EQ(Active(minigame).size(), inPlay) << "hidden ones are out of play";
            EXPECT_EQ(CounterText(), "0/" + std::to_string(inPlay));
            EXPECT_EQ(minigame.differenceRandomizationCount, 0);
            EXPECT_TRUE(popup->RestartButton->gameObject().activeSelf());
            minigame.OnCloseMiniGameByX();
        }
    }
}

TEST_F(SearchTest, TheHiddenDifferencesStayOutOfPlayThroughARestart) {
    engine::Random::seed(3);
    auto& minigame = OverlappingPicture(2);
    Start(minigame, &Reward());
    const std::vector<HiddenDifference*> chosen = Active(minigame);
    ASSERT_EQ(chosen.size(), 2u);
    minigame.OnButtonDown(chosen[0]);
    minigame.startRoutine(minigame.OnMinigameRestart());
    // The restart goes through _inPlay, so it brings back the found one and leaves the three
    // hidden ones out; the same pointers in the same order are expected.
    EXPECT_EQ(Active(minigame), chosen);
    EXPECT_EQ(minigame.DifferencesCount(), 2);
    // This presses chosen[0] a second time: it has to be back in play, because the win needs both
    // of the 2.
    for (HiddenDifference* difference : chosen) minigame.OnButtonDown(difference->originalEquivalentButton.get());
    Run(minigame, 3);
    EXPECT_TRUE(minigame.MinigameSuccess());
}

}  // namespace
}  // namespace Minigames
