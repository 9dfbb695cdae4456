/*
 * Drives the item description panel with a sheet config, an inventory and one slot behind it, and
 * checks what it shows, which buttons can be used, and what equipping and disenchanting change.
 * SetUp builds the data first, then the managers that read it, then the panel. A test opens an
 * item with Show, which fetches the item's sheet rows through the equipment manager, and reads the
 * outcome back with Entries and Label. The mechanics connector is reached through static calls, so
 * TearDown resets it for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/meta/equipment/M3_PlayerInventoryManager.h"
#include "game/match3/meta/levelbutton/M3_InventoryItemDescriptionPanel.h"
#include "game/match3/meta/levelbutton/M3_SpellForItemDescriptionTemplate.h"
#include "game/ui/controls/Text.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"

namespace Match3 {
namespace {

using Root::testing_support::UITestScene;
using testing_support::SheetText;
using testing_support::WithHeader;
using Entry = Root::ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;

// Items: a cutlass of two spells that suits the character, and an axe that does not, worth 7 diamonds.
// The player holds the cutlass and two axes, no diamonds; the briefing's slots panel has one weapon slot.
class M3ItemDescriptionTest : public Root::testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        // The third argument of an entry is the amount held at the start: the two axes become 1
        // after one disenchant, and the diamonds start at 0.
        auto source = std::make_shared<Root::ROOT_ResourcesSource>();
        source->AddResource(Entry("premium_currency", "Diamonds", 0, Root::testing_resources::Tags({"currency"}), std::nullopt));
        source->AddResource(Entry("cutlass", "Cutlass", 1, Root::testing_resources::Tags({"weapon"}), std::nullopt));
        // The axe carries a tag the cutlass lacks. The first test expects the axe to be the item
        // that can be disenchanted but not equipped.
        source->AddResource(
            Entry("axe", "Axe", 2, Root::testing_resources::Tags({"weapon", "incompatible"}), std::nullopt));
        start(source);
        config = std::make_unique<M3_ConfigSpreadSheet>("m3");
        M3_ConfigSpreadSheet::Texts texts;
        // The cost text lists amount and mana kind in pairs, so slash has two costs. The guard's
        // cost is left empty to cover a spell that shows none.
        texts[M3_ConfigSpreadSheet::Spells] = SheetText(WithHeader(testing_support::SpellsHeader, {
            {"slash", "spell_slash", "spell_slash_desc", "3*ManaChaos 2*ManaSun", "DAMAGE", "10", "", ""},
            {"guard", "spell_guard", "spell_guard_desc", "", "DEFENSE", "50 3", "", "x"},
        }));
        // An item has one row per spell, which gives the cutlass two rows and so two entries in
        // the panel. The sixth column is the price, 5 for the cutlass and 7 for the axe, repeated
        // on each of the item's rows.
        texts[M3_ConfigSpreadSheet::InventoryItems] = SheetText(WithHeader(testing_support::ItemsHeader, {
            {"cutlass", "weapon", "", "slash", "", "5", "1", ""},
            {"cutlass", "weapon", "", "guard", "", "5", "1", ""},
            {"axe", "weapon", "", "slash", "", "7", "1", ""},
        }));
        config->BuildSheets({"Tiles", "Spells", "Characters", "Objectives", "Opponents", "InventoryItems"}, texts);
        inventory = base->addComponent<Root::ROOT_PlayerInventoryManager>();
        equipment = base->addComponent<M3_PlayerInventoryManager>();
        ::Mechanics::MechanicsConnector::Init();
        ::Mechanics::MechanicsModel* model =
            ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MATCH_3);
        model->SetPlayerInventoryManager(equipment);
        // The model gets a plain pointer; the fixture's config member stays the owner and has to
        // outlive the model's use of it.
        model->SetConfigSpreadsheet(config.get());
        inventory->SetCurrentMechanicsEnum(::Mechanics::MechanicsEnum::MATCH_3);

        // The slot's type matches the "weapon" of the item rows. It is the only slot on the only
        // panel handed to the briefing manager, so an equipped item has just one place to go.
        auto* slots = engine::GameObject::create("SlotsPanel").addComponent<Root::ROOT_SlotsPanel>();
        engine::GameObject& slotObject = engine::GameObject::create("Slot0");
        slot = slotObject.addComponent<Root::ROOT_SlotsObject>();
        slot->button = slotObject.addComponent<Root::SkinableButton>();
        slot->Init("weapon", 0, Root::SlotVisibilityType::RIGHT_HAND);
        slots->slotButtons.emplace_back(slot);
        base->addComponent<Root::ROOT_BriefingManager>()->SetCurrentExternalPanels({slots});

        scene = std::make_unique<UITestScene>();
        scene->ui->confirmationPopup = scene->AddConfirmationPopup();
        // The lambda wires by hand the references that a scene would supply.
        panel = scene->AddPopup<M3_InventoryItemDescriptionPanel>("ItemPanel", [](M3_InventoryItemDescriptionPanel& p) {
            engine::GameObject& root = p.gameObject();
            p.itemNameText = UITestScene::AddRect("Name", &root).addComponent<Root::SkinableText>();
            p.equipButton = AddButton(root, "Equip");
            p.disenchantButton = AddButton(root, "Disenchant");
            p.closeButton = AddButton(root, "Close");
            p.spellDescriptionParent = engine::rectTransformOf(UITestScene::AddRect("Spells", &root));
            // The template hangs under the root and not under "Spells", so Entries, which looks
            // only at the children of "Spells", does not count it.
            engine::GameObject& entry = UITestScene::AddRect("SpellEntry", &root);
            entry.setActive(false);
            auto* spell = entry.addComponent<M3_SpellForItemDescriptionTemplate>();
            spell->SpellName = UITestScene::AddRect("SpellName", &entry).addComponent<Root::SkinableText>();
            spell->SpellDescription = UITestScene::AddRect("SpellText", &entry).addComponent<Root::SkinableText>();
            spell->CostsParent = engine::rectTransformOf(UITestScene::AddRect("Costs", &entry));
            // Likewise the cost template sits beside "Costs" and not inside it; otherwise a spell
            // without costs would have a child count of 1 instead of 0.
            engine::GameObject& cost = UITestScene::AddRect("Cost", &entry);
            cost.setActive(false);
            spell->CostTemplate = cost.addComponent<M3_ManaCostUI>();
            spell->CostTemplate->costText = UITestScene::AddRect("Amount", &cost).addComponent<engine::Text>();
            p.spellDescriptionTemplate = spell;
        });
        loop.tick(0.25);
    }
    // The connector is reset while config still exists, since the fixture's members are destroyed
    // only after TearDown.
    void TearDown() override {
        ::Mechanics::MechanicsConnector::ResetForTests();
        ResourcesTest::TearDown();
    }

    // As the base scene holds it: the label a child, the button's label part unset.
    static Root::SkinableButton* AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        auto* button = object.addComponent<Root::SkinableButton>();
        UITestScene::AddRect("Label", &object).addComponent<Root::Text>();
        return button;
    }
    static std::string Label(const Root::SkinableButton* button) {
        // The label was added as Root::Text and is looked up as engine::Text, so the search relies
        // on the base type.
        return button->gameObject().getComponentInChildren<engine::Text>(true)->text();
    }
    // Collects the entries in child order, which the tests match to the order of the sheet rows:
    // index 0 is slash, index 1 is guard. Children without the component are passed over.
    std::vector<M3_SpellForItemDescriptionTemplate*> Entries() const {
        std::vector<M3_SpellForItemDescriptionTemplate*> entries;
        for (int i = 0; i < panel->spellDescriptionParent->gameObject().childCount(); ++i) {
            engine::GameObject* child = panel->spellDescriptionParent->gameObject().child(i);
            if (auto* entry = child->getComponent<M3_SpellForItemDescriptionTemplate>()) entries.push_back(entry);
        }
        return entries;
    }
    void Show(const std::string& item, bool withActions = true) {
        std::vector<InventoryItemsSheetData> rows;
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // panel as it was before.
        ASSERT_TRUE(equipment->TryGetInventoryItemSheetData(item, rows));
        panel->Show(item, rows, withActions);
        loop.tick(0.25);
    }

    // Owned here; the mechanics model only points to it.
    std::unique_ptr<M3_ConfigSpreadSheet> config;
    Root::ROOT_PlayerInventoryManager* inventory = nullptr;
    M3_PlayerInventoryManager* equipment = nullptr;
    Root::ROOT_SlotsObject* slot = nullptr;
    std::unique_ptr<UITestScene> scene;
    M3_InventoryItemDescriptionPanel* panel = nullptr;
};

// The cases share one panel and one slot, so their order matters. The cutlass equipped in the
// second case is still in the slot during the third, where the axe must nevertheless show the
// plain "ui_equip" label, disabled because the item does not suit.
TEST_F(M3ItemDescriptionTest, AnItemThatSuitsCanBeEquippedNotDisenchantedAndOneThatDoesNotTheOtherWayRound) {
    struct Case {
        const char* item;
        bool equipped;
        bool canEquip;
        const char* equipLabel;
        bool canDisenchant;
    };
    const Case cases[] = {
        {"cutlass", false, true, "ui_equip", false},
        {"cutlass", true, false, "ui_already_equiped", false},
        {"axe", false, false, "ui_equip", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.equipped ? " equipped" : ""));
        // Fills the slot directly instead of through the panel, so the case depends only on how
        // the panel reads the slot.
        if (c.equipped) slot->EquipSlotWithItem(c.item, true);
        Show(c.item);
        EXPECT_TRUE(panel->equipButton->gameObject().activeSelf());
        EXPECT_EQ(panel->equipButton->interactable(), c.canEquip);
        EXPECT_EQ(Label(panel->equipButton.get()), c.equipLabel);
        EXPECT_EQ(panel->disenchantButton->interactable(), c.canDisenchant);
        EXPECT_EQ(Label(panel->disenchantButton.get()), "ui_disenchant");
    }
}

TEST_F(M3ItemDescriptionTest, TheItemShowsItsNameAndOneEntryPerSpellWithItsCostsReplacingTheLastItemsEntries) {
    // Showing the axe first leaves one entry behind. If the panel did not clear it, the cutlass
    // would end up with three entries instead of two.
    Show("axe");
    Show("cutlass");
    EXPECT_EQ(panel->itemNameText->text(), "cutlass");
    // The price is set for an item that suits as well. It is 5, neither the 7 left from the axe
    // nor 10, so the cutlass's two rows are not added up.
    EXPECT_EQ(panel->IncompatibleItemPrice(), 5u);
    const std::vector<M3_SpellForItemDescriptionTemplate*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u) << "the axe's entry went";
    EXPECT_EQ(entries[0]->SpellName->text(), "spell_slash");
    EXPECT_EQ(entries[0]->SpellDescription->text(), "spell_slash_desc");
    // One child per kind of mana, not per point: "3*ManaChaos 2*ManaSun" gives 2 children, not 5.
    EXPECT_EQ(entries[0]->CostsParent->gameObject().childCount(), 2) << "chaos and sun";
    EXPECT_EQ(entries[1]->SpellName->text(), "spell_guard");
    EXPECT_EQ(entries[1]->CostsParent->gameObject().childCount(), 0);
}

// Checks both sides of equipping: the slot holds the item's name and the inventory reports it as
// equipped.
TEST_F(M3ItemDescriptionTest, EquippingPutsTheItemInItsSlot) {
    Show("cutlass");
    panel->OnEquipButtonClick();
    EXPECT_EQ(slot->ItemName, "cutlass");
    EXPECT_TRUE(inventory->IsItemEquiped("cutlass"));
}

TEST_F(M3ItemDescriptionTest, WithoutActionButtonsNeitherShows) {
    // The axe is used because its disenchant button would otherwise be usable, and here both
    // buttons have to be hidden, not merely disabled.
    Show("axe", false);
    EXPECT_FALSE(panel->equipButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->disenchantButton->gameObject().activeSelf());
}

// Starts from 2 axes and 0 diamonds; one confirmed disenchant at the price of 7 leaves 1 axe and 7
// diamonds.
TEST_F(M3ItemDescriptionTest, DisenchantingAsksThenSpendsOneItemForItsPriceInDiamondsOnce) {
    Show("axe");
    panel->OnDisenchantButtonClick();
    Root::ROOT_ConfirmationPopup* popup = scene->ui->ConfirmationPopup();
    EXPECT_EQ(UITestScene::TextOf(popup->titleText), "ui_are_you_sure");
    EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "ui_confirm_disenchant for 7 diamonds?");
    popup->OnConfirm();
    EXPECT_EQ(value("axe"), 1u);
    EXPECT_EQ(value("premium_currency"), 7u);
    // Confirms again without asking first. One axe is still held, so the unchanged amounts show
    // that the confirmation was used up, not that the axes ran out.
    panel->OnDisenchantConfirm();
    EXPECT_EQ(value("axe"), 1u) << "a second confirm spends nothing more";
    EXPECT_EQ(value("premium_currency"), 7u);
}

}  // namespace
}  // namespace Match3
