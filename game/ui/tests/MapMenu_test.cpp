#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/IStoryJournalPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// Counts the request for the main menu instead of carrying it out, so a click can be checked
// without leaving the map menu.
class MainManagerWithMenu : public ::testing_support::MainManagerStandIn {
public:
    void LoadMainMenu() override { ++mainMenuLoads; }
    int mainMenuLoads = 0;
};

// A story journal that only records the episodes it was opened on.
class JournalStandIn : public ROOT_Popup, public IStoryJournalPopup {
public:
    using ROOT_Popup::Open;
    // Only the id is kept and the popup's own Open is not called, so the journal never opens on
    // screen. The using declaration keeps the base overloads visible, which this one would
    // otherwise hide.
    void Open(const std::string& episodeId) override { opened.push_back(episodeId); }
    std::vector<std::string> opened;
};

// Has no behaviour because the map menu only needs some component registered as map manager before
// it counts as ready.
class MapManagerStandIn : public engine::Component {};

// The map menu over the demo's story with every button, badge and the title, a settings popup and a
// story journal; premium currency held by a resources manager.
class MapMenuTest : public testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        DemoStoryTest::SetUp();
        engine::GameObject& base = engine::GameObject::create("Base");
        mainManager = base.addComponent<MainManagerWithMenu>();
        translations = base.addComponent<testing_services::FakeTranslations>();
        // The trailing space belongs to the text: the title is this prefix followed by the number,
        // so "Episode " and 2 give "Episode 2".
        translations->texts["Episode"] = "Episode ";
        launcher = base.addComponent<testing_services::FakeLevelLauncher>();
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        resources = base.addComponent<ROOT_ResourcesManager>();
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource({"premium_currency", "Gems", 0, nullptr, std::nullopt});
        resources->AddResourcesSource(source);
        // The currency is put into the source, and the source into the manager, before Init, so
        // the manager already knows the resource when it initialises.
        resources->Init();
        // These switches are global and some tests turn them off. Setting them here gives every
        // test the same start whatever ran before it.
        CONSTANTS::IF_ENABLE_ACHIEVEMENTS = true;
        CONSTANTS::IF_ENABLE_COLLECTIBLES = true;
        CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL = "1_2";

        // The scene is built here and not as a plain member, because members are constructed
        // before any SetUp runs and this scene has to follow the base fixture's SetUp.
        scene.emplace();
        scene->ui->Init();
        scene->ui->settingsPopup = scene->AddPopup<ROOT_SettingsPopup>("SettingsPopup");
        journal = scene->AddPopup<JournalStandIn>("StoryJournalPopup");
        scene->ui->storyJournalPopup = journal;
        engine::GameObject& object = UITestScene::AddRect("MapMenu", scene->mainCanvas);
        // The menu pointer must be set before the lines below, since button() places each new
        // button under the menu's object.
        menu = object.addComponent<ROOT_MapMenu>();
        menu->achievementsButton = button("AchievementsButton");
        menu->collectiblesButton = button("CollectiblesButton");
        menu->mainMenuButton = button("MainMenuButton");
        menu->backButton = button("BackButton");
        menu->storyJournalButton = button("StoryJournalButton");
        // A badge is a child of its button, so the button has to be assigned first.
        menu->achievementsNotification = badge(*menu->achievementsButton);
        menu->collectiblesNotification = badge(*menu->collectiblesButton);
        menu->episodeTitleText = UITestScene::AddRect("EpisodeTitle", &object).addComponent<engine::Text>();
        menu->multiplayerAdds = &UITestScene::AddRect("MultiplayerAdds", &object);
        menu->plusMinusSwitchIcon = &UITestScene::AddRect("PlusMinus", &object);
        scene->ui->mapMenu = menu;
        // The map menu is not ready to initialise until a map manager is registered. Doing this
        // last means that all its fields are set by then.
        scene->ui->SetMapManager(engine::GameObject::create("Map").addComponent<MapManagerStandIn>());
    }

    engine::Button* button(const std::string& name) {
        return UITestScene::AddRect(name, &menu->gameObject()).addComponent<engine::Button>();
    }
    static ROOT_NotificationHandler* badge(engine::Button& owner) {
        return UITestScene::AddRect("Badge", &owner.gameObject()).addComponent<ROOT_NotificationHandler>();
    }
    // Writes straight into the selected slot and replaces any entry for the level. Passing false
    // still creates an entry, which the menu treats differently from having none.
    void setLevel(const std::string& level, bool completed) {
        ROOT_LevelData data;
        data.completed = completed;
        profile->SelectedSlot()->levelsDatas[level] = std::make_shared<LevelData>(data, nullptr);
    }
    // Calling this again on a menu that is already shown is how the tests make it read changed
    // data. The tick lets work that waits for a frame finish before the result is read.
    void show() {
        scene->ui->ShowMapMenu(false);
        tick();
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Raises the button's event itself without any pointer input, so a popup left open by an
    // earlier click cannot get in the way.
    static void click(const engine::Ptr<engine::Button>& target) { target->onClick.invoke(); }
    static bool shown(const engine::Ptr<engine::Button>& target) { return target->gameObject().activeSelf(); }
    bool achievementsBadge() const { return menu->achievementsNotification->IsVisible(); }
    bool collectiblesBadge() const { return menu->collectiblesNotification->IsVisible(); }

    std::optional<UITestScene> scene;
    MainManagerWithMenu* mainManager = nullptr;
    testing_services::FakeTranslations* translations = nullptr;
    testing_services::FakeLevelLauncher* launcher = nullptr;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_ResourcesManager* resources = nullptr;
    JournalStandIn* journal = nullptr;
    ROOT_MapMenu* menu = nullptr;
};

