#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/sprite.h"
#include "engine/storage/paths.h"
#include "game/content/ROOT_LangManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"

namespace Root::testing_resources {
namespace {

using Entry = ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;
using Names = std::vector<std::string>;
using Equipped = std::map<int, std::string>;

// The mode's item sheet: each item's type and which items are two-handed.
class ModeInventory : public engine::Component, public Mechanics::testing_support::NullPlayerInventoryManager {
public:
    std::string GetItemTypeByItemName(const std::string& itemName) const override {
        const auto found = types.find(itemName);
        return found == types.end() ? std::string() : found->second;
    }
    bool IsItemTwoHanded(const std::string& itemName) const override { return twoHanded.count(itemName) != 0; }

    std::map<std::string, std::string> types{{"sword", "weapon"}, {"bow", "weapon"}, {"cursed", "weapon"},
                                             {"shield", "armor"}};
    std::set<std::string> twoHanded{"bow"};
};

// Items: sword and bow (earned), cursed (incompatible, not earned), shield (armor, not earned). The
// panel has a right-hand and a left-hand weapon slot and an armor slot; the sprites exist for the weapons.
class InventoryTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        makeSprites({"Weapon/sword", "Weapon/bow", "Weapon/empty_slot"});
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource(Entry("sword", "Sword", 1, Tags({"weapon"}), std::nullopt));
        source->AddResource(Entry("bow", "Bow", 2, Tags({"weapon"}), std::nullopt));
        source->AddResource(Entry("cursed", "Cursed", 0, Tags({"weapon", "incompatible"}), std::nullopt));
        source->AddResource(Entry("shield", "Shield", 0, Tags({"armor"}), std::nullopt));
        start(source);

        inventory = base->addComponent<ROOT_PlayerInventoryManager>();
        mode = base->addComponent<ModeInventory>();
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3)->SetPlayerInventoryManager(mode);
        inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::MATCH_3);

        auto& panelObject = engine::GameObject::create("SlotsPanel");
        panel = panelObject.addComponent<ROOT_SlotsPanel>();
        right = addSlot("weapon", 0, SlotVisibilityType::RIGHT_HAND);
        left = addSlot("weapon", 1, SlotVisibilityType::LEFT_HAND);
        armor = addSlot("armor", 2, SlotVisibilityType::INVISIBLE);
        base->addComponent<ROOT_BriefingManager>()->SetCurrentExternalPanels({panel});
        popup = base->addComponent<ROOT_PlayerInventoryPopup>();
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Sprites::clear();
        ResourcesTest::TearDown();
    }

    void makeSprites(const Names& paths) {
        const std::filesystem::path root = state.dataFolder() / "resources";
        engine::Paths::setResources(root);
        for (const std::string& path : paths) {
            const std::filesystem::path file = root / "InventoryItems" / (path + ".png");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "png";
            // What the slot buttons' icon images show.
            auto sprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
            engine::Sprites::add("InventoryItems/" + path, std::move(sprite));
        }
    }

    ROOT_SlotsObject* addSlot(const std::string& type, int index, SlotVisibilityType hand) {
        auto& object = engine::GameObject::create("Slot" + std::to_string(index));
        auto* slot = object.addComponent<ROOT_SlotsObject>();
        slot->button = object.addComponent<SkinableButton>();
        slot->button->icon = engine::GameObject::create("Icon", &object).addComponent<Image>();
        slot->Init(type, index, hand);
        panel->slots.emplace_back(slot);
        return slot;
    }

    static std::optional<Sprite> iconOf(const ROOT_SlotsObject* slot) {
        return SkinParts::SkinSprite(slot->button->icon->sprite());
    }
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

struct TypeCase {
    std::string type;
    bool tagFound;
    Names earned;
    bool hasItems;
};

// An item counts once its value is not 0; the tag is looked up in lower case, but HasItemsOfType wants
// the type exactly as the tag reads.
TEST_F(InventoryTest, EarnedItemsOfAType) {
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
    ASSERT_TRUE(inventory->TryGetAllItemsOfType("WEAPON", all));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(inventory->HasItemOfName("Sword"));
    EXPECT_FALSE(inventory->HasItemOfName("shield"));
    EXPECT_FALSE(inventory->HasItemOfName("ghost"));
}

