/*
 * Runs the critter cycle of a gameplay core, in which one hiding place at a time alternates
 * between hidden and shown until it is clicked, and checks the bonus, the find announcement and
 * the timeline rows that swap critters. Tests create hiding places first, then hand their names to
 * the core through SetUp, and advance it with direct OnUpdate calls instead of the loop. Hub
 * events recorded by the base fixture are the main evidence, next to the state of the current
 * critter.
 */
#include "game/timemanagement/flow/level/Critter.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders2d.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/tests/CoreTestSupport.h"
#include "game/timemanagement/flow/timeline/TimelineEventCRITTER.h"

namespace TimeManagement {
namespace {

using testing_support::CoreScene;

// Levels whose saved time-management record has the critter value the test gives.
class CritterProfile : public Root::ROOT_PlayerProfile {
public:
    // Returns null for a level that was not added, which the announcement test uses as a level
    // without any record. The map keeps ownership, so the pointer is good until that level is
    // added again or the profile goes.
    Root::LevelData* GetAllLevelData(const std::string& level) const override {
        const auto found = levels.find(level);
        return found == levels.end() ? nullptr : found->second.get();
    }
    void Add(const std::string& level, int critter) {
        auto data = std::make_unique<TM_LevelData>();
        data->critter = critter;
        levels[level] = std::make_unique<Root::LevelData>(Root::ROOT_LevelData{}, std::move(data));
    }

    std::map<std::string, std::unique_ptr<Root::LevelData>> levels;
};

// Debug tools finishing the level by force.
class ForcingDebugTools : public Root::testing_support::NullDebugTools {
public:
    // With this tool present a click still collects and announces the critter but pays no bonus.
    bool ForceCompleted() const override { return true; }
};

// Both are fed to the balance in the fixture's constructor, and the tests compute their waits from
// them. One full cycle is 10 seconds hidden plus 4 shown.
constexpr float ShowTime = 4;
constexpr float HideTime = 10;

// Hiding places without animators, so shows and hides happen at once, in a level whose core is active.
class CrittersTest : public CoreScene {
protected:
    CrittersTest() {
        balance->values = {{"critterShowTime", ShowTime}, {"critterHideTime", HideTime}, {"critterBonus", 25}};
    }

