/*
 * Checks which item types count as real, which picture the tray shows, when an item's object is
 * active, and how the catalogue maps outputs to the stations that make them. The tests build items
 * and stations on bare game objects through the fixture's helpers, without ticking the loop, and
 * compare the catalogue's answers by station pointer. ConnectedMode sets the global mechanics type
 * and model for one scope and clears both at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace TimeManagement {
namespace {

using Connector = ::Mechanics::MechanicsConnector;
using ::Mechanics::MechanicsEnum;

class Items : public ::testing::Test {
protected:
    // Declared first, so it is set up before the loop and torn down after it.
    Root::testing_support::ScopedGameState state{"tm-items"};
    engine::Loop loop;

    Item& MakeItem(const std::string& name, ItemType type = ItemType::Default) {
        Item& item = *engine::GameObject::create(name).addComponent<Item>();
        item.type = type;
        return item;
    }
    template <class Station>
    Station& MakeStation(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<Station>();
    }
};

// Connects the time-management mode for one test.
class ConnectedMode {
public:
    ConnectedMode() {
        Connector::SetCurrentMechanicsType(MechanicsEnum::TIME_MANAGEMENT);
        Connector::SetCurrentMechanicsModel(&m_model);
    }
    // Runs before the members are destroyed, so the connector lets go of the model while m_model
    // still exists.
    ~ConnectedMode() {
        Connector::SetCurrentMechanicsModel(nullptr);
        Connector::SetCurrentMechanicsType(MechanicsEnum::NONE);
    }
    // The destructor of a copy would clear the global mode while the first object still relies on
    // it.
    ConnectedMode(const ConnectedMode&) = delete;
    ConnectedMode& operator=(const ConnectedMode&) = delete;

private:
    ::Mechanics::MechanicsModel m_model{MechanicsEnum::TIME_MANAGEMENT};
};

TEST_F(Items, OnlyDefaultAndLaterTypesAreCarried) {
    const std::pair<ItemType, bool> cases[] = {
        {ItemType::Service, false},  {ItemType::AutoServe, false}, {ItemType::Virtual, false},
        {ItemType::Default, true},   {ItemType::Food, true},       {ItemType::Drink, true},
        {ItemType::Text, true},      {ItemType::Minigame, true},   {ItemType::Minigame_ServeItem, true},
    };
    for (const auto& [type, real] : cases) {
        // Puts the type's number into a failure message, since all the cases share one assertion.
        SCOPED_TRACE(static_cast<int>(type));
        Item& item = MakeItem("Thing", type);
        EXPECT_EQ(item.IsReal(), real);
    }
}

TEST_F(Items, TrayPictureFallsBackToTheItemsOwnSprite) {
    Item& bare = MakeItem("Bare");
    EXPECT_EQ(bare.InventorySprite(), nullptr);

    Item& drawn = MakeItem("Drawn");
    auto own = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
    drawn.gameObject().addComponent<engine::SpriteRenderer>()->setSprite(own);
    EXPECT_EQ(drawn.InventorySprite(), own);

    auto tray = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
    // The renderer still has its own sprite, so the next check shows that the tray picture wins
    // over it and does not merely fill a gap.
    drawn.inventorySprite = tray;
    EXPECT_EQ(drawn.InventorySprite(), tray);
}

TEST_F(Items, AreHiddenUnlessTheModeIsConnected) {
    EXPECT_FALSE(MakeItem("Loaf").gameObject().activeSelf());
    // Connected between the two items: Loaf is created without a mode and Cup with one, which is
    // the only difference that matters here.
    ConnectedMode mode;
    EXPECT_TRUE(MakeItem("Cup").gameObject().activeSelf());
}

TEST_F(Items, CatalogueListsTheMakersOfEachOutput) {
    Item& flour = MakeItem("Flour");
    Item& bread = MakeItem("Bread");
    Item& toast = MakeItem("Toast");
    auto& bakery = MakeStation<ItemMaker>("Bakery");
    // Bread has two recipes, one without an input and one from flour, so the bakery must be listed
    // twice for it. The third recipe has an input but no output and must add no key.
    bakery.recipes = {{nullptr, &bread}, {&flour, &bread}, {&bread, nullptr}};
    auto& toaster = MakeStation<ItemMaker>("Toaster");
    toaster.recipes = {{&bread, &toast}};

    ItemCatalogue catalogue({&bakery, &toaster}, {});
    EXPECT_EQ(catalogue[&bread], (std::vector<ItemMaker*>{&bakery, &bakery})) << "one entry per recipe";
    EXPECT_EQ(catalogue.GetItemMakers(&toast), std::vector<ItemMaker*>{&toaster});
    EXPECT_TRUE(catalogue[&flour].empty()) << "nobody makes it";
    EXPECT_TRUE(catalogue[nullptr].empty());
    // Checked after the lookups above, so it also shows that asking for an empty item adds no key.
    EXPECT_EQ(catalogue.itemToItemMakerDictionary.count(nullptr), 0u) << "an empty output is never a key";
}

TEST_F(Items, CatalogueListsCookersByTheirCookerRecipes) {
    Item& dough = MakeItem("Dough");
    Item& pizza = MakeItem("Pizza");
    Item& slice = MakeItem("Slice");
    auto& oven = MakeStation<ItemCooker>("Oven");
    ItemCooker::CookerRecipe baking;
    baking.input = &dough;
    baking.output = &pizza;
    oven.cookerRecipes = {baking};
    // Pizza comes only from a cooker recipe and slice only from a plain one, which lets the two
    // kinds of lookup be told apart.
    oven.recipes = {{&pizza, &slice}};

    // The level lists a cooker among its makers too.
    ItemCatalogue catalogue({&oven}, {&oven});
    EXPECT_EQ(catalogue.GetItemCookers(&pizza), std::vector<ItemCooker*>{&oven});
    EXPECT_TRUE(catalogue.GetItemCookers(&slice).empty());
    // One plain recipe gives two entries because the oven is passed in both lists.
    EXPECT_EQ(catalogue[&slice], (std::vector<ItemMaker*>{&oven, &oven}));
    EXPECT_TRUE(catalogue[&pizza].empty()) << "a cooker recipe is not a plain one";
}

TEST_F(Items, DelayedCatalogueIsEmptyUntilInitialised) {
    Item& bread = MakeItem("Bread");
    auto& bakery = MakeStation<ItemMaker>("Bakery");
    bakery.recipes = {{nullptr, &bread}};

    ItemCatalogue catalogue({&bakery}, {}, true);
    EXPECT_FALSE(catalogue.IsInitialized());
    // A lookup before Init answers with an empty list even though the bakery already has its
    // recipe.
    EXPECT_TRUE(catalogue[&bread].empty());
    catalogue.Init();
    EXPECT_EQ(catalogue[&bread], std::vector<ItemMaker*>{&bakery});
    catalogue.Init();
    EXPECT_EQ(catalogue[&bread].size(), 1u) << "a second Init builds nothing again";
}

}  // namespace
}  // namespace TimeManagement
