/*
 * Builds a level bar over the demo story sheets and checks its pages, buttons, clicks, score and
 * unlock play, page events and location panel. The fixture connects profile, sheets, UI scene, bar
 * and a fake map, in that order; a test then adjusts the profile or templates and calls Refresh,
 * which builds the buttons from that state. Clicks come out either as briefings recorded by the
 * map or as text in the confirmation popup. Other results are read from the scroll's object tree,
 * the profile and the panel. Changes to levels or templates therefore belong before Refresh, and
 * looking up a button belongs after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/page_scroll.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/IUIManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/manager/IMapManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_LocationInfoPanel.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_LevelButton.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"

namespace Example {
namespace {

// The example mode's UI as the bar sees it: only its level button template.
class FakeModeUI : public engine::Component, public Mechanics::IUIManager {
public:
    Root::ROOT_LevelButton* GetLevelButtonTemplate() const override { return levelButtonTemplate; }
    void AttachInGameMenu(Mechanics::IIngameMenu* /*ingameMenu*/) override {}

    // Null until a test assigns it, which has to happen before the Refresh that builds the
    // buttons.
    Root::ROOT_LevelButton* levelButtonTemplate = nullptr;
};

}  // namespace
}  // namespace Example

namespace Root {

// A button that plays its score as the modes' buttons do without an animator: it ends at once.
class NavbarScoreButton : public ROOT_LevelButton {
public:
    // The trigger fires inside this call, so whatever follows a score has already happened when
    // Open returns and a test can check it without running frames. The count goes up first, so it
    // already includes this score while the trigger is handled.
    void PlayButtonScoreAnimation() override {
        ++scoresPlayed;
        PlayScoreTrigger("score");
    }
    int scoresPlayed = 0;
};

// Enters the subclass in the type registry with ROOT_LevelButton named as its base, the type
// through which the bar's template field and Pages() handle it.
ENGINE_REGISTER(navbartest, NavbarScoreButton, Root::ROOT_LevelButton)

namespace {

using testing_support::UITestScene;

// The map side as the bar sees it: it opens briefings and keeps the unlock-by numbers.
class FakeMap : public engine::Component, public IMapManager {
public:
    void Init(bool /*cameFromGameplay*/) override {}
    void ShowNavbar() override {}
    void RefreshMap() override {}
    void SelectActiveLocationMarker() override {}
    ROOT_LocationMarker* SelectedLocationMarker() const override { return nullptr; }
    // Resolves the level to its location through the profile's current hierarchy, then returns the
    // first marker in the list that holds it. The result is null without a hierarchy, for a level
    // with no location and when no marker fits. With markers for the locations of 1_1 and 2_1,
    // asking for 3_1 gives null, which the picture test uses for its last case.
    ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& levelID) const override {
        const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
        const std::optional<std::string> location = hierarchy ? hierarchy->GetLevelLocation(levelID) : std::nullopt;
        for (ROOT_LocationMarker* marker : markers) {
            if (location && marker->Holds(*location)) return marker;
        }
        return nullptr;
    }
    void SelectNewLocationMarker(ROOT_LocationMarker* /*marker*/, bool /*withNavbarUpdate*/) override {}
    // Kept as written, so a test can read back the text the bar left here for a blocked level.
    void SetRequiredLevelToUnlockBy(const std::string& numbers) override { unlockBy = numbers; }
    const std::string& RequiredLevelToUnlockBy() const override { return unlockBy; }
    void OnPlayClick(const std::string&, Difficulty, bool, bool) override {}
    // Records the request instead of opening anything; the two flags are dropped, so tests check
    // level and difficulty alone.
    void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool, bool) override {
        asked.emplace_back(levelId, difficulty);
    }

    std::string unlockBy;
    // Grows in call order and is not cleared between clicks, so an unchanged size shows that a
    // click was ignored.
    std::vector<std::pair<std::string, Difficulty>> asked;
    // Plain pointers to markers owned by their scene objects. Empty by default, so the lookup
    // finds nothing unless a test adds some.
    std::vector<ROOT_LocationMarker*> markers;
};