    // The parent is attached before the Critter component is added, because adding it outside the
    // mode switches the parent off. Picture and hole are assigned afterwards, so they are not yet
    // there at creation.
    Critter& Place(const std::string& name) {
        engine::GameObject& parent = engine::GameObject::create(name + "_Parent");
        engine::GameObject& object = engine::GameObject::create(name);
        object.setParent(&parent);
        object.addComponent<engine::BoxCollider2D>();
        Critter& critter = *object.addComponent<Critter>();
        critter.critter = &engine::GameObject::create(name + "_Picture");
        critter.hole = &engine::GameObject::create(name + "_Hole");
        return critter;
    }
    // The core set up with the places, and the named ones enabled.
    void SetUp(const std::vector<std::string>& enabled, bool instantShow = false, bool dontHide = false) {
        // Has parameters, so it does not override the SetUp that gtest calls; a test calls it
        // itself, after placing its critters. The core becomes active last, and without that flag
        // OnUpdate runs no cycle.
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->CritterSetup(enabled, instantShow, dontHide);
        core->IsActive = true;
    }
    void Frames(float seconds) {
        // Steps of half a second, which a float holds exactly, so the sum does not drift:
        // Frames(1) makes two updates and Frames(10) makes twenty.
        for (float t = 0; t < seconds; t += 0.5f) core->OnUpdate(0.5f);
    }
    Critter* Current() const { return core->CurrentCritter(); }
};

TEST_F(CrittersTest, AShownPlaceShowsItsPictureAndTakesClicksUntilItHides) {
    Critter& place = Place("Critter_1");
    place.Init();
    EXPECT_FALSE(place.visible);
    EXPECT_FALSE(place.critter->activeSelf());
    EXPECT_FALSE(place.getComponent<engine::BoxCollider2D>()->enabled());

    place.showHole = false;
    place.Show(true, true, false);
    EXPECT_TRUE(place.visible);
    EXPECT_TRUE(place.critter->activeSelf());
    EXPECT_FALSE(place.hole->activeSelf()) << "the hole shows only when asked";
    EXPECT_TRUE(place.getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(critterShows, 1);

    place.Show(false, true, false);
    EXPECT_FALSE(place.visible);
    EXPECT_FALSE(place.getComponent<engine::BoxCollider2D>()->enabled());
}

// The third argument makes the show instant, and only that gets past showBlocked. The refused show
// also raises no CritterShowed event, so the counter stays at zero.
TEST_F(CrittersTest, ABlockedPlaceHidesInsteadOfShowingUnlessTheShowIsInstant) {
    Critter& place = Place("Critter_1");
    place.Init();
    place.showBlocked = true;
    place.Show(true, false, false);
    EXPECT_FALSE(place.visible);
    EXPECT_EQ(critterShows, 0);
    place.Show(true, false, true);
    EXPECT_TRUE(place.visible);
}

TEST_F(CrittersTest, OutsideTheModeEveryHidingPlaceIsSwitchedOffAtCreation) {
    Critter& place = Place("Critter_1");
    EXPECT_FALSE(place.gameObject().parent()->activeSelf());
}

TEST_F(CrittersTest, SetUpEnablesTheNamedPlacesInSceneOrderAndDrawsOneOfThem) {
    Place("Critter_1");
    Place("Critter_2");
    Place("Critter_3");
    // Names are given out of order and one does not exist: the result follows scene order and the
    // unknown name is skipped. Either enabled place may be drawn, so the test can only rule out
    // Critter_2.
    SetUp({"Critter_3", "Critter_1", "Missing"});
    ASSERT_EQ(core->enabledCritters.size(), 2u);
    EXPECT_EQ(core->enabledCritters[0]->name(), "Critter_1");
    EXPECT_EQ(core->enabledCritters[1]->name(), "Critter_3");
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(Current()->name(), "Critter_2");

    // Two blanks in a row must not produce an empty name; the result is still two places.
    core->CritterSetup(std::string("Critter_2  Critter_3"), false, false);
    EXPECT_EQ(core->enabledCritters.size(), 2u) << "the text form splits at blanks";
    Critter* kept = Current();
    core->CritterSetup(std::vector<std::string>{"Missing"}, false, false);
    EXPECT_TRUE(core->enabledCritters.empty());
    EXPECT_EQ(Current(), kept) << "no place enabled keeps the current one";
}

// A cycle starts hidden. After 9 seconds nothing shows, at 10 the critter appears, and at 14 it is
// gone again, with one show counted.
TEST_F(CrittersTest, TheCritterAlternatesHiddenAndShownPhases) {
    Place("Critter_1");
    SetUp({"Critter_1"});
    Frames(HideTime - 1);
    EXPECT_FALSE(Current()->visible);
    Frames(1);
    EXPECT_TRUE(Current()->visible);
    Frames(ShowTime);
    EXPECT_FALSE(Current()->visible);
    EXPECT_EQ(critterShows, 1);
}

TEST_F(CrittersTest, APlaceKeptAfterASetUpThatEnabledNothingStillHidesAndShowsAgain) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, false);
    core->CritterSetup(std::vector<std::string>{}, false, false);
    // Covers a hidden and a shown phase with a second to spare. Ten more seconds bring the total
    // to 25, by which time a place that still cycles has shown twice.
    Frames(HideTime + ShowTime + 1);
    EXPECT_EQ(Current()->name(), "Critter_1");
    Frames(HideTime);
    EXPECT_EQ(critterShows, 2);
}

TEST_F(CrittersTest, AnInstantShowShowsOnTheNextFrameOnce) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, false);
    // A step far shorter than the hide time, so only the instant flag can cause the show. Showing
    // uses the flag up, and later shows wait their normal time.
    core->OnUpdate(0.01f);
    EXPECT_TRUE(Current()->visible);
    EXPECT_FALSE(core->InstantShow());
}

