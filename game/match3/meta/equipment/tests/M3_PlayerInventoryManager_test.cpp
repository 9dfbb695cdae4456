/*
 * Checks how the match-3 equipment manager answers questions about items, using small sheets built
 * in memory. The fixture starts the resource system, builds the Spells and InventoryItems sheets,
 * gives the player two items and plugs the manager and the config into the MATCH_3 model, through
 * which the framework's inventory reaches them. A test then asks the manager directly or raises a
 * briefing event, and looks at the answer, the log, the player's resources or the panels. The
 * mechanics connector is reached through static calls, so teardown has to reset it between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/levels/inventory/BaseInventoryItemDescriptionPanel.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/meta/equipment/M3_PlayerInventoryManager.h"
#include "game/match3/meta/levelbutton/M3_InventoryItemDescriptionPanel.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Match3 {
namespace {

using Root::testing_resources::Tags;
using testing_support::Rows;
using testing_support::SheetText;
using testing_support::WithHeader;
using Entry = Root::ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;
using Names = std::vector<std::string>;

// Items: a cutlass (one active, one passive spell, toggles the buckler twice), a two-handed axe, a
// robe of a passive spell only, an amulet whose spell the Spells sheet lacks. The player holds the
// cutlass and the axe and has no diamonds.
class EquipmentTest : public Root::testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        auto source = std::make_shared<Root::ROOT_ResourcesSource>();
        // Diamonds start at 0, so a test that later reads 5 knows that all of them came from
        // disenchanting.
        source->AddResource(Entry("premium_currency", "Diamonds", 0, Tags({"currency"}), std::nullopt));
        start(source);
        // slash with its cost of 3*ManaChaos is the active spell; guard, with no cost and a mark
        // in the last column, is the passive one.
        const std::string spells = SheetText(WithHeader(testing_support::SpellsHeader, {
            {"slash", "spell_slash", "spell_slash_desc", "3*ManaChaos", "DAMAGE", "10", "", ""},
            {"guard", "spell_guard", "", "", "DEFENSE", "50 3", "", "x"},
        }));
        // An item with several spells takes one row per spell, so cutlass appears twice. The
        // buckler stands in both of its toggle cells to make a duplicate, and the amulet's ghost
        // spell has no row in the sheet above.
        const std::string items = SheetText(WithHeader(testing_support::ItemsHeader, {
            {"cutlass", "weapon", "buckler", "slash", "", "5", "1", ""},
            {"cutlass", "weapon", "buckler dagger", "guard", "", "5", "1", ""},
            {"axe", "weapon", "", "slash", "x", "7", "1", ""},
            {"robe", "armor", "", "guard", "", "", "", "2"},
            {"amulet", "artefact", "", "ghost", "", "", "1", ""},
        }));
        config = std::make_unique<M3_ConfigSpreadSheet>("m3");
        // Six sheets are named below but only these two get a text, since the item questions are
        // answered from them.
        M3_ConfigSpreadSheet::Texts texts;
        texts[M3_ConfigSpreadSheet::Spells] = spells;
        texts[M3_ConfigSpreadSheet::InventoryItems] = items;
        config->BuildSheets({"Tiles", "Spells", "Characters", "Objectives", "Opponents", "InventoryItems"}, texts);
        // A sheet row does not make an item owned: robe and amulet have rows but are not earned
        // here, and the not-available test relies on that for the robe.
        manager->EarnResource("cutlass", 1);
        manager->EarnResource("axe", 1);

        inventory = base->addComponent<Root::ROOT_PlayerInventoryManager>();
        equipment = base->addComponent<M3_PlayerInventoryManager>();
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsModel* model =
            Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
        // The model needs both the equipment manager and the config, because the framework's
        // inventory finds the mode's answers through the model of the enum that is set last here.
        model->SetPlayerInventoryManager(equipment);
        model->SetConfigSpreadsheet(config.get());
        inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::MATCH_3);
    }
    // The model was given plain pointers to a component and to config, so the connector is reset
    // first, while both still exist.
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        ResourcesTest::TearDown();
    }

    // Flattens rows to item:spell strings such as axe:slash, so that one comparison checks both
    // the rows and their order.
    static Names SpellsOf(const std::vector<InventoryItemsSheetData>& rows) {
        Names names;
        for (const InventoryItemsSheetData& row : rows) names.push_back(row.id + ":" + row.spellName);
        return names;
    }

    std::unique_ptr<M3_ConfigSpreadSheet> config;
    Root::ROOT_PlayerInventoryManager* inventory = nullptr;
    M3_PlayerInventoryManager* equipment = nullptr;
};

// Expected answers for one item; an empty type stands for an item that the sheet does not hold.
struct ItemCase {
    std::string item;
    bool twoHanded;
    bool toggable;
    std::string type;
};

TEST_F(EquipmentTest, AnItemsRowsAnswerItsTypeHandsAndToggle) {
    // One active spell is enough to make an item toggable: the cutlass passes by slash although
    // its guard is passive, while the robe has guard alone and fails.
    const std::vector<ItemCase> cases = {
        {"cutlass", false, true, "weapon"},  // one active and one passive spell
        {"axe", true, true, "weapon"},
        {"robe", false, false, "armor"},  // a passive spell only
        {"ghost", false, false, ""},      // not in the sheet
    };
    // The capture starts before the loop, so the zero-error check also covers ghost: asking about
    // an unknown item is not an error.
    engine::LogCapture log;
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(equipment->IsItemTwoHanded(c.item), c.twoHanded);
        EXPECT_EQ(equipment->IsItemToggable(c.item), c.toggable);
        EXPECT_EQ(equipment->GetItemTypeByItemName(c.item), c.type);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // The framework's inventory asks the mode through the current mode's model.
    EXPECT_TRUE(inventory->IsItemTwoHanded("axe"));
}

TEST_F(EquipmentTest, ASpellMissingFromTheSpellsSheetIsAnErrorNamingTheSheetItemAndColumn) {
    engine::LogCapture log;
    // Unlike an unknown item, the amulet has a row, so its spell has to be looked up. The failed
    // lookup answers false and logs the sheet, item and column, which leads to the bad cell.
    EXPECT_FALSE(equipment->IsItemToggable("amulet"));
    EXPECT_TRUE(log.contains("M3_Config/InventoryItems : Item amulet"));
    EXPECT_TRUE(log.contains("Item amulet, column #spellName: no such spell in the Spells sheet \"ghost\""));
}

TEST_F(EquipmentTest, TabsTheirOrderAndColours) {
    // Three distinct colours make a mix-up between tabs visible; a key that matches no tab gets
    // black, {0, 0, 0, 1}.
    equipment->weaponColor = {1, 0, 0, 1};
    equipment->armorColor = {0, 1, 0, 1};
    equipment->artefactColor = {0, 0, 1, 1};
    EXPECT_EQ(equipment->GetTabKeys(), (Names{"weapon", "armor", "artefact"}));
    // Keys are case-sensitive, so Weapon is treated like the unknown ring. Both get index 0, the
    // same as the real weapon tab, so the index alone cannot tell a caller that a key is unknown.
    const std::vector<std::tuple<std::string, engine::Color, int, bool>> cases = {
        {"weapon", {1, 0, 0, 1}, 0, true},
        {"armor", {0, 1, 0, 1}, 1, true},
        {"artefact", {0, 0, 1, 1}, 2, false},
        {"Weapon", {0, 0, 0, 1}, 0, false},
        {"ring", {0, 0, 0, 1}, 0, false},
    };
    for (const auto& [key, color, index, toggable] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(equipment->GetTabColor(key), color);
        EXPECT_EQ(equipment->GetTabSibilingIndex(key), index);
        EXPECT_EQ(equipment->IsItemTypeToggable(key), toggable);
    }
}

TEST_F(EquipmentTest, TheToggleListNamesEachToggledItemOnceWithTheHandHoldingTheItem) {
    // The cells "buckler" and "buckler dagger" are split at the space and merged in row order,
    // which gives buckler, dagger. No slot holds the cutlass yet, so the visibility is INVISIBLE.
    EXPECT_EQ(equipment->GetToggleItemsForItem("cutlass"),
              std::make_pair(Root::SlotVisibilityType::INVISIBLE, Names{"buckler", "dagger"}));

    auto& panelObject = engine::GameObject::create("Slots");
    auto* panel = panelObject.addComponent<Root::ROOT_SlotsPanel>();
    auto* slot = engine::GameObject::create("Slot", &panelObject).addComponent<Root::ROOT_SlotsObject>();
    slot->Init("weapon", 0, Root::SlotVisibilityType::LEFT_HAND);
    panel->slotButtons.emplace_back(slot);
    // The panel is listed with the briefing manager so that the equipment manager can find the
    // slot. Once that slot holds the cutlass, the answer changes from INVISIBLE to the slot's own
    // LEFT_HAND.
    base->addComponent<Root::ROOT_BriefingManager>()->SetCurrentExternalPanels({panel});
    slot->EquipSlotWithItem("cutlass", true);

    EXPECT_EQ(equipment->GetToggleItemsForItem("cutlass").first, Root::SlotVisibilityType::LEFT_HAND);
    EXPECT_EQ(equipment->GetToggleItemsForItem("ghost"), std::make_pair(Root::SlotVisibilityType::INVISIBLE, Names{}));
}

TEST_F(EquipmentTest, TheEquippedItemsGiveEachOfTheirRowsOnceInSlotOrder) {
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    // Saving runs 3, 0, 1, 2, 4, but the result must follow the slot numbers: axe from slot 0,
    // then cutlass from slot 3. The axe in slots 0 and 1 gives axe:slash just once, while ghost,
    // which has no rows, and the empty name in slot 4 add nothing.
    profile->SaveItemToInventory(3, "cutlass");
    profile->SaveItemToInventory(0, "axe");
    profile->SaveItemToInventory(1, "axe");  // both hands
    profile->SaveItemToInventory(2, "ghost");
    profile->SaveItemToInventory(4, "");

    EXPECT_EQ(SpellsOf(equipment->GetAllSpellsFromEquipedItems()),
              (Names{"axe:slash", "cutlass:slash", "cutlass:guard"}));
}

TEST_F(EquipmentTest, NoLevelHandsOutAnItem) {
    // Both outputs start with values the call must overwrite, so returning false without writing
    // them would fail the test.
    std::string item = "left over";
    bool compatible = true;
    EXPECT_FALSE(equipment->TryGetItemToGainOnLevel("3_1", item, compatible));
    EXPECT_EQ(item, "");
    EXPECT_FALSE(compatible);
}

// The item goes first; only once it is gone do the diamonds come, and a second go finds no item.
TEST_F(EquipmentTest, DisenchantingSpendsTheItemFirstAndPaysOnlyThen) {
    // One cutlass is held, so the first go takes it from 1 to 0 and the diamonds from 0 to 5. The
    // later goes find no item to spend, return false and leave the diamonds at 5 instead of 10 or
    // 15.
    EXPECT_TRUE(equipment->DisenchantItem("cutlass", 5));
    EXPECT_EQ(value("cutlass"), 0u);
    EXPECT_EQ(value("premium_currency"), 5u);

    EXPECT_FALSE(equipment->DisenchantItem("cutlass", 5));
    EXPECT_FALSE(equipment->DisenchantItem("ghost", 5));
    EXPECT_EQ(value("premium_currency"), 5u);
}

TEST_F(EquipmentTest, AnItemThePlayerLacksIsNotAvailableEvenWhenInTheSheet) {
    Root::testing_support::UITestScene scene;
    Root::ROOT_ConfirmationPopup* confirmation = scene.AddConfirmationPopup();
    scene.ui->confirmationPopup = confirmation;
    auto* lang = base->addComponent<Root::ROOT_LangManager>();
    // The words differ from their keys, so the checks below prove that the popup shows translated
    // text.
    lang->translations = {{"ui_item_not_available_title", "Not yours"}, {"ui_item_not_available", "Earn it first"}};
    lang->commonTranslations = {{"ui_ok", "OK"}};
    auto* panel = engine::GameObject::create("Description").addComponent<Root::BaseInventoryItemDescriptionPanel>();

    // Ownership decides here, not the sheet: the robe has a row but was never earned, so the
    // confirmation popup opens in place of the description panel.
    equipment->OpenItemDescriptionPanel("robe", panel, true);

    ASSERT_TRUE(confirmation->IsOpen());
    using Root::testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "Not yours");
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), "Earn it first");
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "OK");
    EXPECT_FALSE(panel->IsOpen());
}

// The briefing of a match-3 level gets one slots panel, made from the template with the mode's slot types.
TEST_F(EquipmentTest, AMatch3BriefingShowsTheSlotsPanelOnce) {
    Root::testing_support::UILoop loop;
    auto* briefing = base->addComponent<Root::ROOT_BriefingManager>();
    using Root::testing_support::UITestScene;
    engine::GameObject& panelTemplate = UITestScene::AddRect("SlotsPanel", nullptr);
    // The template stays inactive, so the panel in use has to be a separate copy that is switched
    // on; the checks on the pointer and on activeSelf below test both.
    panelTemplate.setActive(false);
    auto* templatePanel = panelTemplate.addComponent<Root::ROOT_SlotsPanel>();
    // The slots get no type or hand here, so the values compared at the end can only come from the
    // equipment manager's setup.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& slot = UITestScene::AddRect("Slot" + std::to_string(i), &panelTemplate);
        templatePanel->slotButtons.emplace_back(slot.addComponent<Root::ROOT_SlotsObject>());
    }
    equipment->slotsPanelTemplate = templatePanel;
    loop.tick(0.25);

    Root::ROOT_EventManager* events = Root::Managers::EventManager();
    // Opening the same briefing twice must still leave one panel, so the second event may not add
    // another copy.
    events->OnBriefingPopupOpen("3_1");
    events->OnBriefingPopupOpen("3_1");

    ASSERT_EQ(briefing->CurrentExternalPanels().size(), 1u);
    Root::ROOT_SlotsPanel* panel = inventory->InventorySlotsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, templatePanel);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // Slots 0 and 1 are both weapon slots and differ only by hand, so type and hand are compared
    // as pairs.
    std::vector<std::pair<std::string, Root::SlotVisibilityType>> slots;
    for (const auto& slot : panel->slotButtons) slots.emplace_back(slot->SlotType, slot->SlotVisibilityType);
    using Hand = Root::SlotVisibilityType;
    EXPECT_EQ(slots, (std::vector<std::pair<std::string, Hand>>{
                         {"weapon", Hand::RIGHT_HAND}, {"weapon", Hand::LEFT_HAND},
                         {"armor", Hand::LEFT_HAND}, {"artefact", Hand::INVISIBLE}}));

    // The list is emptied first, since the panel from the openings above would still be in it.
    // With the mode switched to MERGE, the same event must then add nothing.
    briefing->SetCurrentExternalPanels({});
    inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::MERGE);
    events->OnBriefingPopupOpen("2_1");
    EXPECT_TRUE(briefing->CurrentExternalPanels().empty());
}

// An item the player holds is shown by the mode's description panel with its rows; a panel of another
// kind shows nothing.
TEST_F(EquipmentTest, AnOwnedItemIsShownByTheMatch3DescriptionPanel) {
    auto* panel = engine::GameObject::create("ItemPanel").addComponent<M3_InventoryItemDescriptionPanel>();
    auto* other = engine::GameObject::create("Other").addComponent<Root::BaseInventoryItemDescriptionPanel>();

    equipment->OpenItemDescriptionPanel("cutlass", other, true);
    EXPECT_FALSE(other->IsOpen());

    equipment->OpenItemDescriptionPanel("cutlass", panel, true);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->ItemId(), "cutlass");
    // The 5 comes from the price cell of the cutlass's first row.
    EXPECT_EQ(panel->IncompatibleItemPrice(), 5u);
}

}  // namespace
}  // namespace Match3
