/*
 * Checks the diary from the sheets to the HUD marker. The fixture creates a diary manager and a
 * HUD button on a fresh profile, and Build then feeds the manager two small sheets and whatever
 * the slot's seenItems holds. Pieces move from LOCK to UNLOCK when set on a board and to VISIBLE
 * when their panel is tapped, and the tests compare the record, the save slot, the store and the
 * markers after such steps. The last three tests need no fixture: they call static or free
 * functions for arrows, label colours and state names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/json.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/flow/diary/MRG_DiaryButton.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"

namespace Merge {
namespace {

// Three chains: flower (a tab), bush (a tab with a bad colour), weed (no Hierarchies row).
constexpr const char* kPieces = R"({"values": [
  ["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"],
  ["flower2", "Tulip", "Item description", "Normal", "flower", "2", "", ""],
  ["flower1", "Daisy", "Item description", "Normal", "flower", "1", "", ""],
  ["flower3", "Rose", "Item description", "Normal", "flower", "3", "bush1", ""],
  ["bush1", "Shrub", "Item description", "Normal", "bush", "1", "", ""],
  ["bush1b", "Hedge", "Item description", "Normal", "bush", "1", "", ""],
  ["seedbag", "Seed bag", "Item description", "Pile", "bush", "2", "", ""],
  ["weed1", "Weed", "Item description", "Normal", "weed", "1", "", ""]
]})";
// Flower has a capital here while the pieces write flower. The tests rely on the chain being
// matched in any case and on the records carrying this row's spelling.
constexpr const char* kHierarchies = R"({"values": [
  ["#hierarchy", "#displayName", "#labelColor", "#art"],
  ["Flower", "FLOWER beds", "#ff0000", ""],
  ["bush", "bushes", "not-a-colour", ""]
]})";

// Build is kept out of SetUp so that a test can first fill seenItems or open a log capture; Init
// reads the save and writes its warnings during that call.
class DiaryTest : public testing::Test {
protected:
    // The button exists before Build, so the tests also cover a button that is already enabled
    // when the diary starts or changes.
    void SetUp() override {
        Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
        engine::GameObject& object = engine::GameObject::create("Diary");
        diary = object.addComponent<MRG_DiaryManager>();
        button = engine::GameObject::create("HudDiaryButton").addComponent<MRG_DiaryButton>();
    }

    Root::ROOT_Slot& Slot() const { return *Root::Managers::PlayerProfile()->SelectedSlot(); }
    // The manager gets the addresses of the fixture's own sheets, which stay alive for the whole
    // test.
    void Build() { diary->Init(&pieces, &hierarchies); }
    // The result is dereferenced unchecked, so the id must be a row of kPieces.
    MRG_DiaryItemState StateOf(const std::string& id) const { return diary->GetDiaryItem(id)->state; }
    std::vector<std::string> PageIds(const std::string& hierarchy) const {
        std::vector<std::string> ids;
        for (const MRG_DiaryData* record : diary->GetDiaryItemsByHierarchy(hierarchy)) ids.push_back(record->id);
        return ids;
    }
    // What the store holds for the selected slot, read through a connection of its own once the saves
    // handed to the store's writer have run.
    std::optional<std::string> StoredSeenItem(const std::string& id) const {
        engine::Prefs::instance().waitForSaves();
        const std::string text = engine::Prefs::open(engine::Prefs::instance().path())->getString("PlayerProfile0");
        std::optional<engine::Json> slot = engine::parseJson(text);
        // Unreadable text, a slot without seenItems and an id that was never saved all give
        // nullopt, so a comparison with a state name fails cleanly instead of throwing.
        if (!slot || !slot->contains("seenItems") || !(*slot)["seenItems"].contains(id)) return std::nullopt;
        return (*slot)["seenItems"][id].get<std::string>();
    }

    // Declared first, so it is constructed before the loop and the sheets and destroyed after
    // them.
    Root::testing_support::ScopedGameState state{"merge-diary"};
    engine::Loop loop;
    MRG_PiecesSheet pieces{kPieces, "Merge_Config/Pieces"};
    MRG_HierarchiesSheet hierarchies{kHierarchies, "Merge_Config/Hierarchies"};
    MRG_DiaryManager* diary = nullptr;
    MRG_DiaryButton* button = nullptr;
};

TEST_F(DiaryTest, ANewGameHasEveryPieceLockedAndNoMarker) {
    Build();
    // Seven rows give seven records: weed1 counts too, although its chain has no tab.
    ASSERT_EQ(diary->DiaryItems.size(), 7u);
    for (const auto& [id, record] : diary->DiaryItems) EXPECT_EQ(record.state, MRG_DiaryItemState::LOCK) << id;
    EXPECT_FALSE(diary->DiaryButtonNotification());
    EXPECT_FALSE(button->NotificationShown());
    // The piece row says flower, but the record shows Flower and FLOWER beds, both taken from the
    // Hierarchies row.
    EXPECT_EQ(diary->GetDiaryItem("flower3")->ToString(),
              "name: Rose, description: Item description, hierarchy: Flower, hierarchyVisible: FLOWER beds, "
              "hierarchyLvl: 3, state: LOCK");
}

TEST_F(DiaryTest, TabsFollowTheFirstRecordOfEachChainAndPagesTheLevels) {
    // The capture must open before Build, because the warning about weed is logged while the
    // records are made.
    engine::LogCapture log;
    Build();
    std::vector<std::string> tabs;
    for (const MRG_HierarchiesSheetData* chain : diary->GetAllHierarchies()) tabs.push_back(chain->hierarchy);
    // weed has no Hierarchies row: no tab, and a warning.
    EXPECT_EQ(tabs, (std::vector<std::string>{"Flower", "bush"}));
    EXPECT_TRUE(log.contains("Diary: piece \"weed1\" names the hierarchy \"weed\", which has no Hierarchies row"));
    // The sheet lists levels 2, 1, 3, so this order proves that the page is sorted by level and
    // not left in sheet order.
    EXPECT_EQ(PageIds("Flower"), (std::vector<std::string>{"flower1", "flower2", "flower3"}));
    // Equal levels keep the sheet's order; the page key is the row's name exactly.
    EXPECT_EQ(PageIds("bush"), (std::vector<std::string>{"bush1", "bush1b", "seedbag"}));
    EXPECT_TRUE(PageIds("flower").empty());
}

// Follows one piece through its whole life: the unlock arrives through the interface the board
// uses, is saved and lights the markers, and after the tap a second unlock has no effect.
TEST_F(DiaryTest, TheFirstPieceSetOnABoardTurnsNewAndLightsTheMarkersOnceAndAtOnceInTheStore) {
    Build();
    // The way the board's cells reach the diary.
    MRG_DiaryUnlocks* unlocks = Root::Managers::Lookup<MRG_DiaryUnlocks>();
    // An assertion that ends the test, since the next line goes through this pointer.
    ASSERT_EQ(unlocks, diary);
    // The chain is passed in the piece's spelling, flower, while the tab is asked for below as
    // Flower.
    unlocks->UnlockDiaryItem("flower1", "flower");
    EXPECT_EQ(StateOf("flower1"), MRG_DiaryItemState::UNLOCK);
    EXPECT_EQ(Slot().seenItems.at("flower1"), "UNLOCK");
    // No save is requested here, so the unlock itself must have handed the slot to the store.
    EXPECT_EQ(StoredSeenItem("flower1"), "UNLOCK");
    EXPECT_TRUE(diary->DiaryButtonNotification());
    EXPECT_TRUE(button->NotificationShown());
    EXPECT_TRUE(diary->TabNotification("Flower"));
    EXPECT_FALSE(diary->TabNotification("bush"));

    // A later piece of the same id changes nothing, even once the piece is visible.
    diary->OnDiaryItemPanelClick("flower1", "Flower");
    // Were the state set without looking at the old one, VISIBLE would fall back to UNLOCK and the
    // marker would light again.
    diary->UnlockDiaryItem("flower1", "flower");
    EXPECT_EQ(StateOf("flower1"), MRG_DiaryItemState::VISIBLE);
    EXPECT_FALSE(diary->DiaryButtonNotification());
}

// One new piece in each of two chains separates the two levels of marker: the first tap empties
// Flower only, so the HUD stays lit for bush until the second tap.
TEST_F(DiaryTest, TappingTheLastNewPanelOfAPageClearsItsTabAndThenTheHud) {
    Build();
    diary->UnlockDiaryItem("flower1", "flower");
    diary->UnlockDiaryItem("bush1", "bush");
    diary->OnDiaryItemPanelClick("flower1", "Flower");
    EXPECT_EQ(StateOf("flower1"), MRG_DiaryItemState::VISIBLE);
    EXPECT_EQ(StoredSeenItem("flower1"), "VISIBLE");
    EXPECT_FALSE(diary->TabNotification("Flower"));
    EXPECT_TRUE(diary->TabNotification("bush"));
    EXPECT_TRUE(diary->DiaryButtonNotification());

    diary->OnDiaryItemPanelClick("bush1", "bush");
    EXPECT_FALSE(diary->TabNotification("bush"));
    EXPECT_FALSE(diary->DiaryButtonNotification());
    EXPECT_FALSE(button->NotificationShown());
}

TEST_F(DiaryTest, ALockedPanelTakesNoTap) {
    Build();
    diary->OnDiaryItemPanelClick("flower2", "Flower");
    EXPECT_EQ(StateOf("flower2"), MRG_DiaryItemState::LOCK);
    // Not even a LOCK entry may be written, so the save holds no trace of the refused tap.
    EXPECT_EQ(Slot().seenItems.count("flower2"), 0u);
}

TEST_F(DiaryTest, APieceOnNoTabIsSavedButLightsNoMarkerItCouldNeverClear) {
    Build();
    diary->UnlockDiaryItem("weed1", "weed");
    EXPECT_EQ(Slot().seenItems.at("weed1"), "UNLOCK");
    EXPECT_FALSE(diary->DiaryButtonNotification());
}

TEST_F(DiaryTest, TheSaveIsReadInAnyCaseAndABadValueIsSkippedWithAWarning) {
    // Set before Build, as Init reads it. The entries cover a lower-case state, an unknown state,
    // a good one and an id that has no piece.
    Slot().seenItems = {{"flower1", "visible"}, {"flower2", "OPEN"}, {"flower3", "UNLOCK"}, {"gone", "UNLOCK"}};
    engine::LogCapture log;
    Build();
    EXPECT_EQ(StateOf("flower1"), MRG_DiaryItemState::VISIBLE);
    EXPECT_EQ(StateOf("flower2"), MRG_DiaryItemState::LOCK);
    // The entry after the bad one is still read.
    EXPECT_EQ(StateOf("flower3"), MRG_DiaryItemState::UNLOCK);
    EXPECT_TRUE(log.contains("Diary: the saved state \"OPEN\" of \"flower2\" is not LOCK, UNLOCK or VISIBLE"));
    // A saved new piece restores the markers at start.
    EXPECT_TRUE(diary->DiaryButtonNotification());
    // The tab query takes the chain in any case, unlike the page lookup, where flower finds
    // nothing.
    EXPECT_TRUE(diary->TabNotification("flower"));
    EXPECT_FALSE(diary->TabNotification("bush"));
}

TEST_F(DiaryTest, AVisiblePieceInTheSaveRestoresWithoutMarkers) {
    Slot().seenItems = {{"flower1", "VISIBLE"}};
    Build();
    EXPECT_FALSE(diary->DiaryButtonNotification());
    EXPECT_FALSE(diary->TabNotification("Flower"));
}

TEST_F(DiaryTest, AButtonEnabledLaterTakesTheMarker) {
    Build();
    diary->UnlockDiaryItem("bush1", "bush");
    // This button did not exist when bush1 was unlocked, so it has to ask for the present state on
    // being enabled; waiting for the next change would leave it dark.
    auto* later = engine::GameObject::create("OtherHud").addComponent<MRG_DiaryButton>();
    EXPECT_TRUE(later->NotificationShown());
}

// Each case puts one piece in front of the panel next. A Normal piece whose exceptional merge is
// empty or names next keeps its arrow; one that names other loses it. Pile, flying and abyss types
// lose it in any letter case, and the flying case shows that the type decides even when the merge
// does lead to next.
TEST(DiaryArrows, TheArrowLeadsOnlyToARealNextPiece) {
    const auto record = [](const std::string& id, const std::string& type, const std::string& exceptional) {
        MRG_DiaryData data;
        data.id = id;
        data.mergePiecesSheetData.id = id;
        data.mergePiecesSheetData.type = type;
        data.mergePiecesSheetData.exceptionalMerge = exceptional;
        return data;
    };
    struct Case {
        const char* name;
        MRG_DiaryData first;
        bool disabled;
    };
    const MRG_DiaryData next = record("next", "Normal", "");
    for (const Case& test : {Case{"plain piece", record("a", "Normal", ""), false},
                             Case{"exceptional merge into the next panel", record("a", "Normal", "next"), false},
                             Case{"exceptional merge elsewhere", record("a", "Normal", "other"), true},
                             Case{"pile", record("a", "pile", ""), true},
                             Case{"flying", record("a", "Flying", "next"), true},
                             Case{"hole", record("a", "ABYSS", ""), true}}) {
        SCOPED_TRACE(test.name);
        const std::vector<const MRG_DiaryData*> page{&test.first, &next};
        EXPECT_EQ(MRG_DiaryManager::IsArrowDisable(page, 0), test.disabled);
        // Index 1 is the last panel, with nothing after it to point at, so its arrow is off
        // whatever the first piece is.
        EXPECT_TRUE(MRG_DiaryManager::IsArrowDisable(page, 1));
    }
}

TEST(DiaryLabelColor, AColourTextOrANameElseWhiteWithAWarning) {
    // Two hex digits make one channel: ff is 255 of 255, hence 1, and a text without alpha comes
    // out opaque.
    EXPECT_EQ(MRG_DiaryManager::LabelColor("flower", "#ff0000"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(MRG_DiaryManager::LabelColor("flower", "blue"), (engine::Color{0, 0, 1, 1}));
    engine::LogCapture log;
    // Two digits are too few for a colour. The empty text below falls back to white as well, but
    // only the warning for #12 is checked.
    EXPECT_EQ(MRG_DiaryManager::LabelColor("bush", "#12"), engine::Color::white());
    EXPECT_EQ(MRG_DiaryManager::LabelColor("bush", ""), engine::Color::white());
    EXPECT_TRUE(log.contains("Diary: the label colour \"#12\" of the hierarchy \"bush\" is not a colour"));
}

TEST(DiaryItemState, NamesReadInAnyCaseAndNothingElse) {
    EXPECT_EQ(ParseDiaryItemState("LOCK"), MRG_DiaryItemState::LOCK);
    EXPECT_EQ(ParseDiaryItemState("unlock"), MRG_DiaryItemState::UNLOCK);
    EXPECT_EQ(ParseDiaryItemState("Visible"), MRG_DiaryItemState::VISIBLE);
    // Rules out numbers, trimming of spaces and matching by prefix: LOCKED begins with a valid
    // name and is still refused.
    for (const char* bad : {"", "1", " LOCK", "LOCKED"}) EXPECT_FALSE(ParseDiaryItemState(bad).has_value()) << bad;
    EXPECT_EQ(DiaryItemStateName(MRG_DiaryItemState::VISIBLE), "VISIBLE");
}

}  // namespace
}  // namespace Merge
