/*
 * Runs the mode base classes for core gameplay, tutorials, balance and location connectors against
 * small doubles that record what they are told. The doubles sit in the Example namespace, from
 * which the bases work out that they belong to the EXAMPLE mode; one manager in another namespace
 * covers the case of no mode. Fixtures derived from BasesTest reset the connector's models around
 * each test and tick a loop by hand, because managers and configs register on a frame and not when
 * they are added. Pointers handed to the profile or the services outlive a test, so TearDown
 * clears them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/fields.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/BaseBalance.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/modes/BaseLocationConnector.h"
#include "game/levels/modes/MechanicBases.h"
#include "game/levels/modes/ROOT_MinigameReward.h"

// The example mode's classes, as a mode derives them from the bases.
namespace Example {
namespace {

// Keeps every gameplay it is handed, in order, and counts the resumes, so a test can tell one
// hand-over from two. The connector field holds just the last value set.
class LevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    void SetCurrentGameplay(Root::ROOT_Minigame* gameplay) override { currentGameplays.push_back(gameplay); }
    void Resume() override { ++resumes; }
    void SetLocationConnector(Mechanics::BaseLocationConnector* value) override { connector = value; }

    std::vector<Root::ROOT_Minigame*> currentGameplays;
    int resumes = 0;
    Mechanics::BaseLocationConnector* connector = nullptr;
};

// The flag stands for the mode's own spreadsheets and is flipped by the tests; the main
// spreadsheet is a separate condition that the profile answers.
class MainManager : public engine::Component, public Mechanics::testing_support::NullMainManager {
public:
    bool AreSheetsLoaded() const override { return sheetsLoaded; }
    bool sheetsLoaded = false;
};

// Records the score it is given; its nested runs' progress is whatever the test sets.
class GameplayCore : public Mechanics::BaseGameplayCore {
public:
    using Added = std::tuple<uint32_t, engine::GameObject*, bool, bool>;

    // Stores the four arguments as one tuple, so a whole call is compared at once: {7, object,
    // true, false} is score 7 from that object, with the label and without the bubble.
    void AddScore(uint32_t score, engine::GameObject* scoreSource, bool showLabel, bool showScoreOnBubble) override {
        added.emplace_back(score, scoreSource, showLabel, showScoreOnBubble);
    }
    void AdjustScore(uint32_t) override {}

    std::vector<Added> added;
    // Returned for whichever run is asked about, so the test decides the progress and not the
    // nested run's real state.
    float progress = 1;

protected:
    float NestedProgress(const Root::ROOT_Minigame&) const override { return progress; }
};

// Counts the payouts instead of making them. It is time-based unless a test says otherwise, which
// is the kind a nested run pays.
class Reward : public Root::ROOT_MinigameReward {
public:
    void ConnectMinigame(Root::ROOT_Minigame&) override {}
    void Apply() override { ++applied; }
    bool BasedOnTime() const override { return basedOnTime; }

    bool basedOnTime = true;
    int applied = 0;
};

class LocationConnector : public Mechanics::BaseLocationConnector {};

// The handlers and lookups answer with nothing, since only the registration and the call to Init
// are observed here.
class TutorialManager : public Mechanics::BaseTutorialManager {
public:
    TutorialObjectHandler ObjectActionHandler() const override { return {}; }
    TutorialObjectHandler ObjectClearHandler() const override { return {}; }
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() const override { return nullptr; }
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string&) override { return nullptr; }

    int inits = 0;
    bool registeredBeforeInit = false;

protected:
    // Notes whether the mode's model already points to this manager at the moment Init runs. A
    // missing model leaves the flag false, as the null check comes before the dereference.
    void Init() override {
        ++inits;
        const Mechanics::MechanicsModel* model =
            Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        registeredBeforeInit = model && model->TutorialManager() == this;
    }
};

class ConfigManager : public Mechanics::BaseConfigManager {};
class BalanceConfig : public Mechanics::BaseBalanceConfig {};

// Two keys of the demo's master values, with their defaults.
class TestValues : public Common::MechanicValues {
public:
    float rewardMultiplier = 1;
    float startingLives = 0;

    // Ties each key to its member. A master value whose key is not listed here, such as
    // energyRefillMinutes, has no member to go to and ends up among the rest of the master values.
    void fields(engine::Fields& f) override { f("rewardMultiplier", rewardMultiplier)("startingLives", startingLives); }
};

}  // namespace
}  // namespace Example

namespace Mechanics {
namespace {

// A tutorial manager of no mode: its namespace names none.
class ModelessTutorialManager : public Example::TutorialManager {};

// The connector's models are static and would carry registrations from one test to the next, so
// they are reset both before and after. Derived fixtures must call these two methods from their
// own SetUp and TearDown.
class BasesTest : public testing::Test {
protected:
    void SetUp() override { MechanicsConnector::ResetForTests(); }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    MechanicsModel& model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }
    // Puts each component on a new object of its own. The object's name matters for location
    // connectors, which are matched to a level by it.
    template <class T>
    static T& add(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(0.25);
    }

    // Members of this base are built before those of derived fixtures, so the managers that those
    // create in their member initialisers already find the game state and the loop. They are
    // likewise destroyed last.
    Root::testing_support::ScopedGameState state{"bases"};
    engine::Loop loop;
};

class GameplayCoreTest : public BasesTest {
protected:
    void SetUp() override {
        BasesTest::SetUp();
        // The level manager was created before SetUp ran, so it is registered by hand here, after
        // the base's reset and not before it.
        model().SetLevelManager(&levelManager);
    }

    Example::LevelManager& levelManager = add<Example::LevelManager>("LevelManager");
};

// One row: which parts are present, how the run ends, and in applied how many payouts are
// expected.
struct NestedFinishCase {
    const char* name;
    bool nested;
    bool reward;
    bool basedOnTime;
    bool interrupted;
    float progress;
    int applied;
};

// The first row meets every condition for a payout and each later row breaks exactly one of them,
// so a wrong count points to the condition that is ignored. The return to the core and the single
// resume are expected in all rows.
TEST_F(GameplayCoreTest, ANestedRunPaysItsTimedRewardOnlyWhenItRanAndTheCoreAlwaysResumes) {
    const NestedFinishCase cases[] = {
        {"finished with progress", true, true, true, false, 0.5f, 1},
        {"interrupted", true, true, true, true, 0.5f, 0},
        {"slider at 0", true, true, true, false, 0, 0},
        {"reward not time-based", true, true, false, false, 0.5f, 0},
        {"run without reward", true, false, true, false, 0.5f, 0},
        {"no nested run", false, false, true, false, 0.5f, 0},
    };
    for (const NestedFinishCase& c : cases) {
        auto& core = add<Example::GameplayCore>("Core");
        core.progress = c.progress;
        auto& nested = add<Root::ROOT_Minigame>("Nested");
        nested.minigameWithoutPopup = true;
        auto& reward = add<Example::Reward>("Reward");
        reward.basedOnTime = c.basedOnTime;
        // An unattached reward still exists and stays at 0 payouts, so the same expectation serves
        // the rows without one.
        if (c.reward) nested.Reward = &reward;
        if (c.nested) core.NestGameplay(&nested);
        // Cleared after nesting, so that anything the level manager heard while the run was being
        // nested is not counted as part of the finish.
        levelManager.currentGameplays.clear();
        levelManager.resumes = 0;

        // A nested run's finish hands back to the core; without one the core is told directly.
        nested.OnMinigameFinish(c.interrupted);
        if (!c.nested) core.HandleNestedGameplayFinish();
        EXPECT_EQ(reward.applied, c.applied) << c.name;
        // Comparing with a one-element list demands that the core was made current exactly once
        // and nothing else was.
        EXPECT_EQ(levelManager.currentGameplays, std::vector<Root::ROOT_Minigame*>{&core}) << c.name;
        EXPECT_EQ(levelManager.resumes, 1) << c.name;
    }
}

// The score source is the nested run's object and not the core's. The first call, made with
// nothing nested, must add no entry at all, not even a score of 0.
TEST_F(GameplayCoreTest, ANestedRunsScoreGoesToTheCoreWithALabelFromTheRunsObject) {
    auto& core = add<Example::GameplayCore>("Core");
    core.AddNestedScore();
    EXPECT_TRUE(core.added.empty()) << "nothing is nested yet";

    auto& nested = add<Root::ROOT_Minigame>("Nested");
    nested.score = 7;
    core.NestGameplay(&nested);
    core.AddNestedScore();
    EXPECT_EQ(core.added, (std::vector<Example::GameplayCore::Added>{{7, &nested.gameObject(), true, false}}));
}

TEST_F(GameplayCoreTest, InitOpensNoPopupAndKnowsTheCoresMode) {
    auto& core = add<Example::GameplayCore>("Core");
    core.Init(Root::ROOT_Minigame::MinigameParameters{});
    EXPECT_TRUE(core.minigameWithoutPopup);
    // Fatal on failure, because the next line dereferences the pointer.
    ASSERT_NE(core.mechanicObject, nullptr);
    EXPECT_EQ(core.mechanicObject->MechanicKey(), MechanicsEnum::EXAMPLE);
}

// Starts with 5 units of premium_currency and notes each earning with its amount, type and detail.
// The subscription handle is a member, so it lives on after SetUp.
class GameplayCoreResourcesTest : public Root::testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        auto source = std::make_shared<Root::ROOT_ResourcesSource>();
        source->AddResource(Root::ROOT_ResourcesSource::ROOT_ResourcesSourceEntry(
            "premium_currency", "Gems", 5, Root::testing_resources::Tags({"currency"}), std::nullopt));
        start(source);
        earning = events->SubscribeSpecificResourceEarned(
            "premium_currency",
            [this](uint32_t n, const std::string& type, const std::string& detail) { earned.emplace_back(n, type, detail); });
    }

    std::vector<std::tuple<uint32_t, std::string, std::string>> earned;
    engine::Subscription earning;
};

// The direct call passes 10 for 3 stars, and the nested one takes its amount from the score 7 and
// its detail from the 2 stars reached. The balance ends at 5 + 10 + 7 = 22.
TEST_F(GameplayCoreResourcesTest, PremiumCurrencyIsEarnedAsAMinigameRewardForTheStarsReached) {
    auto& core = *engine::GameObject::create("Core").addComponent<Example::GameplayCore>();
    core.AddPremiumResource(10, 3);
    auto& nested = *engine::GameObject::create("Nested").addComponent<Root::ROOT_Minigame>();
    nested.minigameWithoutPopup = true;
    core.NestGameplay(&nested);
    // Starting the nested run resets its stars; these are what it ends with.
    nested.score = 7;
    nested.starsReached = 2;
    core.AddNestedPremiumResource();

    EXPECT_EQ(earned, (std::vector<std::tuple<uint32_t, std::string, std::string>>{
                          {10, "MinigameReward", "Stars_Reached_3"}, {7, "MinigameReward", "Stars_Reached_2"}}));
    EXPECT_EQ(value("premium_currency"), 22u);
}

// Adding the component does not run Init; the first tick does. Registration has to come first, so
// that code in a mode's Init can already reach its manager through the model.
TEST_F(BasesTest, ATutorialManagerRegistersOnItsFirstFrameAndThenSetsUp) {
    auto& tutorials = add<Example::TutorialManager>("Tutorials");
    EXPECT_EQ(tutorials.inits, 0);
    frames();
    EXPECT_EQ(model().TutorialManager(), &tutorials);
    EXPECT_EQ(tutorials.inits, 1);
    EXPECT_TRUE(tutorials.registeredBeforeInit);
}

TEST_F(BasesTest, ABaseOutsideEveryModeWarnsAndDoesNothing) {
    engine::LogCapture log;
    auto& tutorials = add<ModelessTutorialManager>("Tutorials");
    frames();
    EXPECT_TRUE(log.contains("ModelessTutorialManager belongs to no game mode."));
    EXPECT_EQ(tutorials.inits, 0);
    EXPECT_EQ(tutorials.MechanicKey(), MechanicsEnum::NONE);
    // Looks at every available mode, since a manager without a mode must not land in some other
    // mode's model either.
    for (MechanicsEnum key : MechanicsConnector::AvailableMechanicsKeys()) {
        EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(key)->TutorialManager(), nullptr);
    }
}

// The demo's main spreadsheet, whose master values hold startingLives 5, energyRefillMinutes 12 and
// rewardMultiplier "1,5"; it counts as loaded once the profile knows it.
class BalanceConfigTest : public BasesTest {
protected:
    // The config and the asset path are set before the sheet is loaded, and the load runs as a
    // routine that needs ticks to finish. The profile is deliberately not told about the sheet
    // yet, so tests choose when it counts as loaded.
    void SetUp() override {
        BasesTest::SetUp();
        Root::IMainManagerServices::SetConfig(&add<Root::ROOT_MainConfig>("MainConfig"));
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        auto& host = add<Root::testing_sheets::SheetHost>("Host");
        host.startRoutine(mainSheet.Load());
        // A failed assertion here ends SetUp, and the test body is then skipped instead of running
        // on an empty sheet.
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [this] { return mainSheet.IsLoaded(); }));
        model().SetMainManager(&mainManager);
    }
    // The profile holds a pointer to this fixture's mainSheet, so it is cleared before that member
    // is destroyed.
    void TearDown() override {
        Root::ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        Root::IMainManagerServices::SetConfig(nullptr);
        BasesTest::TearDown();
    }
    // The values go on the same object as the config and are added first, so they are there when
    // the config looks for them.
    Example::BalanceConfig& addBalanceConfig(bool withValues) {
        engine::GameObject& object = engine::GameObject::create("Balance");
        if (withValues) object.addComponent<Example::TestValues>();
        return *object.addComponent<Example::BalanceConfig>();
    }
    // Fulfils both loading conditions at once, for tests that don't care about the step between
    // them.
    void loadSheets() {
        Root::ROOT_PlayerProfile::SetStoryData(&mainSheet, nullptr);
        mainManager.sheetsLoaded = true;
    }

    Root::ROOT_MainSpreadSheet mainSheet{"main"};
    Example::MainManager& mainManager = add<Example::MainManager>("MainManager");
    Example::ConfigManager& configManager = add<Example::ConfigManager>("ConfigManager");
};

// With only the main sheet known, startingLives keeps its default 0. Once the mode's sheets count
// as loaded, one more frame fills the values: "1,5" is read with a decimal comma as 1.5, and "12",
// which has no member, stays as text in the rest.
TEST_F(BalanceConfigTest, TheDefaultsComeFromTheMasterValuesOnceBothSpreadsheetsAreLoaded) {
    Example::BalanceConfig& config = addBalanceConfig(true);
    auto& values = *config.gameObject().getComponent<Example::TestValues>();
    frames(2);  // the config manager may start after the config
    EXPECT_EQ(configManager.BalanceConfig(), &config);
    EXPECT_EQ(config.DefaultMechanicValues.get(), &values);

    Root::ROOT_PlayerProfile::SetStoryData(&mainSheet, nullptr);
    frames();
    EXPECT_EQ(values.startingLives, 0) << "the mode's sheets are not loaded yet";
    mainManager.sheetsLoaded = true;
    frames();
    EXPECT_FLOAT_EQ(values.rewardMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(values.startingLives, 5);
    EXPECT_EQ(config.RestOfMasterValues(), (Common::MechanicValues::RestOfMasterValues{{"energyRefillMinutes", "12"}}));
}

TEST_F(BalanceConfigTest, TheFirstBalanceConfigOfAModeIsKept) {
    Example::BalanceConfig& first = addBalanceConfig(true);
    frames(2);
    // The second config is complete and gets as many frames as the first, so only the order
    // decides which one is kept.
    addBalanceConfig(true);
    frames(2);
    EXPECT_EQ(configManager.BalanceConfig(), &first);
}

// Both sheets are loaded here, so the missing values are the only thing that keeps the config from
// being registered.
TEST_F(BalanceConfigTest, WithoutMechanicValuesABalanceConfigOnlyPromptsTheError) {
    engine::LogCapture log;
    Example::BalanceConfig& config = addBalanceConfig(false);
    loadSheets();
    frames(3);
    EXPECT_TRUE(log.contains("MechanicValues component for EXAMPLE is not connected to mechanic's BalanceConfig!"));
    EXPECT_EQ(configManager.BalanceConfig(), nullptr);
    EXPECT_TRUE(config.RestOfMasterValues().empty());
}

// Levels of locations 5 and 12, as the scenes manager places them.
class LocationConnectorTest : public BasesTest {
protected:
    void SetUp() override {
        BasesTest::SetUp();
        model().SetLevelManager(&levelManager);
        // Locations other than 5 and 12 have no scene. That makes level 99_1 one without a known
        // location, which must not match a connector named just "Word".
        scenes.sceneOfLocation = [](int locationNo) -> std::optional<std::string> {
            if (locationNo == 5) return "5_Garden";
            if (locationNo == 12) return "12_Harbour";
            return std::nullopt;
        };
    }
    void TearDown() override {
        // The profile may still point to mainSheet from the last row, and that member goes away
        // with the fixture.
        Root::ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        BasesTest::TearDown();
    }

    Root::ROOT_MainSpreadSheet mainSheet{"main"};
    Example::LevelManager& levelManager = add<Example::LevelManager>("LevelManager");
    Root::testing_services::FakeScenes& scenes = add<Root::testing_services::FakeScenes>("Scenes");
};

// The levelID is used for the launcher only when there is one; in a row without a launcher it just
// labels the failure.
struct ConnectorCase {
    const char* connectorName;
    const char* levelID;
    bool launcher;
    bool mainSheetLoaded;
    bool connects;
};

TEST_F(LocationConnectorTest, AConnectorJoinsTheLevelManagerOnlyWhileALevelOfItsLocationPlays) {
    const ConnectorCase cases[] = {
        {"12_Word", "12_3", true, true, true},
        {"12_word", "12_3_d", true, true, true},
        {"12_Word", "5_1", true, true, false},
        {"5_Word", "5_1", true, true, true},
        {"Word", "99_1", true, true, false},  // neither has a location number
        {"12_", "12_3", true, true, false},
        {"12_Word", "12_3", true, false, false},
        {"12_Word", "12_3", false, true, false},
    };
    for (const ConnectorCase& c : cases) {
        const std::string label = std::string(c.connectorName) + " in " + c.levelID;
        // Reset for each row, or a connector left from the row before could be mistaken for this
        // row's result.
        levelManager.connector = nullptr;
        Root::ROOT_PlayerProfile::SetStoryData(c.mainSheetLoaded ? &mainSheet : nullptr, nullptr);
        engine::GameObject* launcherObject = nullptr;
        if (c.launcher) {
            launcherObject = &engine::GameObject::create("LevelLauncher");
            launcherObject->addComponent<Root::ROOT_LevelLauncher>()->levelID = c.levelID;
        }
        // The launcher and the sheet have to be in place before this line, because the connector
        // decides while it is being added: the expectations follow without a frame in between.
        auto& connector = add<Example::LocationConnector>(c.connectorName);
        EXPECT_EQ(levelManager.connector, c.connects ? &connector : nullptr) << label;
        // Knowing the mode is independent of joining. "12_Word" in level 5_1 stays unconnected but
        // still has the EXAMPLE key, while without a launcher the key is NONE.
        EXPECT_EQ(connector.MechanicKey(), c.launcher ? MechanicsEnum::EXAMPLE : MechanicsEnum::NONE) << label;
        engine::destroy(connector.gameObject());
        if (launcherObject) engine::destroy(*launcherObject);
        // Gives the destroyed objects a frame to go away, so the next row does not meet the old
        // launcher.
        frames();
    }
}

}  // namespace
}  // namespace Mechanics
