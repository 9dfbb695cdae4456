/*
 * Drives a briefing popup through its public calls and button clicks, and checks what it shows,
 * spawns and runs. The fixture supplies the scene and the event manager, and AddBriefingPopup
 * wires the popup's parts by hand. Callbacks write words into a shared journal, so one comparison
 * checks both which of them ran and in what order. Only the last test gives the popup an animator
 * controller; elsewhere a close starts but does not finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/tests/BriefingPopupTestSupport.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/BriefingStar.h"
#include "game/ui/widgets/RewardPlaceHolder.h"

namespace Root {
namespace {

using testing_support::AddBriefingPopup;
using testing_support::UITestScene;
using Journal = std::vector<std::string>;

// Writes when its play click hook runs.
class RecordingBriefingPopup : public ROOT_BriefingPopup {
public:
    // Replaces the hook without calling the base version, so the journal entry is its whole
    // effect.
    void OnStartClickCallback() override { journal->push_back("start hook"); }

    // Belongs to the fixture; the test sets it before the first click, since the hook writes
    // through it.
    Journal* journal = nullptr;
};

// Members are built from top to bottom and destroyed in reverse. The game state therefore comes
// first and outlives the rest, and the subscriptions come last, so they go before the journal
// their callbacks write to.
class BriefingPopupTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        // Notes the show event of any popup, whichever one it is, so tests that open a popup can
        // find this word in the journal.
        subscriptions.push_back(events->PopupShow.subscribe([this](ROOT_Popup*) { journal.push_back("shown"); }));
        scene.ui->Init();
    }

    // A new popup, past its first frame.
    ROOT_BriefingPopup* addPopup(const std::string& name, const std::string& controller = "") {
        ROOT_BriefingPopup* popup = AddBriefingPopup(scene, name, controller);
        loop.tick(0.1);
        return popup;
    }
    static bool shown(const engine::Ptr<BriefingStar>& star) { return star->gameObject().activeSelf(); }
    static engine::Vector3 place(const engine::Ptr<BriefingStar>& star) { return star->transform().localPosition(); }
    static engine::Vector3 size(const engine::Ptr<BriefingStar>& star) { return star->transform().localScale(); }
    // A reward template kept apart from the popup.
    static RewardPlaceHolder* rewardTemplate() {
        return engine::GameObject::create("RewardTemplate").addComponent<RewardPlaceHolder>();
    }

    testing_support::ScopedGameState state{"briefing-popup"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    Journal journal;
    std::vector<engine::Subscription> subscriptions;
};

// A lone star stands in for the whole row, so it takes the middle star's place and size. With two
// or three stars the first one keeps its own.
TEST_F(BriefingPopupTest, TheStarsOnTheNavbarForOneTwoOrThreeStars) {
    struct Case {
        int amount;
        bool secondShown, thirdShown;
        engine::Vector3 firstPlace, firstSize;
    };
    // These repeat the layout from AddBriefingPopup: star i sits at -150 + 150 * i, which gives
    // -150 for the first and 0 for the middle one, and only the middle one is scaled to 1.5.
    const engine::Vector3 own{-150, 0, 0}, middle{0, 0, 0}, normal{1, 1, 1}, large{1.5f, 1.5f, 1};
    // An amount of 0 hides nothing: it gives the same row as 3.
    const Case cases[] = {
        {1, false, false, middle, large},
        {2, true, false, own, normal},
        {3, true, true, own, normal},
        {0, true, true, own, normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // A new popup for each amount keeps a star moved or hidden by one case out of the next.
        ROOT_BriefingPopup* popup = addPopup("Stars" + std::to_string(c.amount));
        popup->SetAmountOfStarsOnNavbar(c.amount);
        EXPECT_TRUE(shown(popup->stars[0]));
        EXPECT_EQ(shown(popup->stars[1]), c.secondShown);
        EXPECT_EQ(shown(popup->stars[2]), c.thirdShown);
        EXPECT_EQ(place(popup->stars[0]), c.firstPlace);
        EXPECT_EQ(size(popup->stars[0]), c.firstSize);
    }
}

TEST_F(BriefingPopupTest, AStarShownAgainGoesBackToItsFirstPlace) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    popup->SetAmountOfStarsOnNavbar(1);
    // The amount of 1 had moved this star to the middle at x = 0; Init has to bring back the -150
    // it started with.
    popup->stars[0]->Init();
    EXPECT_EQ(place(popup->stars[0]), (engine::Vector3{-150, 0, 0}));
    // The second star was hidden by the same call, and Init alone makes it visible again.
    popup->stars[1]->Init();
    EXPECT_TRUE(shown(popup->stars[1]));
}

TEST_F(BriefingPopupTest, ChoiceButtonsTakeTheGivenCallbacksAndLoseAllHandlersWhenHidden) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    engine::Button& yes = *popup->choiceButtonYes;
    engine::Button& no = *popup->choiceButtonNo;
    const auto press = [](engine::Button& button) { button.onClick.invoke(); };
    // Added directly to the button, this handler shows whether a null callback leaves existing
    // handlers alone.
    no.onClick.addListener([this] { journal.push_back("earlier no"); });

    popup->ShowChoiceButtons(true, [this] { journal.push_back("yes"); }, nullptr);
    EXPECT_TRUE(popup->choiceButtons->activeSelf());
    EXPECT_FALSE(popup->playButton->gameObject().activeSelf());
    press(yes);
    press(no);
    EXPECT_EQ(journal, (Journal{"yes", "earlier no"})) << "a button without callback keeps its handler";

    // This time both callbacks are given, so "earlier no" and the first "yes" must both be gone.
    popup->ShowChoiceButtons(true, [this] { journal.push_back("second yes"); }, [this] { journal.push_back("no"); });
    journal.clear();
    press(yes);
    press(no);
    EXPECT_EQ(journal, (Journal{"second yes", "no"})) << "a given callback replaces the handlers";

    // Hiding the pair brings the play button back and drops the callback passed along with it.
    popup->ShowChoiceButtons(false, [this] { journal.push_back("ignored"); }, nullptr);
    EXPECT_FALSE(popup->choiceButtons->activeSelf());
    EXPECT_TRUE(popup->playButton->gameObject().activeSelf());
    // The counts are unsigned, so a sum of 0 means neither button has a handler left.
    EXPECT_EQ(yes.onClick.listenerCount() + no.onClick.listenerCount(), 0u);

    popup->ShowChoiceButtons(true, [this] { journal.push_back("third yes"); }, nullptr);
    // Unlike ShowChoiceButtons(false), this hides the play button as well as the pair.
    popup->HideButtons();
    EXPECT_FALSE(popup->choiceButtons->activeSelf());
    EXPECT_FALSE(popup->playButton->gameObject().activeSelf());
    EXPECT_EQ(yes.onClick.listenerCount() + no.onClick.listenerCount(), 0u);
}

TEST_F(BriefingPopupTest, RewardsSpawnIntoTheirAreaAndClearingDestroysThem) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    RewardPlaceHolder* source = rewardTemplate();
    RewardPlaceHolder* main = popup->SpawnMainReward(source);
    RewardPlaceHolder* bonus = popup->SpawnBonusReward(source);
    RewardPlaceHolder* additional = popup->SpawnAdditionalReward(source);
    ASSERT_TRUE(main && bonus && additional);
    EXPECT_EQ(main->gameObject().parent(), &popup->mainRewardsParent->gameObject());
    EXPECT_EQ(bonus->gameObject().parent(), &popup->bonusRewardsParent->gameObject());
    EXPECT_EQ(additional->gameObject().parent(), &popup->additionalRewardsParent->gameObject());
    // One spawn per area makes three in total; the parent checks above tell which area each went
    // to.
    EXPECT_EQ(popup->MainRewards().size() + popup->BonusRewards().size() + popup->AdditionalRewards().size(), 3u);
    // The mode's extra panel is a child of the popup and is handed over by SetExternalPanelObject,
    // so ClearUI must destroy it too.
    engine::GameObject& extra = engine::GameObject::create("ModePanel", &popup->gameObject());
    popup->SetExternalPanelObject(&extra);
    // These handles read as empty once their object is destroyed, so they can be tested after
    // ClearUI, when the raw pointers may no longer be used.
    const engine::Ptr<RewardPlaceHolder> spawned = main;
    const engine::Ptr<engine::GameObject> extraHandle = &extra;

    popup->ClearUI();
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(extraHandle);
    EXPECT_TRUE(popup->MainRewards().empty() && popup->BonusRewards().empty() && popup->AdditionalRewards().empty());
    // The template is a separate object outside the popup; only the copies spawned from it are
    // cleared.
    EXPECT_TRUE(source->gameObject().activeSelf()) << "the template stays";
}

TEST_F(BriefingPopupTest, ARewardWithoutTemplateIsLeftOutWithAnError) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    // Capturing starts before the call so that the error it logs is caught.
    engine::LogCapture log;
    EXPECT_EQ(popup->SpawnBonusReward(nullptr), nullptr);
    EXPECT_TRUE(log.contains("Couldn't instantiate reward prefab as it is null. Check UI Config if reward ui data is added."));
    EXPECT_TRUE(popup->BonusRewards().empty());
}

TEST_F(BriefingPopupTest, LabelsAndPreviewShowWhenSet) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    // Both parts are hidden first, so the checks below prove that setting a text or sprite shows
    // the part again.
    popup->ToggleLevelText(false);
    popup->ToggleLevelPreview(false);
    popup->SetLevelText("4_1");
    popup->SetMLHeaderText("The attic");
    // Even an absent sprite makes the preview visible.
    popup->SetLevelPreviewSprite(std::nullopt);
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "4_1");
    EXPECT_TRUE(UITestScene::Shown(popup->levelNumber.get()));
    EXPECT_EQ(UITestScene::TextOf(popup->mlHeader), "The attic");
    EXPECT_TRUE(UITestScene::Shown(popup->levelPreview.get()));
    popup->ToggleMLHeader(false);
    popup->ToggleBonusRewardParent(false);
    EXPECT_FALSE(UITestScene::Shown(popup->mlHeader.get()));
    EXPECT_FALSE(UITestScene::Shown(popup->bonusRewardsParent.get()));
}

TEST_F(BriefingPopupTest, TheBackCallbackRunsAfterTheCloseAndOnlyForTheOpeningThatGaveIt) {
    ROOT_BriefingPopup* popup = addPopup("Briefing");
    // The second argument is the back callback and the third the close action, which records
    // whether the popup still counts as open when it runs.
    popup->Open("4_1", [this] { journal.push_back("back"); }, [this, popup] {
        journal.push_back("closed " + std::to_string(popup->IsOpen()));
    });
    EXPECT_EQ(popup->CurrentlyShownLevelID(), "4_1");
    popup->returnButton->onClick.invoke();
    EXPECT_EQ(journal, (Journal{"closed 1", "back"})) << "closing starts; without an animator it stays open";
    // The level is forgotten as soon as closing starts, although the popup still counts as open.
    EXPECT_EQ(popup->CurrentlyShownLevelID(), "");

    journal.clear();
    // Null for both callbacks has different effects: the close action from the first opening runs
    // again, while the back callback is not carried over.
    popup->Open("1_2", nullptr, nullptr);
    popup->returnButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"closed 1"}) << "the close action stays; the back callback went";
}

TEST_F(BriefingPopupTest, PlayRunsTheLatestCallbackOncePerClickThenTheStartHook) {
    auto* popup = AddBriefingPopup<RecordingBriefingPopup>(scene, "Briefing");
    popup->journal = &journal;
    loop.tick(0.1);
    // Three calls in a row must leave one callback, not three: a single click gives "play 4_1"
    // alone, then the hook. The lambda may keep the pointer because string literals live for the
    // whole program.
    for (const char* level : {"1_1", "1_2", "4_1"}) {
        popup->InitPlayButton([this, level] { journal.push_back(std::string("play ") + level); });
    }
    popup->playButton->onClick.invoke();
    EXPECT_EQ(journal, (Journal{"play 4_1", "start hook"}));
}

// The popup's open and close run from its animation events; a controller without clips fires them as
// each state is entered, so the popup reaches shown and hidden in one frame each and opens again.
TEST_F(BriefingPopupTest, WithoutClipsThePopupNeverStalls) {
    ROOT_BriefingPopup* popup = addPopup("Briefing", "popup_instant");
    // The second round proves that a finished close leaves the popup fit to open again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Emptied each round, so exactly one "shown" is expected from each opening.
        journal.clear();
        popup->Open("4_1", nullptr, nullptr);
        loop.tick(0.1);
        EXPECT_EQ(journal, Journal{"shown"});
        EXPECT_TRUE(popup->Visible());
        popup->Close();
        loop.tick(0.1);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(popup->Visible());
    }
}

}  // namespace
}  // namespace Root
