/*
 * Checks the player profile's slot data: which operations write the store at once, and how
 * achievements, notifications, watched states, equipment and resources change inside the selected
 * slot. Every fixture test gets a new profile, built on top of the save environment that the base
 * fixture prepares. A helper plants a numbered name before an operation and looks for it in the
 * stored text, which shows whether the operation saved. The other tests call the profile directly
 * and read the result through its getters or from the slot itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/data/tests/StandInTimeline.h"
#include "game/data/tests/SaveTestSupport.h"

namespace Root::testing_saves {
namespace {

// The profile lives in an optional, so its construction and destruction can be placed exactly
// between the base fixture's set-up and tear-down.
class SlotDataTest : public SaveTest {
protected:
    void SetUp() override {
        // The base goes first, so the profile is constructed in a finished save environment.
        SaveTest::SetUp();
        profile.emplace();
    }
    void TearDown() override {
        // The profile is destroyed before the base takes its environment down; in the other order
        // it would outlive it.
        profile.reset();
        SaveTest::TearDown();
    }

    // Whether the call ends with a save: a name change made just before only reaches the store through one.
    bool saves(const std::function<void(ROOT_PlayerProfile&)>& call) {
        // The number is new on each call, so a mark stored by an earlier save cannot be mistaken
        // for this one. If call 7 does not save, the store holds at most a lower number and the
        // search for "unsaved mark 7" fails. This relies on the name change not saving by itself,
        // which the rows expecting false confirm.
        profile->SetCurrentName("unsaved mark " + std::to_string(++marks));
        call(*profile);
        return store().getString("PlayerProfile0").find("unsaved mark " + std::to_string(marks)) != std::string::npos;
    }

    // The type is set by hand because it decides which watched state of a level record a cutscene
    // call raises.
    TimelinePlayer* timeline(TimelinePlayer::TimelineType type) {
        auto* made = engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
        made->type = type;
        return made;
    }

    std::optional<ROOT_PlayerProfile> profile;
    int marks = 0;
};

TEST_F(SlotDataTest, WhichOperationsSave) {
    using Call = std::function<void(ROOT_PlayerProfile&)>;
    // The rows share one profile and run from top to bottom, so their order matters.
    // "AddSeenTutorial, again" expects no save because the row above it has already added "t1";
    // swapped or run alone, it would be a first sighting.
    const struct {
        const char* operation;
        Call call;
        bool saves;
    } cases[] = {
        {"ShowHints", [](ROOT_PlayerProfile& p) { p.SetShowHints(false); }, true},
        {"ShowEventTutorials", [](ROOT_PlayerProfile& p) { p.SetShowEventTutorials(false); }, true},
        {"PlayMusic", [](ROOT_PlayerProfile& p) { p.SetPlayMusic(false); }, true},
        {"PlaySound", [](ROOT_PlayerProfile& p) { p.SetPlaySound(false); }, true},
        {"CurrentDifficulty", [](ROOT_PlayerProfile& p) { p.SetCurrentDifficulty(Difficulty::Hard); }, false},
        {"SaveItemToInventory", [](ROOT_PlayerProfile& p) { p.SaveItemToInventory(0, "hat"); }, false},
        {"AddAchievementScore", [](ROOT_PlayerProfile& p) { p.AddAchievementScore("a", 1); }, false},
        {"UnlockAchievement", [](ROOT_PlayerProfile& p) { p.UnlockAchievement("a"); }, true},
        {"OnAchievementSeen", [](ROOT_PlayerProfile& p) { p.OnAchievementSeen("a"); }, true},
        {"AddSeenTutorial, new", [](ROOT_PlayerProfile& p) { p.AddSeenTutorial("t1"); }, true},
        {"AddSeenTutorial, again", [](ROOT_PlayerProfile& p) { p.AddSeenTutorial("t1"); }, false},
        {"SeenTutorials", [](ROOT_PlayerProfile& p) { p.SetSeenTutorials({"t2"}); }, true},
        {"AddSeenItem", [](ROOT_PlayerProfile& p) { p.AddSeenItem("cup", "new"); }, false},
        {"DiscoverLocation", [](ROOT_PlayerProfile& p) { p.DiscoverLocation("1_diner"); }, true},
        {"DiscoverLocations", [](ROOT_PlayerProfile& p) { p.DiscoverLocations({"2_garden"}); }, true},
        {"PurchaseCollectible", [](ROOT_PlayerProfile& p) { p.PurchaseCollectible("vase"); }, true},
        {"CheapestCollectiblePrice", [](ROOT_PlayerProfile& p) { p.SetCheapestCollectiblePrice(5); }, false},
        {"GameIntroWatched", [](ROOT_PlayerProfile& p) { p.SetGameIntroCutsceneAsWatched(2); }, false},
        {"TryToAddNotification", [](ROOT_PlayerProfile& p) { p.TryToAddNotification("a/b"); }, false},
    };
    for (const auto& c : cases) EXPECT_EQ(saves(c.call), c.saves) << c.operation;
    // Setting the list replaces it: "t1" from the earlier rows is gone and "t2" alone is left.
    EXPECT_EQ(profile->SeenTutorials(), std::vector<std::string>{"t2"});
}

TEST_F(SlotDataTest, AchievementStages) {
    // -1 stands for no stage taken, so the first increase gives stage 0 and the second gives stage
    // 1.
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("a"), -1);
    profile->IncreaseStageRewardTakenOfAchievement("a");
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("a"), 0);
    profile->IncreaseStageRewardTakenOfAchievement("a");
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("a"), 1);

    // Setting a stage for an achievement without an entry adds the entry and logs it. The capture
    // has to exist before the call to catch that message, and the text must match what is logged
    // letter for letter.
    engine::LogCapture log;
    profile->SetStageRewardTakenOfAchievement("b", 3);
    EXPECT_TRUE(log.contains("achivement stage does not exist! adding to the array!"));
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("b"), 3);
}

TEST_F(SlotDataTest, AchievementsWithoutStoryAchievements) {
    // The sets are written straight into the slot to get keys with surrounding spaces and a story
    // achievement's class name, without going through the unlocking calls.
    profile->SelectedSlot()->unlockedAchievements = {"  plain ", "Root.ROOT_StoryAchievement_1"};
    profile->SelectedSlot()->seenAchievements = {"  plain ", "Root.ROOT_StoryAchievement_1"};
    // Passing false drops the story achievement, and the unlocked key comes back trimmed; passing
    // true keeps both entries.
    EXPECT_EQ(profile->GetUnlockedAchievements(false), std::set<std::string>{"plain"});
    EXPECT_EQ(profile->GetUnlockedAchievements(true).size(), 2u);
    EXPECT_EQ(profile->GetSeenAchievements(false), std::set<std::string>{"  plain "}) << "seen keys are not trimmed";
    profile->AddAchievementScore("s", 2);
    profile->AddAchievementScore("s", 3);
    // Scores add up per achievement: 2 and then 3 give 5.
    EXPECT_EQ(profile->GetAchievements().at("s"), 5);
}

TEST_F(SlotDataTest, PathTests) {
    // A name matches a whole path segment, whatever its case. In "map/dinerette/diner" the first
    // "diner" is followed by "ette", so the answer is false even though the last segment would
    // fit.
    const struct {
        const char* path;
        const char* name;
        bool partOfPath;
    } parts[] = {
        {"map/Diner/level", "diner", true},     {"map/diner", "DINER", true},  {"diner", "diner", true},
        {"map/dinerette/x", "diner", false},    {"map/bigdiner", "diner", false}, {"map/garden", "diner", false},
        {"map/dinerette/diner", "diner", false},  // only the first occurrence counts
    };
    for (const auto& c : parts) EXPECT_EQ(ROOT_PlayerProfile::IsPartOfPath(c.path, c.name), c.partOfPath) << c.path;

    // The sub path must be the tail of the path and start at a segment border, again ignoring
    // case. "map/bigdiner" ends in "diner" but a "g" stands before it, and "x/a/b" is longer than
    // "a/b", so both fail.
    const struct {
        const char* path;
        const char* subPath;
        bool endsWith;
    } tails[] = {
        {"map/diner/Level", "level", true},   {"map/diner", "MAP/DINER", true}, {"map/bigdiner", "diner", false},
        {"diner", "map/diner", false},       {"a/b", "x/a/b", false},           {"map/diner", "garden", false},
    };
    for (const auto& c : tails) {
        EXPECT_EQ(ROOT_PlayerProfile::IsNotificationPath(c.path, c.subPath), c.endsWith) << c.path << " " << c.subPath;
    }
}

TEST_F(SlotDataTest, Notifications) {
    EXPECT_TRUE(profile->TryToAddNotification("map/diner/cup"));
    // Notifications form a set, so adding the same path twice returns false the second time.
    EXPECT_FALSE(profile->TryToAddNotification("map/diner/cup"));
    profile->TryToAddNotification("shop/cup");
    profile->TryToAddNotification("shop/teacup");
    // A notification is active for any whole segment of its path, here the middle one; "din" is
    // just a part of a segment and finds nothing.
    EXPECT_TRUE(profile->IsNotificationActive("Diner"));
    EXPECT_FALSE(profile->IsNotificationActive("din"));
    // Removal goes by the end of the path and can take several entries: both "map/diner/cup" and
    // "shop/cup" go, while "shop/teacup" stays because its last segment is a different word.
    profile->RemoveNotification("CUP");
    EXPECT_EQ(profile->Notifications(), std::set<std::string>{"shop/teacup"});
}

TEST_F(SlotDataTest, WatchedStatesOnlyGrow) {
    profile->SetGameIntroCutsceneAsWatched(2);
    // The lower state is ignored, so 2 stands.
    profile->SetGameIntroCutsceneAsWatched(1);
    EXPECT_EQ(profile->SelectedSlot()->isIntroWatched, 2);

    std::vector<int> raised;
    const engine::Subscription cutsceneWatched = events->CutsceneWatched.subscribe(
        [&](const std::string&, TimelinePlayer*, int state, int) { raised.push_back(state); });
    TimelinePlayer* outro = timeline(TimelinePlayer::TimelineType::Outro);
    profile->SetCutsceneAsWatched("1_1", outro, 2, 9);
    // State 1 comes after state 2: the record keeps 2, yet the event is raised and the slot is
    // saved, which is why the raised list ends up as 2, 1.
    EXPECT_TRUE(saves([&](ROOT_PlayerProfile& p) { p.SetCutsceneAsWatched("1_1", outro, 1, 9); }))
        << "a lower state still saves";
    // The lookup is dereferenced unchecked; the calls above have already created the record for
    // "1_1".
    const ROOT_LevelData& record = (*profile->SelectedSlot()->levelsDatas.find("1_1"))->RootData();
    EXPECT_EQ(record.outroWatched, 2);
    // An outro timeline touches the outro state alone, so the intro state is still 0.
    EXPECT_EQ(record.introWatched, 0);
    EXPECT_EQ(raised, (std::vector<int>{2, 1}));

    // Level "0_0" and a null timeline are both turned away before anything happens: no save and no
    // event, so the count of raised states stays at 2.
    EXPECT_FALSE(saves([&](ROOT_PlayerProfile& p) { p.SetCutsceneAsWatched("0_0", outro, 2, 9); }));
    EXPECT_FALSE(saves([](ROOT_PlayerProfile& p) { p.SetCutsceneAsWatched("1_1", nullptr, 2, 9); }));
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(SlotDataTest, EquipmentAndResources) {
    profile->SaveItemToInventory(1, "boots");
    // Each inventory slot holds one item, so the second replaces the first; a slot that was not
    // filled gives no value.
    profile->SaveItemToInventory(1, "sandals");
    EXPECT_EQ(profile->GetEquipedItemForSlot(1), "sandals");
    EXPECT_EQ(profile->GetEquipedItemForSlot(0), std::nullopt);

    auto resources = std::make_shared<ROOT_Resources>();
    profile->SetPlayersResources(resources);
    EXPECT_EQ(profile->PlayersResources(), resources);
    // Passing null is ignored and the object set before stays in place.
    profile->SetPlayersResources(nullptr);
    EXPECT_EQ(profile->PlayersResources(), resources) << "a slot never loses its resources object";
}

}  // namespace
}  // namespace Root::testing_saves