TEST_F(CrittersTest, WithDontHideAShownCritterStaysUntilClicked) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, true);
    // Ten times the normal show time passes without a hide, so only the click ends the show.
    Frames(ShowTime * 10);
    EXPECT_TRUE(Current()->visible);
    core->OnCritterClicked();
    EXPECT_FALSE(Current()->visible);
}

TEST_F(CrittersTest, AnInactiveCoreRunsNoCycle) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, false);
    core->IsActive = false;
    Frames(HideTime * 2);
    EXPECT_FALSE(Current()->visible);
}

// The second click finds the critter already collected and must add neither a bonus nor an
// announcement. The score of 25 comes from critterBonus in the fixture's balance.
TEST_F(CrittersTest, ClickingTwicePaysTheBonusAndAnnouncesTheFindOnce) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, false);
    core->OnUpdate(0.01f);
    core->OnCritterClicked();
    core->OnCritterClicked();
    EXPECT_TRUE(core->CritterCollected);
    EXPECT_TRUE(core->CritterFound());
    EXPECT_FALSE(core->CanBuyMoreTime());
    EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::Critter, 1, 25}}));
    EXPECT_EQ(crittersFound.size(), 1u);
    Frames(HideTime * 2);
    EXPECT_FALSE(Current()->visible) << "a collected critter does not come back";
}

// With no place enabled there is no current critter. The click is logged but still pays, through
// the speaker on the core's own object, which is why the message about a missing speaker must not
// appear.
TEST_F(CrittersTest, AClickWithoutCritterLogsAndPaysFromTheCoresOwnSpeaker) {
    SetUp({});
    engine::LogCapture log;
    core->OnCritterClicked();
    EXPECT_TRUE(log.contains("but critter is null. Is critter for this level enabled in Critter sheet"));
    EXPECT_FALSE(log.contains("Couldn't get bubble speaker"));
    EXPECT_EQ(bonuses.size(), 1u);
}

TEST_F(CrittersTest, ADebugRunCollectsWithoutTheFlight) {
    Place("Critter_1");
    SetUp({"Critter_1"});
    Root::CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    core->OnCritterClicked();
    // The flag is static and would reach into later tests, so it is cleared as soon as the click
    // is done.
    Root::CONSTANTS::RUN_METHOD_FROM_DEBUG = false;
    EXPECT_TRUE(core->CritterCollected);
    EXPECT_EQ(bonuses.size(), 1u);
    // Collected and paid as usual, but the find is not announced. A forced completion does the
    // reverse: it announces and does not pay.
    EXPECT_TRUE(crittersFound.empty());
}

TEST_F(CrittersTest, AForcedCompletionCollectsTheCritterWithoutPayingIt) {
    engine::GameObject& debug = engine::GameObject::create("Debug");
    debug.addComponent<Root::ROOT_DebugManager>();
    debug.addComponent<ForcingDebugTools>();
    Place("Critter_1");
    SetUp({"Critter_1"});
    core->OnCritterClicked();
    EXPECT_TRUE(core->CritterCollected);
    EXPECT_TRUE(bonuses.empty());
    EXPECT_EQ(crittersFound.size(), 1u);
}

TEST_F(CrittersTest, ClearingForgetsTheCollectionAndHidesTheCritter) {
    Place("Critter_1");
    SetUp({"Critter_1"}, true, false);
    core->OnUpdate(0.01f);
    core->OnCritterClicked();
    // Resets what belongs to one run, the collected flag and the visible critter, and leaves the
    // enabled list as it was.
    core->Clear();
    EXPECT_FALSE(core->CritterCollected);
    EXPECT_FALSE(Current()->visible);
    EXPECT_EQ(core->enabledCritters.size(), 1u) << "the enabled places stay until the next set-up";
}