TEST_F(InventoryTest, AnIncompatibleItemCountsOnlyOnceEarned) {
    EXPECT_TRUE(inventory->IsItemCompatible("cursed"));
    EXPECT_TRUE(inventory->IsItemCompatible("sword"));
    manager->EarnResource("cursed", 1);
    EXPECT_FALSE(inventory->IsItemCompatible("cursed"));
}

TEST_F(InventoryTest, UnlockAllItemsSetsOneDirectly) {
    changes.clear();
    inventory->UnlockAllItems({"Armor", "ring"});
    EXPECT_EQ(value("shield"), 1u);
    EXPECT_EQ(value("cursed"), 0u);
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(savedValue("shield"), 1u);
}

TEST_F(InventoryTest, SpritePaths) {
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
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    for (const std::string item : {"shield", "ghost"}) {
        EXPECT_EQ(inventory->GetItemSprite(item), std::nullopt);
        EXPECT_TRUE(log.contains("Couldn't retrieve item " + item + " sprite. Check if name is correct."));
    }
    inventory->SetCurrentMechanicsEnum(Mechanics::MechanicsEnum::NONE);
    EXPECT_EQ(inventory->GetItemSprite("sword"), std::nullopt);
    EXPECT_FALSE(inventory->IsItemTwoHanded("bow"));
}

TEST_F(InventoryTest, ATwoHandedItemFillsBothHandsUntilAOneHandedOneTakesEither) {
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

    right->UnequipSlot();

    EXPECT_EQ(equipped(), (Equipped{{0, ""}, {1, ""}}));
    EXPECT_FALSE(left->IsEquiped);
    EXPECT_FALSE(left->ConnectedSlot);
    EXPECT_EQ(iconOf(left), weaponSprite("empty_slot"));
}

TEST_F(InventoryTest, EquipItemToProperSlotPrefersThePopupsSlotThenTheFirstEmptyOne) {
    inventory->EquipItemToProperSlot("sword");
    EXPECT_EQ(right->ItemName, "sword");

    inventory->EquipItemToProperSlot("sword");
    EXPECT_EQ(left->ItemName, "sword");

    popup->Open(right);
    inventory->EquipItemToProperSlot("cursed");
    EXPECT_EQ(right->ItemName, "cursed");

    popup->Open(armor);  // the popup's slot takes another type: no empty weapon slot is left
    inventory->EquipItemToProperSlot("sword");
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

    left->button->onClick.invoke();
    EXPECT_EQ(popup->CurrentSlot(), left);
    EXPECT_FALSE(confirmation->IsOpen());

    armor->button->onClick.invoke();
    EXPECT_EQ(popup->CurrentSlot(), left);
    ASSERT_TRUE(confirmation->IsOpen());
    using testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "Nothing here");
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), "You have no item of the type: armor");
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "OK");
    EXPECT_EQ(confirmation->gameObject().parent(), scene.onTopCanvas);
    EXPECT_FALSE(UITestScene::Shown(confirmation->returnButton.get()));
}

TEST_F(InventoryTest, InitReplacesTheButtonsClickHandlers) {
    int others = 0;
    armor->button->onClick.addListener([&] { ++others; });
    armor->Init("weapon", 2, SlotVisibilityType::INVISIBLE);
    armor->Init("weapon", 2, SlotVisibilityType::INVISIBLE);

    armor->button->onClick.invoke();

    EXPECT_EQ(others, 0);
    EXPECT_EQ(armor->button->onClick.listenerCount(), 1u);
    EXPECT_EQ(popup->CurrentSlot(), armor);
}

class OtherSlotsPanel : public ROOT_SlotsPanel {};

TEST_F(InventoryTest, TheSlotsPanelIsTheFirstBriefingPanelOfExactlyThatClass) {
    auto* other = engine::GameObject::create("Other").addComponent<OtherSlotsPanel>();
    Managers::BriefingManager()->SetCurrentExternalPanels({other, panel});
    EXPECT_EQ(inventory->InventorySlotsPanel(), panel);
    Managers::BriefingManager()->SetCurrentExternalPanels({other});
    EXPECT_EQ(inventory->InventorySlotsPanel(), nullptr);
}

}  // namespace
}  // namespace Root::testing_resources
