/*
 * Tests the player inventory from the item rules up to the popup. InventoryTest joins a resource
 * source, a fake mode and three slots: the inventory manager reads items and amounts from the
 * source, asks the mode for types and hands, and finds the slots through the briefing manager's
 * panels. Equipping a slot writes to the player profile, which the tests read back through
 * equipped(). InventoryPopupTest adds the templates and containers from which the popup builds its
 * tabs and cells, then runs one frame before each test. Items are listed by name, so bow comes
 * before sword throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/media/sprite.h"
#include "engine/storage/paths.h"
#include "game/content/ROOT_LangManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/levels/inventory/BaseInventoryItemDescriptionPanel.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/levels/inventory/ROOT_PlayerInventorySlotUI.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableButton.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/tests/UITestScene.h"

namespace Root::testing_resources {
namespace {

using Entry = ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;
using Names = std::vector<std::string>;
using Equipped = std::map<int, std::string>;

// The mode's item sheet: each item's type and which items are two-handed.
class ModeInventory : public engine::Component, public Mechanics::testing_support::NullPlayerInventoryManager {
public:
    // An item the mode does not know gets an empty type, which is how "ghost" behaves in the
    // tests.
    std::string GetItemTypeByItemName(const std::string& itemName) const override {
        const auto found = types.find(itemName);
        return found == types.end() ? std::string() : found->second;
    }
    bool IsItemTwoHanded(const std::string& itemName) const override { return twoHanded.count(itemName) != 0; }
    bool IsItemTypeToggable(const std::string& itemType) const override { return toggable.count(itemType) != 0; }
    std::vector<std::string> GetTabKeys() const override { return tabKeys; }
    engine::Color GetTabColor(const std::string& tabKey) const override {
        // Only weapon is red; the other tabs are blue, so a colour check can tell a weapon tab
        // from the rest.
        return tabKey == "weapon" ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
    }
    // Records the call instead of showing anything, so a test can check which item, panel and
    // button flag reached the mode.
    void OpenItemDescriptionPanel(const std::string& itemName, BaseInventoryItemDescriptionPanel* panel,
                                  bool isActionButtonsVisible) override {
        described.emplace_back(itemName, panel, isActionButtonsVisible);
    }

    std::map<std::string, std::string> types{{"sword", "weapon"}, {"bow", "weapon"}, {"cursed", "weapon"},
                                             {"shield", "armor"}};
    std::set<std::string> twoHanded{"bow"};
    std::set<std::string> toggable{"weapon"};
    std::vector<std::string> tabKeys{"weapon", "armor", "MAGIC RING"};
    std::vector<std::tuple<std::string, BaseInventoryItemDescriptionPanel*, bool>> described;
};

// Items: sword and bow (earned), cursed (incompatible, not earned), shield (armor, not earned). The
// panel has a right-hand and a left-hand weapon slot and an armor slot; the sprites exist for the weapons.
class InventoryTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        makeSprites({"Weapon/sword", "Weapon/bow", "Weapon/empty_slot"});
        auto source = std::make_shared<ROOT_ResourcesSource>();
        // The third argument is the starting amount: sword 1 and bow 2 count as earned, while
        // cursed and shield start at 0 and do not.
        source->AddResource(Entry("sword", "Sword", 1, Tags({"weapon"}), std::nullopt));
        source->AddResource(Entry("bow", "Bow", 2, Tags({"weapon"}), std::nullopt));
        source->AddResource(Entry("cursed", "Cursed", 0, Tags({"weapon", "incompatible"}), std::nullopt));
        source->AddResource(Entry("shield", "Shield", 0, Tags({"armor"}), std::nullopt));
        start(source);

        inventory = base->addComponent<ROOT_PlayerInventoryManager>();
        mode = base->addComponent<ModeInventory>();
        // The connector has to be set up before its model can be fetched and given the fake mode.
        // The inventory is then switched to the same mode, MATCH_3, so that its questions reach
        // that fake.
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3)->SetPlayerInventoryManager(mode);
        inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::MATCH_3);

        auto& panelObject = engine::GameObject::create("SlotsPanel");
        panel = panelObject.addComponent<ROOT_SlotsPanel>();
        right = addSlot("weapon", 0, SlotVisibilityType::RIGHT_HAND);
        left = addSlot("weapon", 1, SlotVisibilityType::LEFT_HAND);
        armor = addSlot("armor", 2, SlotVisibilityType::INVISIBLE);
        // The inventory finds its slots panel among the briefing manager's external panels, so
        // without this line equipping by item name would have no slots to choose from.
        base->addComponent<ROOT_BriefingManager>()->SetCurrentExternalPanels({panel});
        popup = base->addComponent<ROOT_PlayerInventoryPopup>();
    }
    void TearDown() override {
        // The connector and the sprite registry are static and outlive the fixture, so they are
        // emptied here to keep one test's mode and pictures out of the next.
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Sprites::clear();
        ResourcesTest::TearDown();
    }

    // Makes each sprite known in two ways: as a file below the resources folder and as an entry in
    // the sprite registry. For "Weapon/sword" the file is InventoryItems/Weapon/sword.png and the
    // registry key is InventoryItems/Weapon/sword, without the extension.
    void makeSprites(const Names& paths) {
        const std::filesystem::path root = state.dataFolder() / "resources";
        engine::Paths::setResources(root);
        for (const std::string& path : paths) {
            const std::filesystem::path file = root / "InventoryItems" / (path + ".png");
            std::filesystem::create_directories(file.parent_path());
            // The file holds only the text "png"; the picture itself is the 4 by 4 texture
            // registered below.
            std::ofstream(file) << "png";
            // What the slot buttons' icon images show.
            auto sprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
            engine::Sprites::add("InventoryItems/" + path, std::move(sprite));
        }
    }

    // Builds a slot and appends it to the panel, so the order of the calls is the order in which
    // the panel searches its slots. The button and its icon are set before Init, because Init
    // attaches the click handler to the button.
    ROOT_SlotsObject* addSlot(const std::string& type, int index, SlotVisibilityType hand) {
        auto& object = engine::GameObject::create("Slot" + std::to_string(index));
        auto* slot = object.addComponent<ROOT_SlotsObject>();
        slot->button = object.addComponent<SkinableButton>();
        slot->button->icon = engine::GameObject::create("Icon", &object).addComponent<Image>();
        slot->Init(type, index, hand);
        panel->slotButtons.emplace_back(slot);
        return slot;
    }

    static std::optional<Sprite> iconOf(const ROOT_SlotsObject* slot) {
        return SkinParts::SkinSprite(slot->button->icon->sprite());
    }
    // The keys are slot indices. A slot that was emptied stays in the map with an empty name,
    // while one that was never used has no entry.
    static Equipped equipped() { return Managers::PlayerProfile()->GetAllEquipedItems(); }
    static std::optional<Sprite> weaponSprite(const std::string& name) {
        return Sprite{"InventoryItems/Weapon/" + name};
    }

    ROOT_PlayerInventoryManager* inventory = nullptr;
    ModeInventory* mode = nullptr;
    ROOT_SlotsPanel* panel = nullptr;
    ROOT_SlotsObject* right = nullptr;
    ROOT_SlotsObject* left = nullptr;
    ROOT_SlotsObject* armor = nullptr;
    ROOT_PlayerInventoryPopup* popup = nullptr;
};

// One row of the type lookup: whether the tag exists, which earned items it yields, and whether
// the exact-case check finds any.
struct TypeCase {
    std::string type;
    bool tagFound;
    Names earned;
    bool hasItems;
};

// An item counts once its value is not 0; the tag is looked up in lower case, but HasItemsOfType wants
// the type exactly as the tag reads.
TEST_F(InventoryTest, EarnedItemsOfAType) {
    // "Weapon" and "weapon" list the same items, but only the second passes HasItemsOfType. For
    // "armor" the tag is found and the list is still empty, because the shield's amount is 0.
    const std::vector<TypeCase> cases = {
        {"weapon", true, {"bow", "sword"}, true},
        {"Weapon", true, {"bow", "sword"}, false},
        {"armor", true, {}, false},
        {"ring", false, {}, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<ROOT_Resources::ResourcePtr> items;
        EXPECT_EQ(inventory->TryGetEarnedItems(c.type, items), c.tagFound);
        Names names;
        for (const auto& item : items) names.push_back(item->name);
        EXPECT_EQ(names, c.earned);
        EXPECT_EQ(inventory->HasItemsOfType(c.type), c.hasItems);
    }
    std::vector<ROOT_Resources::ResourcePtr> all;
    // This list also takes items that are not earned, so cursed makes it three.
    ASSERT_TRUE(inventory->TryGetAllItemsOfType("WEAPON", all));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(inventory->HasItemOfName("Sword"));
    // The shield exists but its amount is 0, so it is answered like the unknown "ghost".
    EXPECT_FALSE(inventory->HasItemOfName("shield"));
    EXPECT_FALSE(inventory->HasItemOfName("ghost"));
}

TEST_F(InventoryTest, AnIncompatibleItemCountsOnlyOnceEarned) {
    EXPECT_TRUE(inventory->IsItemCompatible("cursed"));
    EXPECT_TRUE(inventory->IsItemCompatible("sword"));
    // The tag alone does not block the item; raising its amount from 0 to 1 turns the answer to
    // false.
    manager->EarnResource("cursed", 1);
    EXPECT_FALSE(inventory->IsItemCompatible("cursed"));
}

TEST_F(InventoryTest, UnlockAllItemsSetsOneDirectly) {
    // Dropped so that the later check sees only the changes that the unlock itself might report.
    changes.clear();
    // "Armor" matches the armor tag whatever its case, and "ring", which no item carries, is
    // passed over. The shield's amount becomes 1 with no change reported and no such value saved.
    inventory->UnlockAllItems({"Armor", "ring"});
    EXPECT_EQ(value("shield"), 1u);
    EXPECT_EQ(value("cursed"), 0u);
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(savedValue("shield"), 1u);
}

TEST_F(InventoryTest, SpritePaths) {
    // The type becomes a folder with a capital first letter and the rest in lower case, while the
    // item name keeps its case. An empty or blank type adds no folder, so no double slash appears.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"ARMOR", "x", "InventoryItems/Armor/x"},
        {"weapon", "N", "InventoryItems/Weapon/N"},
        {"", "x", "InventoryItems/x"},
        {" \t", "x", "InventoryItems/x"},
    };
    for (const auto& [type, name, path] : cases) EXPECT_EQ(ROOT_PlayerInventoryManager::GetItemSpritePath(type, name), path);
}

TEST_F(InventoryTest, AnItemWithoutASpriteIsLoggedAndShowsNone) {
    EXPECT_EQ(inventory->GetItemSprite("sword"), weaponSprite("sword"));
    EXPECT_EQ(inventory->GetDefaultItemSprite("WEAPON"), weaponSprite("empty_slot"));
    engine::LogCapture log;
    EXPECT_EQ(inventory->GetDefaultItemSprite("armor"), std::nullopt);
    // A missing default picture is not logged, whereas a missing item picture is, as the loop
    // below shows.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    for (const std::string item : {"shield", "ghost"}) {
        EXPECT_EQ(inventory->GetItemSprite(item), std::nullopt);
        EXPECT_TRUE(log.contains("Couldn't retrieve item " + item + " sprite. Check if name is correct."));
    }
    // With no mode to ask, the sword has no type to build its path from, and no item counts as
    // two-handed.
    inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::NONE);
    EXPECT_EQ(inventory->GetItemSprite("sword"), std::nullopt);
    EXPECT_FALSE(inventory->IsItemTwoHanded("bow"));
}

TEST_F(InventoryTest, ATwoHandedItemFillsBothHandsUntilAOneHandedOneTakesEither) {
    // The mode calls the bow two-handed, so equipping the right hand also writes it to slot 1 and
    // links the two slots to each other.
    right->EquipSlotWithItem("bow", true);

    EXPECT_EQ(equipped(), (Equipped{{0, "bow"}, {1, "bow"}}));
    EXPECT_EQ(right->ConnectedSlot.get(), left);
    EXPECT_EQ(left->ConnectedSlot.get(), right);
    for (const ROOT_SlotsObject* slot : {right, left}) {
        EXPECT_TRUE(slot->IsEquiped);
        EXPECT_EQ(iconOf(slot), weaponSprite("bow"));
        EXPECT_EQ(slot->button->Skin(), ButtonSkinType::BoosterButton);
    }
    EXPECT_TRUE(inventory->IsItemEquiped("bow"));

    left->EquipSlotWithItem("sword", true);

    // The sword replaces the bow in slot 1, and since half a bow cannot stay, slot 0 is emptied
    // too. It is saved as an empty name rather than removed, which is why GetEquipedItemsIds still
    // gives two entries.
    EXPECT_EQ(equipped(), (Equipped{{0, ""}, {1, "sword"}}));
    EXPECT_FALSE(right->IsEquiped);
    EXPECT_EQ(right->ItemName, "");
    EXPECT_EQ(iconOf(right), weaponSprite("empty_slot"));
    EXPECT_EQ(right->button->Skin(), ButtonSkinType::BoosterButton);  // emptying keeps the skin
    EXPECT_FALSE(right->ConnectedSlot);
    EXPECT_FALSE(left->ConnectedSlot);
    EXPECT_EQ(inventory->GetEquipedItemsIds(), (Names{"", "sword"}));
    EXPECT_FALSE(inventory->IsItemEquiped("bow"));
}

TEST_F(InventoryTest, EmptyingOneHandOfATwoHandedPairEmptiesBoth) {
    left->EquipSlotWithItem("bow", true);
    EXPECT_EQ(right->ConnectedSlot.get(), left);

    // The bow went in through the left slot and comes out through the right, so the link has to
    // work from either end.
    right->UnequipSlot();

    EXPECT_EQ(equipped(), (Equipped{{0, ""}, {1, ""}}));
    EXPECT_FALSE(left->IsEquiped);
    EXPECT_FALSE(left->ConnectedSlot);
    EXPECT_EQ(iconOf(left), weaponSprite("empty_slot"));
}

TEST_F(InventoryTest, EquipItemToProperSlotPrefersThePopupsSlotThenTheFirstEmptyOne) {
    // No popup is open on a slot yet, so the first empty weapon slot, the right one, is taken.
    inventory->EquipItemToProperSlot("sword");
    EXPECT_EQ(right->ItemName, "sword");

    // The same item may sit in two slots: the right hand is full, so the second sword goes to the
    // left.
    inventory->EquipItemToProperSlot("sword");
    EXPECT_EQ(left->ItemName, "sword");

    // The slot the popup was opened for wins although it is full, so cursed replaces the sword
    // there.
    popup->Open(right);
    inventory->EquipItemToProperSlot("cursed");
    EXPECT_EQ(right->ItemName, "cursed");

    popup->Open(armor);  // the popup's slot takes another type: no empty weapon slot is left
    inventory->EquipItemToProperSlot("sword");
    // The ghost has no type, so it matches no slot and changes nothing.
    inventory->EquipItemToProperSlot("ghost");
    EXPECT_EQ(equipped(), (Equipped{{0, "cursed"}, {1, "sword"}}));
}

TEST_F(InventoryTest, ClickingASlotOpensTheInventoryOrTellsThereAreNoItems) {
    testing_support::UITestScene scene;
    ROOT_ConfirmationPopup* confirmation = scene.AddConfirmationPopup();
    scene.ui->confirmationPopup = confirmation;
    auto* lang = base->addComponent<ROOT_LangManager>();
    lang->translations = {{"ui_no_such_item_earned_title", "Nothing here"},
                          {"ui_no_such_item_earned", "You have no item of the type"}};
    lang->commonTranslations = {{"ui_ok", "OK"}};

    // Sword and bow are earned, so a click on a weapon slot opens the popup for that slot.
    left->button->onClick.invoke();
    EXPECT_EQ(popup->CurrentSlot(), left);
    EXPECT_FALSE(confirmation->IsOpen());

    // No armor is earned, so the click shows the message instead, and the popup keeps the slot it
    // had.
    armor->button->onClick.invoke();
    EXPECT_EQ(popup->CurrentSlot(), left);
    ASSERT_TRUE(confirmation->IsOpen());
    using testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "Nothing here");
    // The translated text is followed by a colon and the slot's type, here "armor".
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), "You have no item of the type: armor");
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "OK");
    EXPECT_EQ(confirmation->gameObject().parent(), scene.onTopCanvas);
    EXPECT_FALSE(UITestScene::Shown(confirmation->returnButton.get()));
}

TEST_F(InventoryTest, InitReplacesTheButtonsClickHandlers) {
    int others = 0;
    // A listener from outside, which Init is expected to remove along with its own earlier one.
    armor->button->onClick.addListener([&] { ++others; });
    // The type changes to weapon because earned weapons exist; as an armor slot, the click would
    // show the message about missing items rather than open the popup. Running Init twice shows
    // that handlers do not pile up.
    armor->Init("weapon", 2, SlotVisibilityType::INVISIBLE);
    armor->Init("weapon", 2, SlotVisibilityType::INVISIBLE);

    armor->button->onClick.invoke();

    EXPECT_EQ(others, 0);
    EXPECT_EQ(armor->button->onClick.listenerCount(), 1u);
    EXPECT_EQ(popup->CurrentSlot(), armor);
}

// Adds nothing to its base; it exists only to be a different class that a cast to ROOT_SlotsPanel
// would still accept.
class OtherSlotsPanel : public ROOT_SlotsPanel {};

TEST_F(InventoryTest, TheSlotsPanelIsTheFirstBriefingPanelOfExactlyThatClass) {
    auto* other = engine::GameObject::create("Other").addComponent<OtherSlotsPanel>();
    // The subclass stands first, so a lookup that accepted derived classes would return it instead
    // of panel.
    Managers::BriefingManager()->SetCurrentExternalPanels({other, panel});
    EXPECT_EQ(inventory->InventorySlotsPanel(), panel);
    Managers::BriefingManager()->SetCurrentExternalPanels({other});
    EXPECT_EQ(inventory->InventorySlotsPanel(), nullptr);
}

// The inventory popup as the base scene holds it: a tab template (background and label), a cell template
// (button, picture and background) and an unequip button; the UI manager knows it.
class InventoryPopupTest : public InventoryTest {
protected:
    void SetUp() override {
        // The base set-up creates the popup whose parts are filled in below, so it has to run
        // first.
        InventoryTest::SetUp();
        input = base->addComponent<ROOT_InputManager>();
        scene = std::make_unique<testing_support::UITestScene>();
        scene->ui->playerInventoryPopup = popup;
        engine::GameObject& templates = Rect("PopupTemplates", nullptr);
        // The templates hang under an inactive parent so that only the copies made from them are
        // ever live in the scene.
        templates.setActive(false);

        engine::GameObject& tab = Rect("Tab", &templates);
        auto* tabButton = tab.addComponent<SkinableButton>();
        tab.addComponent<SelectableButton>();
        tabButton->background = Rect("Background", &tab).addComponent<Image>();
        tabButton->text = Rect("Label", &tab).addComponent<Text>();
        popup->tabButtonTemplate = tabButton;
        popup->tabsParent = &Rect("Tabs", &popup->gameObject());

        engine::GameObject& cell = Rect("Cell", &templates);
        cell.addComponent<engine::Button>();
        cell.addComponent<SelectableButton>();
        auto* cellUI = cell.addComponent<ROOT_PlayerInventorySlotUI>();
        cellUI->itemImage = Rect("Picture", &cell).addComponent<Image>();
        cellUI->backgroundImage = Rect("Background", &cell).addComponent<SkinableImage>();
        popup->slotTemplate = cellUI;
        popup->slotsContainer = &Rect("Cells", &popup->gameObject());
        popup->slotsBackground = Rect("Grid", &popup->gameObject()).addComponent<SkinableImage>();
        popup->unequipButton = Rect("Unequip", &popup->gameObject()).addComponent<SkinableButton>();
        popup->inventoryItemDescriptionPanel =
            Rect("Description", nullptr).addComponent<BaseInventoryItemDescriptionPanel>();
        // One frame passes so that the new objects are past their first frame before a test opens
        // the popup.
        loop.tick(0.25);
    }

    static engine::GameObject& Rect(const std::string& name, engine::GameObject* parent) {
        return testing_support::UITestScene::AddRect(name, parent);
    }
    // Gives the cells in grid order, which is the order of the indices used on UISlots in the
    // tests.
    std::vector<std::string> cellNames() const {
        std::vector<std::string> names;
        for (const auto& cell : popup->UISlots()) names.push_back(cell->Resource()->name);
        return names;
    }
    // A tab exists for each of the mode's keys even when it is hidden, so this filters by the
    // object's own active flag.
    std::vector<std::string> shownTabs() const {
        std::vector<std::string> keys;
        for (const auto& [key, tab] : popup->tabButtons) {
            if (tab->gameObject().activeSelf()) keys.push_back(key);
        }
        return keys;
    }

    // The names of the objects the popup's controller navigation holds.
    std::vector<std::string> navigation() const {
        std::vector<std::string> names;
        // Entries whose object is gone are skipped, so the result holds just the live ones.
        for (const auto& selectable : popup->SelectableObjects()) {
            if (selectable) names.push_back(selectable->gameObject().name());
        }
        return names;
    }

    testing_support::UILoop loop;
    std::unique_ptr<testing_support::UITestScene> scene;
    ROOT_InputManager* input = nullptr;
};

// The popup takes the controller while open, once however often it opens; its tabs and cells join its
// navigation and leave it when they are made again; closing hands the controller back.
TEST_F(InventoryPopupTest, TheControllerNavigatesTheTabsAndCellsOfTheOpenPopup) {
    auto* briefing = engine::GameObject::create("Briefing").addComponent<InputView>();
    input->SetView(briefing);
    // Opened twice on purpose: if each opening stacked the popup again, the single Close below
    // would bring back the popup instead of the briefing view.
    popup->Open(right);
    popup->Open(right);
    EXPECT_EQ(input->CurrentView(), popup);
    // Three tabs come first, then one cell each for bow and sword. The armor and ring tabs are
    // listed although they are hidden at this point.
    EXPECT_EQ(navigation(), (Names{"Weapon", "Armor", "Magic ring", "Cell(Clone)", "Cell(Clone)"}));

    popup->OpenTabByType("armor");
    // No armor is earned, so the grid is rebuilt without cells and the old ones must have left the
    // list.
    EXPECT_EQ(navigation(), (Names{"Weapon", "Armor", "Magic ring"}));

    popup->Close();
    EXPECT_EQ(input->CurrentView(), briefing);
}

TEST_F(InventoryPopupTest, TheUnequipButtonServesOnlyAnEquippedSlotAndEmptiesIt) {
    // The left slot is empty, so there is nothing to take off and the button is disabled.
    popup->Open(left);
    EXPECT_FALSE(popup->unequipButton->interactable());

    right->EquipSlotWithItem("sword", true);
    popup->Open(right);
    EXPECT_TRUE(popup->unequipButton->interactable());
    EXPECT_EQ(scene->ui->OpenedPopups(), (std::vector<ROOT_Popup*>{popup}));
    loop.tick(0.25);

    popup->unequipButton->onClick.invoke();

    EXPECT_FALSE(right->IsEquiped);
    // Slot 1 has no entry because nothing was ever put into it; slot 0 keeps its entry with an
    // empty name. Unequipping also closes the popup, as the next check shows.
    EXPECT_EQ(equipped(), (Equipped{{0, ""}}));
    EXPECT_TRUE(scene->ui->OpenedPopups().empty());
}

TEST_F(InventoryPopupTest, TabsAreMadeAgainAtEveryOpeningNamedColouredAndShownByTheCharactersSlots) {
    popup->Open(right);
    // The second opening must replace the tabs: three are expected, not six.
    popup->Open(right);

    ASSERT_EQ(popup->tabButtons.size(), 3u);
    const std::vector<std::tuple<std::string, std::string, engine::Color>> tabs = {
        {"weapon", "Weapon", {1, 0, 0, 1}},
        {"armor", "Armor", {0, 0, 1, 1}},
        {"MAGIC RING", "Magic ring", {0, 0, 1, 1}},
    };
    for (const auto& [key, label, color] : tabs) {
        SCOPED_TRACE(key);
        SkinableButton* tab = popup->TabButton(key);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->gameObject().name(), label);
        EXPECT_EQ(tab->text->text(), label);
        EXPECT_EQ(tab->background->color, color);
    }
    // Two weapon slots and one armor slot give each type once, in slot order.
    EXPECT_EQ(inventory->GetAvaiableSlotsForCharacter(), (Names{"weapon", "armor"}));
    // No armor is earned yet and no slot takes a ring.
    EXPECT_EQ(shownTabs(), (Names{"weapon"}));

    // The shield's amount goes from 0 to 1, and the armor tab appears at the next opening because
    // a slot takes armor and an item of it is now earned.
    manager->EarnResource("shield", 1);
    popup->Open(right);
    EXPECT_EQ(shownTabs(), (Names{"weapon", "armor"}));
}

TEST_F(InventoryPopupTest, ATabWhoseTemplateLeavesTheLabelPartUnsetIsNamedOnItsFirstLabel) {
    popup->tabButtonTemplate->text = nullptr;
    popup->Open(right);
    const SkinableButton* tab = popup->TabButton("MAGIC RING");
    ASSERT_NE(tab, nullptr);
    // The search includes inactive objects, so the label is found even if the tab itself is
    // hidden, as the ring tab is.
    EXPECT_EQ(tab->gameObject().getComponentInChildren<Text>(true)->text(), "Magic ring");
}

TEST_F(InventoryPopupTest, TheGridListsTheEarnedItemsOfTheOpenTab) {
    popup->Open(right);

    EXPECT_EQ(cellNames(), (Names{"bow", "sword"}));
    EXPECT_EQ(popup->slotsBackground->color, (engine::Color{1, 0, 0, 1}));
    const auto& cells = popup->UISlots();
    // The bow's starting amount in the source is 2, and the cell shows the same figure.
    EXPECT_EQ(cells[0]->Amount, 2u);
    EXPECT_EQ(cells[0]->backgroundImage->Skin(), ImageSkinType::SuitcaseSlotEmptyRarity);
    EXPECT_EQ(SkinParts::SkinSprite(cells[0]->itemImage->sprite()), weaponSprite("bow"));

    // An empty tab still opens: the cells go away and the background takes that tab's colour.
    popup->TabButton("armor")->onClick.invoke();
    EXPECT_TRUE(cellNames().empty());
    EXPECT_EQ(popup->slotsBackground->color, (engine::Color{0, 0, 1, 1}));

    popup->Open(armor);
    manager->EarnResource("shield", 1);
    // The shield is earned after the popup was opened, so the tab has to be opened again for the
    // grid to pick it up.
    popup->OpenTabByType("armor");
    EXPECT_EQ(cellNames(), (Names{"shield"}));
}

TEST_F(InventoryPopupTest, ClickingACellRemembersItsItemAndDescribesItWithTheActionButtons) {
    popup->Open(right);
    ASSERT_EQ(popup->UISlots().size(), 2u);

    // Cell 1 is the sword, because the grid lists bow before sword.
    popup->UISlots()[1]->getComponent<engine::Button>()->onClick.invoke();

    ASSERT_TRUE(popup->ItemInClickedSlot);
    EXPECT_EQ(popup->ItemInClickedSlot->name, "sword");
    ASSERT_EQ(mode->described.size(), 1u);
    EXPECT_EQ(mode->described[0], std::make_tuple(std::string("sword"), popup->InventoryItemDescriptionPanel(), true));
}

TEST_F(InventoryPopupTest, WithoutAModeThePopupHasNoTabsAndDescribesNothing) {
    inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::NONE);
    popup->Open(right);

    EXPECT_TRUE(popup->tabButtons.empty());
    // The mode supplies the tab keys, so there are none, but the grid still fills from the type of
    // the slot it was opened for.
    EXPECT_EQ(cellNames(), (Names{"bow", "sword"}));
    popup->OpenItemDescriptionPanel("sword", true);
    EXPECT_TRUE(mode->described.empty());
}

TEST_F(InventoryPopupTest, AnAdditionalPanelShowsWithTheGreyBackground) {
    popup->greyBackground = &engine::GameObject::create("Grey", &popup->gameObject());
    popup->additionalPanels = &engine::GameObject::create("Panels", &popup->gameObject());
    engine::GameObject& panelObject = popup->InventoryItemDescriptionPanel()->gameObject();
    // Puts the panel into a known hidden state first, so the checks after opening show a real
    // change.
    popup->CloseAdditionalPanel(&panelObject);
    EXPECT_FALSE(panelObject.activeSelf());

    popup->OpenAdditionalPanel(&panelObject);
    // Opening has to switch on the grey background and the container as well as the panel, since a
    // panel under an inactive container would not be seen.
    for (const engine::GameObject* shown : {popup->greyBackground.get(), popup->additionalPanels.get(), &panelObject}) {
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    }
    popup->CloseAdditionalPanel(&panelObject);
    EXPECT_FALSE(popup->greyBackground->activeSelf());
    EXPECT_FALSE(panelObject.activeSelf());
}

TEST_F(InventoryPopupTest, ASpriteMissingByPathIsLoggedAndLeavesThePicture) {
    popup->Open(right);
    // The first cell holds the bow, so the message names the cell's item and not the missing path
    // "ghost", and the bow's picture stays.
    SlotUI* cell = popup->UISlots()[0].get();
    engine::LogCapture log;
    cell->SetSprite(std::string("InventoryItems/Weapon/ghost"));
    EXPECT_TRUE(log.contains("Couldn't retrieve item bow sprite. Check if name is correct."));
    EXPECT_EQ(SkinParts::SkinSprite(cell->itemImage->sprite()), weaponSprite("bow"));
}

// Each slot entry shows a button: toggable types take the right hand, then the left; a panel set up
// again gives the same hands. Saved items come back; a type without earned items shows locked.
TEST_F(InventoryTest, TheSlotsPanelSetsUpItsButtonsFromTheSlotTypes) {
    // A fourth button for three slot types: Init has nothing to give it, so it is hidden and keeps
    // its own type, ring.
    auto* spare = addSlot("ring", 3, SlotVisibilityType::INVISIBLE);
    // Saved before Init runs, because Init is what brings saved items back into the slots.
    Managers::PlayerProfile()->SaveItemToInventory(2, "bow");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The types are dealt to the buttons in order, so the second and third swap roles: left
        // now takes armor and the member named armor takes a weapon. Weapon is toggable, so the
        // first weapon button gets the right hand and the next one the left.
        panel->Init({"weapon", "armor", "weapon"}, "M3");

        EXPECT_EQ(right->SlotType, "weapon");
        EXPECT_EQ(left->SlotType, "armor");
        EXPECT_EQ(armor->SlotType, "weapon");
        EXPECT_EQ(right->SlotVisibilityType, SlotVisibilityType::RIGHT_HAND);
        EXPECT_EQ(left->SlotVisibilityType, SlotVisibilityType::INVISIBLE);
        EXPECT_EQ(armor->SlotVisibilityType, SlotVisibilityType::LEFT_HAND);
        EXPECT_FALSE(spare->gameObject().activeSelf());
        EXPECT_TRUE(armor->gameObject().activeSelf());
        // The bow is two-handed: saved in slot 2, it fills the other hand too.
        EXPECT_EQ(armor->ItemName, "bow");
        EXPECT_EQ(right->ItemName, "bow");
        EXPECT_EQ(left->button->Skin(), ButtonSkinType::levelButtonLocked);
        // The armor button is missing here because it holds no item, which leaves the two hands of
        // the bow.
        EXPECT_EQ(panel->EquipedSlots(), (std::vector<ROOT_SlotsObject*>{right, armor}));
    }
    // Both hands hold the bow, and the first button in panel order is returned.
    EXPECT_EQ(panel->GetSlotByItemName("bow"), right);
    EXPECT_EQ(panel->GetFirstSlotByType("armor"), left);
    // The search by type also finds a hidden button.
    EXPECT_EQ(panel->GetFirstSlotByType("ring"), spare);
    EXPECT_EQ(panel->GetSlotByItemName("sword"), nullptr);
}

}  // namespace
}  // namespace Root::testing_resources
