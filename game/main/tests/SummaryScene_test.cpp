/*
 * Checks the summary and payment popups inside the booted base scene, where real layout decides
 * what a click hits. The tests fetch a popup through the managers, open it with made-up data and
 * run frames until it has settled. They then click at screen positions and read the outcome from
 * callbacks, texts and the active state of objects. Frames have to pass between these steps,
 * because opening, clicking and closing take effect over several of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/levels/launcher/ROOT_SummaryManager.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"
#include "game/main/MainMenuState.h"
#include "game/main/ROOT_MainManager.h"
#include "game/main/tests/BaseSceneTest.h"
#include "game/timemanagement/flow/ui/TM_PaymentPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_ContentBonus.h"
#include "game/ui/widgets/SummaryStar.h"

namespace Root {
namespace {

// The shipped base scene booted to the main menu; its summary and payment popups clicked where the
// screen layout puts their buttons.
class SummarySceneTest : public BaseSceneTest {
protected:
    // The two frames let the scripted click reach the button before the caller checks its effect.
    void click(float x, float y) {
        input.click({x, y});
        frames(2);
    }
};

TEST_F(SummarySceneTest, TheSummaryShowsItsStarsAndItsContinueButtonTakesTheClick) {
    ROOT_SummaryManager* manager = Managers::SummaryManager();
    ASSERT_NE(manager, nullptr);
    ROOT_SummaryPopup* popup = manager->SummaryPopup();
    ASSERT_NE(popup, nullptr) << "the UI manager's summary popup";
    auto rewards = std::make_shared<LevelRewardData>(1234);
    // One star entry for each of the three stars; the loop below expects all three to be ready to
    // animate.
    for (int i = 0; i < 3; ++i) rewards->AddMainReward(std::make_shared<LevelRewardEntity>("star", 1, true, true));
    int closings = 0;
    // The counter is declared before the subscription, so it outlives the callback's holder.
    const engine::Subscription summaryPopupClosed = Managers::EventManager()->SummaryPopupClosed.subscribe([&closings] { ++closings; });
    manager->ShowSummaryPopup(rewards);
    frames(4);
    ASSERT_TRUE(popup->Visible());
    EXPECT_TRUE(popup->PopupOpenAnimationFinished());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(popup->GetStarByIndex(i)->CanAnimate()) << i;
    EXPECT_EQ(popup->scoreCount->text(), "1234");
    // Counts clicks that land on the replay button by mistake; a layout shift that swapped the
    // buttons would show up here.
    int replays = 0;
    popup->buttonSuccReplay->onClick.addListener([&replays] { ++replays; });
    click(1160, 280);
    frames(4);
    EXPECT_EQ(closings, 1) << "Continue at its layout place";
    EXPECT_EQ(replays, 0);
    EXPECT_FALSE(Managers::UIManager()->IsPopupOpened(popup->name()));
}

TEST_F(SummarySceneTest, ThePaymentPopupsButtonsStandWhereTheLayoutPutsThem) {
    auto* popup = dynamic_cast<ROOT_COMMON_PaymentPopup*>(Managers::UIManager()->PaymentPopup());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> journal;
    using Data = ROOT_COMMON_PaymentPopup::PaymentButtonData;
    // Cancel is given a price of 0 and confirm one of 15, which the confirm text shows after its
    // label.
    popup->Open("ui_level_failed", "ui_play_on", Data("ui_give_up", [&journal] { journal.push_back("cancel"); }, 0, {}),
                Data("ui_play_on", [&journal] { journal.push_back("confirm"); }, 15, {}));
    frames(4);
    EXPECT_EQ(popup->confirmText->text(), "ui_play_on   15");
    click(1160, 340);
    EXPECT_EQ(journal, std::vector<std::string>{"confirm"});
    // This click still reaches cancel, so confirming did not take the popup away within the two
    // frames before it.
    click(760, 340);
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm", "cancel"}));
    frames(4);
    EXPECT_FALSE(Managers::UIManager()->IsPopupOpened(popup->name()));
}

TEST_F(SummarySceneTest, ALostLevelsPaymentPopupShowsTheCritterFoundWithItsTick) {
    auto* popup = dynamic_cast<TimeManagement::TM_PaymentPopup*>(Managers::UIManager()->PaymentPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->critterGoal, nullptr);
    ASSERT_NE(popup->objectiveGoal, nullptr);
    using Data = ROOT_COMMON_PaymentPopup::PaymentButtonData;
    using Goal = ROOT_COMMON_PaymentPopup::Goal;
    // The confirm data is left out, so this popup is opened with a decline choice alone. The one
    // goal listed is the critter, marked as reached.
    popup->Open("ui_outOfChancesHeader", "ui_keep_playing", Data("ui_give_up", [] {}, 0, {}), std::nullopt, "120",
                std::nullopt, {{Goal::Critter, true}});
    frames(4);
    const ROOT_ContentBonus& critter = *popup->critterGoal;
    EXPECT_TRUE(critter.gameObject().activeInHierarchy());
    // The true in the goal list selects the tick; the cross must stay off at the same time.
    EXPECT_TRUE(critter.BonusTickObject()->activeSelf());
    EXPECT_FALSE(critter.BonusCrossObject()->activeSelf());
    ASSERT_NE(critter.BonusIcon()->sprite(), nullptr) << "the popup critter picture";
    // The objective was not in the goal list, so its widget is hidden.
    EXPECT_FALSE(popup->objectiveGoal->gameObject().activeSelf());
    popup->OnDecline();
    frames(4);
}

}  // namespace
}  // namespace Root