TEST_F(MapMenuTest, TheAchievementsButtonNeedsAchievementsEnabledAndOneUnlockedThatIsNotAStoryOne) {
    struct Case {
        const char* name;
        bool enabled;
        std::vector<std::string> unlocked;
        bool shown;
    };
    // The last two rows differ only in the key: one story achievement keeps the button hidden, one
    // of another kind shows it.
    const std::vector<Case> cases{
        {"disabled", false, {"Root.ROOT_LevelsAchievement"}, false},
        {"none unlocked", true, {}, false},
        {"only a story one", true, {"Root.ROOT_StoryAchievement_1"}, false},
        {"one unlocked", true, {"Root.ROOT_LevelsAchievement"}, true},
    };
    for (const Case& c : cases) {
        CONSTANTS::IF_ENABLE_ACHIEVEMENTS = c.enabled;
        // Without this the achievement unlocked by one row would still count in the next.
        profile->SelectedSlot()->unlockedAchievements.clear();
        for (const std::string& key : c.unlocked) profile->UnlockAchievement(key);
        show();
        EXPECT_EQ(shown(menu->achievementsButton), c.shown) << c.name;
    }
}

TEST_F(MapMenuTest, WithAchievementsDisabledTheirBadgeIsLeftAsItWas) {
    profile->UnlockAchievement("Root.ROOT_LevelsAchievement");
    CONSTANTS::IF_ENABLE_ACHIEVEMENTS = false;
    // Started by hand so that a badge left alone can be told from one that was switched off. With
    // achievements disabled, the show must not touch it.
    menu->achievementsNotification->StartNotification();
    show();
    EXPECT_TRUE(achievementsBadge()) << "untouched";
    CONSTANTS::IF_ENABLE_ACHIEVEMENTS = true;
    show();
    EXPECT_TRUE(achievementsBadge()) << "one unlocked, none seen";
    // One achievement is now unlocked and one seen, so nothing new is left and the next show stops
    // the badge.
    profile->OnAchievementSeen("Root.ROOT_LevelsAchievement");
    show();
    EXPECT_FALSE(achievementsBadge()) << "all seen";
}

TEST_F(MapMenuTest, AStoryAchievementAloneLetsTheBadgeStopButNeverRun) {
    profile->UnlockAchievement("Root.ROOT_StoryAchievement_1");
    // The badge runs beforehand, so the show has to stop it actively. The story achievement is not
    // counted, which leaves 0 unlocked against 0 seen.
    menu->achievementsNotification->StartNotification();
    show();
    EXPECT_FALSE(achievementsBadge()) << "no other unlocked than seen";
}