class CameFromLevel : public ::testing_support::MainManagerStandIn {
public:
    // Makes the bar believe the player has just left a level, one of the conditions the score test
    // sets up.
    bool CameFromGameplay() const override { return true; }
};

class ScoringLauncher : public testing_services::FakeLevelLauncher {
public:
    // Permits the score animation; the score test pairs it with CameFromLevel.
    bool ScoreAnimationAllowed() const override { return true; }
};

// The bar over the demo's level sheets: nine packs, the first 1_1 4_1 1_2 1_3, the second 1_4 1_5.
class NavbarPopupTest : public testing_sheets::DemoStoryTest {
protected:
    // The base fixture goes first because main, hierarchy and scenes come from it. The profile is
    // then published and the sheet gets its level numbers before any UI exists, since Refresh
    // reads both.
    void SetUp() override {
        DemoStoryTest::SetUp();
        Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        // The sheet gets its numbers from the profile, and these are the ones that end up on the
        // button labels.
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        // Opens just the first two levels of the first pack and leaves their unlock animation
        // unplayed. Tests that need 1_2 or 1_4 open unlock it themselves, before Refresh.
        for (const char* level : {"1_1", "4_1"}) profile->GetLevelData(level)->unlocked = true;
        profile->currentLevel = "1_1";
        profile->SetCurrentDifficulty(Difficulty::Medium);

        // Held in an optional so that the scene is created here, after the profile and sheets are
        // ready, and not when the fixture is constructed.
        scene.emplace();
        engine::GameObject& templates = engine::GameObject::create("Templates");
        // Keeps everything below this object inactive in the scene: the button and page templates
        // exist to be copied, not to be shown or clicked.
        templates.setActive(false);
        defaultTemplate = AddTemplate(templates, "LevelButton");
        confirmation = scene->AddConfirmationPopup();
        scene->ui->confirmationPopup = confirmation;
        // The callback fills in the references the bar works with. The scroll and the panel are
        // also kept in the fixture, so tests can look at them directly and not through the bar's
        // own answers.
        navbar = scene->AddPopup<ROOT_NavbarPopup>("NavbarPopup", [&](ROOT_NavbarPopup& bar) {
            engine::GameObject& root = bar.gameObject();
            engine::GameObject& pager = UITestScene::AddRect("Pages", &root);
            static_cast<engine::RectTransform&>(pager.transform()).setSizeDelta({1200, 200});
            scroll = pager.addComponent<engine::PageScroll>();
            scroll->content = static_cast<engine::RectTransform*>(&UITestScene::AddRect("Content", &pager).transform());
            bar.pageScroll = scroll;
            engine::GameObject& page = UITestScene::AddRect("Page", &templates);
            bar.pageTemplate = page.addComponent<engine::HorizontalLayoutGroup>();
            bar.defaultButtonTemplate = defaultTemplate;
            engine::GameObject& panelObject = UITestScene::AddRect("Location", &root);
            panel = panelObject.addComponent<ROOT_LocationInfoPanel>();
            panel->_locationNamePremiumLabel = UITestScene::AddRect("Name", &panelObject).addComponent<engine::Text>();
            bar.locationInfoPanel = panel;
        });
        scene->ui->navbarPopup = navbar;
        scene->ui->Init();
        // The map goes to the UI manager and not to the bar, which has to reach it from there.
        // Without it a click on an unlocked level would have nowhere to open a briefing.
        map = engine::GameObject::create("Map").addComponent<FakeMap>();
        scene->ui->SetMapManager(map);
    }
    // Runs in reverse of SetUp: the connector was started after the base fixture, so it is reset
    // before the base is torn down. This also keeps a mode UI set by one test from reaching the
    // next.
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    // The type parameter lets a test supply its own button class, as the score test does. The
    // number label is wired here because Pages() reads it from each button without a null check.
    template <class T = ROOT_LevelButton>
    static T* AddTemplate(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta({160, 160});
        object.addComponent<SkinableButton>();
        auto* button = object.addComponent<T>();
        button->levelNumberLabel = UITestScene::AddRect("Number", &object).addComponent<engine::Text>();
        return button;
    }
    // Each page's buttons: level id and number label.
    std::vector<std::vector<std::string>> Pages() const {
        std::vector<std::vector<std::string>> pages;
        const engine::GameObject& content = scroll->content->gameObject();
        for (int p = 0; p < content.childCount(); ++p) {
            std::vector<std::string>& row = pages.emplace_back();
            const engine::GameObject& page = *content.child(p);
            for (int i = 0; i < page.childCount(); ++i) {
                const auto* button = page.child(i)->getComponent<ROOT_LevelButton>();
                row.push_back(page.child(i)->name() + ":" + button->levelNumberLabel->text());
            }
        }
        return pages;
    }
    // Invokes the button's click event directly. The level must have a button, so Refresh has to
    // come first.
    void Click(const std::string& level) { navbar->GetLevelButton(level)->GetButton()->onClick.invoke(); }
    // Each tick advances the loop by 0.25, so Frames(4) covers 1.0 in total.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(0.25);
    }
    // Reads the x scale alone, and the object's own scale rather than the one combined with its
    // parents.
    float ScaleOf(const std::string& level) const {
        return navbar->GetLevelButton(level)->gameObject().transform().localScale().x;
    }

    std::optional<UITestScene> scene;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_LevelButton* defaultTemplate = nullptr;
    ROOT_ConfirmationPopup* confirmation = nullptr;
    ROOT_NavbarPopup* navbar = nullptr;
    engine::PageScroll* scroll = nullptr;
    ROOT_LocationInfoPanel* panel = nullptr;
    FakeMap* map = nullptr;
};

