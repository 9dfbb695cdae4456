/*
 * Checks the values, flags, lookups and pulses that the game modes share, with small in-memory
 * sheets and bare game objects instead of a real level. CommonTest gives each test its own scoped
 * game state and loop, and a test moves time on only by calling frames. PulseTest adds a tween
 * system to that loop, since a pulse moves only while the system is ticked. The score animation
 * tests need neither, so they use plain TEST and work on the data structs alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_system.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/levels/hud/ScoreAnimationData.h"
#include "game/levels/hud/VFXManager.h"
#include "game/levels/modes/COMMON_Managers.h"
#include "game/levels/modes/MechanicValues.h"

namespace Common {
namespace {

// Supplies three known defaults, so a test can tell a field that a sheet filled from one it left
// alone.
class TestValues : public MechanicValues {
public:
    float testValue1 = 1.2f;
    float maxSizeOfPiece = 1.5f;
    float boardVelocity = 1;

    // The strings here are what a sheet's #id cells are matched against; an id without a match
    // ends up in the rest map instead.
    void fields(engine::Fields& f) override {
        f("testValue1", testValue1)("maxSizeOfPiece", maxSizeOfPiece)("boardVelocity", boardVelocity);
    }
};

// Puts the header row in front of the given rows. The rows come as JSON arrays joined by commas,
// without outer brackets, and at least one is needed because the header already ends in a comma.
Root::MasterValuesSheet sheetOf(const std::string& rows, const std::string& name) {
    return Root::MasterValuesSheet(R"({"values": [["#id", "#value"], )" + rows + "]}", name);
}

class CommonTest : public testing::Test {
protected:
    // Each tick moves the loop on by 0.25, so frames(8) covers 2 units of loop time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(0.25);
    }

    // Declared before the loop so that it is built first and destroyed last, and the loop lives
    // wholly within the scoped state.
    Root::testing_support::ScopedGameState state{"common"};
    engine::Loop loop;
};

TEST_F(CommonTest, MasterValuesFillTheFieldsTheyNameAndTheModesSheetWins) {
    const Root::MasterValuesSheet main = sheetOf(
        R"(["testValue1", "2,5"], ["boardVelocity", "2"], ["maxSizeOfPiece", "big"], ["lives", "3"], ["hint", "a"])",
        "Main/MasterValues");
    const Root::MasterValuesSheet mode =
        sheetOf(R"(["boardVelocity", "3.25"], ["hint", "b"], ["speed", "4"])", "E_Config/MasterValues");
    auto& values = *engine::GameObject::create("Values").addComponent<TestValues>();
    MechanicValues::RestOfMasterValues rest;
    // Sheets apply in list order and a null entry is skipped: boardVelocity becomes 2 from the
    // first sheet, then 3.25 from the last. The cell "2,5" shows that a decimal comma is read as
    // 2.5.
    MechanicValues::SetDefaultValuesFromSheets({&main, nullptr, &mode}, values, rest);

    EXPECT_FLOAT_EQ(values.testValue1, 2.5f);
    EXPECT_FLOAT_EQ(values.boardVelocity, 3.25f);
    EXPECT_FLOAT_EQ(values.maxSizeOfPiece, 1.5f) << "a cell that is no number keeps the default";
    // The later sheet wins here too, so hint goes from a to b. maxSizeOfPiece is absent although
    // its cell was unusable, because its id does name a field.
    EXPECT_EQ(rest, (MechanicValues::RestOfMasterValues{{"hint", "b"}, {"lives", "3"}, {"speed", "4"}}));
}

TEST_F(CommonTest, NoValuesOrNoRestMapFillsNothing) {
    auto& values = *engine::GameObject::create("Values").addComponent<TestValues>();
    MechanicValues::RestOfMasterValues rest;
    MechanicValues::SetDefaultValuesFromMasterValues(Mechanics::MechanicsEnum::EXAMPLE, nullptr, &rest);
    MechanicValues::SetDefaultValuesFromMasterValues(Mechanics::MechanicsEnum::EXAMPLE, &values, nullptr);
    EXPECT_TRUE(rest.empty());
    EXPECT_FLOAT_EQ(values.testValue1, 1.2f);
}

TEST(ScoreAnimationDataTest, OnlyIndicesZeroToTwoNameAStarOrASide) {
    // -1 and 3 are the nearest indices outside the range on either side; they must leave every
    // flag false.
    for (int index : {-1, 0, 1, 2, 3}) {
        CurrentLevelScoreAnimationData level;
        level.AnimateStarByIndex(index);
        CurrentGrindingLevelScoreAnimationData grinding;
        grinding.AnimateSideByIndex(index);
        const bool inRange = index >= 0 && index <= 2;
        EXPECT_EQ(level.AnimatingStar(index), inRange) << index;
        EXPECT_EQ(grinding.AnimatingSide(index), inRange) << index;
        // Comparing all three flags at once also catches an index that sets a neighbour's flag as
        // well as its own.
        const std::vector<bool> stars{level.AnimatingStar1, level.AnimatingStar2, level.AnimatingStar3};
        const std::vector<bool> sides{grinding.AnimatingSide1, grinding.AnimatingSide2, grinding.AnimatingSide3};
        std::vector<bool> expected(3, false);
        if (inRange) expected[static_cast<size_t>(index)] = true;
        EXPECT_EQ(stars, expected) << index;
        EXPECT_EQ(sides, expected) << index;
        EXPECT_FALSE(level.AnimatingDiamond || level.AnimatingCritter || grinding.AnimatingStar) << index;
    }
}

TEST(ScoreAnimationDataTest, ResetClearsEveryFlag) {
    // Every flag starts true, so one that Reset forgets would show. A flag added to either struct
    // needs another true here and a place in the check below.
    CurrentLevelScoreAnimationData level{true, true, true, true, true};
    level.Reset();
    EXPECT_FALSE(level.AnimatingStar1 || level.AnimatingStar2 || level.AnimatingStar3 || level.AnimatingDiamond ||
                 level.AnimatingCritter);
    CurrentGrindingLevelScoreAnimationData grinding{true, true, true, true};
    grinding.Reset();
    EXPECT_FALSE(grinding.AnimatingStar || grinding.AnimatingSide1 || grinding.AnimatingSide2 ||
                 grinding.AnimatingSide3);
}

TEST_F(CommonTest, TheRegistryFindsAConfigManagerAgainOnceTheCachedOneIsDestroyed) {
    auto& first = *engine::GameObject::create("First").addComponent<COMMON_ConfigManager>();
    // This first lookup fills the cache, which is why the second manager is not returned until the
    // first is destroyed.
    EXPECT_EQ(COMMON_Managers::ConfigManager(), &first);
    auto& second = *engine::GameObject::create("Second").addComponent<COMMON_ConfigManager>();
    EXPECT_EQ(COMMON_Managers::ConfigManager(), &first) << "cached while it lives";
    engine::destroy(first.gameObject());
    EXPECT_EQ(COMMON_Managers::ConfigManager(), &second);
    EXPECT_EQ(COMMON_Managers::EventManager(), nullptr);
}

TEST_F(CommonTest, TheMainConfigBecomesTheConfigManagersOnItsFirstFrame) {
    auto& configManager = *engine::GameObject::create("Config").addComponent<COMMON_ConfigManager>();
    auto& mainConfig = *engine::GameObject::create("MainConfig").addComponent<COMMON_MainConfig>();
    // Adding the component does not link the two yet; the link is made while the first frame runs.
    EXPECT_EQ(configManager.MainConfig.get(), nullptr);
    frames(1);
    EXPECT_EQ(configManager.MainConfig.get(), &mainConfig);
    EXPECT_FLOAT_EQ(mainConfig.MaxSizeOfPiece(), 1.5f);
}

// Counts the completions a pulse calls by name.
class PulseWatcher : public engine::Component {
public:
    void Pulsed() { ++pulsed; }
    int pulsed = 0;
};
// Makes the method reachable by its name, which is how the pulses below refer to it, as the string
// "Pulsed".
ENGINE_METHOD(PulseWatcher, Pulsed)

class PulseTest : public CommonTest {
protected:
    PulseTest() { loop.addSystem(tweens); }
    // The tween system is destroyed before the base class's loop, so it has to leave the loop here
    // or the loop would keep a dangling reference.
    ~PulseTest() override { loop.removeSystem(tweens); }

    engine::TweenSystem tweens;
};

TEST_F(PulseTest, ASecondPulseOnAnObjectStopsTheFirst) {
    engine::GameObject& station = engine::GameObject::create("Station");
    auto& watcher = *engine::GameObject::create("Watcher").addComponent<PulseWatcher>();
    VFXManager::DoPulse(station, "Pulsed", &watcher, 1, 0.5f, 0.5f);
    frames(1);
    EXPECT_NE(station.transform().localScale().x, 1) << "the first pulse is under way";

    // No frame runs between this call and the scale check, so starting the second pulse must
    // itself put the scale back to one.
    VFXManager::Pulse(station, "Pulsed", &watcher, 1, 0.2f, 0.2f);
    EXPECT_EQ(station.transform().localScale(), engine::Vector3::one());
    // The tween's id is the object's name followed by "pulseTween".
    EXPECT_TRUE(engine::Tween::isTweening(station, "StationpulseTween"));
    frames(8);
    EXPECT_EQ(watcher.pulsed, 1) << "only the second pulse completes";
    EXPECT_FALSE(engine::Tween::isTweening(station));
    EXPECT_EQ(station.transform().localScale(), engine::Vector3::one());
}

}  // namespace
}  // namespace Common
