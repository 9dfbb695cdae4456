/*
 * Checks how a player profile derives level order, unlocking, completion, episodes and chapters
 * from the story sheets and a slot's records. A test calls startDemo() or startFixture(), which
 * loads a spreadsheet, builds the level hierarchy and registers a profile over both; it then edits
 * records directly and compares the profile's answers. The profile, story data, configuration and
 * mechanics connector are reached through global registrations, so SetUp, start() and TearDown
 * have to set and clear them in order. Event subscriptions and a fake game mode make visible what
 * the profile announces and what it delegates. Two tests at the end of the name prefix
 * LevelProgressNames need none of this, since they call static functions on plain values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/storage/prefs.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Mechanics::MechanicsConnector;
using Texts = std::vector<std::string>;

// A game mode as the profile sees it: its profile part writes a star and a crown, its level manager
// has a gameplay with a score, its main manager holds levels sheets by location.
class FakeMode : public engine::Component,
                 public Mechanics::IPlayerProfile,
                 public Mechanics::testing_support::NullLevelManager,
                 public Mechanics::testing_support::NullMainManager {
public:
    // Writes through the globally registered profile rather than a pointer of its own, so start()
    // must have run first. A level without a record is still noted in handled but changes nothing
    // else.
    std::shared_ptr<LevelRewardData> HandleScore(const std::string& levelName) override {
        handled.push_back(levelName);
        if (ROOT_LevelData* record = Managers::PlayerProfile()->GetLevelData(levelName)) {
            record->stars[0] = 1;
            record->diamond = 1;
        }
        // No reward data is returned, which lets a test show that the profile raises its reward
        // event and marks the score as handled regardless.
        return nullptr;
    }
    // The profile reads this score while updating a level; tests change gameplayScore between
    // updates to see how the best score reacts.
    uint32_t MainGameplayScore() const override { return gameplayScore; }

    uint32_t gameplayScore = 0;
    // Level names in call order, so a test can prove that a score was forwarded exactly once.
    Texts handled;
};

// The story data of one main spreadsheet folder, a profile over it, and the managers the profile
// reaches: scenes (locations from the main locations sheet), events and the main configuration.
class LevelProgressTest : public SheetTest {
protected:
    // The configuration must exist and be registered before the debug mode is set, because that
    // setting is mirrored into it. No spreadsheet is loaded yet: each test picks its own through
    // start().
    void SetUp() override {
        SheetTest::SetUp();
        engine::Prefs::setInstancePath({});  // a store in this test's data folder
        MechanicsConnector::Init();
        config = engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
        IMainManagerServices::SetConfig(config);
        CONSTANTS::SetIF_DEBUG_MODE(true);  // mirrored into the configuration: log lines reach the console
        scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
        bus = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    }
    // Undoes the global registrations before the objects behind them go. main and hierarchy are
    // fixture members and are destroyed after this function returns, so the story data pointers
    // are cleared here while both are still alive.
    void TearDown() override {
        // The registration is dropped before the fixture's own pointer, so the managers do not go
        // on naming a profile that is being released.
        Managers::ResetForTests();
        profile.reset();
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        MechanicsConnector::ResetForTests();
        engine::Prefs::setInstancePath({});
        SheetTest::TearDown();
    }

    // Loads the main spreadsheet from <shipped>/<id>, builds the hierarchy and a registered profile.
    void start(const std::filesystem::path& shipped, const std::string& id) {
        // The shipped folder has to be set before the load below, which reads the spreadsheet's
        // files from it.
        engine::Paths::setShipped(shipped);
        main = std::make_unique<ROOT_MainSpreadSheet>(id);
        ASSERT_TRUE(load(*main));
        const LocationsSheet* locations = main->LocationsSheet();
        // The callback keeps a plain pointer into main, so it may be called only while that
        // spreadsheet lives. A number without a location yields nullopt instead of an empty name.
        scenes->sceneOfLocation = [locations](int locationNo) -> std::optional<std::string> {
            const auto found = locations->LocationIdToLocationName().find(locationNo);
            if (found == locations->LocationIdToLocationName().end()) return std::nullopt;
            return found->second;
        };
        // Built after the load, because it takes its structure from the navbar sheet that the load
        // fills.
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*main->NavbarSheet());
        // Plain pointers are handed over here, so main and hierarchy stay owned by the fixture and
        // must outlive their use as story data.
        ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        // Needs the profile created above: the sheet asks back for the number of each level,
        // counted over the whole story (false) and not within one type.
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
    }
    void startDemo() { start(std::filesystem::path(GAME_SOURCE_DIR) / "assets", "main"); }
    // A small story with special rows, such as mystery locations, a location without type and an
    // unlock list naming an unknown level.
    void startFixture() { start(fixtures(), "progress"); }

    // Throws for an unknown level instead of returning null, so a mistyped name ends the test with
    // a message. The reference is to the profile's live record: writing to it changes what the
    // profile answers next.
    ROOT_LevelData& record(const std::string& level) {
        ROOT_LevelData* data = profile->GetLevelData(level);
        if (!data) throw std::logic_error("no record of " + level);
        return *data;
    }
    // Overwrites both flags of the named levels and leaves other levels, stars and crowns as they
    // were.
    void setProgress(const Texts& levels, bool unlocked, bool completed) {
        for (const std::string& level : levels) {
            record(level).unlocked = unlocked;
            record(level).completed = completed;
        }
    }
    // A diamond of 0 already counts as a crown; -1 stands for none.
    void giveCrowns(const Texts& levels) {
        for (const std::string& level : levels) record(level).diamond = 0;
    }
    // One component plays all three roles of the time management mechanic, which is then made the
    // current one. Other mechanics get no managers here, and the levels sheet test relies on that
    // for a level of another type.
    FakeMode* connectMode() {
        FakeMode* mode = engine::GameObject::create("Mode").addComponent<FakeMode>();
        Mechanics::MechanicsModel* model = MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->SetPlayerProfile(mode);
        model->SetLevelManager(mode);
        model->SetMainManager(mode);
        MechanicsConnector::SetCurrentMechanic("TM");
        return mode;
    }

    // These three pointers refer to components created on game objects in SetUp; the fixture does
    // not own them.
    ROOT_MainConfig* config = nullptr;
    testing_services::FakeScenes* scenes = nullptr;
    ROOT_EventManager* bus = nullptr;
    // Members are destroyed in reverse order, so the profile and then the hierarchy go before the
    // spreadsheet they were built on.
    std::unique_ptr<ROOT_MainSpreadSheet> main;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    std::shared_ptr<ROOT_PlayerProfile> profile;
};

// The demo's level order: 1_1, the workshop's 4_1, 1_2 .. 1_5 (1_6_d is a debug level), 2_1 .. 2_3, 3_1 .. 3_3,
// the diner's 1_6 and 1_7, then the workshop's 4_2 .. 4_19.
TEST_F(LevelProgressTest, LevelOrderAndNumbersFollowTheStoryLevels) {
    startDemo();
    // number counts over the whole story, numberOfSameType leaves out levels of other types. 1_5
    // is sixth overall but fifth of its type, because 4_1 stands between 1_1 and 1_2.
    struct Case {
        std::string level;
        std::string next, previous;
        int number, numberOfSameType;
    };
    const Case cases[] = {
        {"1_1", "4_1", "", 1, 1},
        {"4_1", "1_2", "1_1", 2, 1},
        {"1_5", "2_1", "1_4", 6, 5},
        {"2_2", "2_3", "2_1", 8, 2},
        {"3_2", "3_3", "3_1", 11, 2},
        {"3_3", "1_6", "3_2", 12, 3},
        {"1_7", "4_2", "1_6", 14, 7},
        {"4_19", "", "4_18", 32, 19},
        {"9_9", "1_1", "", 1, 1},     // not a story level: stands before the first
        {"1_6_d", "1_1", "", 1, 1},   // debug levels are left out
        {"", "1_1", "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(profile->GetNextLevel(c.level), c.next);
        EXPECT_EQ(profile->GetPreviousLevel(c.level), c.previous);
        EXPECT_EQ(profile->GetLevelNumber(c.level, false), c.number);
        EXPECT_EQ(profile->GetLevelNumber(c.level, true), c.numberOfSameType);
    }
    // 1_1 is number 1, so an offset of 9 lands on number 10, which is 3_1. Offsets that leave the
    // range 1 to 32 give an empty name: 1 + 32 = 33 is past the end, and 2_1 with -7 gives 7 - 7 =
    // 0.
    EXPECT_EQ(profile->GetOffsetLevel("1_1", 9), "3_1");
    EXPECT_EQ(profile->GetOffsetLevel("1_1", 10), "3_2");
    EXPECT_EQ(profile->GetOffsetLevel("1_1", 31), "4_19");
    EXPECT_EQ(profile->GetOffsetLevel("1_1", 32), "");
    EXPECT_EQ(profile->GetOffsetLevel("2_1", -7), "");

    // The inverse of GetLevelNumber for the story levels: 2_2 has number 8 in the table above, and
    // 8 leads back to 2_2.
    EXPECT_EQ(profile->GetLevelByNumber(8), "2_2");
    EXPECT_EQ(profile->GetLevelByNumber(11), "3_2");
    EXPECT_EQ(profile->GetLevelByNumber(32), "4_19");
    EXPECT_EQ(profile->GetLevelByNumber(33), "");
    EXPECT_EQ(profile->GetLevelVisibleNumber("2_2"), "2");
    EXPECT_EQ(profile->GetLevelVisibleNumber("9_9"), "");
    // The unknown level contributes an empty text but still gets its separator, hence the trailing
    // comma and space.
    EXPECT_EQ(profile->GetLevelVisibleNumbers({"1_4", "2_3", "9_9"}), "4, 3, ");
    EXPECT_TRUE(profile->IsLevelStory("3_1"));
    EXPECT_FALSE(profile->IsLevelStory("1_6_d"));
    EXPECT_TRUE(ROOT_PlayerProfile::IsLevelBeforeLevel("1_2", "2_1"));
    // The comparison is inclusive: a level counts as being before itself.
    EXPECT_TRUE(ROOT_PlayerProfile::IsLevelBeforeLevel("2_1", "2_1"));
    EXPECT_FALSE(ROOT_PlayerProfile::IsLevelBeforeLevel("2_1", "1_2"));

    // Compared with the overall number: 4_1 is second and falls within the limit, 1_2 is third and
    // does not. The empty name has number -1, yet it is not taken as below the limit.
    config->levelsWithoutMap = 2;
    EXPECT_TRUE(profile->IsLevelWithoutMap("4_1"));
    EXPECT_FALSE(profile->IsLevelWithoutMap("1_2"));
    EXPECT_FALSE(profile->IsLevelWithoutMap(""));
}

TEST_F(LevelProgressTest, LevelTypesAndLocationsComeFromTheLocationsSheet) {
    startFixture();
    struct Case {
        std::string level, type, location;
        int locationNumber;
    };
    const Case cases[] = {
        {"1_2", "TM", "1_diner", 1},
        {"2_1", "MRG", "2_garden", 2},
        {"4_1", "ML", "4_mystery", 4},  // of the mystery-location type
        {"5_1", "ML", "5_cellar", 5},   // a location without gameplay document
        {"8_1", "", "", -1},            // no such location
        {"", "", "", -1},
    };
    for (const Case& c : cases) {
        // These lookups are static and work on the story data alone, so they answer for location
        // names even where the profile has no current level.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ROOT_PlayerProfile::GetLevelType(c.level, true), c.type);
        EXPECT_EQ(ROOT_PlayerProfile::GetLocationNameFromLevelName(c.level), c.location);
        EXPECT_EQ(ROOT_PlayerProfile::GetLocationNumberFromLevelName(c.level), c.locationNumber);
    }
    EXPECT_EQ(record("2_1").levelType, "MRG");  // the slot's records carry it

    // Captures from here on, so the message checks below cannot be satisfied by lines logged
    // during loading.
    engine::LogCapture log;
    // An unknown mechanic is logged and gives an empty type, whereas a location with no type at
    // all throws, as checked next.
    EXPECT_EQ(ROOT_PlayerProfile::GetLevelType("7_1", true), "");
    EXPECT_TRUE(log.contains("Mechanic not found: XYZ"));
    EXPECT_EQ(ROOT_PlayerProfile::GetLevelType("7_1", false), "");  // the locations sheet is not asked

    // Caught by hand rather than with EXPECT_THROW, because the text of the exception is checked
    // too.
    try {
        ROOT_PlayerProfile::GetLevelType("6_1", true);
        ADD_FAILURE() << "a location without type must fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "StoryLevel's location 6_attic is without type!");
    }
    EXPECT_TRUE(log.contains("StoryLevel's location 6_attic is without type in MainSpreadSheet/Locations!"));
}

TEST_F(LevelProgressTest, UnlockRulesReadTheRecordAndTheUnlockByList) {
    startFixture();
    struct Case {
        std::string name;
        Texts completed;
        bool ownFlag, overrides, unlocked;
    };
    // 2_1 is unlocked by 1_1 and 1_2; 2_2 by 9_9, which has no record; 1_1 by nothing.
    const std::vector<std::pair<std::string, Case>> cases = {
        {"2_1", {"no prerequisite completed", {}, true, false, false}},
        {"2_1", {"one of two completed", {"1_1"}, true, false, false}},
        {"2_1", {"both completed", {"1_1", "1_2"}, true, false, true}},
        {"2_1", {"both completed, own flag missing", {"1_1", "1_2"}, false, false, false}},
        {"2_1", {"overriding: the list alone", {"1_1", "1_2"}, false, true, true}},
        {"2_1", {"overriding, one missing", {"1_2"}, false, true, false}},
        {"1_1", {"empty list", {}, true, false, true}},
        {"1_1", {"empty list, overriding", {}, false, true, true}},
        {"2_2", {"listed level without record", {}, true, false, false}},
    };
    // The four levels involved are reset on every pass, since the cases share one profile and
    // flags set by an earlier case would otherwise leak into the next.
    for (const auto& [level, c] : cases) {
        SCOPED_TRACE(level + ": " + c.name);
        setProgress({"1_1", "1_2", "2_1", "2_2"}, false, false);
        for (const std::string& done : c.completed) record(done).completed = true;
        record(level).unlocked = c.ownFlag;
        config->_isUnlockByOverridesPreviousLevel = c.overrides;
        // Without the override both the level's own flag and its list must agree; with it the list
        // alone decides. For 2_1 with 1_1 and 1_2 completed but no own flag, the answer is false
        // without the override and true with it.
        EXPECT_EQ(profile->IsLevelUnlocked(level), c.unlocked);
        // The overload taking a level object must give the same answer as the one taking a name.
        EXPECT_EQ(profile->IsLevelUnlocked(*hierarchy->GetLevelFromId(level)), c.unlocked);
    }
    config->_isUnlockByOverridesPreviousLevel = true;
    // With the override an empty list means unlocked, so this makes sure that a level the story
    // does not know is not mistaken for one with an empty list.
    EXPECT_FALSE(profile->IsLevelUnlocked("9_9"));
    EXPECT_FALSE(profile->IsLevelUnlockedByUnlockBy("9_9"));
}

TEST_F(LevelProgressTest, TheGivenSlotAnswersAndUnlocksInsteadOfTheSelectedOne) {
    startDemo();
    // A newly made slot already holds records of the story levels, so 1_3 can be found in it
    // without adding anything.
    ROOT_Slot other;
    other.levelsDatas.find("1_3")->get()->RootData().completed = true;
    profile->UnlockLevel("1_1", &other);
    // Every change so far went to the other slot, so each question is asked twice: with that slot
    // it is true, and for the selected slot it stays false.
    EXPECT_TRUE(profile->IsLevelUnlocked("1_1", &other));
    EXPECT_FALSE(profile->IsLevelUnlocked("1_1"));
    EXPECT_TRUE(profile->IsLevelCompleted("1_3", &other));
    EXPECT_FALSE(profile->IsLevelCompleted("1_3"));

    profile->UnlockLevelsFromList(Texts{"1_2", "9_9", "2_1"});  // an unknown level is skipped
    EXPECT_TRUE(record("1_2").unlocked && record("1_2").unlockAnimationPlayed);
    EXPECT_TRUE(record("2_1").unlocked);
    EXPECT_EQ(profile->GetLevelData("9_9"), nullptr);
    EXPECT_EQ(profile->GetAllLevelData("9_9"), nullptr);

    profile->UnlockFirstLevel();
    EXPECT_TRUE(record("1_1").unlocked);
    // Having played the unlock animation and being unlocked are separate flags. Marking the
    // animation does not unlock the level, while unlocking from a list sets both.
    EXPECT_FALSE(record("1_3").unlockAnimationPlayed);
    profile->SetUnlockAnimationPlayed("1_3");
    EXPECT_TRUE(record("1_3").unlockAnimationPlayed);
    EXPECT_FALSE(record("1_3").unlocked);
}

TEST_F(LevelProgressTest, AvailabilityEndsAtTheConfiguredLastLevel) {
    startFixture();  // order: 1_1, 1_2, 2_1, 2_2, 4_1 (mystery), 5_1 (mystery)
    struct Case {
        std::string lastLevel;
        std::vector<std::pair<std::string, bool>> levels;
    };
    const Case cases[] = {
        {"", {{"1_1", true}, {"5_1", true}, {"9_9", true}}},
        {"  ", {{"5_1", true}}},
        {"2_1", {{"2_1", true}, {"2_2", false}, {"4_1", false}, {"9_9", false}}},
        // Mystery-location levels right after an available level stay available, one after another.
        {"2_2", {{"2_2", true}, {"4_1", true}, {"5_1", true}}},
    };
    // A blank last level, spaces included, means no limit, and then even the unknown 9_9 is
    // available. With 2_1 as the last level, 4_1 is refused because the ordinary level 2_2 lies
    // between them; with 2_2 it directly follows, and 5_1 follows it in turn.
    for (const Case& c : cases) {
        config->lastLevel = c.lastLevel;
        for (const auto& [level, available] : c.levels) {
            SCOPED_TRACE("last " + c.lastLevel + ", level " + level);
            EXPECT_EQ(profile->IsLevelAvailableInGame(level), available);
        }
    }
}

TEST_F(LevelProgressTest, ADemoLevelPastTheLastLevelIsNotAvailableAndNotUnlockedWhenMadeCurrent) {
    startDemo();
    config->lastLevel = "1_3";
    EXPECT_TRUE(profile->IsLevelAvailableInGame("1_3"));
    EXPECT_FALSE(profile->IsLevelAvailableInGame("1_4"));

    // The level becomes current even though it is past the limit; just the unlocking is withheld.
    profile->SetCurrentLevel("1_4");
    EXPECT_EQ(profile->CurrentLevel(), "1_4");
    EXPECT_FALSE(record("1_4").unlocked);
    profile->SetCurrentLevel("1_2");
    EXPECT_TRUE(record("1_2").unlocked);
    // An empty name is ignored here, unlike in SetCurrentLevelWithoutLogic, which other tests use
    // to clear the current level.
    profile->SetCurrentLevel("");
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    // 1_3 is available, so its staying locked shows that this setter never unlocks, whatever the
    // limit says.
    profile->SetCurrentLevelWithoutLogic("1_3");
    EXPECT_EQ(profile->CurrentLevel(), "1_3");
    EXPECT_FALSE(record("1_3").unlocked);
}

TEST_F(LevelProgressTest, LastPlayedLevelMovesTheCurrentLevelOnlyForward) {
    startDemo();
    profile->SetCurrentLevelWithoutLogic("1_2");
    // 1_4 lies after the current 1_2, so the current level follows and is unlocked. 1_1 below lies
    // before it and changes nothing but the last played level; an empty name changes neither.
    profile->SetLastPlayedLevel("1_4");
    EXPECT_EQ(profile->CurrentLevel(), "1_4");
    EXPECT_TRUE(record("1_4").unlocked);
    EXPECT_EQ(profile->LastPlayedLevel(), "1_4");

    profile->SetLastPlayedLevel("1_1");
    EXPECT_EQ(profile->CurrentLevel(), "1_4");
    EXPECT_EQ(profile->LastPlayedLevel(), "1_1");
    profile->SetLastPlayedLevel("");
    EXPECT_EQ(profile->LastPlayedLevel(), "1_1");
}

TEST_F(LevelProgressTest, CompletingRecordsTheFirstCompletionOnlyWithAStarOrWhenForced) {
    startDemo();
    struct Case {
        std::string name;
        int firstStar;
        bool completedBefore, force;
        bool completedAfter, firstComplete;
    };
    const Case cases[] = {
        {"no star yet", -1, false, false, false, false},
        {"a star", 0, false, false, true, true},
        {"again", 2, true, false, true, false},
        {"forced without star", -1, false, true, true, true},
        {"forced again", 1, true, true, true, true},
    };
    std::vector<std::pair<std::string, bool>> completions;
    // The second argument tells whether this was a first completion. The event itself is expected
    // on every update of a known level, even one that leaves the level incomplete.
    const engine::Subscription levelComplete = bus->LevelComplete.subscribe(
        [&](const std::string& level, bool first) { completions.emplace_back(level, first); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions.clear();
        // A star of -1 is not earned, while 0 or more is, so the case with 0 completes the level.
        record("1_3").stars = {c.firstStar, -1, -1};
        record("1_3").completed = c.completedBefore;
        // The key is removed before each update, so finding it again afterwards proves that this
        // very update saved the profile.
        engine::Prefs::instance().deleteKey("version");
        profile->UpdateLevelData("1_3", c.force);
        EXPECT_EQ(record("1_3").completed, c.completedAfter);
        // A forced update reports a first completion even when the level was completed before, as
        // the last case shows.
        EXPECT_EQ(completions, (std::vector<std::pair<std::string, bool>>{{"1_3", c.firstComplete}}));
        EXPECT_EQ(engine::Prefs::instance().getString("version"), "1");  // saved in every case
    }

    // A saved record may have lost its stars.
    record("1_4").stars.clear();
    // With an empty star list there is no first star to look at; the level has to count as having
    // none and stay incomplete.
    profile->UpdateLevelData("1_4", false);
    EXPECT_FALSE(record("1_4").completed);

    completions.clear();
    // Force does not help a level without a record: no event is raised for it.
    profile->UpdateLevelData("9_9", true);
    EXPECT_TRUE(completions.empty());
}

TEST_F(LevelProgressTest, HandlingTheScoreAsksTheCurrentModeAndTheBestScoreOnlyGrows) {
    startDemo();
    engine::LogCapture log;
    // Without a connected mode there is nobody to ask, so the result is null and the score does
    // not count as handled.
    EXPECT_EQ(profile->HandleScore("1_1"), nullptr);  // no mode connected
    EXPECT_FALSE(profile->HandledScoreForLevel());

    FakeMode* mode = connectMode();
    int rewardEvents = 0;
    const engine::Subscription levelRewardsHandling = bus->LevelRewardsHandling.subscribe([&] { ++rewardEvents; });
    profile->HandleScore("1_1");
    EXPECT_EQ(mode->handled, Texts{"1_1"});
    EXPECT_EQ(rewardEvents, 1);
    // The mode returned null here too, so this mark depends on a mode having been asked and not on
    // the reward it gave.
    EXPECT_TRUE(profile->HandledScoreForLevel());
    EXPECT_EQ(record("1_1").diamond, 1);

    // The scores run 500, 300, 700 on one record: 300 leaves the best at 500, and 700 raises it.
    for (const auto& [score, best] : std::vector<std::pair<uint32_t, uint32_t>>{{500, 500}, {300, 500}, {700, 700}}) {
        mode->gameplayScore = score;
        profile->UpdateLevelData("1_1", false);
        EXPECT_EQ(record("1_1").bestScore, best);
    }
    // No update was forced; the star the fake mode wrote while handling the score is what
    // completes the level.
    EXPECT_TRUE(record("1_1").completed);
}

TEST_F(LevelProgressTest, HintsSwitchOffAfterTheFirstCompletionOfTheConfiguredLevel) {
    startDemo();
    config->disableHintsAfterCertainLevel = true;
    config->lastLevelWithHints = "1_2";
    // Star 0 counts as earned, so this is a real first completion, but of a level other than the
    // configured one, and hints stay on.
    record("1_1").stars[0] = 0;
    profile->UpdateLevelData("1_1", false);
    EXPECT_TRUE(profile->ShowHints());
    record("1_2").completed = true;
    profile->UpdateLevelData("1_2", false);  // not a first completion
    EXPECT_TRUE(profile->ShowHints());
    // Forcing makes the update count as a first completion although 1_2 was already completed, and
    // that switches the hints off.
    profile->UpdateLevelData("1_2", true);
    EXPECT_FALSE(profile->ShowHints());
}

TEST_F(LevelProgressTest, CompletingTheLastUnlockedLevelOfTheEpisodeMovesOn) {
    startDemo();
    Texts episodes;
    const engine::Subscription episodeChanged = bus->EpisodeChanged.subscribe([&](const std::string& episode) { episodes.push_back(episode); });
    struct Case {
        std::string level;
        std::string current, episode, from, to;
    };
    const Case cases[] = {
        {"1_1", "4_1", "episode_1", "1_1", "4_1"},  // another location
        {"4_1", "1_2", "episode_1", "4_1", "1_2"},  // and back
        {"1_4", "1_5", "episode_1", "", ""},
        {"1_5", "2_1", "episode_2", "1_5", "2_1"},  // another location
        {"3_1", "3_2", "episode_3", "", ""},
        {"3_2", "3_3", "episode_3", "", ""},
        {"3_3", "1_6", "episode_3", "3_3", "1_6"},  // another location in the same episode
        {"1_7", "4_2", "episode_4", "1_7", "4_2"},  // another location
        {"4_19", "4_19", "", "", ""},               // the last level: nowhere to go
    };
    // The cases run in story order on one profile, and just the level under test is reset, so
    // later cases build on the progress of earlier ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clears the transition left by the previous case, so a move within one location can be
        // seen to record none.
        profile->ResetLocationTransition();
        episodes.clear();
        setProgress({c.level}, true, false);
        profile->SetCurrentLevelWithoutLogic(c.level);
        record(c.level).stars[0] = 1;
        profile->UpdateLevelData(c.level, false);
        EXPECT_EQ(profile->CurrentLevel(), c.current);
        // After the last story level the current level stays where it is, so there is no newly
        // unlocked level to check.
        if (c.current != c.level) {
            EXPECT_TRUE(record(c.current).unlocked);
        }
        // The event is expected once for every move to another level, even inside the same
        // episode: 1_4 to 1_5 announces episode_1 again.
        EXPECT_EQ(episodes, c.episode.empty() ? Texts{} : Texts{c.episode});
        // Starting from "x" shows that both outputs are really written, since untouched strings
        // could otherwise pass for an empty transition.
        std::string from = "x", to = "x";
        profile->GetLocationTransition(from, to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
}

TEST_F(LevelProgressTest, ReplayingAnEarlierLevelKeepsOrFillsTheRun) {
    startDemo();
    // Replaying inside the unlocked run: nothing moves.
    setProgress({"1_1", "4_1", "1_2", "1_3"}, true, true);
    // The run is 1_1, 4_1, 1_2, 1_3 completed and 1_4 open, so updating 1_1 finds its follower
    // already unlocked and has nothing to move.
    setProgress({"1_4"}, true, false);
    profile->SetCurrentLevelWithoutLogic("1_4");
    profile->UpdateLevelData("1_1", false);
    EXPECT_EQ(profile->CurrentLevel(), "1_4");

    // A gap before the last unlocked level is filled, and the current level goes to it.
    setProgress({"1_2", "1_3", "1_4"}, false, false);
    record("1_4").unlocked = true;
    // 4_1 is still completed from above and is followed by the locked 1_2 and 1_3, with 1_4 open
    // behind them. The update unlocks 1_2 and takes the current level back from 1_4 to it.
    profile->UpdateLevelData("4_1", false);
    EXPECT_TRUE(record("1_2").unlocked);
    EXPECT_EQ(profile->CurrentLevel(), "1_2");

    // Without a current level, the played level becomes current.
    profile->SetCurrentLevelWithoutLogic("");
    profile->UpdateLevelInformation("1_2");
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
}

TEST_F(LevelProgressTest, LastUnlockedLevelIsTheEndOfTheRunFromTheFirstLevel) {
    startDemo();
    struct Case {
        Texts unlocked;
        std::string last;
    };
    const Case cases[] = {
        {{}, ""},
        {{"1_2"}, ""},
        {{"1_1", "1_2", "1_4"}, "1_1"},  // the workshop level between them is still locked
        {{"1_1", "4_1", "1_2", "1_4"}, "1_2"},
        {{"1_1", "4_1", "1_2", "1_3", "1_4", "1_5", "2_1", "2_2", "2_3", "3_1", "3_2"}, "3_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // Clears every story level first, because a flag left from the previous case could
        // lengthen the run.
        setProgress(profile->StoryLevelIds(), false, false);
        setProgress(c.unlocked, true, true);  // completed too: each one unlocks the next by "#unlockBy"
        // The search stops at the first locked level in story order. With 1_1, 1_2 and 1_4 open it
        // ends at 1_1, since 4_1 comes second and is locked.
        EXPECT_EQ(profile->LastUnlockedLevel(), c.last);
    }
}

TEST_F(LevelProgressTest, EpisodeProgressAndCrowns) {
    startDemo();
    const Texts episode2 = {"2_1", "2_2", "2_3"};
    EXPECT_EQ(profile->GetEpisodeLevels("episode_2"), episode2);
    EXPECT_EQ(profile->GetLastEpisodeLevel("episode_2"), "2_3");
    EXPECT_EQ(profile->GetEpisodeIdFromLevelName("2_2"), "episode_2");
    EXPECT_EQ(profile->GetEpisodeIdFromLevelName("9_9"), "");

    struct Case {
        std::string name;
        Texts unlocked, completed, crowned;
        bool isUnlocked, fullyUnlocked, isCompleted;
        int crowns;
    };
    const Case cases[] = {
        {"untouched", {}, {}, {}, false, false, false, 0},
        {"a later level unlocked", {"2_2"}, {}, {}, true, false, false, 0},
        {"all completed", {"2_1"}, episode2, {}, true, true, false, 0},
        {"all crowned", {"2_1"}, {}, episode2, true, false, true, 3},
        {"one without crown", {"2_1"}, {}, {"2_1", "2_3"}, true, false, false, 2},
        {"crowned but first locked", {"2_2"}, {}, episode2, true, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& level : episode2) {
            // Replaces the whole record, so stars and crowns from the previous case go as well as
            // the two flags.
            record(level) = ROOT_LevelData{};
        }
        setProgress(c.unlocked, true, false);
        for (const std::string& level : c.completed) record(level).completed = true;
        giveCrowns(c.crowned);
        EXPECT_EQ(profile->IsEpisodeUnlocked("episode_2"), c.isUnlocked);
        // Fully unlocked reads the completed flags: it is true when every level is completed, even
        // though 2_2 and 2_3 have no unlocked flag of their own.
        EXPECT_EQ(profile->IsEpisodeFullyUnlocked("episode_2"), c.fullyUnlocked);
        // Completed reads the crowns, not the completed flags. It also needs the first level
        // unlocked: the same three crowns give true with 2_1 open and false with just 2_2 open.
        EXPECT_EQ(profile->IsEpisodeCompleted("episode_2"), c.isCompleted);
        // Starting at -1 makes an output the call did not write stand out from a real count of 0.
        int maxCrowns = -1, currCrowns = -1;
        profile->GetCrownsCountForEpisode("episode_2", maxCrowns, currCrowns);
        EXPECT_EQ(maxCrowns, 3);
        EXPECT_EQ(currCrowns, c.crowns);
    }

    // The episode of level 1 counts as unlocked as soon as that level has a record.
    EXPECT_TRUE(profile->IsEpisodeUnlocked("episode_1"));
    // No level has been unlocked here, yet the first one is the answer.
    EXPECT_EQ(profile->GetLastLevelUnlockedOnEpisode("episode_1"), "1_1");
    record("1_4").unlocked = true;
    // Gaps do not stop this search, unlike LastUnlockedLevel: 1_4 answers while 1_2 and 1_3 are
    // still locked.
    EXPECT_EQ(profile->GetLastLevelUnlockedOnEpisode("episode_1"), "1_4");
    EXPECT_EQ(profile->GetLastLevelUnlockedOnEpisode("nope"), "");

    engine::LogCapture log;
    EXPECT_FALSE(profile->IsEpisodeUnlocked("nope"));
    EXPECT_FALSE(profile->IsEpisodeFullyUnlocked("nope"));
    EXPECT_FALSE(profile->IsEpisodeCompleted("nope"));
    // One warning for each of the three calls above. An unknown episode answers false to all of
    // them instead of passing as complete because it has no levels.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.contains("There is no levels in episode"));
    int maxCrowns = -1, currCrowns = -1;
    profile->GetCrownsCountForEpisode("nope", maxCrowns, currCrowns);
    EXPECT_EQ(maxCrowns, 0);
    EXPECT_EQ(currCrowns, 0);
}

TEST_F(LevelProgressTest, CurrentEpisodeAndChapterFallBackToTheFirst) {
    startDemo();
    Texts episodes;
    const engine::Subscription episodeChanged = bus->EpisodeChanged.subscribe([&](const std::string& episode) { episodes.push_back(episode); });
    // Has to be asked before CurrentEpisode(), because reading that falls back to the first
    // episode and settles the question.
    EXPECT_TRUE(profile->ShouldSetFirstEpisode());
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
    EXPECT_FALSE(profile->ShouldSetFirstEpisode());
    profile->SetCurrentEpisode("");
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
    profile->SetCurrentEpisode("episode_3");
    EXPECT_EQ(profile->CurrentEpisode(), "episode_3");
    // Neither the fallback to the first episode nor setting an empty name raises the event; the
    // one real change does.
    EXPECT_EQ(episodes, Texts{"episode_3"});

    // Empty and unknown names fall back to the first chapter. Names are compared with case, so
    // Chapter_2 is unknown too.
    for (const auto& [set, current] : std::vector<std::pair<std::string, std::string>>{
             {"", "chapter_1"}, {"chapter_9", "chapter_1"}, {"Chapter_2", "chapter_1"}, {"chapter_2", "chapter_2"}}) {
        profile->SetCurrentChapter(set);
        EXPECT_EQ(profile->CurrentChapter(), current) << set;
    }
    EXPECT_TRUE(profile->ChapterContainsEpisode("chapter_2", "episode_3"));
    EXPECT_FALSE(profile->ChapterContainsEpisode("chapter_1", "episode_3"));
    EXPECT_FALSE(profile->ChapterContainsEpisode("chapter_9", "episode_3"));

    profile->SetCurrentChapter("chapter_1");
    profile->SetCurrentEpisode("episode_2");
    EXPECT_FALSE(profile->NextEpisodeAvaliable());
    // Finishing the levels of episode_2 is enough. The episode after it, episode_3, lies outside
    // chapter_1, so the answer does not depend on the follower being in the current chapter.
    setProgress({"2_1", "2_2", "2_3"}, true, true);
    EXPECT_TRUE(profile->NextEpisodeAvaliable());
    profile->SetCurrentEpisode("episode_3");  // not in chapter_1
    EXPECT_FALSE(profile->NextEpisodeAvaliable());

    // Steps along the order of the four episodes. Leaving it at either end gives an empty name,
    // and an unknown episode gives one even with offset 0.
    EXPECT_EQ(profile->GetOffsetEpisode("episode_1", 2), "episode_3");
    EXPECT_EQ(profile->GetOffsetEpisode("episode_3", 1), "episode_4");
    EXPECT_EQ(profile->GetOffsetEpisode("episode_4", 1), "");
    EXPECT_EQ(profile->GetOffsetEpisode("episode_2", -2), "");
    EXPECT_EQ(profile->GetOffsetEpisode("nope", 0), "");

    // Both answers are derived from the current level, not from unlocked flags: no level of
    // episode_3 has been unlocked, yet 3_1 leads to episode_3 and on to chapter_2. Without a
    // current level the episode is empty, while the chapter falls back to the first.
    profile->SetCurrentLevelWithoutLogic("3_1");
    EXPECT_EQ(profile->LastUnlockedEpisodeName(), "episode_3");
    EXPECT_EQ(profile->GetLastUnlockedChapter(), "chapter_2");
    profile->SetCurrentLevelWithoutLogic("");
    EXPECT_EQ(profile->LastUnlockedEpisodeName(), "");
    EXPECT_EQ(profile->GetLastUnlockedChapter(), "chapter_1");
}

TEST(LevelProgressNames, EpisodeAndChapterNumbersFollowTheFirstSeparator) {
    const std::pair<std::string, int> cases[] = {
        {"episode_1", 1}, {"chapter_12_extra", 12}, {"_5", 5}, {"episode", -1},
        {"episode_x", -1}, {"episode_", -1}, {"", -1},
    };
    // The number starts right after the first underscore and ends where the digits do, so
    // chapter_12_extra gives 12 and an empty prefix is accepted. No underscore, or no digits after
    // it, gives -1.
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(ROOT_PlayerProfile::GetEpisodeNumberFromName(name), number) << name;
        EXPECT_EQ(ROOT_PlayerProfile::GetChapterNumberFromName(name), number) << name;
    }
}

TEST(LevelProgressNames, DifficultyCountsEarnedStarsUpToHardAndTheStarCount) {
    const std::pair<std::vector<int>, Difficulty> cases[] = {
        {{1, 2, -1}, Difficulty::Hard},   {{-1, -1, -1}, Difficulty::Easy}, {{0, -1, -1}, Difficulty::Medium},
        {{0, 0, 0, 0}, Difficulty::Hard}, {{0}, Difficulty::Easy},          {{}, Difficulty::Easy},
        {{0, 0}, Difficulty::Medium},
    };
    // Each earned star raises the difficulty by one step, held to Hard and to one less than the
    // number of stars. {0, -1, -1} has one earned and gives Medium; {0} also has one, but 1 - 1 =
    // 0 steps are allowed and it stays Easy.
    for (const auto& [stars, difficulty] : cases) {
        ROOT_LevelData data;
        data.stars = stars;
        EXPECT_EQ(ROOT_PlayerProfile::GetDifficultyFromStars(&data), difficulty) << stars.size();
    }
    EXPECT_EQ(ROOT_PlayerProfile::GetDifficultyFromStars(nullptr), Difficulty::Easy);
}

// The fixture's episode_1 plays in the diner and the garden, episode_2 in the garden and the mysteries.
TEST_F(LevelProgressTest, EpisodesAndLevelsByLocation) {
    startFixture();
    EXPECT_EQ(profile->GetEpisodeLocations("episode_1"), (Texts{"1_diner", "2_garden"}));
    EXPECT_EQ(profile->GetEpisodeLocations("nope"), Texts{});
    EXPECT_EQ(profile->GetEpisodesOnLocation("2_garden"), (Texts{"episode_1", "episode_2"}));
    // The result joins the episodes of both locations: the diner brings in episode_1 and the
    // cellar episode_2.
    EXPECT_EQ(profile->GetEpisodesOnLocations({"1_diner", "5_cellar"}), (Texts{"episode_1", "episode_2"}));
    EXPECT_EQ(profile->GetEpisodesOnLocation("9_none"), Texts{});
    EXPECT_TRUE(profile->DoesEpisodeContainsLocation("episode_1", "2_garden"));
    EXPECT_FALSE(profile->DoesEpisodeContainsLocation("episode_1", "4_mystery"));
    EXPECT_FALSE(profile->DoesEpisodeContainsLocation("nope", "2_garden"));
    EXPECT_TRUE(profile->DoesEpisodeContainsAnyLocation("episode_2", {"1_diner", "4_mystery"}));
    EXPECT_TRUE(profile->DoesEpisodeContainsLevel("episode_2", "4_1"));
    EXPECT_FALSE(profile->DoesEpisodeContainsLevel("episode_2", "2_1"));
    // Despite the method's name, the answer is a navbar entry and not a location name such as
    // 2_garden.
    EXPECT_EQ(profile->GetLocationNameByEpisodeID("episode_2"), "navbar_second");
    EXPECT_EQ(profile->GetLocationNameByEpisodeID("nope"), "");

    EXPECT_EQ(profile->GetLevelsOnLocation("2_garden"), (Texts{"2_1", "2_2"}));
    EXPECT_EQ(profile->GetLastLevelUnlockedOnLocation("2_garden"), "");
    record("2_1").unlocked = true;
    // The record's flag is enough here: 2_1 is listed as unlocked by 1_1 and 1_2, and neither is
    // completed. The hierarchy's own search, tested further down, also demands the prerequisites.
    EXPECT_EQ(profile->GetLastLevelUnlockedOnLocation("2_garden"), "2_1");

    // episode_1 is unlocked by its level 1; episode_2 once one of its levels is.
    EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocation("2_garden"), "episode_1");
    EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocation("4_mystery"), "");
    // 4_1 belongs to episode_2, which also plays in the garden, so unlocking it changes the answer
    // for the garden as well.
    record("4_1").unlocked = true;
    EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocation("2_garden"), "episode_2");
}

// The hierarchy's one-argument search asks the registered profile, unlock rules included.
TEST_F(LevelProgressTest, TheHierarchysLastUnlockedLevelAsksTheProfile) {
    startFixture();
    struct Case {
        std::string name;
        Texts unlocked, completed, locations;
        std::string found;  // "" for none
    };
    const Case cases[] = {
        {"nothing unlocked", {}, {}, {"1_diner", "2_garden"}, ""},
        {"the first level", {"1_1"}, {}, {"1_diner"}, "1_1"},
        {"an unlocked level elsewhere", {"1_1"}, {}, {"2_garden"}, ""},
        {"the last unlocked in game order", {"1_1", "1_2"}, {"1_1"}, {"1_diner", "2_garden"}, "1_2"},
        // 2_2 carries the flag but its prerequisite 9_9 is never completed.
        {"flag without its prerequisite", {"1_1", "2_2"}, {}, {"2_garden"}, ""},
        {"no locations", {"1_1"}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProgress(profile->StoryLevelIds(), false, false);
        for (const std::string& level : c.unlocked) record(level).unlocked = true;
        for (const std::string& level : c.completed) record(level).completed = true;
        const ROOT_Level* found = hierarchy->GetLastUnlockedLevelOnLocations(c.locations);
        // The search returns null when nothing matches, which is mapped to an empty name to fit
        // the table.
        EXPECT_EQ(found ? found->id : "", c.found);
    }
    // 1_1 is unlocked so that the search would find it with a profile registered; the null below
    // is therefore due to the cleared registration alone.
    record("1_1").unlocked = true;
    Managers::ResetForTests();
    EXPECT_EQ(hierarchy->GetLastUnlockedLevelOnLocations({"1_diner"}), nullptr);
}

TEST_F(LevelProgressTest, EarliestUnfinishedEpisodeOnALocation) {
    startFixture();
    struct Case {
        std::string name, currentLevel;
        Texts crowned;
        std::string earliest;
    };
    // Opens both episodes: 1_1 belongs to episode_1 and 2_2 to episode_2. These flags stay set
    // through all cases, and just the crowns and the current level vary.
    record("1_1").unlocked = true;
    record("2_2").unlocked = true;
    const Case cases[] = {
        {"the current level's episode", "4_1", {}, "episode_2"},
        {"the first unlocked, not completed", "", {}, "episode_1"},
        {"a current level elsewhere is not a candidate", "9_9", {}, "episode_1"},
        {"completed episodes are passed", "", {"1_1", "1_2", "2_1"}, "episode_2"},
        {"all completed: the last unlocked", "", {"1_1", "1_2", "2_1", "2_2", "4_1", "5_1"}, "episode_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetCurrentLevelWithoutLogic(c.currentLevel);
        // Takes back the crowns of the previous case; an episode counts as completed by its
        // crowns.
        for (const std::string& level : profile->StoryLevelIds()) record(level).diamond = -1;
        giveCrowns(c.crowned);
        EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocation("2_garden"), c.earliest);
    }
    // Runs on the state the last case left, with every level crowned. episode_2 is the only one
    // playing in these locations, so it is also the last unlocked one to fall back to.
    EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocations({"4_mystery", "5_cellar"}), "episode_2");
    EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocation("9_none"), "");
}

TEST_F(LevelProgressTest, TheLevelsSheetOfALevelComesFromItsModesMainManager) {
    startDemo();
    FakeMode* mode = connectMode();
    // The sheet needs no rows, because the check below compares its address and not its content.
    ROOT_LevelsSheet diner("gameplay_diner/Levels");
    mode->locationsLevels["1_diner"] = &diner;
    EXPECT_EQ(profile->GetLevelsSheetFromLevel("1_3"), &diner);

    engine::LogCapture log;
    // 2_1 lies in the garden, whose levels are of another mechanic than the one connected above,
    // so the lookup ends in null and a logged message.
    EXPECT_EQ(profile->GetLevelsSheetFromLevel("2_1"), nullptr);  // its mode has no main manager
    EXPECT_TRUE(log.contains("There is no 2_1 in 2_garden sheet. Sheet is not loaded or is invalid."));
}

}  // namespace
}  // namespace Root::testing_sheets