TEST_F(NavbarPopupTest, EveryPackIsAPageOfNumberedButtons) {
    navbar->Refresh(false);
    EXPECT_EQ(navbar->PageCount(), static_cast<int>(hierarchy->Packs().size()));
    EXPECT_EQ(scroll->pageCount(), 9);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 9u);
    // 4_1 stands second in the pack but shows 1, and 1_2 after it shows 2: the label comes from
    // the level's number, not from its place on the page.
    EXPECT_EQ(pages[0], (std::vector<std::string>{"1_1:1", "4_1:1", "1_2:2", "1_3:3"}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"1_4:4", "1_5:5"}));
    EXPECT_EQ(navbar->GetLevelButton("1_2")->Pack(), hierarchy->Packs().front().get());
    // Page names count from one while child indexes count from zero, so child 1 is Page_2.
    EXPECT_EQ(scroll->content->gameObject().child(1)->name(), "Page_2");
    EXPECT_TRUE(navbar->ButtonsInitialized());
    EXPECT_TRUE(navbar->GetLevelButton("1_1")->IsCurrent());

    // No frame runs between the two builds, so the old pages must leave the content at once; if
    // they stayed, the count would be 18.
    navbar->Refresh(false);
    EXPECT_EQ(scroll->pageCount(), 9) << "a rebuild replaces the pages";
    EXPECT_EQ(Pages()[0].size(), 4u);
}