TEST_F(MapMenuTest, TheCollectiblesButtonWaitsForItsRequiredLevelUnlessThatLevelHasNoData) {
    struct Case {
        const char* name;
        bool enabled;
        std::optional<bool> requiredCompleted;  // none: no level data
        bool shown;
    };
    // An entry that is not completed hides the button, while a missing entry shows it. The two
    // must not be folded into one "not completed" case.
    const std::vector<Case> cases{
        {"disabled", false, true, false},
        {"not completed", true, false, false},
        {"completed", true, true, true},
        {"no level data", true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        CONSTANTS::IF_ENABLE_COLLECTIBLES = c.enabled;
        // The last row sets no data, so the completed entry from the row before must be removed or
        // that row would pass for the wrong reason.
        profile->SelectedSlot()->levelsDatas.erase("1_2");
        if (c.requiredCompleted) setLevel("1_2", *c.requiredCompleted);
        show();
        EXPECT_EQ(shown(menu->collectiblesButton), c.shown) << c.name;
    }
}

TEST_F(MapMenuTest, TheCollectiblesBadgeRunsForAnAffordableCollectibleOrAnUnvisitedScreen) {
    struct Case {
        const char* name;
        uint32_t premium;
        bool visited;
        bool badge;
    };
    const std::vector<Case> cases{
        {"cannot afford, visited", 4, true, false},
        {"cannot afford, not visited", 4, false, true},
        {"affords the cheapest, visited", 5, true, true},
        {"affords more, visited", 9, true, true},
    };
    // With the required level open the badge is brought up to date on each show. Otherwise it
    // would be left as it was and the rows would prove nothing.
    setLevel("1_2", true);
    // A price of 5 puts the limit between the rows: 4 is one short, 5 is exactly enough, so the
    // comparison includes equality.
    profile->SetCheapestCollectiblePrice(5);
    for (const Case& c : cases) {
        // The amounts are unsigned, so the branch picks the direction and the difference never
        // drops below zero. From 4 to 5 it earns 1, from 5 to 9 it earns 4, and for the repeated 4
        // it spends 0.
        const uint32_t held = resources->GetResourceValueByName("premium_currency", 0);
        if (held < c.premium) resources->EarnResource("premium_currency", c.premium - held);
        else resources->SpendResource("premium_currency", held - c.premium);
        profile->SetCollectiblesVisited(c.visited);
        show();
        EXPECT_EQ(collectiblesBadge(), c.badge) << c.name;
    }
}

TEST_F(MapMenuTest, BeforeTheRequiredLevelTheCollectiblesBadgeIsLeftAsItWas) {
    setLevel("1_2", false);
    menu->collectiblesNotification->StartNotification();
    // An unvisited screen is itself a reason for the badge to run. Marking it visited removes that
    // reason, so what is left is the start made by hand above.
    profile->SetCollectiblesVisited(true);
    show();
    EXPECT_TRUE(collectiblesBadge());
}

TEST_F(MapMenuTest, TheTitleNamesTheEpisodeOfTheCurrentLevel) {
    // Only the level is set. The show derives the episode from the number before the underscore,
    // so "2_2" gives "episode_2", and stores it in the profile before the title is read.
    profile->currentLevel = "2_2";
    show();
    EXPECT_EQ(profile->CurrentEpisode(), "episode_2");
    EXPECT_EQ(menu->episodeTitleText->text(), "Episode 2");
    profile->currentLevel = "3_1";
    show();
    EXPECT_EQ(menu->episodeTitleText->text(), "Episode 3");
}

TEST_F(MapMenuTest, EnablingDuringALevelKeepsTheProfilesEpisode) {
    profile->SetCurrentEpisode("episode_1");
    profile->currentLevel = "3_1";
    // The launcher now reports a running level, and that keeps the show from deriving the episode.
    // Otherwise "3_1" would turn the title into "Episode 3", as in the test above.
    launcher->levelID = "3_1";
    show();
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
    EXPECT_EQ(menu->episodeTitleText->text(), "Episode 1");
}

TEST_F(MapMenuTest, EnablingHidesTheMultiplayerAddsAndInitHidesThePlusMinusIcon) {
    show();
    EXPECT_FALSE(menu->multiplayerAdds->activeSelf());
    EXPECT_FALSE(menu->plusMinusSwitchIcon->activeSelf());
}

TEST_F(MapMenuTest, TheButtonsOpenSettingsTheMainMenuAndTheJournal) {
    show();
    // The field names mislead here: mainMenuButton opens the settings popup, and backButton is the
    // one that loads the main menu.
    click(menu->mainMenuButton);
    EXPECT_TRUE(scene->ui->SettingsPopup()->IsOpen());
    click(menu->backButton);
    EXPECT_EQ(mainManager->mainMenuLoads, 1);
    click(menu->storyJournalButton);
    EXPECT_EQ(journal->opened, std::vector<std::string>{""}) << "every level";
}

TEST_F(MapMenuTest, OpeningCollectiblesOrAchievementsSwitchesTheirBadgeOff) {
    setLevel("1_2", true);
    profile->UnlockAchievement("Root.ROOT_LevelsAchievement");
    show();
    // Both badges must be running first, or the checks after the clicks would pass without the
    // clicks doing anything. The new profile has one achievement not yet seen and has not visited
    // the collectibles.
    ASSERT_TRUE(collectiblesBadge());
    ASSERT_TRUE(achievementsBadge());
    click(menu->collectiblesButton);
    click(menu->achievementsButton);
    EXPECT_FALSE(collectiblesBadge());
    EXPECT_FALSE(achievementsBadge());
}

}  // namespace
}  // namespace Root
