/*
 * Checks how a save slot turns into JSON text and back, and how its level table follows the story
 * sheet. NEW_SLOT is both the exact text expected from a fresh slot and the stock from which
 * newSlotWith makes altered saves by changing one member. The tests read such a text, look at the
 * resulting slot and in places write it again to compare texts. Level records come from static
 * story data on ROOT_PlayerProfile, so that data has to stand before a slot is constructed.
 * Reading leaves the stored levels as they are; UpdateLevelData brings them into line with the
 * sheet.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "game/data/profile/SlotJsonConverter.h"
#include "game/data/tests/SaveTestSupport.h"
#include "game/merge/base/MRG_LevelData.h"
#include "game/timemanagement/base/TM_LevelData.h"

namespace Root::testing_saves {
namespace {

// A default level record of the given mechanic key, with the mode part that follows it.
#define RECORD(type, item2)                                                                                      \
    "{\"_levelData\":{\"Item1\":{\"bestScore\":0,\"stars\":[-1,-1,-1],\"diamond\":-1,\"completed\":false,"      \
    "\"unlocked\":false,\"unlockedByDebug\":false,\"unlockAnimationPlayed\":false,\"introWatched\":0,"           \
    "\"outroWatched\":0,\"levelType\":\"" type "\",\"lastPlayedDate\":\"0001-01-01T00:00:00\","                  \
    "\"todaysPlaysCount\":0,\"isLevelUnlockedByKey\":false,\"gatheredRewards\":false},\"Item2\":" item2 "}}"

// Compared as a string, so spacing and member order count as much as the values. Level 9_1 is a
// location with no mode: an empty levelType and null for the mode part. The other three carry
// $type in Item2, which tells the reader what class to build.
const std::string NEW_SLOT =
    "{\"saveVersion\":\"0.0\",\"playerName\":\"New Player\",\"achievements\":{},\"achievementsStageRewardsTaken\":{},"
    "\"seenAchievements\":[],\"unlockedAchievements\":[],\"resources\":{\"_resources\":{},\"_tagsSets\":{}},"
    "\"levelsDatas\":{"
    "\"1_1\":" RECORD("TM", "{\"$type\":\"TimeManagement.TM_LevelData, Game\",\"critter\":-1,\"products\":[],"
                            "\"visitedOperativeTargets\":[]}") ","
    "\"1_2\":" RECORD("TM", "{\"$type\":\"TimeManagement.TM_LevelData, Game\",\"critter\":-1,\"products\":[],"
                            "\"visitedOperativeTargets\":[]}") ","
    "\"2_1\":" RECORD("MRG", "{\"$type\":\"Merge.MRG_LevelData, Game\",\"sideObjectives\":[-1,-1,-1]}") ","
    "\"9_1\":" RECORD("", "null")
    "},\"lastPlayedLevel\":null,\"showHints\":true,\"playMusic\":true,\"playSound\":true,\"showEventTutorials\":true,"
    "\"seenItems\":{},\"seenUITutorials\":[],\"showTutorial\":false,\"discoveredLocations\":[],"
    "\"purchasedCollectibles\":[],\"isIntroWatched\":0,\"isOutroWatched\":0,\"soundVolume\":0.5,\"musicVolume\":0.5,"
    "\"completedLevelObjectives\":0,\"collectiblesData\":{\"CollectiblesVisited\":false,\"CheapestPrice\":2147483647},"
    "\"notificationsData\":{\"Notifications\":[],\"NotificationsQueue\":[]},\"characterId\":\"\",\"equipedItems\":{},"
    "\"Difficulty\":1}";

#undef RECORD

class SlotTest : public SaveTest {
protected:
    // The new slot's text with one member replaced (or removed, for a null value).
    static std::string newSlotWith(const std::string& member, const engine::Json& value) {
        engine::Json json = *engine::parseJson(NEW_SLOT);
        // A null value means removal, so this helper cannot store a null at the top level. Nulls
        // deeper down survive: a levelsDatas object holding a null "2_1" is stored as it is.
        if (value.is_null()) json.erase(member);
        else json[member] = value;
        return engine::dumpJson(json);
    }
    // Gives null for an empty string and throws std::runtime_error for text that is no slot, so
    // the result may be dereferenced only when the text is known to be readable.
    static std::shared_ptr<ROOT_Slot> read(const std::string& text) {
        return SlotJsonConverter::Deserialize<ROOT_Slot>(text);
    }
    // Returns a copy, so a test can change records and pass them back through newSlotWith.
    static engine::Json levelsOf(const std::string& text) { return (*engine::parseJson(text))["levelsDatas"]; }
    // Keys come in the table's own order, not sorted, so comparing them with a vector checks order
    // as well as content.
    static std::vector<std::string> keysOf(const ROOT_Slot& slot) {
        std::vector<std::string> keys;
        for (const auto& entry : slot.levelsDatas) keys.push_back(entry.first);
        return keys;
    }
};

TEST_F(SlotTest, NewSlotIsWrittenMemberByMemberWithTypesOnlyOnModeParts) {
    ROOT_Slot slot;
    EXPECT_EQ(slot.Serialize(), NEW_SLOT);
    EXPECT_EQ(ROOT_Slot(std::string("Ann")).playerName, "Ann");
}

TEST_F(SlotTest, WrittenSlotReadsBackToTheSameText) {
    ROOT_Slot slot(std::string("Ann"));
    slot.achievements["Root.Stars"] = 3;
    slot.unlockedAchievements = {"b", "a"};
    // The amount is above the signed 32-bit range, so passing it through a signed int on the way
    // would change the text.
    slot.resources->AddResource("coins", 4294967295u, std::make_shared<std::set<std::string>>(std::set<std::string>{"gold"}),
                                false);
    slot.lastPlayedLevel = "1_2";
    slot.seenUITutorials = {"z", "a"};
    slot.equipedItems = {{0, "hat"}, {1, "boots"}};
    slot.notificationsData.Notifications().insert("map/diner");
    slot.notificationsData.NotificationsQueue().emplace_back("2024-01-02 03:04:05", "map/garden");
    slot.SetDifficulty(Difficulty::Hard);
    // RootData and MechanicData are the two halves of a record, written as Item1 and Item2. Level
    // 1_1 is of type TM, so the cast below succeeds; on 2_1 it would give null.
    ROOT_LevelData& record = slot.levelsDatas.find("1_1")->get()->RootData();
    record.stars = {2, 0, -1};
    record.completed = true;
    dynamic_cast<TimeManagement::TM_LevelData*>(slot.levelsDatas.find("1_1")->get()->MechanicData())->products = {7};

    const std::string text = slot.Serialize();
    // Integer keys become JSON strings. The round trip alone would not show this, since it
    // compares the writer only with itself.
    EXPECT_NE(text.find("\"equipedItems\":{\"0\":\"hat\",\"1\":\"boots\"}"), std::string::npos) << text;
    EXPECT_EQ(read(text)->Serialize(), text);
}

TEST_F(SlotTest, ReadingReplacesCollectionsInsteadOfMerging) {
    const std::string oneLevel =
        R"({"9_9":{"_levelData":{"Item1":{"stars":[2]},"Item2":{"$type":"Merge.MRG_LevelData, Game","sideObjectives":[1]}}}})";
    // A fresh slot already has four records with three stars of -1, so a reader that merged would
    // leave five levels here, and one that appended would give longer star lists.
    auto slot = read(newSlotWith("levelsDatas", *engine::parseJson(oneLevel)));
    ASSERT_EQ(keysOf(*slot), std::vector<std::string>{"9_9"});
    const LevelData& record = **slot->levelsDatas.find("9_9");
    EXPECT_EQ(record.RootData().stars, std::vector<int>{2});
    EXPECT_EQ(record.RootData().diamond, -1) << "a member missing inside a record keeps its default";
    EXPECT_EQ(dynamic_cast<Merge::MRG_LevelData*>(record.MechanicData())->sideObjectives, std::vector<int>{1});
}

TEST_F(SlotTest, MissingAndUnknownMembers) {
    auto withoutItems = read(newSlotWith("equipedItems", nullptr));
    EXPECT_TRUE(withoutItems->equipedItems.empty());

    // An empty object counts as present: CheapestPrice comes out as 0, and not as the 2147483647
    // that a fresh slot sets.
    auto collectibles = read(newSlotWith("collectiblesData", engine::Json::object()));
    EXPECT_EQ(collectibles->collectiblesData.CheapestPrice(), 0u) << "the nested class's own default";

    // Both members of the notifications read as empty, never as nothing to work on.
    for (const char* stored : {R"({})", R"({"Notifications":["a/b"]})", R"({"NotificationsQueue":[]})"}) {
        auto slot = read(newSlotWith("notificationsData", *engine::parseJson(stored)));
        EXPECT_TRUE(slot->notificationsData.NotificationsQueue().empty()) << stored;
        // One is the bound that fits the three texts: the second stores one notification, the
        // others none.
        EXPECT_LE(slot->notificationsData.Notifications().size(), 1u) << stored;
    }
    EXPECT_TRUE(read(newSlotWith("notificationsData", nullptr))->notificationsData.Notifications().empty());

    // An unknown member raises no error and is not kept, so writing the slot gives the plain
    // new-slot text again.
    auto extra = read(newSlotWith("somethingNew", 5));
    EXPECT_EQ(extra->Serialize(), NEW_SLOT);
}

TEST_F(SlotTest, NullRecordsAndResourcesReadAsDefaults) {
    engine::Json levels = levelsOf(NEW_SLOT);
    // The reader has to build this record from the level id: 2_1 gets type MRG and an MRG mode
    // part, although the stored null names neither.
    levels["2_1"] = nullptr;
    auto slot = read(newSlotWith("levelsDatas", levels));
    const LevelData& record = **slot->levelsDatas.find("2_1");
    EXPECT_EQ(record.RootData().levelType, "MRG");
    EXPECT_NE(dynamic_cast<Merge::MRG_LevelData*>(record.MechanicData()), nullptr);

    // A stored null "resources" member is dropped by newSlotWith, so write it by hand.
    std::string text = NEW_SLOT;
    // The 32 is the length of the searched text and must change with it; a wrong count would leave
    // stray characters or eat what follows.
    text.replace(text.find(R"({"_resources":{},"_tagsSets":{}})"), 32, "null");
    ASSERT_NE(read(text)->resources, nullptr);
}

TEST_F(SlotTest, TextThatIsNoSlotFails) {
    EXPECT_EQ(read(""), nullptr);
    // In order: an object cut off, an array at the top, a string for a bool, a number for the
    // level table, a fraction for a difficulty stored as an integer, and an item key that is not a
    // number.
    for (const std::string& text : {std::string("{\"playerName\":"), std::string("[1,2]"),
                                    newSlotWith("showHints", "yes"), newSlotWith("levelsDatas", 5),
                                    newSlotWith("Difficulty", 1.5), newSlotWith("equipedItems", engine::Json::object({{"x", "hat"}}))}) {
        EXPECT_THROW(read(text), std::runtime_error) << text;
    }
}

// A mode part that cannot be read costs only that record's mode data, never the slot.
TEST_F(SlotTest, UnreadableModePartGivesThatRecordItsModeDefaults) {
    const struct {
        const char* item2;
        const char* reason;
    } cases[] = {
        {R"({"$type":"Nowhere.Nothing, Game","sideObjectives":[5]})", "an unknown class"},
        {R"({"$type":"Root.ROOT_LevelData, Game"})", "a class that is no mode level data"},
        {R"({"sideObjectives":[5]})", "no $type"},
        {R"({"$type":"Merge.MRG_LevelData, Game","sideObjectives":"x"})", "a wrong value"},
    };
    for (const auto& c : cases) {
        engine::Json levels = levelsOf(NEW_SLOT);
        levels["2_1"]["_levelData"]["Item2"] = *engine::parseJson(c.item2);
        // A mark in a different record: if the bad part of 2_1 spoiled the rest of the table, the
        // 77 would be lost.
        levels["1_1"]["_levelData"]["Item1"]["bestScore"] = 77;
        // A fresh capture per case, opened before the read, so a message from an earlier case
        // cannot satisfy the check.
        engine::LogCapture log;
        auto slot = read(newSlotWith("levelsDatas", levels));
        ASSERT_NE(slot, nullptr) << c.reason;
        auto* mode = dynamic_cast<Merge::MRG_LevelData*>((*slot->levelsDatas.find("2_1"))->MechanicData());
        ASSERT_NE(mode, nullptr) << c.reason;
        // The stored 5 of the first and third cases must not leak through. The class of the mode
        // part still fits level 2_1, even where $type is missing or names something else.
        EXPECT_EQ(mode->sideObjectives, (std::vector<int>{-1, -1, -1})) << c.reason;
        EXPECT_EQ((*slot->levelsDatas.find("1_1"))->RootData().bestScore, 77u) << c.reason;
        EXPECT_TRUE(log.contains("Level data of a save slot couldn't be read")) << c.reason;
    }
}

TEST_F(SlotTest, NewSlotDefaults) {
    ROOT_Slot slot;
    EXPECT_EQ(keysOf(slot), FIXTURE_LEVELS);
    EXPECT_EQ(slot.collectiblesData.CheapestPrice(), 2147483647u);
    EXPECT_EQ(ROOT_CollectiblesSlotData().CheapestPrice(), 0u);
    EXPECT_EQ(slot.Difficulty(), Difficulty::Medium);
    const struct {
        const char* level;
        const char* type;
    } records[] = {{"1_1", "TM"}, {"1_2", "TM"}, {"2_1", "MRG"}, {"9_1", ""}};
    for (const auto& r : records) {
        const LevelData& record = **slot.levelsDatas.find(r.level);
        EXPECT_EQ(record.RootData().stars, (std::vector<int>{-1, -1, -1})) << r.level;
        EXPECT_EQ(record.RootData().diamond, -1) << r.level;
        EXPECT_EQ(record.RootData().levelType, r.type) << r.level;
    }
    EXPECT_EQ((*slot.levelsDatas.find("9_1"))->MechanicData(), nullptr) << "no mode knows the location's type";
}

TEST_F(SlotTest, NoStorySheetGivesNoRecords) {
    // The constructor fills the table from this static data, so it has to be cleared before the
    // slot is made.
    ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
    ROOT_Slot slot;
    EXPECT_TRUE(slot.levelsDatas.empty());
    slot.UpdateLevelData();
    EXPECT_TRUE(slot.levelsDatas.empty());
}

// The stored table is rebuilt in sheet order whenever its level ids differ from the sheet's, keeping the
// records it has; the same ids in another order stay as stored.
TEST_F(SlotTest, LevelTableFollowsTheStoryLevelsSheet) {
    // In the second case four stored levels meet four in the sheet, so comparing counts would miss
    // the change; the ids themselves have to be compared.
    const struct {
        std::vector<std::string> stored;
        std::vector<std::string> expected;
        const char* change;
    } cases[] = {
        {{"1_1", "2_1"}, FIXTURE_LEVELS, "two levels added"},
        {{"1_1", "0_5", "2_1", "9_1"}, FIXTURE_LEVELS, "one dropped, one added: same count"},
        {{"9_1", "2_1", "1_2", "1_1"}, {"9_1", "2_1", "1_2", "1_1"}, "same levels, stored order"},
        {{}, FIXTURE_LEVELS, "empty table"},
    };
    for (const auto& c : cases) {
        engine::Json all = levelsOf(NEW_SLOT);
        // Starts as an object because a plain null would make newSlotWith erase the member, and
        // the empty case would then test a missing table instead of an empty one.
        engine::Json stored = engine::Json::object();
        // An id that NEW_SLOT lacks, such as 0_5, borrows the record of 1_1.
        for (const auto& id : c.stored) stored[id] = all.contains(id) ? all[id] : all["1_1"];
        // The score of 5 marks records that came from the save; a record newly made from the sheet
        // has 0.
        for (auto& [id, record] : stored.items()) record["_levelData"]["Item1"]["bestScore"] = 5;
        auto slot = read(newSlotWith("levelsDatas", stored));
        slot->UpdateLevelData();
        EXPECT_EQ(keysOf(*slot), c.expected) << c.change;
        for (const auto& id : c.expected) {
            // For the second case this expects 5 for 1_1, 2_1 and 9_1, and 0 for 1_2, which the
            // rebuild had to add.
            const bool wasStored = std::find(c.stored.begin(), c.stored.end(), id) != c.stored.end();
            EXPECT_EQ((*slot->levelsDatas.find(id))->RootData().bestScore, wasStored ? 5u : 0u) << c.change << " " << id;
        }
    }
}

}  // namespace
}  // namespace Root::testing_saves