TEST_F(NavbarPopupTest, PagesFollowLevelsAndTheBarOpensOnTheCurrentLevelsPage) {
    profile->currentLevel = "2_2";
    navbar->Refresh(false);
    EXPECT_EQ(navbar->CurrentPage(), 2) << "built closed, the bar shows the current level's page";
    struct Case {
        std::string level;
        int page;
    };
    // 4_19 is on the last of the nine pages, index 8. An unknown id falls back to page 0, while an
    // empty id gives 2, the page the bar is on for the current level 2_2.
    for (const Case& c : {Case{"1_3", 0}, Case{"1_5", 1}, Case{"4_19", 8}, Case{"no_such", 0}, Case{"", 2}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(navbar->GetPageFromLevelID(c.level), c.page);
    }
    EXPECT_EQ(navbar->GetLocationNameFromPage(2), scenes->GetSceneForContent("2_1"));
    // A page index past the end gives an empty name and no failure.
    EXPECT_EQ(navbar->GetLocationNameFromPage(99), "");
}

TEST_F(NavbarPopupTest, AModeWithAUIManagerLendsItsOwnTemplate) {
    engine::GameObject& modeTemplates = engine::GameObject::create("ModeTemplates");
    modeTemplates.setActive(false);
    ROOT_LevelButton* modeTemplate = AddTemplate(modeTemplates, "ExampleLevelButton");
    // This extra child serves as a fingerprint: a button that has it was copied from the mode's
    // template, one without it from the default.
    UITestScene::AddRect("ModeMark", &modeTemplate->gameObject());
    auto* modeUI = engine::GameObject::create("ExampleUI").addComponent<Example::FakeModeUI>();
    modeUI->levelButtonTemplate = modeTemplate;
    // Set before Refresh, because the template is picked while the buttons are built. Of the two
    // levels checked below, 4_1 belongs to this mode and 1_1 does not.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetUIManager(modeUI);

    navbar->Refresh(false);
    ASSERT_NE(navbar->GetLevelButton("4_1"), nullptr);
    EXPECT_NE(navbar->GetLevelButton("4_1")->gameObject().findChild("ModeMark"), nullptr);
    EXPECT_EQ(navbar->GetLevelButton("1_1")->gameObject().findChild("ModeMark"), nullptr);
}

TEST_F(NavbarPopupTest, APackOfMoreThanSixLevelsHasSmallerButtons) {
    // Two packs on either side of the limit: seven levels, 4_2 to 4_8, and six, 4_9 to 4_14.
    const ROOT_NavbarSheet sheet(R"({"values": [["#chapter","#episode","#levels","#navbar_title"],
        ["c","e","4_2 4_3 4_4 4_5 4_6 4_7 4_8","seven"], ["c","e","4_9 4_10 4_11 4_12 4_13 4_14","six"]]})",
                                 "Main/Navbars");
    const ROOT_LevelsHierarchy packs(sheet);
    // The profile now points at a local object, so it must be pointed back at the fixture's
    // hierarchy before this test returns.
    ROOT_PlayerProfile::SetStoryData(main.get(), &packs);
    navbar->Refresh(false);
    // The first button of the six-level pack gives the reference scale. The first and last of the
    // seven must both be smaller than it by the same factor, so the whole page shrinks and not
    // just the buttons past the sixth.
    const float templateScale = ScaleOf("4_9");
    EXPECT_FLOAT_EQ(ScaleOf("4_2"), templateScale * ROOT_NavbarPopup::SmallButtonSize);
    EXPECT_FLOAT_EQ(ScaleOf("4_8"), templateScale * ROOT_NavbarPopup::SmallButtonSize);
    EXPECT_FLOAT_EQ(ScaleOf("4_14"), templateScale) << "six levels keep the template's scale";
    // Must run before packs and sheet go out of scope, or the profile would keep a dangling
    // pointer into teardown. The checks above are EXPECT, which do not leave the function when
    // they fail, so this line is still reached.
    ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
}

TEST_F(NavbarPopupTest, AnUnlockedLevelOpensItsBriefingAndNothingCountsDuringAScore) {
    navbar->Refresh(false);
    Click("1_1");
    EXPECT_EQ(map->asked, (std::vector<std::pair<std::string, Difficulty>>{{"1_1", Difficulty::Medium}}));

    // The score is marked on a button that is not clicked, which shows that one playing button
    // blocks the whole bar. The clicks cover both outcomes: 1_1 would open a briefing and the
    // locked 1_2 would open the confirmation.
    navbar->GetLevelButton("1_3")->SetPlayingScoreAnimation(true);
    Click("1_1");
    Click("1_2");
    EXPECT_EQ(map->asked.size(), 1u) << "no click counts while a score plays";
    EXPECT_FALSE(confirmation->IsOpen());
}

TEST_F(NavbarPopupTest, ALockedLevelSaysWhyInTheConfirmation) {
    struct Case {
        const char* name;
        bool dataUnlocked;
        const char* message;
        const char* unlockBy;
    };
    // In the second case the data says 1_2 is unlocked, yet 4_1 before it in the pack still holds
    // it back. The map then receives 4_1's displayed number, "1", and not its id. In the first
    // case nothing is named and the text stays empty.
    const Case cases[] = {
        {"not reached", false, "ui_navbar_locked", ""},
        {"waits for 4_1", true, "ui_story_blocked_level_number", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->unlockBy.clear();
        profile->GetLevelData("1_2")->unlocked = c.dataUnlocked;
        // Rebuilds the buttons after the unlock flag has changed, so the click meets the state of
        // this case.
        navbar->Refresh(false);
        Click("1_2");
        EXPECT_TRUE(map->asked.empty());
        ASSERT_TRUE(confirmation->IsOpen());
        EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "ui_navbar_locked_header");
        EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), c.message);
        EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "ui_ok");
        EXPECT_EQ(map->unlockBy, c.unlockBy);
        // Closes the popup so that the next round's IsOpen check can be met only by that round's
        // click.
        confirmation->Close(true);
    }
}

