/*
 * Drives the level-flow popups, the story journal, the confirmation spotlight and the in-game menu
 * on an initialised UI, and judges them by label texts, active flags and recorded animator
 * triggers. A shared fixture builds the scene, and the reward, journal and menu fixtures add what
 * their own cases need. The usual path is to add a popup whose widgets a set-up function wires,
 * run a frame, call the popup, and run more frames where the result takes time. Time scale, story
 * data, config and shipped folder are set through static calls, so the order of set-up and
 * teardown matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/tick_until.h"
#include "engine/core/time.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/IDayEndPopupOpener.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/replay/ROOT_IntroStoryJournalRow.h"
#include "game/story/replay/ROOT_OutroStoryJournalRow.h"
#include "game/story/replay/ROOT_StoryJournalRow.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/flow/level/TM_UIConfig.h"
#include "game/timemanagement/flow/ui/TM_BriefingPopup.h"
#include "game/timemanagement/flow/ui/TM_ConfirmationPopupUIHandler.h"
#include "game/timemanagement/flow/ui/TM_IngameMenu.h"
#include "game/timemanagement/flow/ui/TM_LastCustomerPopup.h"
#include "game/timemanagement/flow/ui/TM_MinigameGameplayRewardPopup.h"
#include "game/timemanagement/flow/ui/TM_PaymentPopup.h"
#include "game/timemanagement/flow/ui/TM_StoryJournalPopup.h"
#include "game/timemanagement/flow/ui/TM_SummaryPopup.h"
#include "game/ui/widgets/BriefingBonus.h"
#include "game/ui/widgets/ROOT_ContentBonus.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/tests/UITestScene.h"

namespace TimeManagement {
namespace {

using Root::testing_support::UITestScene;

// The initialised UI with its canvases and the event bus, on a frame loop that runs animators.
class PopupsTest : public testing::Test {
protected:
    // The members are already built when this body runs. The event manager is created ahead of the
    // UI's Init so that a bus exists by then, and the closing frame comes before a test adds its
    // popups.
    PopupsTest() {
        engine::GameObject::create("Events").addComponent<Root::ROOT_EventManager>();
        scene.ui->Init();
        tick();
    }
    // The time scale is set by a static call and outlives the fixture, so a test that pauses the
    // game at 0 would otherwise leave the tests after it paused.
    ~PopupsTest() override { engine::Time::setTimeScale(1); }

    void tick(int frames = 1) {
        // A frame is 0.25 s long, so tick(6) stands for 1.5 s; the tests with a time limit count
        // in these steps.
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Searches the whole record, in which a trigger stays once it has been given. A check that
    // something was not triggered must therefore come before the call that triggers it. The popup
    // needs an animator, as AddAnimatedPopup gives it.
    static bool Triggered(const Root::ROOT_Popup& popup, const std::string& trigger) {
        const std::vector<std::string>& triggers = popup.AnimationStateMachine()->recordedTriggers();
        return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
    }
    // A popup whose animator records the triggers it is given.
    template <class T>
    T* AddAnimatedPopup(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        // The animator is attached before the caller's set-up runs, so that set-up may already use
        // it. The template keyword is required because the popup's type depends on T.
        return scene.AddPopup<T>(name, [&](T& popup) {
            popup.gameObject().template addComponent<engine::Animator>();
            if (setUp) setUp(popup);
        });
    }
    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        return UITestScene::AddRect(name, &parent);
    }

    // Members are destroyed in reverse order: the scene goes first, then the loop, and the scoped
    // game state last.
    Root::testing_support::ScopedGameState state{"tm-popups"};
    Root::testing_support::UILoop loop;
    UITestScene scene;
};

// --- Minigame reward popup ---

class RewardPopupTest : public PopupsTest {
protected:
    RewardPopupTest() {
        popup = AddAnimatedPopup<TM_MinigameGameplayRewardPopup>("Reward", [](TM_MinigameGameplayRewardPopup& p) {
            p.coinsLabel = Child("Coins", p.gameObject()).addComponent<engine::Text>();
        });
        tick();
    }
    // The player holds this much premium currency.
    void Holding(uint32_t amount) {
        // Builds a resources manager with a single source that holds the given amount under the
        // key "premium_currency".
        engine::GameObject& base = engine::GameObject::create("Resources");
        auto* resources = base.addComponent<Root::ROOT_ResourcesManager>();
        auto source = std::make_shared<Root::ROOT_ResourcesSource>();
        source->AddResource(Root::ROOT_ResourcesSource::ROOT_ResourcesSourceEntry("premium_currency", "Gems", amount,
                                                                                  nullptr, std::nullopt));
        // The profile is in place before the source is added and Init runs, and the source is
        // there before Init. The test calls this after a first opening, so one popup sees both the
        // missing and the known currency.
        Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
        resources->AddResourcesSource(source);
        resources->Init();
    }

    // Among the open popups the UI manager lists; closing takes it off at once.
    bool Listed() const { return scene.ui->IsPopupOpened(popup->gameObject().name()); }

    TM_MinigameGameplayRewardPopup* popup = nullptr;
};

TEST_F(RewardPopupTest, EachStarPlaysItsCoinAndThePopupClosesItselfOnRealTime) {
    // At scale 0 the game's own time stands still while the loop still advances 0.25 s a frame. A
    // popup that waited on scaled time would stay open for good.
    engine::Time::setTimeScale(0);
    popup->Open(0, 3);
    const std::vector<std::string>& triggers = popup->AnimationStateMachine()->recordedTriggers();
    std::vector<std::string> coins;
    // The record may hold triggers other than the coins, so those are filtered out first; what
    // remains is compared in the order it was given.
    for (const std::string& trigger : triggers) {
        if (trigger.starts_with("CollectCoin")) coins.push_back(trigger);
    }
    EXPECT_EQ(coins, (std::vector<std::string>{"CollectCoin1", "CollectCoin2", "CollectCoin3"}));
    // Six frames make 1.5 s, still short of the 1.75 s wait, and two more make 2.0 s. The frame
    // that lands exactly on the limit is never the one checked.
    tick(6);
    EXPECT_TRUE(Listed()) << "1.5 s of 1.75 s";
    tick(2);
    EXPECT_FALSE(Listed()) << "closes though the game is paused";
}

TEST_F(RewardPopupTest, NoStarClosesAtOnceWithoutCoins) {
    // No frame runs between this call and the checks, so with zero stars the popup has to leave
    // the list inside Open itself.
    popup->Open(0, 0);
    EXPECT_FALSE(Listed());
    EXPECT_FALSE(Triggered(*popup, "CollectCoin1"));
}

TEST_F(RewardPopupTest, TheLabelStartsFromTheAmountBeforeTheRewardAndNeverBelowZero) {
    EXPECT_FALSE(popup->Interactive());
    EXPECT_FALSE(popup->TryHandlingEscape());
    // Opened before Holding has run, so there is no amount to subtract 3 from and the label has to
    // fall back to zero.
    popup->Open(3, 0);
    EXPECT_EQ(popup->coinsLabel->text(), "0") << "no premium currency known";

    Holding(5);
    struct Case {
        uint32_t earned;
        std::string label;
    };
    // The label starts at the held amount minus the earned one: 5 - 3 gives 2 and 5 - 5 gives 0.
    // For 5 - 8 unsigned arithmetic would wrap round to a huge number, so the result has to stop
    // at 0.
    for (const Case& c : {Case{3, "2"}, Case{5, "0"}, Case{8, "0"}}) {
        SCOPED_TRACE(c.earned);
        popup->Open(c.earned, 0);
        EXPECT_EQ(popup->coinsLabel->text(), c.label);
    }
}

// --- Payment popup ---

// A goal widget: its icon, tick and cross as children.
Root::ROOT_ContentBonus* AddGoal(const std::string& name, engine::GameObject& parent) {
    // Icon, tick and cross are separate objects, so the popup can switch each one alone and ViewOf
    // can read each one back.
    engine::GameObject& object = UITestScene::AddRect(name, &parent);
    auto* goal = object.addComponent<Root::ROOT_ContentBonus>();
    goal->_icon = UITestScene::AddRect("Icon", &object).addComponent<engine::Image>();
    goal->_tickObject = &UITestScene::AddRect("Tick", &object);
    goal->_crossObject = &UITestScene::AddRect("Cross", &object);
    return goal;
}

// What a goal widget shows; none for a hidden widget.
struct GoalView {
    bool icon;
    bool tick;
    bool cross;
    bool operator==(const GoalView&) const = default;
};

// GoogleTest finds this through the struct's namespace and uses it to print both sides of a failed
// comparison, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const GoalView& v) {
    return out << "{icon " << v.icon << ", tick " << v.tick << ", cross " << v.cross << "}";
}

std::optional<GoalView> ViewOf(const Root::ROOT_ContentBonus& goal) {
    // A hidden widget gives nothing whatever its children's flags say, so flags left from an
    // earlier opening do not enter the comparison.
    if (!goal.gameObject().activeSelf()) return std::nullopt;
    return GoalView{goal._icon->gameObject().activeSelf(), goal._tickObject->activeSelf(),
                    goal._crossObject->activeSelf()};
}

TEST_F(PopupsTest, ThePaymentPopupShowsOnlyThePassedGoals) {
    auto* popup = scene.AddPopup<TM_PaymentPopup>("Payment", [](TM_PaymentPopup& p) {
        p.critterGoal = AddGoal("Critter", p.gameObject());
        p.objectiveGoal = AddGoal("Objective", p.gameObject());
    });
    tick();
    using Goal = TM_PaymentPopup::Goal;
    struct Case {
        std::string name;
        std::map<Goal, bool> goals;
        std::optional<GoalView> critter;
        std::optional<GoalView> objective;
    };
    // The order of the cases counts: "no goals" comes right after "critter found", so it fails if
    // Open leaves the critter widget on. A passed goal shows icon and tick, a missed one the cross
    // alone, and the None key touches neither widget.
    const std::vector<Case> cases = {
        {"critter found", {{Goal::Critter, true}}, GoalView{true, true, false}, std::nullopt},
        {"no goals", {}, std::nullopt, std::nullopt},
        {"objective missed", {{Goal::Objective, false}}, std::nullopt, GoalView{false, false, true}},
        {"none changes nothing", {{Goal::None, true}}, std::nullopt, std::nullopt},
    };
    const TM_PaymentPopup::PaymentButtonData cancel("ui_give_up", [] {}, 0, std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier opening's widgets are hidden again at every opening.
        popup->Open("title", "message", cancel, std::nullopt, "120", std::nullopt, c.goals);
        EXPECT_EQ(ViewOf(*popup->critterGoal), c.critter);
        EXPECT_EQ(ViewOf(*popup->objectiveGoal), c.objective);
    }
}

// --- Last-customer and summary popups ---

TEST_F(PopupsTest, TheLastCustomerTextIsPreparedHiddenForTheAnimation) {
    struct Case {
        bool useText;
        std::string text;
    };
    // The label begins as "kept". With useText it takes the new text, without it the old text
    // stays, and in both cases the label must end up inactive although the popup is open.
    for (const Case& c : {Case{true, "last_customer"}, Case{false, "kept"}}) {
        SCOPED_TRACE(c.useText);
        auto* popup = scene.AddPopup<TM_LastCustomerPopup>("LastCustomer", [&](TM_LastCustomerPopup& p) {
            p.useText = c.useText;
            p.text = Child("Text", p.gameObject()).addComponent<engine::Text>();
            p.text->setText("kept");
        });
        tick();
        EXPECT_FALSE(popup->Interactive());
        EXPECT_FALSE(popup->TryHandlingEscape());
        popup->Open();
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->text->text(), c.text) << "untranslated without a language manager";
        EXPECT_FALSE(popup->text->gameObject().activeSelf());
    }
    auto* bare = scene.AddPopup<TM_LastCustomerPopup>("Bare");
    tick();
    bare->Open();
    EXPECT_TRUE(bare->IsOpen()) << "without a label there is no text to prepare";
}

TEST_F(PopupsTest, TheSummaryCountsLandedCoinsOnItsOwnLabel) {
    auto* popup = scene.AddPopup<TM_SummaryPopup>("Summary", [](TM_SummaryPopup& p) {
        p.coinsLabel = Child("Coins", p.gameObject()).addComponent<engine::Text>();
        p.diamondsCountOnLabel = 4;
    });
    tick();
    // The count starts at 4, so two landed coins give 6, and the label is written from that count.
    // The base class's counter staying at 0 shows that a coin is not counted in both places.
    popup->IncrementCoinCountOnLabel();
    popup->IncrementCoinCountOnLabel();
    EXPECT_EQ(popup->diamondsCountOnLabel, 6);
    EXPECT_EQ(popup->coinsLabel->text(), "6");
    EXPECT_EQ(popup->PremiumCurrencyCountOnLabel(), 0) << "the base counter is replaced";
}

TEST_F(PopupsTest, TheSummaryPlaysTheCritterAndDiamondOnlyWhenWon) {
    auto* popup = AddAnimatedPopup<TM_SummaryPopup>("Summary");
    tick();
    // Both win flags are still false here, so the first two calls must leave no trigger, while the
    // objective's "Crown" depends on neither flag. These checks come before the flags are set
    // because the record is never emptied in between.
    popup->AnimateCritter();
    popup->AnimateDiamond();
    popup->AnimateObjective();
    EXPECT_FALSE(Triggered(*popup, "Critter"));
    EXPECT_FALSE(Triggered(*popup, "Diamond"));
    EXPECT_TRUE(Triggered(*popup, "Crown"));
    popup->_critterFound = true;
    popup->_diamondWon = true;
    popup->AnimateCritter();
    popup->AnimateDiamond();
    EXPECT_TRUE(Triggered(*popup, "Critter"));
    EXPECT_TRUE(Triggered(*popup, "Diamond"));
}

// --- Briefing popup ---

TEST_F(PopupsTest, TheBriefingNamesALevelByItsNumber) {
    auto* popup = scene.AddPopup<TM_BriefingPopup>("Briefing", [](TM_BriefingPopup& p) {
        p.levelNumber = Child("Level", p.gameObject()).addComponent<engine::Text>();
        p.mlHeader = Child("Header", p.gameObject()).addComponent<engine::Text>();
    });
    tick();
    Root::StoryLevelSheetData row;
    row.number = "3";
    // The label takes its number from the sheet row: "level 3" comes from row.number, without the
    // "1_" of the level name that is passed beside it.
    popup->PrepareUIForLevel(row, "1_3");
    EXPECT_EQ(popup->levelNumber->text(), "level 3");
    // Number label and header exclude each other; the mystery-location test below expects the two
    // the other way round.
    EXPECT_TRUE(popup->levelNumber->gameObject().activeSelf());
    EXPECT_FALSE(popup->mlHeader->gameObject().activeSelf());
}

// A closed briefing is filled for a mystery location before it opens; its preview file waits in the
// shipped folder, named for the level by the mode's UI configuration.
TEST_F(PopupsTest, TheBriefingOfAMysteryLocationShowsItsHeaderBonusesAndPreviewBeforeItOpens) {
    const std::filesystem::path folder = state.dataFolder() / "shipped" / "Art" / "MinigamePreviews";
    std::filesystem::create_directories(folder);
    // A picture header is enough here, because the test asks no more of the loaded texture than
    // its width; 256 is the value read back at the end.
    std::ofstream(folder / "cellar.png", std::ios::binary) << engine::test::pngHeader(256, 128);
    engine::Paths::setShipped(state.dataFolder() / "shipped");
    engine::GameObject& managers = engine::GameObject::create("Managers");
    managers.addComponent<::testing_support::MainManagerStandIn>();
    managers.addComponent<Root::ROOT_StreamingAssetsManager>();
    auto* uiConfig = managers.addComponent<TM_UIConfig>();
    // Links the level to its file: "1_6_d" is matched against levelID, which gives "cellar" and so
    // cellar.png in the previews folder. The name passed to PrepareUIForMLLevel has to be this
    // same levelID.
    TM_UIConfig::MinigamePreview preview;
    preview.levelID = "1_6_d";
    preview.imageName = "cellar";
    uiConfig->minigamePreviews = std::vector<TM_UIConfig::MinigamePreview>{preview};
    managers.addComponent<TM_ConfigManager>()->UIConfig = uiConfig;

    // Captured by reference and filled in by the set-up function, so it is usable once AddPopup
    // has returned.
    engine::HorizontalLayoutGroup* bonuses = nullptr;
    auto* popup = scene.AddPopup<TM_BriefingPopup>("Briefing", [&bonuses](TM_BriefingPopup& p) {
        p.levelNumber = Child("Level", p.gameObject()).addComponent<engine::Text>();
        p.mlHeader = Child("Header", p.gameObject()).addComponent<engine::Text>();
        p.levelPreview = Child("Preview", p.gameObject()).addComponent<engine::Image>();
        engine::GameObject& row = Child("BonusRow", p.gameObject());
        engine::GameObject& layout = Child("Bonuses", row);
        bonuses = layout.addComponent<engine::HorizontalLayoutGroup>();
        p._bonusesLayoutGroup = bonuses;
        p.critter = Child("Critter", layout).addComponent<Root::BriefingBonus>();
        // The layout group and the row around it start switched off, so that the later checks
        // prove the briefing turned both on and did not just find them on.
        bonuses->setEnabled(false);
        row.setActive(false);
    });
    tick();
    // Puts the popup in its closed state after a first active frame. The preview then has to
    // arrive while the popup's own object is inactive.
    popup->gameObject().setActive(false);

    Root::StoryLevelSheetData row;
    row.number = "4";
    popup->PrepareUIForMLLevel(row, "1_6_d");
    EXPECT_FALSE(popup->critter->gameObject().activeSelf());
    EXPECT_FALSE(popup->levelNumber->gameObject().activeSelf());
    EXPECT_TRUE(popup->mlHeader->gameObject().activeSelf());
    EXPECT_EQ(popup->mlHeader->text(), "mysteryLocation 4");
    EXPECT_TRUE(bonuses->enabled());
    EXPECT_TRUE(bonuses->gameObject().parent()->activeSelf());
    // The picture arrives after a number of frames the test does not fix, so the loop runs until
    // the sprite is there. ASSERT ends the test on a timeout, before the next line would follow a
    // null sprite.
    ASSERT_TRUE(engine::testutil::tickUntil(loop, [popup] { return popup->levelPreview->sprite() != nullptr; }));
    EXPECT_EQ(popup->levelPreview->sprite()->texture()->width(), 256);
}

TEST_F(PopupsTest, ThePreviewListHoldsTheSortedPicturesOfTheShippedFolder) {
    const std::filesystem::path shipped = state.dataFolder() / "shipped";
    engine::Paths::setShipped(shipped);
    // A missing folder is an ordinary case that gives an empty list and no exception.
    EXPECT_TRUE(TM_BriefingPopup::GetMinigamePreviewImagesPaths().empty()) << "no folder";

    const std::filesystem::path folder = shipped / "Art" / "MinigamePreviews";
    // Creates the previews folder along the way. The directory's name ends like a picture's, so a
    // filter that looked at the extension alone would wrongly list it.
    std::filesystem::create_directories(folder / "nested.png");
    // "b.png" is written before "a.png", so creation order cannot pass for sorting. The text file
    // and "c.PNG" must both drop out, which makes the extension check sensitive to case.
    for (const char* name : {"b.png", "a.png", "notes.txt", "c.PNG"}) {
        std::ofstream(folder / name) << "x";
    }
    EXPECT_EQ(TM_BriefingPopup::GetMinigamePreviewImagesPaths(),
              (std::vector<std::string>{(folder / "a.png").string(), (folder / "b.png").string()}));
}

// --- Story journal ---

// A story of two episodes, "ep_a" with pages of four and three levels around a page of "ep_b", and the
// game's intro and outro; a fresh profile over it and a journal with its three row templates.
class JournalTest : public PopupsTest {
protected:
    JournalTest() {
        // The story sheets come from the source tree and not from the test's own data folder, so
        // the shipped path is switched before loading starts.
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "game/timemanagement/flow/tests/data/journal");
        Root::IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<Root::ROOT_MainConfig>());
        main = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        // Loading is a routine spread over frames: a component has to host it and the loop has to
        // run until the sheets report that they are loaded.
        engine::GameObject::create("Host").addComponent<Host>()->startRoutine(main->Load());
        // GoogleTest's fatal assertions return from the function and so do not compile in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(engine::testutil::tickUntil(loop, [this] { return main->IsLoaded(); }));
        // Reads the navigation sheet out of the main one, so it can be built only once loading is
        // done.
        hierarchy = std::make_unique<Root::ROOT_LevelsHierarchy>(*main->NavbarSheet());
        // The story data is handed over before the profile is created, so the new profile has
        // levels to refer to from the start.
        Root::ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
        Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());

        engine::GameObject& templates = engine::GameObject::create("RowTemplates");
        // An inactive parent keeps the three templates inactive in the scene, while the journal
        // can still use them as patterns for its rows.
        templates.setActive(false);
        journal = scene.AddPopup<TM_StoryJournalPopup>("StoryJournalPopup", [&](TM_StoryJournalPopup& popup) {
            popup.layoutGroup = Child("Layout", AddScrollView(popup.gameObject())).addComponent<engine::VerticalLayoutGroup>();
            popup.rowTemplate = AddRowTemplate<Root::ROOT_StoryJournalRow>("Row", templates);
            popup.introRowTemplate = AddRowTemplate<Root::ROOT_IntroStoryJournalRow>("IntroRow", templates);
            popup.outroRowTemplate = AddRowTemplate<Root::ROOT_OutroStoryJournalRow>("OutroRow", templates);
        });
        // Init comes after the set-up function has filled in the layout group and all three
        // templates.
        journal->Init();
        tick();
    }
    ~JournalTest() override {
        // Both static setters were given raw pointers. This body runs before main and hierarchy
        // are freed, so clearing them here leaves no dangling pointer for the next test.
        Root::ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        Root::IMainManagerServices::SetConfig(nullptr);
    }

    // A 200 x 100 view over a tall content pinned by its top-left corner; the content for the rows.
    static engine::GameObject& AddScrollView(engine::GameObject& popup) {
        engine::GameObject& view = Child("View", popup);
        static_cast<engine::RectTransform&>(view.transform()).setSizeDelta({200, 100});
        auto* scroll = view.addComponent<engine::ScrollRect>();
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        engine::GameObject& contentObject = Child("Content", view);
        auto& content = static_cast<engine::RectTransform&>(contentObject.transform());
        // A content 3000 high in a view of 100 leaves 2900 to scroll, so the positions the journal
        // asks for can really be reached and are not cut off by the clamped movement.
        content.setSizeDelta({200, 3000});
        // Anchors and pivot sit together at the top-left corner, so the content hangs down from
        // the view's top edge.
        content.setAnchorMin({0, 1});
        content.setAnchorMax({0, 1});
        content.setPivot({0, 1});
        scroll->content = &content;
        return contentObject;
    }

    // A row without buttons but with the selectable the journal starts its navigation on.
    template <class Row>
    static Row* AddRowTemplate(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Child(name, parent);
        Row* row = object.addComponent<Row>();
        engine::GameObject& buttons = Child("Buttons", object);
        buttons.addComponent<Root::SelectableObject>();
        // The cast holds because Child builds its objects through AddRect, which gives them rect
        // transforms.
        row->buttonsParent = static_cast<engine::RectTransform*>(&buttons.transform());
        return row;
    }

    // Each row as its kind, index and level: "intro 0", "row 1 1_1", "outro 9".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const engine::Ptr<Root::ROOT_StoryJournalRow>& row : journal->rowList) {
            std::string kind = "row";
            // Intro and outro rows are special kinds of story row, so the list holds them by the
            // common base type and only the dynamic type tells them apart.
            if (dynamic_cast<const Root::ROOT_IntroStoryJournalRow*>(row.get())) kind = "intro";
            if (dynamic_cast<const Root::ROOT_OutroStoryJournalRow*>(row.get())) kind = "outro";
            // A row without a level adds no trailing space, so the intro reads "intro 0".
            const std::string level = row->LevelName().empty() ? "" : " " + row->LevelName();
            rows.push_back(kind + " " + row->LevelNumber() + level);
        }
        return rows;
    }

    // An empty component whose single use is to run the loading routine.
    class Host : public engine::Component {};

    std::unique_ptr<Root::ROOT_MainSpreadSheet> main;
    // Declared after main, and so destroyed before the sheet it was built from.
    std::unique_ptr<Root::ROOT_LevelsHierarchy> hierarchy;
    TM_StoryJournalPopup* journal = nullptr;
};

TEST_F(JournalTest, AnEpisodeNumbersItsLevelsAcrossItsPagesAfterTheIntro) {
    journal->Open("ep_a");
    // The numbering runs on from 4 to 5 where the first page of "ep_a" ends, although a page of
    // "ep_b" lies between its two pages. The intro takes 0, so a level's number is also its place
    // in the list.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"intro 0", "row 1 1_1", "row 2 1_2", "row 3 1_3", "row 4 1_4",
                                                "row 5 1_5", "row 6 1_6", "row 7 1_7"}));
    // One intro and seven levels make eight children, so nothing but the rows, and no template,
    // sits under the layout.
    EXPECT_EQ(journal->layoutGroup->gameObject().childCount(), 8);
    ASSERT_NE(journal->rowList[1]->gameObject().parent(), nullptr);
    EXPECT_EQ(journal->rowList[1]->gameObject().parent(), &journal->layoutGroup->gameObject());
}

TEST_F(JournalTest, TheWholeJournalEndsWithTheOutroAfterTheLastLevel) {
    // A name made of blanks counts as no episode, just like the empty one, and opens the whole
    // journal.
    for (const std::string episode : {"", "  "}) {
        SCOPED_TRACE("episode '" + episode + "'");
        journal->Open(episode);
        const std::vector<std::string> rows = Rows();
        // One intro, eight levels and the outro make ten. Level 2_1 follows all of "ep_a", though
        // its page stands between that episode's pages. The second pass expects ten again, so
        // reopening must replace the rows and not add to them.
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows.front(), "intro 0");
        EXPECT_EQ(rows[8], "row 8 2_1");
        EXPECT_EQ(rows.back(), "outro 9");
        journal->Close();
        tick();
    }
}

// Level numbers count the level rows before them (the intro row does not count); a number the journal
// does not hold scrolls past every level row.
TEST_F(JournalTest, TheLastWatchedLevelScrollsTheJournalToItsRow) {
    struct Case {
        std::string levelNumber;
        float value;
    };
    journal->Open("");
    const engine::ScrollRect& scroll = *journal->ScrollRect();
    // The number of level rows before the match is the index, and each index lowers the value by
    // 0.017 from 0.983. Level "3" has two before it: 0.983 - 0.034 = 0.949. "42" matches none, so
    // all eight count: 0.983 - 0.136 = 0.847.
    for (const Case& c : {Case{"1", 0.983f}, Case{"3", 0.949f}, Case{"8", 0.864f}, Case{"42", 0.847f}}) {
        SCOPED_TRACE(c.levelNumber);
        journal->ScrollToLastWatchedCutscene(c.levelNumber);
        tick();
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.value, 1e-4);
    }
}

// The conversion is a static function that needs no scene, so this test does without the fixture.
TEST(JournalScroll, TheRowIndexScrollsDownAndStaysInRange) {
    struct Case {
        int index;
        float value;
    };
    // The value is 0.983 - 0.017 * index, cut to the range 0 to 1. Index 57 still gives 0.014,
    // while 58 would give -0.003 and becomes 0. Index -1 gives exactly 1, and -5 would give 1.068
    // and becomes 1.
    for (const Case c : {Case{0, 0.983f}, Case{10, 0.813f}, Case{57, 0.014f}, Case{58, 0}, Case{200, 0},
                         Case{-1, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(TM_StoryJournalPopup::ScrollValueForRowIndex(c.index), c.value, 1e-5);
    }
}

// --- Confirmation popup handler ---

TEST_F(PopupsTest, TheSpotlightFollowsTheConfirmationPopupAndGoesBack) {
    engine::GameObject& canvas = UITestScene::AddRect("Spotlights", nullptr);
    auto* spotLight = Child("TutorialSpotlight", canvas).addComponent<Root::ROOT_SpotLight>();
    // A second child makes the first and the last place on the canvas differ; with the spotlight
    // alone, both sibling checks would compare with 0.
    Child("Other", *scene.onTopCanvas);
    engine::GameObject::create("Tutorials").addComponent<Root::ROOT_TutorialManager>()->SetSpotLightObject(spotLight);
    engine::GameObject::create("Handler").addComponent<TM_ConfirmationPopupUIHandler>();
    tick();
    Root::ROOT_EventManager& events = *Root::Managers::EventManager();

    // True brings the spotlight to the end of the on-top canvas and false to its front place,
    // while closing returns it to the canvas it came from. The three events are raised in the
    // order of a popup's life.
    events.OnConfirmationPopupSetTop(true);
    EXPECT_EQ(spotLight->gameObject().parent(), scene.onTopCanvas);
    EXPECT_EQ(spotLight->gameObject().siblingIndex(), scene.onTopCanvas->childCount() - 1);
    events.OnConfirmationPopupSetTop(false);
    EXPECT_EQ(spotLight->gameObject().siblingIndex(), 0);
    events.OnConfirmationPopupClose();
    EXPECT_EQ(spotLight->gameObject().parent(), &canvas);
}

// --- In-game menu ---

// Debug tools that are replaying a timeline.
class ReloadingTools : public Root::testing_support::NullDebugTools {
public:
    bool IsReloading() const override { return reloading; }
    // Keeps what is written, so a test can see that the menu has cleared the mark.
    void SetIsReloading(bool value) override { reloading = value; }
    bool reloading = true;
};

// The framework's in-game menu with its start-gameplay text, and the mode's menu under it with a
// day-end popup.
class IngameMenuTest : public PopupsTest {
protected:
    IngameMenuTest() {
        engine::GameObject& frameworkObject = UITestScene::AddRect("Ingame", scene.mainCanvas);
        framework = frameworkObject.addComponent<Root::ROOT_IngameMenu>();
        framework->startGameplayInfo = &Child("StartGameplay", frameworkObject);
        framework->startGameplayInfo->setActive(false);
        dayEnd = scene.AddPopup<Root::ROOT_Popup>("DayEnd");
        engine::GameObject& modeObject = Child("TimeManagementIngameMenu", frameworkObject);
        // The object is off while the component is added and its popup assigned, so the menu first
        // becomes active with dayEndPopup already set.
        modeObject.setActive(false);
        menu = modeObject.addComponent<TM_IngameMenu>();
        menu->dayEndPopup = dayEnd;
        modeObject.setActive(true);
        tick();
        // No mode is connected here, so the framework menu switched the mode's menu off.
        modeObject.setActive(true);
    }
    bool TextShown() const { return framework->startGameplayInfo->activeSelf(); }

    Root::ROOT_IngameMenu* framework = nullptr;
    TM_IngameMenu* menu = nullptr;
    Root::ROOT_Popup* dayEnd = nullptr;
};

TEST_F(IngameMenuTest, TheStartGameplayTextWaitsForTheCurtain) {
    scene.ui->ActivateCurtain();
    menu->StartGameplay(true);
    // StartGameplay is called once, under the curtain. Two frames bring no text, and one frame
    // after the curtain is lifted it appears, so the menu has to keep waiting by itself.
    tick(2);
    EXPECT_FALSE(TextShown());
    scene.ui->DeactivateCurtain();
    tick();
    EXPECT_TRUE(TextShown());
    EXPECT_TRUE(framework->CurrentVisibilityHUD());
}

TEST_F(IngameMenuTest, NoStartGameplayTextForAStandaloneCutsceneOrADebugReload) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    launcher->SetIsCutsceneStandalone(true);
    // The curtain is lifted so that it cannot be the reason for the missing text; the standalone
    // flag alone must hold it back.
    scene.ui->DeactivateCurtain();
    menu->StartGameplay(true);
    tick();
    EXPECT_FALSE(TextShown()) << "standalone cutscene";

    // The first obstacle is removed before the debug tools appear, so each of the two is tested
    // alone.
    launcher->SetIsCutsceneStandalone(false);
    auto* tools = engine::GameObject::create("DebugTools").addComponent<ReloadingTools>();
    menu->StartGameplay(true);
    tick();
    EXPECT_FALSE(TextShown()) << "debug reload";
    EXPECT_FALSE(tools->reloading) << "the reload mark is cleared";

    // The same call now shows the text: the previous start used up the reload mark, so a debug
    // reload suppresses one start and not the ones after it.
    menu->StartGameplay(true);
    tick();
    EXPECT_TRUE(TextShown());
}

TEST_F(IngameMenuTest, TheDayEndPopupIsWhatTheLevelEndOpens) {
    // The test registers nothing itself; the menu has to be found through the service lookup by
    // its interface. The cast below makes both pointers refer to the same base part of the object
    // before they are compared.
    Root::IDayEndPopupOpener* opener = Root::Managers::Lookup<Root::IDayEndPopupOpener>();
    ASSERT_EQ(opener, static_cast<Root::IDayEndPopupOpener*>(menu));
    opener->OpenDayEndPopup();
    EXPECT_TRUE(dayEnd->IsOpen());
}

}  // namespace
}  // namespace TimeManagement
