/*
 * Builds level hierarchies from small navbar sheets and checks the resulting chapters, episodes,
 * packs and levels, the links between them and the lookups. Rows become sheet text, the text
 * becomes a ROOT_NavbarSheet, and that sheet goes to the ROOT_LevelsHierarchy constructor with a
 * function that names the scene of a level. The hierarchy's level and episode lists hold smart
 * pointers, and links such as level->episode are plain pointers to the same objects. The last two
 * tests leave this path: one takes scene names from a registered component, the other reads the
 * game's own asset files.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Texts = std::vector<std::string>;
using Row = std::vector<std::string>;  // chapter, episode, levels

// The header is always written first, so each row can start with a comma. Cells are pasted in
// unescaped and must not contain quotes or backslashes. For example {"c1", "e1", "1_1"} adds
// ["c1","e1","1_1","t"]; the title is the same in every row because these tests do not look at it.
std::string navbarText(const std::vector<Row>& rows) {
    std::string text = R"({"values": [["#chapter","#episode","#levels","#navbar_title"])";
    for (const Row& row : rows) text += ",[\"" + row[0] + "\",\"" + row[1] + "\",\"" + row[2] + "\",\"t\"]";
    return text + "]}";
}

// Location scene of a level: its location number followed by "_loc".
std::string sceneOf(const std::string& levelId) { return levelId.substr(0, levelId.find('_')) + "_loc"; }

// Works for nodes with a member called id. Packs name theirs ID, so they cannot be passed here.
template <class Node>
Texts idsOf(const std::vector<Node*>& nodes) {
    Texts ids;
    for (const Node* node : nodes) ids.push_back(node->id);
    return ids;
}

// Overload for lists that own their nodes. The elements cannot be copied, so the loop has to take
// them by reference.
template <class Node>
Texts idsOf(const std::vector<std::unique_ptr<Node>>& nodes) {
    Texts ids;
    for (const auto& node : nodes) ids.push_back(node->id);
    return ids;
}

class LevelsHierarchyTest : public SheetTest {
protected:
    // The sheet goes into a member and not a local, so it still exists while the test uses the
    // returned hierarchy. A second call destroys the sheet of the first.
    ROOT_LevelsHierarchy build(const std::vector<Row>& rows) {
        navbar = std::make_unique<ROOT_NavbarSheet>(navbarText(rows), "Main/Navbars");
        return ROOT_LevelsHierarchy(*navbar, sceneOf);
    }

    std::unique_ptr<ROOT_NavbarSheet> navbar;
};

TEST_F(LevelsHierarchyTest, ARunOfRowsOfOneEpisodeGivesOnePackPerRow) {
    const ROOT_LevelsHierarchy hierarchy = build({{"c1", "e1", "1_1 1_2"}, {"c1", "e1", "1_3"}, {"c1", "e2", "2_1"}});
    ASSERT_EQ(hierarchy.Chapters().size(), 1u);
    const ROOT_Chapter& chapter = *hierarchy.Chapters()[0];
    EXPECT_EQ(idsOf(chapter.episodes), (Texts{"e1", "e2"}));
    const ROOT_Episode& e1 = *chapter.episodes[0];
    ASSERT_EQ(e1.packs.size(), 2u);
    // A pack's ID is the number of its sheet row. The header is row 1, so the first row passed to
    // build gives 2.
    EXPECT_EQ(e1.packs[0]->ID, 2);
    EXPECT_EQ(idsOf(e1.packs[0]->Levels), (Texts{"1_1", "1_2"}));
    EXPECT_EQ(e1.packs[1]->ID, 3);
    EXPECT_EQ(idsOf(e1.packs[1]->Levels), (Texts{"1_3"}));
    ASSERT_EQ(chapter.episodes[1]->packs.size(), 1u);
    EXPECT_EQ(chapter.episodes[1]->packs[0]->ID, 4);
    EXPECT_EQ(idsOf(hierarchy.Levels()), (Texts{"1_1", "1_2", "1_3", "2_1"}));
    EXPECT_EQ(hierarchy.Packs().size(), 3u);
    for (const auto& level : hierarchy.Levels()) {
        // A level points to its chapter directly and through its episode, and both ways must end
        // at the same object.
        EXPECT_EQ(level->episode->chapter, level->chapter);
        EXPECT_EQ(level->location, sceneOf(level->id));
    }
    // The three levels of e1 share one scene, and the set holds it once.
    EXPECT_EQ(e1.usedLocations, (std::set<std::string>{"1_loc"}));
    EXPECT_EQ(hierarchy.FirstEpisodeName(), "e1");
    EXPECT_EQ(hierarchy.FirstLevelName(), "1_1");
    EXPECT_EQ(hierarchy.FirstLevel()->id, "1_1");
    EXPECT_EQ(hierarchy.LastLevel()->id, "2_1");
}

TEST_F(LevelsHierarchyTest, ALaterRunOfAnEpisodeFillsItsPacksFromTheFirstAgain) {
    const ROOT_LevelsHierarchy hierarchy = build({{"c1", "e1", "1_1"}, {"c1", "e2", "2_1"}, {"c1", "e1", "1_2 1_3"}});
    const ROOT_Episode& e1 = *hierarchy.Chapters()[0]->episodes[0];
    // When e1 comes back after e2, counting starts again at its first pack. Its second row
    // therefore adds 1_2 and 1_3 to the pack that already holds 1_1, and no new pack is made.
    ASSERT_EQ(e1.packs.size(), 1u);
    EXPECT_EQ(e1.packs[0]->ID, 2);  // keeps the row number of its first row
    EXPECT_EQ(idsOf(e1.packs[0]->Levels), (Texts{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(idsOf(e1.levels), (Texts{"1_1", "1_2", "1_3"}));
    // The overall list follows the rows, so 2_1 stands between levels of e1, while the episode's
    // own list above has them together.
    EXPECT_EQ(idsOf(hierarchy.Levels()), (Texts{"1_1", "2_1", "1_2", "1_3"}));
}

TEST_F(LevelsHierarchyTest, EpisodesOfTheSameIdInTwoChaptersAreDifferent) {
    const ROOT_LevelsHierarchy hierarchy = build({{"c1", "e1", "1_1"}, {"c2", "e1", "2_1"}});
    EXPECT_EQ(idsOf(hierarchy.Chapters()), (Texts{"c1", "c2"}));
    ASSERT_EQ(hierarchy.Episodes().size(), 2u);
    // Both ids are "e1", so only the addresses can show that these are two objects.
    EXPECT_NE(hierarchy.Episodes()[0].get(), hierarchy.Episodes()[1].get());
    EXPECT_EQ(hierarchy.Episodes()[1]->chapter->id, "c2");
    EXPECT_EQ(hierarchy.GetLevelFromId("2_1")->episode, hierarchy.Episodes()[1].get());
}

// The previous chapter and episode start as no value: a first row with both empty starts pack 0.
TEST_F(LevelsHierarchyTest, AFirstRowWithEmptyChapterAndEpisodeStartsAPack) {
    // If the previous values started as "", they would equal the cells of the first row, and that
    // row would pass for the continuation of a run.
    const ROOT_LevelsHierarchy hierarchy = build({{"", "", "1_1 1_2"}, {"", "", "1_3"}});
    ASSERT_EQ(hierarchy.Episodes().size(), 1u);
    const ROOT_Episode& episode = *hierarchy.Episodes()[0];
    EXPECT_EQ(episode.id, "");
    ASSERT_EQ(episode.packs.size(), 2u);
    EXPECT_EQ(episode.packs[0]->ID, 2);
    EXPECT_EQ(idsOf(episode.packs[0]->Levels), (Texts{"1_1", "1_2"}));
    EXPECT_EQ(idsOf(episode.packs[1]->Levels), (Texts{"1_3"}));
}

TEST_F(LevelsHierarchyTest, ARowWithoutLevelsStopsTheBuildingWithAnError) {
    // EXPECT_THROW checks only the type of the exception. The inner catch compares the text and
    // throws again, since without that the outer check would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                build({{"c1", "e1", "1_1"}, {"c1", "e1", ""}});
            } catch (const std::runtime_error& failure) {
                EXPECT_STREQ(failure.what(), "Navbar page at row: 3 has no levels! This is not allowed!");
                throw;
            }
        },
        std::runtime_error);
    // The same text is logged as well as thrown. Row 3 is the second row passed to build, counted
    // with the header.
    EXPECT_EQ(debug->ErrorLog(), Texts{"Navbar page at row: 3 has no levels! This is not allowed!"});
}

TEST_F(LevelsHierarchyTest, LookupsCompareIdsExactlyAndFindTheFirstOfARepeatedId) {
    const ROOT_LevelsHierarchy hierarchy = build({{"c1", "e1", "1_1 1_2_d"}, {"c1", "e2", "1_1 2_1"}});
    // 1_1 stands in two episodes and gives two level objects. 1_2_d gives none, which is why the
    // lookup below does not find it.
    EXPECT_EQ(idsOf(hierarchy.Levels()), (Texts{"1_1", "1_1", "2_1"}));
    EXPECT_EQ(hierarchy.GetLevelFromId("1_1"), hierarchy.Levels()[0].get());
    EXPECT_EQ(hierarchy.GetLevelFromId("1_1")->episode->id, "e1");
    // "1_1 " with a trailing space is not found: ids are not trimmed before they are compared.
    const struct {
        std::string id;
        bool exists;
    } cases[] = {{"1_1", true}, {"2_1", true}, {"1_2_d", false}, {"1_1 ", false}, {"3_1", false}};
    for (const auto& expected : cases) {
        EXPECT_EQ(hierarchy.DoesLevelExist(expected.id), expected.exists) << expected.id;
        EXPECT_EQ(hierarchy.GetLevelLocation(expected.id).has_value(), expected.exists) << expected.id;
    }
    EXPECT_EQ(hierarchy.GetLevelLocation("2_1"), "2_loc");
    EXPECT_EQ(hierarchy.GetLevelLocation(*hierarchy.Levels()[1]), "1_loc");
}

TEST_F(LevelsHierarchyTest, TheLastUnlockedLevelIsSearchedFromTheEnd) {
    const ROOT_LevelsHierarchy hierarchy = build({{"c1", "e1", "1_1 1_2 2_1 1_3"}});
    // Only 1_3, the last level, is locked. For 1_loc the search from the end passes over 1_3 as
    // locked and 2_1 as elsewhere and stops at 1_2; with 2_loc allowed too it already stops at
    // 2_1.
    const auto unlocked = [](const std::string& id) { return id != "1_3"; };
    EXPECT_EQ(hierarchy.GetLastUnlockedLevelOnLocations({"1_loc"}, unlocked)->id, "1_2");
    EXPECT_EQ(hierarchy.GetLastUnlockedLevelOnLocations({"1_loc", "2_loc"}, unlocked)->id, "2_1");
    EXPECT_EQ(hierarchy.GetLastUnlockedLevelOnLocations({"3_loc"}, unlocked), nullptr);
    EXPECT_EQ(hierarchy.GetLastUnlockedLevelOnLocations({}, unlocked), nullptr);
    EXPECT_EQ(hierarchy.GetLastUnlockedLevelOnLocations({"1_loc"}, [](const std::string&) { return false; }),
              nullptr);
}

// Without a known scene a level's location is "", and "" is among its episode's used locations.
TEST_F(LevelsHierarchyTest, LocationsComeFromTheRegisteredScenes) {
    // The component has to exist before the hierarchy is built, because the constructor without a
    // scene function takes the names from it.
    auto* scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
    // The function gets the number before the underscore, not the level id: 1_1 asks for 1, and
    // 9_1 asks for 9, which has no scene.
    scenes->sceneOfLocation = [](int locationNo) -> std::optional<std::string> {
        if (locationNo != 1) return std::nullopt;
        return "1_diner";
    };
    navbar = std::make_unique<ROOT_NavbarSheet>(navbarText({{"c1", "e1", "1_1 9_1"}}), "Main/Navbars");
    const ROOT_LevelsHierarchy hierarchy(*navbar);
    EXPECT_EQ(hierarchy.GetLevelLocation("1_1"), "1_diner");
    // The result holds an empty string and is not an empty optional; the latter is what an unknown
    // level gives.
    EXPECT_EQ(hierarchy.GetLevelLocation("9_1"), "");
    EXPECT_EQ(hierarchy.Episodes()[0]->usedLocations, (std::set<std::string>{"", "1_diner"}));
}

TEST_F(LevelsHierarchyTest, TheDemoNavbarGivesTheGamesLevelOrder) {
    // These are the game's real files, so a change to the levels or scenes in them needs a
    // matching change in the expectations below.
    const auto assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets/main";
    const LocationsSheet locations(engine::readText(assets / "Locations.json").value_or(""), "Main/Locations", true);
    const ROOT_NavbarSheet demo(engine::readText(assets / "Navbars.json").value_or(""), "Main/Navbars");
    const ROOT_LevelsHierarchy hierarchy(demo, [&locations](const std::string& levelId) {
        const auto& scenes = locations.LocationIdToLocationName();
        // stoi stops at the first character that is not a digit, so "4_10" gives location 4. It
        // throws for an id that does not start with a number.
        const auto found = scenes.find(std::stoi(levelId));
        return found == scenes.end() ? std::string() : found->second;
    });
    EXPECT_EQ(idsOf(hierarchy.Chapters()), (Texts{"chapter_1", "chapter_2"}));
    EXPECT_EQ(idsOf(hierarchy.Episodes()), (Texts{"episode_1", "episode_2", "episode_3", "episode_4"}));
    EXPECT_EQ(idsOf(hierarchy.Chapters()[0]->episodes), (Texts{"episode_1", "episode_2"}));
    // The order is that of the navbar, not of the numbers: 4_1 is played second, and 1_6 follows
    // 3_3.
    EXPECT_EQ(idsOf(hierarchy.Levels()),
              (Texts{"1_1", "4_1", "1_2", "1_3", "1_4", "1_5", "2_1", "2_2", "2_3", "3_1", "3_2", "3_3", "1_6",
                     "1_7", "4_2", "4_3", "4_4", "4_5", "4_6", "4_7", "4_8", "4_9", "4_10", "4_11", "4_12", "4_13",
                     "4_14", "4_15", "4_16", "4_17", "4_18", "4_19"}));  // no 1_6_d
    const ROOT_Episode& first = *hierarchy.Episodes()[0];
    ASSERT_EQ(first.packs.size(), 2u);
    EXPECT_EQ(idsOf(first.packs[0]->Levels), (Texts{"1_1", "4_1", "1_2", "1_3"}));
    EXPECT_EQ(idsOf(first.packs[1]->Levels), (Texts{"1_4", "1_5"}));
    std::vector<int> packRows;
    for (const auto& pack : hierarchy.Packs()) packRows.push_back(pack->ID);
    // Rows 2 to 10 without a gap: each navbar row gives one pack.
    EXPECT_EQ(packRows, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(first.usedLocations, (std::set<std::string>{"1_diner", "4_workshop"}));
    EXPECT_EQ(hierarchy.Episodes()[1]->usedLocations, (std::set<std::string>{"2_garden"}));
    EXPECT_EQ(hierarchy.GetLevelLocation("3_2"), "3_harbour");
    EXPECT_EQ(hierarchy.GetLevelLocation("4_1"), "4_workshop");
    EXPECT_TRUE(debug->ErrorLog().empty());
}

}  // namespace
}  // namespace Root::testing_sheets