TEST_F(NavbarPopupTest, AfterThePacksLastLevelTheScoreUnlocksTheNextButtonAndPagesOn) {
    // Neither this object nor the next is passed to the bar; having the components in place is
    // enough. They allow the score and report a return from gameplay.
    auto* launcher = engine::GameObject::create("Launcher").addComponent<ScoringLauncher>();
    (void)launcher;
    engine::GameObject::create("Main").addComponent<CameFromLevel>();
    engine::GameObject& modeTemplates = engine::GameObject::create("ModeTemplates");
    modeTemplates.setActive(false);
    // Replaced before Refresh so that the buttons are copies of the scoring class; the cast to
    // NavbarScoreButton further down depends on it.
    navbar->defaultButtonTemplate = AddTemplate<NavbarScoreButton>(modeTemplates, "ScoreButton");
    for (const char* level : {"1_1", "4_1", "1_2", "1_3"}) {
        ROOT_LevelData* data = profile->GetLevelData(level);
        // Marks the finished levels' unlocks as already played, which leaves 1_4 as the one unlock
        // still waiting.
        data->unlocked = data->completed = data->unlockAnimationPlayed = true;
        data->stars = {0, 0, -1};
    }
    profile->GetLevelData("1_4")->unlocked = true;
    // The level just played, 1_3, ends the first pack and the current one, 1_4, starts the second,
    // so moving on has to cross from page 0 to page 1.
    profile->SetLastPlayedLevel("1_3");
    profile->currentLevel = "1_4";

    navbar->Refresh(false);
    ASSERT_TRUE(navbar->HasLevelButtonToPlayScore());
    const std::string diner = scenes->GetSceneForContent("1_3");
    // Score, unlock and page change all start within this call, so the checks right after it need
    // no frames.
    navbar->Open(diner, std::nullopt, diner, "1_3", "1_4", true);
    EXPECT_EQ(static_cast<NavbarScoreButton*>(navbar->GetLevelButton("1_3"))->scoresPlayed, 1);
    EXPECT_TRUE(navbar->ScoreAnimated());
    EXPECT_TRUE(profile->GetLevelData("1_4")->unlockAnimationPlayed) << "the next button played its unlock";
    EXPECT_EQ(navbar->CurrentPage(), 1) << "the move-on pages to the next level";
    // The page index is already 1 here, but the scroll may still be moving; these frames let the
    // glide finish before its end is checked.
    Frames(4);
    EXPECT_TRUE(navbar->IsOpen());
    EXPECT_FALSE(scroll->gliding());
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
}

TEST_F(NavbarPopupTest, EachSettledPageRaisesItsEventsAndDecidesTheCurrentEpisode) {
    navbar->Refresh(false);
    // Declared ahead of the subscriptions, so it outlives the handlers that write to it.
    std::vector<std::string> events;
    const engine::Subscription changed = navbar->PageChanged.subscribe([&](int page) { events.push_back("changed " + std::to_string(page)); });
    const engine::Subscription ended = navbar->PageChangeEnd.subscribe([&](int page) { events.push_back("end " + std::to_string(page)); });
    struct Case {
        int page;
        std::string episode;
    };
    // Page 2 holds no unlocked level: its first decides; page 0 holds the current level.
    for (const Case& c : {Case{2, "episode_2"}, Case{0, "episode_1"}}) {
        SCOPED_TRACE(c.page);
        events.clear();
        navbar->ChangePage(c.page, true);
        // An immediate change raises both events before ChangePage returns, once each and in this
        // order.
        EXPECT_EQ(events, (std::vector<std::string>{"changed " + std::to_string(c.page), "end " + std::to_string(c.page)}));
        EXPECT_EQ(profile->CurrentEpisode(), c.episode);
    }
}

