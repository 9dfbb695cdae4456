/*
 * Drives the purchase of collectibles through real managers, from a click to the stored result.
 * The fixture builds a small tree under an inactive root, so a test can still change prices, owned
 * names or levels before StartScene switches it on. A click then reaches a collectible, the
 * popup's confirm button carries the purchase on, and the tests read the balance, the profile and
 * a journal of events. A purchase does not refresh the collectibles' states at once; UpdateState
 * on the root does. The last test stands apart and checks how RandomObjectSpawner rolls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/guidance/Collectible.h"
#include "game/guidance/ROOT_CollectiblesParent.h"
#include "game/guidance/ROOT_CollectiblesSceneManager.h"
#include "game/guidance/RandomObjectSpawner.h"
#include "game/guidance/StoryAchievementsButton.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/popups/ROOT_PurchasePopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using State = Collectible::State;
using Journal = std::vector<std::string>;

// A collectibles scene: the root holds Vase (30, with the child Lamp, 20) and Rug (50); the player holds
// 60 of the premium currency. Each collectible has a sprite and a click object.
class CollectiblesTest : public testing::Test {
protected:
    void SetUp() override {
        profile->slots = {slot};
        Managers::SetPlayerProfile(profile);
        auto source = std::make_shared<ROOT_ResourcesSource>();
        // 60 pays for Vase (30) or Rug (50) but not for both: after Vase only 30 are left, which
        // one test uses for its short purchase.
        source->AddResource({"premium_currency", "Gems", 60, nullptr, std::nullopt});
        resources->AddResourcesSource(source);
        resources->Init();
        subscriptions.push_back(events->CollectiblePurchased.subscribe(
            [this](Collectible* c, bool all, const std::string& location) {
                journal.push_back("purchased " + c->name() + (all ? " all " : " some ") + location);
            }));
        subscriptions.push_back(events->CollectibleUnlocked.subscribe(
            [this](const std::string& name) { journal.push_back("unlocked " + name); }));
        ui->purchasePopup = popup;
        ui->Init();
        loop.tick(0.25);
    }

    // The parent is set before any component is added, so under the inactive root the components
    // join an object that is already inactive in its hierarchy, and price and name are in place
    // before it is activated.
    Collectible& AddCollectible(engine::GameObject& parent, const std::string& name, uint32_t price) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setParent(&parent);
        object.addComponent<engine::SpriteRenderer>();
        auto& collectible = *object.addComponent<Collectible>();
        collectible.price = price;
        collectible.collectibleName = name + "_name";
        // Must stay the first child, because ClickObject and the purchase test find it as
        // child(0). Lamp and the labels are attached later and so follow it.
        engine::GameObject& click = engine::GameObject::create("Click");
        click.setParent(&object);
        click.addComponent<ROOT_ClickCallback>();
        return collectible;
    }

    // Builds the tree under an inactive root and starts it as the scene's loading does.
    void StartScene() {
        // Level data, prices and purchases that the first refresh should see must be set before
        // this call; the tick then gives the newly active components a frame.
        rootObject.setActive(true);
        loop.tick(0.1);
    }

    static ROOT_ClickCallback& ClickObject(const Collectible& collectible) {
        return *collectible.gameObject().child(0)->getComponent<ROOT_ClickCallback>();
    }
    // Sends a press without a release. Collectibles react to the press, unlike the story
    // achievements button, which waits for the release.
    static void ClickOn(const Collectible& collectible) {
        ClickObject(collectible).Click(ActionButtonEventType::ButtonDown, {});
    }
    std::string SceneName() const { return rootObject.scene() ? rootObject.scene()->name() : ""; }
    void Confirm() { popup->confirmButton->onClick.invoke(); }
    uint32_t Premium() const { return resources->GetResourceValueByName("premium_currency", 0); }
    // Looks up the object's name, such as "Vase", not collectibleName, which would be "Vase_name".
    bool Bought(const std::string& name) const { return profile->PurchasedCollectibles().count(name) != 0; }
    static bool SpriteShown(const Collectible& c) { return c.getComponent<engine::SpriteRenderer>()->enabled(); }

    // Members are initialised in this order and destroyed in reverse, so the game state is set up
    // before the objects below are created and torn down last. The order also carries
    // dependencies: the manager components need `managers`, and Lamp needs Vase.
    testing_support::ScopedGameState gameState{"collectibles"};
    testing_support::UILoop loop;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_EventManager* events = managers.addComponent<ROOT_EventManager>();
    ROOT_ResourcesManager* resources = managers.addComponent<ROOT_ResourcesManager>();
    ROOT_PurchaseManager* purchases = managers.addComponent<ROOT_PurchaseManager>();
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    std::shared_ptr<ROOT_Slot> slot = std::make_shared<ROOT_Slot>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_PurchasePopup* popup = scene.AddPopup<ROOT_PurchasePopup>("PurchasePopup", [](ROOT_PurchasePopup& p) {
        engine::GameObject& root = p.gameObject();
        p.titleText = UITestScene::AddRect("Title", &root).addComponent<engine::Text>();
        p.descriptionText = UITestScene::AddRect("Message", &root).addComponent<engine::Text>();
        p.costLabel = UITestScene::AddRect("Cost", &root).addComponent<engine::Text>();
        // Each tuple holds the addresses of two popup fields, so the writes through `label` and
        // `button` fill the popup itself: the first pass sets okText and confirmButton, the second
        // cancelText and declineButton.
        for (auto [button, label, name] : {std::tuple{&p.confirmButton, &p.okText, "Yes"},
                                           std::tuple{&p.declineButton, &p.cancelText, "No"}}) {
            engine::GameObject& object = UITestScene::AddRect(name, &root);
            *label = UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
            *button = object.addComponent<SkinableButton>();
        }
    });
    // The lambda returns the object already inactive, so the components and collectibles added by
    // the next initialisers do not start before StartScene.
    engine::GameObject& rootObject = [] () -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::create("Collectibles");
        object.setActive(false);
        return object;
    }();
    ROOT_CollectiblesParent* root = rootObject.addComponent<ROOT_CollectiblesParent>();
    ROOT_CollectiblesSceneManager* sceneManager =
        engine::GameObject::create("CollectiblesSceneManager").addComponent<ROOT_CollectiblesSceneManager>();
    Collectible& vase = AddCollectible(rootObject, "Vase", 30);
    Collectible& lamp = AddCollectible(vase.gameObject(), "Lamp", 20);
    Collectible& rug = AddCollectible(rootObject, "Rug", 50);
    // Declared before the subscriptions, so it is destroyed after them; their callbacks append to
    // it.
    Journal journal;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(CollectiblesTest, APurchaseSpendsThePriceStoresTheNameAndUnlocksTheChildren) {
    StartScene();
    ASSERT_EQ(lamp.state, State::Locked);
    ClickOn(vase);
    ASSERT_TRUE(ui->IsPopupOpened(popup->name()));
    EXPECT_EQ(UITestScene::TextOf(popup->costLabel), "30");
    Confirm();
    EXPECT_EQ(Premium(), 30u);
    EXPECT_TRUE(Bought("Vase"));
    // The child's unlock is announced before the purchase itself, and the flag reads "some"
    // because Lamp and Rug are still unbought.
    EXPECT_EQ(journal, (Journal{"unlocked Lamp", "purchased Vase some " + SceneName()}));
    EXPECT_TRUE(lamp.gameObject().child(0)->activeSelf()) << "the child shows as unlocked";
    EXPECT_EQ(lamp.state, State::Locked) << "states change only at the next update";
    root->UpdateState();
    EXPECT_EQ(vase.state, State::Purchased);
    EXPECT_EQ(lamp.state, State::Unlocked);
    EXPECT_EQ(profile->CheapestCollectiblePrice(), 20u);
}

TEST_F(CollectiblesTest, ASecondConfirmOrAShortPurchaseRecordsNothingMore) {
    StartScene();
    ClickOn(vase);
    Confirm();
    // The 30 left would cover Vase a second time, so lack of money cannot be what stops the next
    // confirm; a repeated charge would leave 0.
    ClickOn(vase);  // a click queued before the object went away
    Confirm();
    EXPECT_EQ(Premium(), 30u) << "spent once";
    ClickOn(rug);
    Confirm();
    EXPECT_EQ(Premium(), 30u) << "50 is more than is held";
    EXPECT_FALSE(Bought("Rug"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unlocked Lamp"), 1);
}

TEST_F(CollectiblesTest, TheStatesFollowThePurchasesAndTheCheapestPriceWhatIsBuyable) {
    // Written to the slot before the scene starts, so the first refresh has to derive the states
    // from stored purchases, with no purchase made. Lamp is unlocked because its parent Vase is
    // owned.
    slot->purchasedCollectibles = {"Vase"};
    rug.onPurchaseBehaviour = Collectible::OnPurchaseBehaviour::Hide;
    StartScene();
    EXPECT_EQ(vase.state, State::Purchased);
    EXPECT_EQ(lamp.state, State::Unlocked);
    EXPECT_EQ(rug.state, State::Unlocked);
    EXPECT_FALSE(root->AllCollectiblesPurchased());
    EXPECT_TRUE(SpriteShown(vase)) << "Show: visible once bought";
    EXPECT_FALSE(SpriteShown(lamp)) << "Show: invisible until bought";
    EXPECT_TRUE(SpriteShown(rug)) << "Hide: visible until bought";
    EXPECT_EQ(profile->CheapestCollectiblePrice(), 20u);
    EXPECT_TRUE(profile->CollectiblesVisited());

    profile->SetPurchasedCollectibles({"Vase", "Lamp", "Rug"});
    root->UpdateState();
    EXPECT_TRUE(root->AllCollectiblesPurchased());
    EXPECT_EQ(profile->CheapestCollectiblePrice(), 4294967295u) << "nothing left to buy";
    EXPECT_FALSE(SpriteShown(rug)) << "Hide: gone once bought";
}

TEST_F(CollectiblesTest, BuyingTheLastOneSaysAllArePurchasedInThisScene) {
    // With two of the three owned, buying Rug completes the set, hence "all". Rug has no child
    // collectible, so no unlock entry is expected.
    slot->purchasedCollectibles = {"Vase", "Lamp"};
    resources->EarnResource("premium_currency", 100);
    StartScene();
    ClickOn(rug);
    Confirm();
    EXPECT_EQ(journal, (Journal{"purchased Rug all " + SceneName()}));
}

TEST_F(CollectiblesTest, ClicksAreIgnoredWhileTheButtonsAreBlockedAndTheClickIsRegisteredOnce) {
    StartScene();
    // Runs the activation a second time: a handler added on each activation and never removed
    // would give a size of 2 below.
    rootObject.setActive(false);
    rootObject.setActive(true);
    EXPECT_EQ(ClickObject(vase).GetActions(ActionButtonEventType::ButtonDown).size(), 1u) << "not once a refresh";
    sceneManager->ActivateCollectiblesButtonsBlocker();
    ClickOn(vase);
    EXPECT_FALSE(ui->IsPopupOpened(popup->name()));
    sceneManager->Show();
    ClickOn(vase);
    EXPECT_TRUE(ui->IsPopupOpened(popup->name()));
}

// The notice board leads to the story achievements: its click (on release) blocks the collectibles' own
// clicks at once, before the scene change, until the scene shows again.
TEST_F(CollectiblesTest, TheStoryAchievementsButtonBlocksCollectibleClicksUntilTheSceneShowsAgain) {
    engine::GameObject& sceneObject = engine::GameObject::create("CollectiblesScene");
    // Kept inactive until the board is attached, so the button is first activated with the scene
    // manager already above it.
    sceneObject.setActive(false);
    auto* withBoard = sceneObject.addComponent<ROOT_CollectiblesSceneManager>();
    engine::GameObject& board = engine::GameObject::create("Board");
    board.setParent(&sceneObject);
    auto* boardClick = board.addComponent<ROOT_ClickCallback>();
    auto* button = board.addComponent<StoryAchievementsButton>();
    sceneObject.setActive(true);
    int clicks = 0;
    // The subscription is held for the whole test, and `clicks` is declared first so that it
    // outlives the callback that refers to it.
    const engine::Subscription counting = button->ButtonClicked.subscribe([&clicks] { ++clicks; });
    StartScene();

    boardClick->Click(ActionButtonEventType::ButtonDown, {});
    EXPECT_FALSE(withBoard->ButtonsBlocked()) << "a press alone does not leave";
    boardClick->Click(ActionButtonEventType::ButtonUp, {});

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(withBoard->ButtonsBlocked());
    withBoard->Show();
    EXPECT_FALSE(withBoard->ButtonsBlocked());
}

TEST_F(CollectiblesTest, ALevelLockShowsTheLockIconAndTheCannotPurchaseLook) {
    ROOT_LevelData locked;
    // The key has to equal `requiredLevel`. The slot keeps the pointer, through which the test
    // later marks the level completed.
    slot->levelsDatas["1_3"] = std::make_shared<LevelData>(locked, nullptr);
    vase.requiredLevel = "1_3";
    vase.lockIcon = UITestScene::AddRect("Lock", &vase.gameObject()).addComponent<engine::Image>();
    vase.priceLabel = UITestScene::AddRect("Price", &vase.gameObject()).addComponent<SkinableText>();
    vase.priceLabelBackground = UITestScene::AddRect("PriceBack", &vase.gameObject()).addComponent<SkinableImage>();
    rug.priceLabel = UITestScene::AddRect("Price", &rug.gameObject()).addComponent<SkinableText>();
    // Two separate reasons lead to the same look: Vase costs an affordable 30 but is locked by its
    // level, while Rug has no required level but at 70 exceeds the 60 held.
    rug.price = 70;
    StartScene();
    EXPECT_TRUE(vase.lockIcon->gameObject().activeSelf());
    EXPECT_FALSE(vase.priceLabel->gameObject().activeSelf());
    EXPECT_EQ(vase.priceLabelBackground->Skin(), ImageSkinType::CollectiblesCostBackgroundCannotPurchase);
    EXPECT_EQ(rug.priceLabel->text(), "70");
    EXPECT_EQ(rug.priceLabel->Skin(), TextSkinType::CollectibleSignPriceCannotPurchase) << "only 60 held";
    ClickOn(vase);
    EXPECT_FALSE(popup->confirmButton->interactable());
    // Vase's price was within the 60 held all along, so the level is the one thing that changes
    // here, and UpdatePriceLabels must then remove the icon and switch both skins.
    slot->levelsDatas["1_3"]->RootData().completed = true;
    root->UpdatePriceLabels();
    EXPECT_FALSE(vase.lockIcon->gameObject().activeSelf());
    EXPECT_EQ(vase.priceLabel->Skin(), TextSkinType::CollectibleSignPriceCanPurchase);
    EXPECT_EQ(vase.priceLabelBackground->Skin(), ImageSkinType::CollectiblesCostBackgroundCanPurchase);
}

// Chances of 1 and 0 after clamping make the random roll predictable: "always" goes from 3 to 1
// and is rolled, "never" goes from -1 to 0 and is not, and "shown" would be certain but is
// forbidden.
TEST(RandomObjectSpawnerTest, RollsOnlyWhatIsNotForbiddenAndClampsTheChances) {
    testing_support::ScopedGameState gameState{"spawner"};
    auto& spawner = *engine::GameObject::create("Spawner").addComponent<RandomObjectSpawner>();
    for (auto [name, chance] : {std::pair{"always", 3.0f}, std::pair{"never", -1.0f}, std::pair{"shown", 1.0f}}) {
        RandomObjectSpawner::RandomObject object;
        object.name = name;
        object.chance = chance;
        spawner.randomObjects.push_back(object);
    }
    std::vector<std::string> forbidden{"shown"};
    std::vector<std::string> rolled;
    for (const RandomObjectSpawner::RandomObject* object : spawner.GetRandomObjects(forbidden)) {
        rolled.push_back(object->name);
    }
    EXPECT_EQ(rolled, (std::vector<std::string>{"always"}));
    // The call also adds the names it rolled to the caller's list, so passing the same list again
    // would exclude "always" as well.
    EXPECT_EQ(forbidden, (std::vector<std::string>{"shown", "always"}));
    EXPECT_EQ(spawner.randomObjects[0].chance, 1.0f);
    EXPECT_EQ(spawner.randomObjects[1].chance, 0.0f);
    EXPECT_EQ(spawner.GetAllObjects().size(), 3u);
}

}  // namespace
}  // namespace Root
