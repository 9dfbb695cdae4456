/*
 * Tests achievements from counting and stages through saved state to the unlock banner, the popup
 * list and the story posters. AchievementsTest boots a profile, builds a UI scene with a banner
 * and keeps one holder object to which the tests add their components. Tests drive achievements
 * through game events, Score, LoadState or Fix, then compare counts, the slot's saved entries,
 * raised events and shown texts. AchievementsListTest adds a list popup and a loop; its scrolling
 * moves on only while play ticks that loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/tests/SaveTestSupport.h"
#include "game/guidance/ROOT_AchievementKinds.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/guidance/ROOT_AchievementsMessagePopup.h"
#include "game/guidance/ROOT_AchievementsPopup.h"
#include "game/guidance/ROOT_AchievementStar.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"
#include "game/guidance/ROOT_StoryAchievement.h"
#include "game/guidance/ROOT_StoryAchievementDisplay.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using Goals = std::vector<int>;

// A booted profile on the saves fixture, the UI with the unlock banner and a configuration object that
// holds the achievements under test.
class AchievementsTest : public testing_saves::SaveTest {
protected:
    // The order matters: the saves fixture comes first, then the profile, then the scene. The
    // banner is assigned to the ui before a test makes its first achievement, so even the first
    // unlock finds it.
    void SetUp() override {
        SaveTest::SetUp();
        profile = &bootProfile();
        scene.emplace();
        scene->ui->Init();
        banner = scene->AddPopup<ROOT_AchievementsMessagePopup>("AchievementsMessagePopup", [](ROOT_AchievementsMessagePopup& popup) {
            auto* row = testing_support::UITestScene::AddRect("Row", &popup.gameObject()).addComponent<ROOT_AchievementsPopupRow>();
            row->title = testing_support::UITestScene::AddRect("Title", &row->gameObject()).addComponent<engine::Text>();
            row->progressText =
                testing_support::UITestScene::AddRect("Progress", &row->gameObject()).addComponent<engine::Text>();
            popup.achievementRow = row;
        });
        scene->ui->achievementsMessagePopup = banner;
        holderObject = &engine::GameObject::create("Achievements");
        // Titles are kept in the order the events arrive, so tests can check both how many unlocks
        // were raised and which.
        unlocking = events->AchievementUnlocked.subscribe(
            [this](ROOT_Achievement* achievement) { unlocked.push_back(achievement->title); });
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the subscription, whose callback writes into
        // this fixture, then the scene, then the saves they stand on.
        unlocking = {};
        scene.reset();
        SaveTest::TearDown();
    }

    // Goals become stages in the order given, without sorting, which the tests with goals 10 and 5
    // rely on. Calls share one holder, so a test's achievements are components of the same object.
    template <class Kind = ROOT_Achievement>
    Kind* make(const std::string& title, const Goals& goals, const std::function<void(Kind&)>& setUp = {}) {
        auto* achievement = holder().addComponent<Kind>();
        achievement->title = title;
        for (const int goal : goals) {
            ROOT_Achievement::AchievementStage stage;
            stage.goal = goal;
            achievement->stages.push_back(stage);
        }
        // Runs before Init, so that Init meets the complete configuration, level names and
        // required stars included.
        if (setUp) setUp(*achievement);
        achievement->Init();
        return achievement;
    }
    engine::GameObject& holder() { return *holderObject; }
    std::vector<std::string> unlockedEvents() const { return unlocked; }

    static std::string package() { return engine::app::platform().packageIdentifier; }

    ROOT_PlayerProfile* profile = nullptr;
    std::optional<testing_support::UITestScene> scene;
    ROOT_AchievementsMessagePopup* banner = nullptr;
    engine::GameObject* holderObject = nullptr;
    std::vector<std::string> unlocked;
    engine::Subscription unlocking;
};

TEST_F(AchievementsTest, FirstCompletionOfANamedLevelUnlocksUnderItsKeyAndTheBannerShowsIt) {
    auto* finish = make<ROOT_AchievementCompleteLevel>(
        "Finish Diner", {1, 3}, [](auto& a) { a.levelNames = {"1_1", "1_2"}; });
    // The key joins the package, the class, the title without its blank, the goals 1 and 3, the
    // level names 1_1 and 1_2, and the complete condition. Saved counts are stored under this
    // text, so a change to its format shows up here.
    EXPECT_EQ(finish->Type(), package() + "_Root.ROOT_AchievementCompleteLevel_FinishDiner_1_3_1_1_1_2_First");

    // The second argument tells a first completion (true) from a replay (false).
    events->OnLevelComplete("1_1", true);

    EXPECT_TRUE(finish->Unlocked());
    EXPECT_EQ(profile->SelectedSlot()->achievements.at(finish->Type()), 1);
    EXPECT_TRUE(profile->SelectedSlot()->unlockedAchievements.contains(finish->Type()));
    EXPECT_EQ(unlockedEvents(), std::vector<std::string>{"Finish Diner"});
    EXPECT_EQ(banner->Shown(), finish);
    EXPECT_EQ(banner->achievementRow->title->text(), "ui_achievement_unlocked");
    EXPECT_EQ(banner->achievementRow->progressText->text(), "1 / 1") << "the banner shows the stage just reached";
}

TEST_F(AchievementsTest, CompletionsCountByConditionAndByNamedLevelsFirst) {
    using Condition = ROOT_AchievementCompleteLevel::CompleteCondition;
    // Lists both a level name and a level type, to show that the type is not consulted once names
    // are given. The goals of 5 lie above the counts reached here, so no stage is passed while
    // counting.
    auto* first = make<ROOT_AchievementCompleteLevel>("first", {5}, [](auto& a) {
        a.levelNames = {"1_1"};
        a.levelTypes = {"TM"};
    });
    auto* replay = make<ROOT_AchievementCompleteLevel>("replay", {5}, [](auto& a) {
        a.levelNames = {"1_1"};
        a.completeCondition = Condition::Replay;
    });
    auto* any = make<ROOT_AchievementCompleteLevel>("any", {5}, [](auto& a) {
        a.levelNames = {"1_1"};
        a.completeCondition = Condition::Any;
    });
    // With no level types set, the key ends in the level name followed by the condition.
    EXPECT_TRUE(replay->Type().ends_with("_1_1_Replay"));

    // The three events are a first completion of 1_1, a replay of it and a first completion of
    // 1_2. The first counts for "first" and "any", the second for "replay" and "any", the third
    // for none of them.
    events->OnLevelComplete("1_1", true);
    events->OnLevelComplete("1_1", false);
    events->OnLevelComplete("1_2", true);  // of the listed type, but the names decide

    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(replay->Count(), 1);
    EXPECT_EQ(any->Count(), 2);
}

TEST_F(AchievementsTest, StagesFollowAuthoredOrder) {
    const struct {
        const char* name;
        Goals goals;
        int count;
        // Indices into goals, -1 meaning no such stage. With goals 10, 5 and a count of 6, stage 0
        // is still open and so is the target, stage 1 is already the highest reached, and no
        // reached stage precedes it, so previous is -1.
        int target, highest, previous;
    } cases[] = {
        {"between stages", {5, 10, 20}, 12, 2, 1, 0},
        {"nothing reached", {5, 10, 20}, 0, 0, -1, -1},
        {"out of goal order", {10, 5}, 6, 0, 1, -1},
        {"every stage", {5, 10}, 12, -1, 1, 0},
    };
    for (const auto& c : cases) {
        ROOT_Achievement* achievement = make(c.name, c.goals);
        // Sets the count directly, so the stage lookups are tested apart from scoring and its
        // events.
        achievement->LoadState(c.count, false);
        EXPECT_EQ(achievement->TargetStageByProgress(), c.target) << c.name;
        EXPECT_EQ(achievement->HighestUnlockedStageByProgress(), c.highest) << c.name;
        EXPECT_EQ(achievement->PreviousUnlockedStageByProgress(), c.previous) << c.name;
    }
}

TEST_F(AchievementsTest, PassingSeveralStagesUnlocksOnceAndACompleteAchievementIgnoresScores) {
    ROOT_Achievement* achievement = make("big", {5, 10, 20});
    // 30 passes the goals 5, 10 and 20 in one call, yet a single event is expected.
    achievement->Score(30, false);
    EXPECT_TRUE(achievement->Complete());
    EXPECT_EQ(unlockedEvents().size(), 1u);
    // Nothing is left to reach, so the count stays at 30 instead of rising to 35.
    achievement->Score(5, false);
    EXPECT_EQ(achievement->Count(), 30);

    ROOT_Achievement* unordered = make("unordered", {10, 5});
    // 6 already meets the second stage's goal of 5, but an unlock waits for the target stage. The
    // 4 added next brings the count to 10, which completes both stages and raises one more event,
    // the second in this test.
    unordered->Score(6, false);
    EXPECT_FALSE(unordered->Unlocked()) << "the stage of goal 10 is the target from the start";
    unordered->Score(4, false);
    EXPECT_TRUE(unordered->Complete());
    EXPECT_EQ(unlockedEvents().size(), 2u);
}

TEST_F(AchievementsTest, KeysLoseTheirBlanksAndStoredCountsAreFoundAgain) {
    ROOT_Achievement* achievement = make("Great service", {50, 100, 150});
    EXPECT_EQ(achievement->Type(), package() + "_Root.ROOT_Achievement_Greatservice_50_100_150");

    // The slot is filled with keys that still hold the blank from the title, while Type() has
    // none. Loading must match the two, for the count as well as for the seen mark.
    profile->SelectedSlot()->achievements = {{package() + "_Root.ROOT_Achievement_Great service_50_100_150", 60}};
    profile->SelectedSlot()->seenAchievements = {package() + "_Root.ROOT_Achievement_Great service_50_100_150"};
    auto* config = holder().addComponent<ROOT_AchievementsConfig>();
    config->achievements = {achievement};
    config->initialized = true;
    profile->LoadAchievements();

    EXPECT_EQ(achievement->Count(), 60);
    EXPECT_TRUE(achievement->Seen());
    // 60 lies between the goals 50 and 100, so stage 1 is the next one.
    EXPECT_EQ(achievement->TargetStageByProgress(), 1);
    EXPECT_TRUE(profile->SelectedSlot()->achievements.contains(achievement->Type())) << "the slot's own keys are rewritten";
}

TEST_F(AchievementsTest, FixCatchesUpWithSavedProgressQuietly) {
    // The required star count becomes the last part of the key, after the goals.
    auto* stars = make<ROOT_AchievementGetStars>("stars", {2, 5}, [](auto& a) { a.requiredStars = 1; });
    EXPECT_TRUE(stars->Type().ends_with("_2_5_1"));
    for (const char* level : {"1_1", "1_2", "2_1"}) {
        ROOT_LevelData* data = profile->GetLevelData(level);
        ASSERT_NE(data, nullptr) << level;
        // Written straight into the level data with no completion event, so Fix is the sole way
        // these stars can be counted. A value of 0 already counts as a star held; the next test
        // uses -1 for a missing one.
        data->stars[0] = 0;
    }
    stars->Fix();
    // Three levels hold the star, which passes the goal of 2 but not that of 5.
    EXPECT_EQ(stars->Count(), 3);
    EXPECT_TRUE(stars->Unlocked());
    // Adds the message on show to those waiting, so an announcement in either place would fail the
    // test.
    EXPECT_EQ(banner->QueuedCount() + (banner->Shown() ? 1 : 0), 0u) << "repairs announce nothing";
}

TEST_F(AchievementsTest, StarsCountOnlyForLevelsHoldingTheRequiredStar) {
    auto* three = make<ROOT_AchievementGetStars>("three", {5});
    ROOT_LevelData* level = profile->GetLevelData("1_1");
    ASSERT_NE(level, nullptr);
    // requiredStars keeps its default here, and the third star decides: at -1 the completion
    // doesn't count, at 1 it does.
    level->stars = {0, 0, -1};
    events->OnLevelComplete("1_1", true);
    EXPECT_EQ(three->Count(), 0);
    level->stars = {0, 0, 1};
    // A replay counts as well once the star is held; a first completion is not required.
    events->OnLevelComplete("1_1", false);
    EXPECT_EQ(three->Count(), 1);
}

TEST_F(AchievementsTest, ClaimsFollowTheSlotsClaimedStage) {
    ROOT_Achievement* achievement = make("claim", {1, 3});
    achievement->Score(1, false);
    EXPECT_TRUE(achievement->HasRewardToClaim());
    // Passed as 1 and read back below as 0, the index of the one stage reached so far.
    profile->SetStageRewardTakenOfAchievement(achievement->Type(), 1);
    EXPECT_FALSE(achievement->HasRewardToClaim());
    // With two stages the valid indices are 0 and 1, so 5 is brought down to 1 and -2 up to 0.
    EXPECT_EQ(achievement->ValidateStageIndex(5), 1);
    EXPECT_EQ(achievement->ValidateStageIndex(-2), 0);
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement(achievement->Type()), 0);
}

TEST_F(AchievementsTest, WinsInARowStartAgainAfterAFailure) {
    auto* row = make<ROOT_AchievementWinLevelsInRow>("row", {2, 5});
    events->OnLevelComplete("1_1", true);
    events->OnLevelComplete("1_2", true);
    EXPECT_EQ(unlockedEvents().size(), 1u);
    // The failed level was won before, yet the whole row is lost: the count drops from 2 to 0, in
    // the slot too.
    events->OnLevelFailed("1_1");
    EXPECT_EQ(row->Count(), 0);
    EXPECT_EQ(profile->SelectedSlot()->achievements.at(row->Type()), 0);
    // Replays count towards a row like first completions, so two of them reach the goal of 2
    // again.
    events->OnLevelComplete("1_1", false);
    events->OnLevelComplete("1_1", false);
    EXPECT_EQ(unlockedEvents().size(), 2u) << "the first stage unlocks again";
}

TEST_F(AchievementsTest, PremiumSpendingScoresItsAmountAndCollectiblesMatchTheSceneInAnyCase) {
    auto* spend = make<ROOT_AchievementSpendPremiumResource>("spend", {10, 20, 50});
    auto* garden = make<ROOT_AchievementPurchaseAllCollectibles>("garden", {1}, [](auto& a) { a.locationName = "Garden"; });
    // The count rises by the amount spent, not by one per purchase. 25 passes the goals 10 and 20
    // together and still raises one event.
    events->OnSpecificResourceSpend("premium_currency", 25, "shop", "");
    EXPECT_EQ(spend->Count(), 25);
    EXPECT_EQ(unlockedEvents(), std::vector<std::string>{"spend"});
    // The same purchase is sent twice with a different flag, and it counts when the flag is true.
    // "garden" has to match the configured "Garden" despite the capital.
    events->OnCollectiblePurchased(nullptr, false, "garden");
    EXPECT_EQ(garden->Count(), 0);
    events->OnCollectiblePurchased(nullptr, true, "garden");
    EXPECT_EQ(garden->Count(), 1);
}

TEST_F(AchievementsTest, CutsceneRepairCountsTheGameIntroOncePerCountedLevel) {
    auto* cutscenes = make<ROOT_AchievementWatchCutscenes>("cutscenes", {100}, [](auto& a) { a.levelTypes = {"CS", "TM"}; });
    int counted = 0;
    for (const std::string& level : ROOT_PlayerProfile::StoryLevelIds()) {
        // The achievement also lists CS, but those levels are left untouched here and add nothing
        // to the expected count.
        if (ROOT_PlayerProfile::GetLevelType(level, true) != "TM") continue;
        ROOT_LevelData* data = profile->GetLevelData(level);
        ASSERT_NE(data, nullptr);
        data->introWatched = data->outroWatched = 2;
        ++counted;
    }
    // Without a counted level the final comparison would be 0 with 0 and prove nothing.
    ASSERT_GT(counted, 0);
    profile->SelectedSlot()->isIntroWatched = 2;
    cutscenes->Fix();
    // Three per level: its intro, its outro and the game intro, which is counted again for each of
    // these levels. Four such levels would give 12.
    EXPECT_EQ(cutscenes->Count(), counted * 3);
}

TEST_F(AchievementsTest, TwoUnlocksInOneFrameShowOneAfterTheOtherUnderTheLastTitle) {
    ROOT_Achievement* a = make("a", {1});
    ROOT_Achievement* b = make("b", {1});
    // Score gets true in the two tests that look at the banner afterwards and false in the others.
    a->Score(1, true);
    // Handed to the banner directly while a is still on show, so b has to wait its turn.
    banner->InitRow("Newest", b);
    EXPECT_EQ(banner->Shown(), a);
    // No loop runs in this test, so the ends of the animations are reported by hand. The two calls
    // together finish one message and bring up the next, or empty the banner when none waits.
    banner->OnOpenAnimationFinish();
    banner->OnAnimationFinish();
    EXPECT_EQ(banner->Shown(), b);
    EXPECT_EQ(banner->achievementRow->title->text(), "Newest");
    banner->OnOpenAnimationFinish();
    banner->OnAnimationFinish();
    EXPECT_EQ(banner->Shown(), nullptr);
    EXPECT_FALSE(banner->Interactive());
}

TEST_F(AchievementsTest, StoryAchievementsHaveTheirOwnKeyEventAndMessage) {
    auto* story = holder().addComponent<ROOT_StoryAchievement>();
    story->title = "First Order";
    // A default stage is enough: a score of 1 reaches it.
    story->stages.emplace_back();
    auto* other = holder().addComponent<ROOT_StoryAchievement>();
    other->title = "Second";
    other->stages.emplace_back();
    auto* config = holder().addComponent<StoryAchievementsConfig>();
    // Neither make nor a list assignment is used for the story achievements, so they must be on
    // the holder before the config's Init runs.
    config->Init();
    holder().addComponent<ROOT_ConfigManager>()->SetStoryAchievementsConfig(config);
    auto* all = make<ROOT_AchievementUnlockAllStoryAchievements>("all", {1});
    std::vector<std::string> titles;
    const engine::Subscription storyUnlocks =
        events->StoryAchievementUnlocked.subscribe([&titles](const std::string& title) { titles.push_back(title); });

    // Unlike the other achievements' keys, this one has no package prefix, no underscore before
    // the title and no goals.
    EXPECT_EQ(story->Type(), "Root.ROOT_StoryAchievementFirstOrder");
    story->Score(1, true);
    EXPECT_EQ(titles, std::vector<std::string>{"First Order"});
    // Story unlocks have an event of their own and must not show up among the ordinary ones.
    EXPECT_TRUE(unlockedEvents().empty());
    EXPECT_EQ(banner->achievementRow->title->text(), "storyPoster_update");
    EXPECT_FALSE(config->AllStoryAchievementsUnlocked());
    EXPECT_EQ(all->Count(), 0);

    // The second unlock completes the set, which gives the achievement for unlocking them all its
    // first count.
    other->Score(1, false);
    EXPECT_TRUE(config->AllStoryAchievementsUnlocked());
    EXPECT_EQ(all->Count(), 1);
}

// The achievements list on the test scene, its rows 100 high, spaced 10, with three stars each.
class AchievementsListTest : public AchievementsTest {
protected:
    // The rows are 100 high, 10 apart, seen through a view of visibleHeight.
    ROOT_AchievementsPopup* makeList(const std::vector<ROOT_Achievement*>& achievements, float visibleHeight = 200) {
        loop.emplace();
        auto* config = holder().addComponent<ROOT_AchievementsConfig>();
        config->achievements.assign(achievements.begin(), achievements.end());
        config->initialized = true;
        holder().addComponent<ROOT_ConfigManager>()->SetAchievementsConfig(config);
        return scene->AddPopup<ROOT_AchievementsPopup>("AchievementsPopup", [visibleHeight](ROOT_AchievementsPopup& popup) {
            engine::GameObject& root = popup.gameObject();
            engine::GameObject& view = testing_support::UITestScene::AddRect("Viewport", &root);
            static_cast<engine::RectTransform&>(view.transform()).setSizeDelta({900, visibleHeight});
            engine::GameObject& rows = testing_support::UITestScene::AddRect("Rows", &view);
            auto* layout = rows.addComponent<engine::VerticalLayoutGroup>();
            layout->setSpacing(10);
            // Rows keep their own height of 100. If the layout sized or stretched them, the step
            // of 110 from row to row, on which the scroll positions below rest, would no longer
            // hold.
            layout->setChildControlHeight(false);
            layout->setChildForceExpandHeight(false);
            // Much taller than the rows together, so the end of the scroll can't be taken from
            // this height: four rows in a view of 200 must stop at 430 - 200 = 230.
            static_cast<engine::RectTransform&>(rows.transform()).setSizeDelta({900, 2000});
            popup.achievementRowParent = &rows;
            // The template hangs under the popup's root, not under the rows, so the layout doesn't
            // give it a place in the list.
            engine::GameObject& row = testing_support::UITestScene::AddRect("Row", &root);
            static_cast<engine::RectTransform&>(row.transform()).setSizeDelta({900, 100});
            auto* shown = row.addComponent<ROOT_AchievementsPopupRow>();
            shown->progressText = testing_support::UITestScene::AddRect("Progress", &row).addComponent<engine::Text>();
            shown->currentStageIcon = testing_support::UITestScene::AddRect("Icon", &row).addComponent<engine::Image>();
            engine::Ptr<ROOT_AchievementStar>* stars[] = {&shown->star1, &shown->star2, &shown->star3};
            for (engine::Ptr<ROOT_AchievementStar>* star : stars) {
                *star = testing_support::UITestScene::AddRect("Star", &row).addComponent<ROOT_AchievementStar>();
            }
            popup.rowTemplate = &row;
        });
    }
    // Plays in steps of 0.1 s of game and real time.
    void play(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.1 come to slightly less than 1,
        // and without it play(1.0) would tick an eleventh time.
        for (double played = 0; played < seconds - 1e-6; played += 0.1) loop->tick(0.1);
    }
    bool seenInSlot(const ROOT_Achievement* achievement) const {
        return profile->SelectedSlot()->seenAchievements.contains(achievement->Type());
    }

    std::optional<testing_support::UILoop> loop;  // once the profile is up
};

TEST_F(AchievementsListTest, TheListRepairsShowsOneRowPerAchievementAndMarksTheNewsSeen) {
    ROOT_Achievement* done = make("done", {5, 10});
    ROOT_Achievement* fresh = make("fresh", {1, 2});
    ROOT_Achievement* single = make("single", {4});
    // The three rows cover the states of interest: complete and already seen, one stage reached
    // but not seen, and nothing reached.
    done->LoadState(12, true);
    fresh->LoadState(1, false);
    ROOT_AchievementsPopup* list = makeList({done, fresh, single});

    list->Open();
    play(1.0);

    ASSERT_EQ(list->Rows().size(), 3u);
    EXPECT_EQ(list->Rows()[0]->progressText->text(), "12 / 10") << "a complete achievement reads above its goal";
    EXPECT_EQ(list->Rows()[1]->progressText->text(), "1 / 2");
    EXPECT_EQ(list->Rows()[2]->progressText->text(), "0 / 4");
    EXPECT_TRUE(list->Rows()[0]->star1->gameObject().activeSelf());
    EXPECT_FALSE(list->Rows()[2]->star1->gameObject().activeSelf()) << "a single stage shows no star";
    EXPECT_EQ(list->Rows()[0]->currentStageIcon->color.a, 1) << "seen before: unlocked at once";
    EXPECT_EQ(list->Rows()[2]->currentStageIcon->color.a, 0) << "nothing reached: locked";
    EXPECT_TRUE(fresh->Seen());
    EXPECT_TRUE(seenInSlot(fresh));
    EXPECT_FALSE(list->rowTemplate->activeSelf());
    EXPECT_FALSE(list->ListLocked());
    // Opened again without a close in between; rows added to the old ones would make six.
    list->Open();
    EXPECT_EQ(list->Rows().size(), 3u) << "reopening rebuilds the rows";
}

// Rows 0, 2 and 3 are new: the list scrolls to each in turn, a second of game time apart, each one seen
// as it is reached; a hover meanwhile does not cut the scroll short.
TEST_F(AchievementsListTest, TheAutoScrollVisitsEveryNewRowInOrderASecondApart) {
    std::vector<ROOT_Achievement*> achievements;
    for (const char* title : {"a", "b", "c", "d"}) achievements.push_back(make(title, {1, 2}));
    for (size_t i : {0u, 2u, 3u}) achievements[i]->LoadState(1, false);
    // Unseen as well, but with no stage reached there is nothing new to show, so the scroll passes
    // it by.
    achievements[1]->LoadState(0, false);
    ROOT_AchievementsPopup* list = makeList(achievements);

    list->Open();
    play(1.2);
    EXPECT_TRUE(seenInSlot(achievements[0]));
    EXPECT_FALSE(seenInSlot(achievements[2])) << "a second after the first";
    EXPECT_TRUE(list->ListLocked());
    // Stands in for the hover; the checks after it show that the scroll goes on to rows 2 and 3.
    list->ChangeScrollBarValue(1);
    play(1.2);
    EXPECT_TRUE(seenInSlot(achievements[2]));
    // Still within the limit of 230, so this row can reach the top of the view.
    EXPECT_EQ(list->achievementRowParent->transform().localPosition().y, 220) << "(10 + 100) x row index 2";
    EXPECT_FALSE(seenInSlot(achievements[3]));
    // The three calls add up to 4 seconds, by which time the third new row has been visited and
    // the list is unlocked.
    play(1.6);
    EXPECT_TRUE(seenInSlot(achievements[3]));
    EXPECT_EQ(list->achievementRowParent->transform().localPosition().y, 230)
        << "not 330: the last row stands at the bottom of the view of 200, none scrolls past it";
    EXPECT_FALSE(seenInSlot(achievements[1])) << "nothing reached";
    EXPECT_FALSE(list->ListLocked());
}

// Six rows in a view they fill, the fourth new (the demo's list): the scroll reaches it without moving the
// rows, so the first three stay in sight.
TEST_F(AchievementsListTest, ANewRowOfAListThatFitsItsViewIsReachedWithoutScrollingTheOthersAway) {
    std::vector<ROOT_Achievement*> achievements;
    for (const char* title : {"a", "b", "c", "d", "e", "f"}) achievements.push_back(make(title, {1, 2}));
    achievements[3]->LoadState(1, false);
    // Six rows of 100 with five gaps of 10 make 650, exactly the view's height, so there is no
    // distance to scroll although row 3 starts at 330.
    ROOT_AchievementsPopup* list = makeList(achievements, 650);

    list->Open();
    play(1.5);
    EXPECT_TRUE(seenInSlot(achievements[3]));
    EXPECT_EQ(list->achievementRowParent->transform().localPosition().y, 0);
}

TEST_F(AchievementsListTest, ClosingBeforeTheScrollReachedEveryNewRowStillShowsTheirUnlock) {
    ROOT_Achievement* first = make("first", {1});
    ROOT_Achievement* second = make("second", {1});
    first->LoadState(1, false);
    second->LoadState(1, false);
    ROOT_AchievementsPopup* list = makeList({first, second});

    list->Open();
    play(1.0);
    // These two checks make sure that Close still has an unvisited row to deal with.
    ASSERT_TRUE(seenInSlot(first));
    ASSERT_FALSE(seenInSlot(second));
    list->Close();

    EXPECT_TRUE(seenInSlot(second));
    EXPECT_FALSE(list->ListLocked()) << "the list is not left locked";
}

TEST_F(AchievementsListTest, AClaimRaisesTheClaimedStageAndPaysNothing) {
    ROOT_Achievement* achievement = make("claimable", {1, 3});
    // Loaded as seen, so the list has no new row to scroll to; the first stage is reached and can
    // be claimed.
    achievement->LoadState(1, true);
    ROOT_AchievementsPopup* list = makeList({achievement});
    list->Open();
    play(1.0);
    ROOT_AchievementsPopupRow* row = list->Rows().front().get();
    // The template has no claim button, so one is added to the built row, and ShowClaimButton is
    // then called by hand.
    row->claimButton = testing_support::UITestScene::AddRect("Claim", &row->gameObject()).addComponent<engine::Button>();
    // Copies the resources by value. Pointers would show the same objects before and after, and a
    // payment would go unnoticed.
    const auto resources = [this] {
        std::vector<ROOT_Resource> all;
        for (const auto& resource : profile->PlayersResources()->AllResources()) all.push_back(*resource);
        return all;
    };
    const std::vector<ROOT_Resource> resourcesBefore = resources();

    row->ShowClaimButton();
    ASSERT_TRUE(row->claimButton->gameObject().activeSelf());
    row->claimButton->onClick.invoke();

    // The claimed stage is now index 0, the first of the two.
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement(achievement->Type()), 0);
    EXPECT_FALSE(row->claimButton->gameObject().activeSelf());
    EXPECT_EQ(resources(), resourcesBefore);
}

TEST_F(AchievementsTest, APosterShowsItsStoryAchievementAndMarksItSeenAfterASecond) {
    auto* story = holder().addComponent<ROOT_StoryAchievement>();
    story->title = "Gardener";
    story->stages.emplace_back();
    auto* config = holder().addComponent<StoryAchievementsConfig>();
    config->Init();
    holder().addComponent<ROOT_ConfigManager>()->SetStoryAchievementsConfig(config);
    // Unlocked before the poster is created, so the poster finds it that way when it is activated.
    story->Score(1, false);
    testing_support::UILoop loop;
    const auto poster = [](const std::string& title) {
        engine::GameObject& object = engine::GameObject::create("Poster " + title);
        // Kept inactive until the title, icons and label are set, so the display doesn't start
        // with empty fields.
        object.setActive(false);
        auto* display = object.addComponent<ROOT_StoryAchievementDisplay>();
        display->achievementTitle = title;
        display->lockedIcon = testing_support::UITestScene::AddRect("Locked", &object).addComponent<engine::Image>();
        display->unlockedIcon = testing_support::UITestScene::AddRect("Unlocked", &object).addComponent<engine::Image>();
        display->labelObject = &testing_support::UITestScene::AddRect("Label", &object);
        object.setActive(true);
        return display;
    };
    // Set up before the posters, so that what they log on activation is captured too.
    engine::LogCapture log;
    ROOT_StoryAchievementDisplay* shown = poster("Gardener");
    // No story achievement has this title: the poster must stay locked and log its object's name
    // with the title.
    ROOT_StoryAchievementDisplay* unknown = poster("Nobody");
    const auto play = [&loop](double seconds) {
        for (double played = 0; played < seconds - 1e-6; played += 0.1) loop.tick(0.1);
    };
    play(0.5);

    EXPECT_TRUE(shown->unlockedIcon->gameObject().activeSelf());
    EXPECT_FALSE(shown->lockedIcon->gameObject().activeSelf());
    EXPECT_TRUE(shown->labelObject->activeSelf());
    EXPECT_TRUE(unknown->lockedIcon->gameObject().activeSelf());
    EXPECT_FALSE(unknown->unlockedIcon->gameObject().activeSelf());
    EXPECT_TRUE(log.contains("Poster Nobody: Not properly set achievementTitle: Nobody!"));
    EXPECT_FALSE(profile->SelectedSlot()->seenAchievements.contains(story->Type())) << "not before a second";
    // Together with the first 0.5 this makes 1.2 seconds, past the second after which the
    // achievement counts as seen.
    play(0.7);
    EXPECT_TRUE(profile->SelectedSlot()->seenAchievements.contains(story->Type()));
}

}  // namespace
}  // namespace Root