TEST_F(NavbarPopupTest, OnceShownAnUnlockedButtonWhoseUnlockWasNeverShownUnlocks) {
    profile->GetLevelData("1_2")->unlocked = true;
    // Leaves 1_2 and 4_1 as the unlocked buttons whose unlock is still to be shown.
    profile->GetLevelData("1_1")->unlockAnimationPlayed = true;
    navbar->Refresh(false);
    // Called directly, so the unlocks are tested without the paging and score of a full Open.
    navbar->OnPopupShow();
    EXPECT_TRUE(profile->GetLevelData("1_2")->unlockAnimationPlayed);
    EXPECT_TRUE(profile->GetLevelData("4_1")->unlockAnimationPlayed);
    EXPECT_FALSE(profile->GetLevelData("1_3")->unlockAnimationPlayed) << "locked";
}

TEST_F(NavbarPopupTest, TheLocationPanelShowsThePagesTitleAndEscapeKeepsTheBar) {
    navbar->Refresh(false);
    ROOT_LocationMarker* marker = engine::GameObject::create("Marker").addComponent<ROOT_LocationMarker>();
    marker->locations = {scenes->GetSceneForContent("1_1")};
    navbar->SetLocationInfoPanel(marker);
    EXPECT_EQ(UITestScene::TextOf(panel->_locationNamePremiumLabel), "navbar_diner_1");
    navbar->ChangePage(2, true);
    // With no marker the title still follows the page: page 2 gives the garden title.
    navbar->SetLocationInfoPanel(nullptr);
    EXPECT_EQ(UITestScene::TextOf(panel->_locationNamePremiumLabel), "navbar_garden");

    navbar->Open();
    // False means the key was not consumed, and the bar stays open.
    EXPECT_FALSE(navbar->TryHandlingEscape());
    EXPECT_TRUE(navbar->IsOpen());
}

TEST_F(NavbarPopupTest, TheLocationPanelShowsThePictureOfThePagesLocationNotTheOneItWasGiven) {
    const Sprite dinerPicture{"SceneMiniatures/1_diner"};
    const Sprite gardenPicture{"SceneMiniatures/2_garden"};
    // Differs from both markers' pictures, so the result shows whether the bar replaced the
    // picture it was handed or kept it.
    const Sprite givenPicture{"SceneMiniatures/3_harbour"};
    for (const auto& [level, picture] : {std::pair{"1_1", dinerPicture}, std::pair{"2_1", gardenPicture}}) {
        ROOT_LocationMarker* marker = engine::GameObject::create(level).addComponent<ROOT_LocationMarker>();
        marker->locations = {*hierarchy->GetLevelLocation(level)};
        marker->locationPreviewSprite = picture;
        map->markers.push_back(marker);
    }
    // The fixture's panel has no image, so this test adds one.
    panel->_locationImage = UITestScene::AddRect("Picture", &panel->gameObject()).addComponent<engine::Image>();
    const std::string diner = scenes->GetSceneForContent("1_5");
    struct Case {
        const char* name;
        std::string current;
        std::string last;
        bool fromFirstPage;
        Sprite shown;
    };
    // The map hands the picture of the last level's location; the bar opens on the current level's page.
    const Case cases[] = {
        {"opened on the page it already showed", "2_2", "1_5", false, gardenPicture},
        {"paged at once to another location", "2_1", "1_5", true, gardenPicture},
        {"the page of the location asked for", "1_3", "1_2", false, dinerPicture},
        {"no marker for the page's location", "3_1", "2_3", false, givenPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->currentLevel = c.current;
        navbar->Refresh(false);
        if (c.fromFirstPage) navbar->ChangePage(0, true);
        navbar->Open(diner, givenPicture, diner, c.last, c.current, true);
        EXPECT_EQ(navbar->CurrentPage(), navbar->GetPageFromLevelID(c.current));
        EXPECT_EQ(SkinParts::SkinSprite(panel->_locationImage->sprite()), c.shown);
        // The bar has to be closed before the next Refresh, since a bar built closed goes to the
        // current level's page.
        navbar->Close(true);
    }
}

}  // namespace
}  // namespace Root
