/*
 * Checks the shipped garden data against the code that reads it, so that a slip in a sheet or
 * scene fails here and not in a running level. The first test walks the rows of the Levels sheet,
 * and for each level reads its settings, layout and soft fails in turn, the settings first because
 * the layout takes its size from them. The second searches the garden scene's text for merge
 * pictures and looks for their files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/flow/level/MRG_ObjectiveFactory.h"

namespace Merge {
namespace {

// A file that cannot be read gives an empty text, so a missing sheet shows up in the checks on its
// content.
std::string Shipped(const std::string& document, const std::string& tab) {
    const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "assets" / document / (tab + ".json");
    return engine::readText(file).value_or("");
}

// Every garden level reads from the shipped sheets as the level flow reads it: a sized layout of known
// pieces, its soft-fail list, and objectives of known kinds with texts.
TEST(GardenSheets, EveryLevelHasABoardOfKnownPiecesAndObjectivesWithTexts) {
    // Capturing starts before the first sheet is read, so the error count at the end covers the
    // parsing of all of them.
    const engine::LogCapture log;
    const Root::ROOT_LevelsSheet levels(Shipped("gameplay_garden", "Levels"), "gameplay_garden/Levels");
    const MRG_PiecesSheet pieces(Shipped("merge_config", "Pieces"), "Merge_Config/Pieces");
    const Root::ROOT_ObjectiveSheet texts(Shipped("merge_config", "Objectives"), "Merge_Config/Objectives");
    // Also guards the loop below, which would pass without checking anything if the sheet had no
    // rows.
    ASSERT_EQ(levels.Rows().size(), 3u);
    for (const auto& [levelId, row] : levels.Rows()) {
        SCOPED_TRACE(levelId);
        // "2_1" gives "1", the name of the layout's tab and of the level in the settings. Without
        // an underscore find returns npos, and adding 1 wraps to 0, which keeps the whole id.
        const std::string levelName = levelId.substr(levelId.find('_') + 1);
        const Root::ROOT_LevelSettings settings(Shipped("gameplay_garden", "LevelSettings"), levelName,
                                                MRG_LevelSheetNames::Settings(levelId));
        const auto layout = Root::ROOT_Sheet::FromText<MRG_LevelDataSheet>(
            Shipped("gameplay_garden", levelName), false, &settings, MRG_LevelSheetNames::Layout(levelId));
        // Must be fatal, because the loops below read the size through BoardLevelData.
        ASSERT_TRUE(layout->HasValidBoard());
        for (int y = 0; y < layout->BoardLevelData->height; ++y) {
            for (int x = 0; x < layout->BoardLevelData->width; ++x) {
                // The row comes first here, then the column.
                const MergeLevelDataSheetObjectData* cell = layout->At(y, x);
                if (!cell || cell->name.empty()) continue;
                EXPECT_NE(pieces.GetMergePiecesSheetDataById(cell->name), nullptr) << cell->name;
            }
        }
        const MRG_LevelSoftFailsSheet softFails(Shipped("gameplay_garden", "LevelSoftFails"), levelName,
                                                MRG_LevelSheetNames::SoftFails(levelId));
        EXPECT_TRUE(softFails.IsSheetValid());
        for (const auto& [name, parameters] : {std::pair{row.goal, row.goalParams}, {row.sO1, row.so1Params},
                                               {row.sO2, row.so2Params}, {row.sO3, row.so3Params}}) {
            // An empty name is a column without an objective. That is fine for the side ones, and
            // the main one is checked after the loop.
            if (name.empty()) continue;
            EXPECT_NE(MRG_ObjectiveFactory::GetObjectiveTypeEnum(name), MRG_ObjectiveTypeEnum::NONE) << name;
            EXPECT_NE(texts.GetObjectiveByName(name), nullptr) << name;
        }
        EXPECT_FALSE(row.goal.empty()) << "a level without a main objective is never completed";
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

// A picture the garden scene names but the resources lack draws as a plain white square on the board.
TEST(GardenScene, EveryMergePictureItNamesIsShipped) {
    const std::filesystem::path assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    const std::string scene = engine::readText(assets / "scenes" / "2_garden.json").value_or("");
    ASSERT_FALSE(scene.empty());
    // The group leaves out the quotes, and the class has no slash or dot, so a match is a single
    // name directly under Merge. "Merge/flower1" leads to resources/Merge/flower1.png.
    const std::regex named("\"(Merge/[A-Za-z0-9_]+)\"");
    int count = 0;
    for (auto it = std::sregex_iterator(scene.begin(), scene.end(), named); it != std::sregex_iterator(); ++it) {
        const std::string path = (*it)[1].str();
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / "resources" / (path + ".png"))) << path;
        ++count;
    }
    // Counts mentions, so a picture named twice counts twice. The lower bound keeps the test from
    // passing when the pattern no longer matches the scene.
    EXPECT_GE(count, 25) << "the pieces' pictures, the cell frames, lock, rock, hourglass and bubble";
}

}  // namespace
}  // namespace Merge
