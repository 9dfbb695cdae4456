/*
 * Checks the story-achievements menu: how the UI manager hands it out, what amount it shows and
 * how its back button leaves the screen. SetUp wires the menu's button and text by hand, then
 * connects it to the UI manager and sets up a profile and a resources manager that knows one
 * currency. Tests call Init to refresh the menu and tick the loop to let the fade and the state
 * changes run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/states/StateManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/main/StoryAchievementsMenu.h"
#include "game/main/tests/BaseManagers.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// Empty states, told apart by their type alone in IsDuring.
class ScreenBelow : public State {};
class AchievementsScreen : public State {};

// The story-achievements menu as the UI manager holds it, over the screen it belongs to.
class StoryAchievementsMenuTest : public testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        menu = testing_support::BaseManagers::AddMenu<StoryAchievementsMenu>("StoryAchievementsMenu");
        menu->backButton = UITestScene::AddRect("Back", &menu->gameObject()).addComponent<engine::Button>();
        menu->coinsCount = UITestScene::AddRect("Coins", &menu->gameObject()).addComponent<engine::Text>();
        managers.ui->storyAchievementsMenu = menu;
        Managers::SetPlayerProfile(profile);
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource({"premium_currency", "Gems", 0, nullptr, std::nullopt});
        resources->AddResourcesSource(source);
        resources->Init();
    }
    // Managers keeps the profile statically, so it is cleared here lest it carry over into a later
    // test.
    void TearDown() override { Managers::SetPlayerProfile(nullptr); }
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    void SetPremium(uint32_t amount) {
        // Without the reset the amounts would add up: earning 12 after 7 would show 19.
        resources->ResetResource("premium_currency");
        resources->EarnResource("premium_currency", amount);
    }

    testing_support::ScopedGameState scoped{"story-achievements-menu"};
    testing_support::UILoop loop;
    testing_support::BaseManagers managers;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    // Built from managers.object, so it must stay declared after managers; members are initialised
    // in order of declaration.
    ROOT_ResourcesManager* resources = managers.object->addComponent<ROOT_ResourcesManager>();
    StoryAchievementsMenu* menu = nullptr;
};

TEST_F(StoryAchievementsMenuTest, TheUIManagerHoldsItAsItsOwnClass) {
    EXPECT_EQ(managers.ui->StoryAchievementsMenu(), menu);
}

TEST_F(StoryAchievementsMenuTest, EachInitShowsTheCurrentPremiumCurrency) {
    for (const uint32_t amount : {7u, 12u}) {
        SetPremium(amount);
        menu->Init();
        EXPECT_EQ(menu->coinsCount->text(), std::to_string(amount));
    }
}

TEST_F(StoryAchievementsMenuTest, BackLeavesTheScreenAfterAFadeOnce) {
    managers.states->Set<ScreenBelow>();
    managers.states->Push<AchievementsScreen>();
    tick(1);
    managers.ui->ShowStoryAchievementsMenu();
    menu->Init();
    menu->backButton->onClick.invoke();
    menu->backButton->onClick.invoke();  // ignored while the first back action runs
    tick(1);
    EXPECT_TRUE(managers.states->IsDuring<AchievementsScreen>()) << "not before the fade of 0.5 s";
    // Four ticks make 1 s in total, well past the fade. A second pop would have taken ScreenBelow
    // away too.
    tick(3);
    EXPECT_TRUE(managers.states->IsDuring<ScreenBelow>()) << "one pop only";
}

}  // namespace
}  // namespace Root