TEST_F(CrittersTest, ACritterRowHoldsTheSheetsCritterBackThenShowsItsOwn) {
    Place("Critter_1");
    Place("Critter_2");
    SetUp({"Critter_1"});
    TimelineEventCRITTER& row = *engine::GameObject::create("Timeline").addComponent<TimelineEventCRITTER>();
    // Initialising the row already blocks the current critter, long before the row plays, so the
    // sheet's critter cannot show in the meantime. Three hide times pass without a show.
    row.Init({"Critter_2"}, {});
    EXPECT_TRUE(Current()->showBlocked);
    EXPECT_EQ(Current()->name(), "Critter_1");
    Frames(HideTime * 3);
    EXPECT_EQ(critterShows, 0) << "the blocked critter never shows";

    // Skipping does the row's set-up all the same: Critter_2 becomes current and then appears
    // after one normal hidden phase.
    row.Skip();
    EXPECT_TRUE(row.Finished());
    EXPECT_EQ(Current()->name(), "Critter_2");
    Frames(HideTime);
    EXPECT_TRUE(Current()->visible);
}

// The row names the very place that its own Init blocked. Playing it has to lift the block, or the
// place would stay hidden for good.
TEST_F(CrittersTest, ARowThatEnablesTheBlockedPlaceStillShowsIt) {
    Place("Critter_1");
    SetUp({"Critter_1"});
    TimelineEventCRITTER& row = *engine::GameObject::create("Timeline").addComponent<TimelineEventCRITTER>();
    row.Init({"Critter_1"}, {});
    row.TryPlaying();
    Frames(HideTime);
    EXPECT_TRUE(Current()->visible);
}

TEST_F(CrittersTest, ACritterRowPassesItsShowFlagsToTheSetUp) {
    struct Case {
        std::deque<std::string> args;
        bool instantShow;
        bool dontHide;
    };
    // The words may come in any order, and one that is not known, such as "later", sets no flag.
    // The last row follows one with both flags set, so it also proves that a new set-up clears
    // them.
    const Case cases[] = {{{}, false, false},
                          {{"instantShow"}, true, false},
                          {{"dontHide"}, false, true},
                          {{"dontHide", "instantShow"}, true, true},
                          {{"later"}, false, false}};
    Place("Critter_1");
    SetUp({});
    for (const Case& c : cases) {
        TimelineEventCRITTER& row = *engine::GameObject::create("Timeline").addComponent<TimelineEventCRITTER>();
        row.Init({"Critter_1"}, c.args);
        row.Skip();
        // Read before any update, because the first show would use up the instant flag.
        EXPECT_EQ(core->InstantShow(), c.instantShow) << c.args.size();
        EXPECT_EQ(core->DontHide(), c.dontHide) << c.args.size();
    }
}

TEST_F(CrittersTest, ACritterRowWithoutNamesIsReported) {
    engine::LogCapture log;
    engine::GameObject::create("Timeline").addComponent<TimelineEventCRITTER>()->Init({}, {});
    EXPECT_TRUE(log.contains("Critter list is empty"));
}

TEST_F(CrittersTest, TheFindIsAnnouncedOnlyForALevelWhoseRecordHasNoCritterYet) {
    auto profile = std::make_shared<CritterProfile>();
    // A stored value of -1 means not found yet, while 0 and 2 both count as found. So only 1_1 and
    // 9_9, which has no record at all, are announced.
    profile->Add("1_1", -1);
    profile->Add("1_2", 0);
    profile->Add("1_3", 2);
    Root::Managers::SetPlayerProfile(profile);
    for (const char* level : {"1_1", "1_2", "1_3", "9_9"}) core->OnCritterFound(level);
    EXPECT_EQ(crittersFound, (std::vector<std::string>{"1_1", "9_9"}));
}

}  // namespace
}  // namespace TimeManagement
