/*
 * Follows a finished level from the launcher through the summary manager to the popup, and out
 * again as a transition or a replay. The fixture creates the managers and a fake level manager
 * with a gameplay core; Build() adds the popup, Complete() supplies the rewards and ends the
 * level, and ticks run the show and the fade. Spies and an event subscription count what leaving
 * the summary asked for. Two tests do without the fixture: one maps reward lists to a character
 * state, the other reads the popup from scene data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/ROOT_SummaryManager.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/meta/ROOT_GroupFlyAnimator.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/widgets/ROOT_SummaryCurrencyLabel.h"
#include "game/ui/widgets/ROOT_SummaryRewardsContainer.h"
#include "game/ui/widgets/RewardPlaceHolder.h"
#include "game/ui/widgets/SummaryStar.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Entity = std::shared_ptr<LevelRewardEntity>;

// What leaving the summary asks of the launcher and the main manager.
class SpyLauncher : public ROOT_LevelLauncher {
public:
    // Counts without calling the base, so the level is not really left and the same launcher can
    // complete another one in the same test.
    void OnTransition() override { ++transitions; }
    int transitions = 0;
};

// Stands in for the main manager and only counts replay requests, so a test can tell a replay from
// a transition.
class ReplayMainManager : public ::testing_support::MainManagerStandIn {
public:
    void ReplayContent() override { ++replays; }
    int replays = 0;
};

// Earned and newly earned are separate: a star's fill follows the first, while the number of
// currency drops follows the second.
Entity Reward(const std::string& id, bool earned, bool newlyEarned = false, std::uint32_t amount = 1) {
    return std::make_shared<LevelRewardEntity>(id, amount, earned, newlyEarned);
}

engine::GameObject& Rect(const std::string& name, engine::GameObject& parent) { return UITestScene::AddRect(name, &parent); }

// The summary of the base scene: three stars, score panel, continue and replay buttons, the two reward
// areas with their rows, the currency label and a win frame; the summary manager, the launcher, the
// example mode with its main gameplay and a main manager stand-in.
class SummaryTest : public testing::Test {
protected:
    // None leaves the popup without an animator; Clipless gives it one whose states have no clips.
    // The show has to reach its end in both.
    enum class Animation { None, Clipless };

    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        Mechanics::MechanicsConnector::Init();
        levelManager = &Example::FakeLevelManager::Connect(managers);
        core = engine::GameObject::create("Core").addComponent<Example::SummaryCore>();
        // Three different thresholds, so the star texts show whether each star got its own value.
        core->star1Thresholds = 100;
        core->star2Thresholds = 200;
        core->star3Thresholds = 300;
        levelManager->mainGameplay = core;
        ui->SetGameSkin(engine::GameObject::create("Config").addComponent<ROOT_UIConfig>());
        // The handler captures the fixture, so the subscription is stored in it rather than left
        // to outlive it.
        subscriptions.push_back(events->SummaryPopupClosed.subscribe([this] { ++closings; }));
    }
    // Takes back the Init() of SetUp(), so that the connector's shared state does not carry over
    // into the next test.
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    // Builds the popup, runs its first frame and the manager's start-up.
    void Build(Animation animation = Animation::Clipless) {
        // The callback connects the popup's parts before its first frame runs. The title and the
        // score caption stay unset here; the test that reads them adds them after Build().
        popup = scene.AddPopup<ROOT_SummaryPopup>("SummaryPopup", [this, animation](ROOT_SummaryPopup& summary) {
            engine::GameObject& root = summary.gameObject();
            if (animation == Animation::Clipless) {
                root.addComponent<engine::Animator>()->setController("summary_popup");
            }
            for (int i = 1; i <= 3; ++i) summary.stars.emplace_back(AddStar(root, "Star" + std::to_string(i)));
            summary.scoreCount = Rect("Label", Rect("ScorePanel", root)).addComponent<engine::Text>();
            summary.buttonSuccContinue = AddButton(root, "Continue");
            summary.buttonSuccReplay = AddButton(root, "Replay");
            summary.bonusRewardsParent = &AddArea(root, "Bonus");
            summary.additionalRewardsParent = &AddArea(root, "Additional");
            summary.winFrames = {&Rect("WinFrame", root)};
            engine::GameObject& label = Rect("Premium", root);
            summary.premiumCurrencyLabel = label.addComponent<ROOT_SummaryCurrencyLabel>();
            summary.premiumCurrencyLabel->currencyCount = Rect("Count", label).addComponent<engine::Text>();
        });
        // The popup is registered before the managers start, so the summary manager's Init() can
        // find it. A test may call Build() again for a new popup: the UI manager is then left as
        // it is, while the summary manager is initialised anew.
        ui->summaryPopup = popup;
        if (!ui->Initialized()) ui->Init();
        summaryManager->Init();
        Tick();
    }
    // Each frame is 0.1 s, so Tick(10) runs one second.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.1);
    }
    // A reward kind the UI configuration knows, shown from a template placeholder.
    void KnowReward(const std::string& id) {
        // The holder is switched off because it only serves as the template for placeholders. An
        // id that is not registered this way is left out of the summary's reward areas.
        engine::GameObject& holder = engine::GameObject::create("Template " + id);
        holder.setActive(false);
        auto data = std::make_shared<LevelRewardUIData>(holder.addComponent<RewardPlaceHolder>());
        data->id = id;
        ui->GameSkin()->AddLevelRewardUIData(data);
    }
    // Three stars, earned as given, the ones past the first two newly.
    static std::shared_ptr<LevelRewardData> Stars(std::vector<bool> earned, std::uint32_t score = 1234) {
        auto data = std::make_shared<LevelRewardData>(score);
        // The first star is never newly earned. With {true, true, true} the stars at indexes 1 and
        // 2 are new, which makes two drops; with {true, true, false} there is one.
        for (std::size_t i = 0; i < earned.size(); ++i) data->AddMainReward(Reward("star", earned[i], earned[i] && i > 0));
        return data;
    }
    // The rewards have to be in place before CompleteLevel(), which leads straight to the summary
    // that uses them. Null stands for a level without reward data.
    void Complete(std::shared_ptr<LevelRewardData> rewards) {
        levelManager->rewards = std::move(rewards);
        launcher->CompleteLevel();
    }
    // Gives an empty list for a popup without an animator, so Fired() is 0 there instead of
    // failing.
    std::vector<std::string> Triggers() const {
        const engine::Animator* animator = popup->AnimationStateMachine();
        return animator ? animator->recordedTriggers() : std::vector<std::string>{};
    }
    // Counts the trigger rather than looking for it, so a step played twice is caught as well as
    // one left out.
    long Fired(const std::string& trigger) const {
        const std::vector<std::string> fired = Triggers();
        return std::count(fired.begin(), fired.end(), trigger);
    }
    // Looks only at the object's own switch, not at its parents, and takes null as not shown.
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

    // Members are initialised in this order, and it matters: the state and the loop come before
    // the objects created below, the scene before the UI manager taken from it, and the managers
    // object before the components added to it.
    testing_support::ScopedGameState state{"summary"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_InputManager* input = managers.addComponent<ROOT_InputManager>();
    ReplayMainManager* main = managers.addComponent<ReplayMainManager>();
    ROOT_SummaryManager* summaryManager = managers.addComponent<ROOT_SummaryManager>();
    SpyLauncher* launcher = engine::GameObject::create("Game").addComponent<SpyLauncher>();
    Example::FakeLevelManager* levelManager = nullptr;
    Example::SummaryCore* core = nullptr;
    ROOT_SummaryPopup* popup = nullptr;
    int closings = 0;

private:
    static SummaryStar* AddStar(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = Rect(name, parent);
        auto* star = object.addComponent<SummaryStar>();
        star->icon = Rect("Icon", object).addComponent<engine::Image>();
        star->diamondMarker = &Rect("Marker", object);
        // The threshold object is the parent of its text, so switching it off would hide both.
        star->_threshold = &Rect("Threshold", object);
        star->tresholdText = Rect("Text", *star->_threshold).addComponent<engine::Text>();
        return star;
    }
    static engine::Button* AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = Rect(name, parent);
        object.addComponent<engine::Image>();
        object.addComponent<SkinableButton>();
        Rect("Label", object).addComponent<engine::Text>();
        return object.addComponent<engine::Button>();
    }
    // Builds a reward area with three rows. A reward's group picks its row, so one in
    // RewardGroup::Second ends up under Row2.
    static engine::GameObject& AddArea(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& area = Rect(name, parent);
        auto* container = area.addComponent<ROOT_SummaryRewardsContainer>();
        container->firstRow = &Rect("Row1", area).transform();
        container->secondRow = &Rect("Row2", area).transform();
        container->thirdRow = &Rect("Row3", area).transform();
        return area;
    }
    // Declared last and therefore destroyed first, before the counter and the scene that the
    // handlers work with.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(SummaryTest, ThreeEarnedStarsShowThreeStarsAndContinueMovesTheLevelOnOnce) {
    Build();
    Complete(Stars({true, true, true}));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(core->SeenSummary);
    const char* thresholds[] = {"100", "200", "300"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SummaryStar* star = popup->GetStarByIndex(i);
        EXPECT_TRUE(star->gameObject().activeSelf());
        EXPECT_TRUE(star->CanAnimate());
        EXPECT_TRUE(Shown(star->DiamonMarker()));
        EXPECT_EQ(star->TresholdText()->text(), thresholds[i]);
    }
    EXPECT_EQ(summaryManager->DiamondsToAnimateOnPopup(), 2) << "stars 2 and 3 are newly earned";
    EXPECT_EQ(popup->scoreCount->text(), "1234");
    EXPECT_TRUE(Shown(popup->scoreCount->gameObject().parent()));
    EXPECT_EQ(launcher->transitions, 0) << "the summary waits for the player";

    // The second press comes while the first one's fade is still due, and must not add another
    // transition.
    popup->buttonSuccContinue->press();
    popup->buttonSuccContinue->press();
    // After 0.3 s the fade is still running; the five frames that follow bring it to 0.8 s, by
    // when the level has moved on. The ten frames after that would expose a late second
    // transition.
    Tick(3);
    EXPECT_EQ(launcher->transitions, 0) << "continue fades out first";
    Tick(5);
    EXPECT_EQ(launcher->transitions, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(ui->IsPopupOpened(popup->name()));
    Tick(10);
    EXPECT_EQ(launcher->transitions, 1);
    EXPECT_EQ(main->replays, 0);
}

TEST_F(SummaryTest, ReplayFadesOutAndPlaysTheSameContentAgain) {
    Build();
    Complete(Stars({true, false, false}));
    // Both buttons are pressed before any frame runs, so the second press arrives while the popup
    // is still open and has to be ignored.
    popup->buttonSuccReplay->press();
    popup->buttonSuccContinue->press();
    Tick(10);
    EXPECT_EQ(main->replays, 1);
    EXPECT_EQ(launcher->transitions, 0) << "the first choice wins";
    EXPECT_EQ(closings, 1);
}

TEST_F(SummaryTest, TheShowReachesItsButtonsWithoutClipsOrWithoutAnAnimator) {
    for (const Animation animation : {Animation::Clipless, Animation::None}) {
        SCOPED_TRACE(animation == Animation::None ? "no animator" : "states without clips");
        Build(animation);
        Complete(Stars({true, true, false}));
        Tick(20);
        // Without an animator there are no triggers to read, so that round checks only that
        // continue still works.
        if (animation == Animation::Clipless) {
            EXPECT_TRUE(popup->PopupOpenAnimationFinished());
            // Star 3 gets its show trigger although it was not earned; only its fill is missing.
            // Star 2 is the one newly earned star, so a single drop plays and the label reaches 1.
            for (const char* trigger : {"LevelComplete", "Comet", "Star1_show", "Star3_show", "Star1_fill_full",
                                        "Star2_fill_full", "CoinStar1"}) {
                EXPECT_EQ(Fired(trigger), 1) << trigger;
            }
            EXPECT_EQ(Fired("Star3_fill_full"), 0) << "star 3 was not earned";
            EXPECT_EQ(popup->PremiumCurrencyCountOnLabel(), 1) << "the one drop counted the label up";
        }
        popup->buttonSuccContinue->press();
        Tick(10);
        EXPECT_EQ(launcher->transitions, 1);
        // The launcher is shared by both rounds, so its count starts again from 0. The old popup
        // is destroyed and a frame run before the next Build() adds one of the same name.
        launcher->transitions = 0;
        engine::destroy(popup->gameObject());
        Tick();
    }
}

// The title says whether the level was passed (a star reached) and names the score; each earned star
// fills its icon over the slot, each missed one stays empty.
TEST_F(SummaryTest, TheTitleAndTheStarsFillsSayHowTheRunWent) {
    struct Case {
        std::vector<bool> earned;
        const char* title;
    };
    const Case cases[] = {{{true, false, false}, "ui_summary_passed"},
                          {{true, true, true}, "ui_summary_passed"},
                          {{false, false, false}, "ui_summary_failed"}};
    for (const Case& c : cases) {
        // Two cases share a title, so the number of earned stars is added to tell them apart in a
        // failure message.
        SCOPED_TRACE(c.title + std::to_string(std::count(c.earned.begin(), c.earned.end(), true)));
        Build();
        popup->title = Rect("Title", popup->gameObject()).addComponent<engine::Text>();
        popup->scoreCaption = Rect("Caption", *popup->scoreCount->gameObject().parent()).addComponent<engine::Text>();
        // The core's count of reached stars and the reward data are separate inputs, so both are
        // set from the same list to describe one run.
        core->starsReached = static_cast<uint32_t>(std::count(c.earned.begin(), c.earned.end(), true));
        Complete(Stars(c.earned));
        Tick(20);
        EXPECT_EQ(popup->title->text(), ITranslations::Translate(c.title));
        EXPECT_EQ(popup->scoreCaption->text(), ITranslations::Translate("ui_summary_score"));
        for (int i = 0; i < 3; ++i) {
            const engine::Image* icon = popup->GetStarByIndex(i)->GetIcon();
            EXPECT_EQ(icon->fillAmount(), c.earned[static_cast<std::size_t>(i)] ? 1.f : 0.f) << "star " << i + 1;
        }
        popup->buttonSuccContinue->press();
        Tick(10);
        engine::destroy(popup->gameObject());
        Tick();
    }
}

// A star without a reward entry is hidden altogether, unlike one whose reward exists but was not
// earned, which takes part in the show and stays empty.
TEST_F(SummaryTest, ALevelWithOneMainRewardShowsOneStarAndHidesTheOthers) {
    Build();
    Complete(Stars({true}));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->GetStarByIndex(0)->gameObject().activeSelf());
    for (int i = 1; i < 3; ++i) EXPECT_FALSE(popup->GetStarByIndex(i)->gameObject().activeSelf()) << "star " << i + 1;
}

// Null data differs from data without earned stars, which does open the popup. Here the transition
// comes within CompleteLevel() itself, with no frame in between.
TEST_F(SummaryTest, NoRewardDataMovesOnWithoutASummary) {
    Build();
    Complete(nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(core->SeenSummary);
    EXPECT_EQ(launcher->transitions, 1);
}

TEST_F(SummaryTest, WithoutASummaryPopupTheLevelStillMovesOn) {
    // Build() is left out so that there is no popup; the manager's start-up, which it would have
    // run, is therefore called by hand.
    summaryManager->Init();
    Complete(Stars({true, true, true}));
    EXPECT_EQ(launcher->transitions, 1);
}

TEST_F(SummaryTest, AtMostFiveCurrencyDropsPlayAndEachCountsTheLabelUp) {
    Build();
    popup->SetPremiumCurrencyLabelCount(10);
    int singles = 0;
    // Asks for 8 drops while there are five drop triggers. The callback given here runs once for
    // each drop played, so it ends at 5.
    popup->Open(8, [&singles] { ++singles; }, nullptr);
    popup->AnimateDiamonds(0.1f);
    Tick(20);
    for (const char* drop : ROOT_SummaryPopup::coinAnimationsTriggersNamesInOrder) EXPECT_EQ(Fired(drop), 1) << drop;
    EXPECT_EQ(singles, 5);
    // The five drops above ran only the test's callback and left the label at 10, so these two
    // direct calls bring it to 12.
    summaryManager->AnimatePremiumCurrencyLabel();
    summaryManager->AnimatePremiumCurrencyLabel();
    EXPECT_EQ(popup->PremiumCurrencyCountOnLabel(), 12);
    EXPECT_EQ(popup->premiumCurrencyLabel->currencyCount->text(), "12");
}

TEST_F(SummaryTest, ScoreAndRewardAreasFollowTheData) {
    Build();
    KnowReward("critter");
    KnowReward("diamond");
    // A score of 0 and a mix of rewards: known and unknown ids, newly earned or only earned, in
    // two areas and two different groups.
    auto data = Stars({true, true, true}, 0);
    data->AddBonusReward(Reward("critter", true, true), RewardGroup::Second);
    data->AddBonusReward(Reward("diamond", true), RewardGroup::Second);
    data->AddBonusReward(Reward("unknown", true, true), RewardGroup::Second);
    data->AddAdditionalReward(Reward("diamond", true, false, 7), RewardGroup::Third);
    Complete(data);
    EXPECT_FALSE(Shown(popup->scoreCount->gameObject().parent())) << "a score of 0 hides the panel";
    ASSERT_EQ(popup->BonusRewards().size(), 2u) << "an id without UI data is not shown";
    EXPECT_TRUE(Shown(popup->bonusRewardsParent.get()));
    const auto* bonus = popup->bonusRewardsParent->getComponent<ROOT_SummaryRewardsContainer>();
    for (const LevelReward& reward : popup->BonusRewards()) {
        EXPECT_EQ(reward.RewardObj()->gameObject().parent(), &bonus->SecondRow()->gameObject());
        EXPECT_TRUE(reward.RewardObj()->HasRewardAction());
    }
    ASSERT_EQ(popup->AdditionalRewards().size(), 1u);
    const auto* additional = popup->additionalRewardsParent->getComponent<ROOT_SummaryRewardsContainer>();
    EXPECT_EQ(popup->AdditionalRewards()[0].RewardObj()->gameObject().parent(), &additional->ThirdRow()->gameObject());
    // Stars 2 and 3 and the critter make three. The unknown reward is newly earned too but adds
    // nothing, and both diamonds are earned without being new.
    EXPECT_EQ(summaryManager->DiamondsToAnimateOnPopup(), 3) << "two newly earned stars and one bonus";

    // The next summary starts without the first one's rewards and its continue runs once.
    popup->buttonSuccContinue->press();
    Tick(10);
    // The same popup is used again without another Build(), so whatever the first summary left
    // behind would show up here.
    Complete(Stars({false, false, false}, 5));
    EXPECT_TRUE(popup->BonusRewards().empty());
    EXPECT_TRUE(popup->AdditionalRewards().empty());
    EXPECT_FALSE(Shown(popup->bonusRewardsParent.get()));
    EXPECT_FALSE(Shown(popup->winFrames[0].get())) << "no star reached";
    popup->buttonSuccContinue->press();
    Tick(10);
    // One transition for each summary. A continue handler left over from the first would have made
    // it three.
    EXPECT_EQ(launcher->transitions, 2);
}

TEST_F(SummaryTest, TheBackKeyContinuesOnlyWhileContinueIsShown) {
    Build();
    Complete(Stars({true, true, true}));
    // With the button hidden the key is refused, and the second of frames that follows shows that
    // no fade was started either. Once the button is back, the same call leads to one transition.
    popup->buttonSuccContinue->gameObject().setActive(false);
    EXPECT_FALSE(popup->TryHandlingEscape());
    Tick(10);
    EXPECT_EQ(launcher->transitions, 0);
    EXPECT_TRUE(popup->IsOpen());
    popup->buttonSuccContinue->gameObject().setActive(true);
    EXPECT_TRUE(popup->TryHandlingEscape());
    Tick(10);
    EXPECT_EQ(launcher->transitions, 1);
}

// With three rewards all must be earned for Characters1. With two, both earned give Characters3,
// the first alone gives Characters1 and the second alone gives nothing. A single earned reward
// gives Characters3. An empty list, or one of four, gives an empty state.
TEST(SummaryCharacters, TheStateFollowsHowManyMainRewardsThereAreAndWhichAreEarned) {
    struct Case {
        std::vector<bool> earned;
        std::string state;
    };
    const Case cases[] = {
        {{true, true, true}, "Characters1"}, {{true, true, false}, ""}, {{false, true, true}, ""},
        {{true, true}, "Characters3"},       {{true, false}, "Characters1"}, {{false, true}, ""},
        {{true}, "Characters3"},             {{false}, ""},                  {{}, ""},
        {{true, true, true, true}, ""},
    };
    for (const Case& c : cases) {
        LevelRewardData::Entities rewards;
        for (const bool earned : c.earned) rewards.push_back(Reward("star", earned));
        EXPECT_EQ(CharactersStateFor(rewards), c.state) << c.earned.size() << " rewards";
    }
}

// Scene data gives the summary its four groups of drops, which the modes reach through the popup.
TEST(SummaryPopupScene, TheCurrencyAndManaGroupsOfDropsAreReadFromTheScene) {
    testing_support::ScopedGameState state{"summary-groups"};
    // Capturing starts before the prefab is built, so a reference or component type that the scene
    // reader complains about fails the check below.
    engine::LogCapture log;
    // Each field names its target by the path from the root object and by component type, and the
    // children it points to come later in the same data.
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Summary", "active": false,
        "components": [{"type": "Root.ROOT_SummaryPopup", "fields": {
            "virtualGroupFlyAnimator": {"ref": "Summary/Coins", "component": "Root.ROOT_GroupFlyAnimator"},
            "redManaGroupFlyAnimator": {"ref": "Summary/Red", "component": "Root.ROOT_GroupFlyAnimator"},
            "blueManaGroupFlyAnimator": {"ref": "Summary/Blue", "component": "Root.ROOT_GroupFlyAnimator"},
            "greenManaGroupFlyAnimator": {"ref": "Summary/Green", "component": "Root.ROOT_GroupFlyAnimator"}}}],
        "children": [{"name": "Coins", "components": [{"type": "Root.ROOT_GroupFlyAnimator"}]},
                     {"name": "Red", "components": [{"type": "Root.ROOT_GroupFlyAnimator"}]},
                     {"name": "Blue", "components": [{"type": "Root.ROOT_GroupFlyAnimator"}]},
                     {"name": "Green", "components": [{"type": "Root.ROOT_GroupFlyAnimator"}]}]}]})",
                                                       "summary test");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u);
    // The popup is read from an instance rather than from the prefab, so the four references have
    // to hold in the copy as well.
    engine::GameObject& summary = *engine::instantiate(*prefab, nullptr);
    const ROOT_SummaryPopup& popup = *summary.getComponent<ROOT_SummaryPopup>();
    // Each getter is paired with the name of the child it should reach, so two groups swapped with
    // each other are noticed, not just a missing one.
    const std::pair<const ROOT_GroupFlyAnimator*, const char*> groups[] = {
        {popup.VirtualGroupFlyAnimator(), "Coins"},
        {popup.RedManaGroupFlyAnimator(), "Red"},
        {popup.BlueManaGroupFlyAnimator(), "Blue"},
        {popup.GreenManaGroupFlyAnimator(), "Green"}};
    for (const auto& [group, name] : groups) {
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->gameObject().name(), name);
    }
}

}  // namespace
}  // namespace Root
