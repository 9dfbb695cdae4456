/*
 * Runs the merge document's load routine on a ticking loop against the shipped assets and checks
 * which sheets exist afterwards. What decides is a main config in the scene: with one, its
 * worksheet names pick the merge sheets; without one, the framework's own sheets are still read
 * and the merge getters return null. The tests that want merge sheets therefore put the config in
 * place before they call Load. The last test reaches the document type through the mode registry
 * instead of building it directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/storage/paths.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_MainConfig.h"

namespace Merge {
namespace {

class Host : public engine::Component {};

// The shipped "Merge_Config" document, loaded as the framework loads a mode's configuration.
class MergeConfigSpreadsheetTest : public testing::Test {
protected:
    // The assets folder is taken from the source tree, so the test does not depend on the
    // directory it is started in.
    MergeConfigSpreadsheetTest() { engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets"); }
    // The registry is reached through static calls and outlives the fixture, so it is reset before
    // the next test.
    ~MergeConfigSpreadsheetTest() override { ::Mechanics::MechanicsConnector::ResetForTests(); }

    void Load() {
        // The routine needs a component to run on; Host has no behaviour of its own and just
        // carries it.
        engine::GameObject::create("Host").addComponent<Host>()->startRoutine(config.Load());
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [this] { return config.IsLoaded(); }));
    }
    void AddMainConfig(const std::string& piecesWorksheet) {
        engine::GameObject& object = engine::GameObject::create("Config");
        object.addComponent<MRG_ConfigManager>();
        object.addComponent<MRG_MainConfig>()->PiecesWorksheet = piecesWorksheet;
        // One frame gives the config the chance to hand itself to the manager on the same object.
        loop.tick(0.1);
        ASSERT_NE(MRG_ConfigSpreadsheet::CurrentMainConfig(), nullptr);
    }

    // Members are destroyed from the bottom up: the document goes before the loop that ran its
    // routine, and the game state goes last.
    Root::testing_support::ScopedGameState state{"merge-config"};
    engine::Loop loop;
    MRG_ConfigSpreadsheet config{"merge_config"};
};

TEST_F(MergeConfigSpreadsheetTest, WithTheMainConfigEverySheetIsReadUnderTheDocumentsName) {
    AddMainConfig("Pieces");
    Load();
    ASSERT_NE(config.PiecesSheet(), nullptr);
    EXPECT_EQ(config.PiecesSheet()->sheetName(), "Merge_Config/Pieces");
    EXPECT_EQ(config.ObjectiveSheet()->sheetName(), "Merge_Config/Objectives");
    EXPECT_NE(config.PiecesSheet()->GetMergePiecesSheetDataById("flower1"), nullptr);
    EXPECT_NE(config.ProductablePiecesSheet()->GetPieceById("seedbag"), nullptr);
    EXPECT_NE(config.EnergyOrbSheet()->GetPieceById("dew"), nullptr);
    EXPECT_NE(config.CoinSheet()->GetPieceById("coin3"), nullptr);
    EXPECT_NE(config.HierarchiesSheet()->GetPieceByHierarchy("mushroom"), nullptr);
    EXPECT_NE(config.BalanceSheet(), nullptr);  // the framework's own worksheets come first
    EXPECT_NE(config.LocationsSheet(), nullptr);
}

TEST_F(MergeConfigSpreadsheetTest, TheWorksheetNamesComeFromTheMainConfig) {
    AddMainConfig("NoSuchPieces");
    engine::LogCapture log;
    Load();
    // A worksheet that does not exist still gives a sheet object, with no rows and its name in the
    // log, so callers need not expect null here.
    ASSERT_NE(config.PiecesSheet(), nullptr);
    EXPECT_EQ(config.PiecesSheet()->sheetName(), "Merge_Config/NoSuchPieces");
    EXPECT_TRUE(config.PiecesSheet()->Rows().empty());
    EXPECT_TRUE(log.contains("Merge_Config/NoSuchPieces"));
}

// The framework may start loading the document in the frame the scene's config appears.
TEST_F(MergeConfigSpreadsheetTest, AMainConfigThatHasNotHandedItselfOverYetStillCounts) {
    engine::GameObject& object = engine::GameObject::create("Config");
    object.addComponent<MRG_ConfigManager>();
    const MRG_MainConfig* mainConfig = object.addComponent<MRG_MainConfig>();
    // No tick has run yet, so the config has to be found without its own help.
    EXPECT_EQ(MRG_ConfigSpreadsheet::CurrentMainConfig(), mainConfig);  // before its first frame
    Load();
    EXPECT_NE(config.PiecesSheet(), nullptr);
}

TEST_F(MergeConfigSpreadsheetTest, WithoutTheMainConfigNoMergeSheetIsMade) {
    Load();
    EXPECT_NE(config.BalanceSheet(), nullptr);
    EXPECT_EQ(config.PiecesSheet(), nullptr);
    EXPECT_EQ(config.ProductablePiecesSheet(), nullptr);
    EXPECT_EQ(config.EnergyOrbSheet(), nullptr);
    EXPECT_EQ(config.CoinSheet(), nullptr);
    EXPECT_EQ(config.HierarchiesSheet(), nullptr);
    EXPECT_EQ(config.ObjectiveSheet(), nullptr);
}

TEST_F(MergeConfigSpreadsheetTest, TheModeRegistryMakesTheMergeDocument) {
    ::Mechanics::MechanicsConnector::Init();
    const auto* types = ::Mechanics::MechanicsConnector::GetMechanicTypes("MRG");
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(types->configSpreadSheetType);
    const auto made = types->configSpreadSheetType("merge_config");
    // The registry hands out a base type; the cast proves that the merge document was made, and
    // the name shows "merge_config" turned into "Merge_Config".
    ASSERT_NE(dynamic_cast<MRG_ConfigSpreadsheet*>(made.get()), nullptr);
    EXPECT_EQ(made->Name(), "Merge_Config");
}

}  // namespace
}  // namespace Merge
