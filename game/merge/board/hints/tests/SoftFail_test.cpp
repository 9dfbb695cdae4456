/*
 * Runs the soft-fail manager on the kit's board with the real merge rule and hint search, and with
 * a confirmation popup from the UI test scene. The tests lay a board, fire an event on the hub and
 * then read the popup, the counters in CountingSoftFail and the replays in ReplayRecorder.
 * LevelFacts and the main config are plain fields, so a test can change the conditions between two
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/board/hints/MRG_SoftFailLevelFacts.h"
#include "game/merge/board/hints/MRG_SoftFailManager.h"
#include "game/merge/board/hints/tests/HintBoardTestSupport.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"
#include "game/ui/tests/UITestScene.h"

namespace Merge {
namespace {

using Root::testing_support::UITestScene;

// The level as the soft fail asks it.
class LevelFacts : public engine::Component, public MRG_SoftFailLevelFacts {
public:
    bool IsLevelCompleted() const override { return completed; }
    bool HasSoftFailItems() const override { return items; }

    // Both defaults describe a running level with nothing to buy, so a stuck board leads to the
    // hard fail unless a test says otherwise.
    bool completed = false;
    bool items = false;
};

// Takes the place of the main manager, so that the retry answer is counted and nothing is really
// replayed.
class ReplayRecorder : public ::testing_support::MainManagerStandIn {
public:
    void ReplayContent() override { ++replays; }
    int replays = 0;
};

// Counts the popups it is asked to open.
class CountingSoftFail : public MRG_SoftFailManager {
public:
    void ShowHardFailConfirmationPopup() override {
        ++hardFails;
        // The base method still runs, so the popup really opens and its texts and answers can be
        // tested along with the count.
        MRG_SoftFailManager::ShowHardFailConfirmationPopup();
    }
    void ShowSoftFailConfirmationPopup(std::function<void()> onSuccess, std::function<void()> onCancel) override {
        ++softFails;
        MRG_SoftFailManager::ShowSoftFailConfirmationPopup(std::move(onSuccess), std::move(onCancel));
    }
    // Replaces the empty base method; reaching it shows that the confirm answer came through
    // OnSoftFailOkayClick.
    void ShowMergeItemsShop() override { ++shopOpened; }

    int hardFails = 0;
    int softFails = 0;
    int shopOpened = 0;
};

class SoftFailTest : public testing_support::HintBoardTest {
protected:
    SoftFailTest() {
        popup = ui.AddConfirmationPopup();
        // OpenPopup gets its popup from the UI manager, so this must be the same object that the
        // tests inspect.
        ui.ui->confirmationPopup = popup;
        engine::GameObject& level = engine::GameObject::create("Level");
        mainConfig = level.addComponent<MRG_MainConfig>();
        // On for the whole fixture, as without it an event returns before the board is judged; the
        // case for the switch turns it off itself.
        mainConfig->EnableSoftFail = true;
        level.addComponent<MRG_ConfigManager>()->MainConfig = mainConfig;
        facts = level.addComponent<LevelFacts>();
        main = level.addComponent<ReplayRecorder>();
        energy = level.addComponent<MRG_EnergyManager>();
        softFail = level.addComponent<CountingSoftFail>();
        // Subscribing needs the event hub to exist already: without one, Init returns quietly and
        // no event would reach the manager.
        softFail->Init();
    }

    // A stuck board: two daisies and nothing else.
    void LayStuck() { Lay({{"flower1", "", "flower1"}}); }
    // Fires one of the three events the manager listens to. Which node is passed makes no
    // difference to the check.
    void BoardChanged() { events->OnItemEndMoveOnBoard(At(0, 0)); }
    std::vector<std::string> PopupTexts() const {
        return {UITestScene::TextOf(popup->titleText), UITestScene::TextOf(popup->descriptionText),
                UITestScene::TextOf(popup->okText), UITestScene::TextOf(popup->cancelText)};
    }

    // Declared before the scene, so it is built first and destroyed last.
    Root::testing_support::UILoop uiLoop;
    UITestScene ui;
    Root::ROOT_ConfirmationPopup* popup = nullptr;
    MRG_MainConfig* mainConfig = nullptr;
    LevelFacts* facts = nullptr;
    ReplayRecorder* main = nullptr;
    MRG_EnergyManager* energy = nullptr;
    CountingSoftFail* softFail = nullptr;
};

using Texts = std::vector<std::string>;

// Calling CheckSoftFail directly only gives the verdict; the popup opens on the event that
// follows. The expected texts are the translation keys themselves.
TEST_F(SoftFailTest, AStuckBoardWithNothingToBuyOffersRetryOrGiveUp) {
    LayStuck();
    EXPECT_TRUE(softFail->CheckSoftFail());
    events->OnProducePiece(At(0, 0));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(PopupTexts(), (Texts{"ui_level_failed", "ui_try_again", "ui_retry", "ui_give_up"}));
    popup->OnConfirm();
    EXPECT_EQ(main->replays, 1);
}

// Uses the reset event where the previous test used the produce event. Only the items flag
// differs, and it changes both the texts and what confirming does.
TEST_F(SoftFailTest, AStuckBoardWithItemsToBuyOffersTheShop) {
    facts->items = true;
    LayStuck();
    events->OnResetNode(At(1, 0));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(PopupTexts(), (Texts{"board_softfail_title", "board_softfail", "ui_buy", "ui_give_up"}));
    popup->OnConfirm();
    EXPECT_EQ(softFail->shopOpened, 1);
    EXPECT_EQ(main->replays, 0);
    // Neither answer touches the board.
    EXPECT_EQ(At(0, 0)->Id(), "flower1");
    EXPECT_EQ(At(2, 0)->Id(), "flower1");
}

TEST_F(SoftFailTest, ThePopupIsNotOpenedAgainWhileItShows) {
    LayStuck();
    BoardChanged();
    BoardChanged();
    events->OnProducePiece(At(0, 0));
    // Three events on the same stuck board, of two kinds, give a single popup.
    EXPECT_EQ(softFail->hardFails, 1);
    EXPECT_TRUE(softFail->IsPopupShown());
    // Once answered, a board still stuck asks again.
    popup->OnDecline();
    EXPECT_FALSE(softFail->IsPopupShown());
    BoardChanged();
    EXPECT_EQ(softFail->hardFails, 2);
}

// The first two boards still have a move: three free daisies, or a producer that is a group by
// itself. The last two hold a single daisy and are stuck, so only the switch or the completed
// level keeps the popup closed.
TEST_F(SoftFailTest, NothingOpensWhenTheBoardStillHasAMoveOrTheCheckDoesNotApply) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        bool softFailOn;
        bool completed;
    };
    const std::vector<Case> cases{
        {"three free daisies", {{"flower1", "", "flower1"}, {"flower1"}}, true, false},
        {"a producer left", {{"flower1", "seedbag"}}, true, false},
        {"soft fail switched off", {{"flower1"}}, false, false},
        {"level completed", {{"flower1"}}, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both flags are set in each round, so nothing carries over from the case before.
        mainConfig->EnableSoftFail = test.softFailOn;
        facts->completed = test.completed;
        Lay(test.rows);
        BoardChanged();
        EXPECT_FALSE(popup->IsOpen());
        // The counters add up over all the cases, so the sum has to stay 0 throughout.
        EXPECT_EQ(softFail->hardFails + softFail->softFails, 0);
    }
}

// The board stays stuck the whole time. Each obstacle is added and removed separately, and the
// final true shows that nothing else was holding the verdict back.
TEST_F(SoftFailTest, AnOrbInFlightOrAPieceBesideTheBoardPostponesTheVerdict) {
    LayStuck();
    auto orb = std::make_shared<MRG_EnergyOrbNodeData>();
    energy->AddEnergyOrbInAction(orb);
    EXPECT_FALSE(softFail->CheckSoftFail());
    energy->RemoveEnergyOrbInAction(orb.get());

    board->AddItemToBubble(*At(2, 0));
    EXPECT_FALSE(softFail->CheckSoftFail());
    board->RemoveItemFromBubble(*At(2, 0));
    EXPECT_TRUE(softFail->CheckSoftFail());
}

// The same layout counts as stuck in the first test; here the flying object type in the level
// settings makes the difference, both for the verdict and for the event.
TEST_F(SoftFailTest, ALevelWithFlyingObjectsIsNeverStuck) {
    const Root::ROOT_LevelSettings settings(R"({"values": [["#object", "#2_1"], ["flyingObjectType", "butterfly"]]})",
                                            "2_1", "LevelSettings2_1");
    auto* flying = engine::GameObject::create("Flying").addComponent<MRG_FlyingManager>();
    flying->Init(&settings);
    LayStuck();
    EXPECT_FALSE(softFail->CheckSoftFail());
    BoardChanged();
    EXPECT_FALSE(popup->IsOpen());
}

// Clearing the subscriptions is enough to silence the manager: this event on this board opens the
// popup elsewhere.
TEST_F(SoftFailTest, AnUnsubscribedManagerHearsNothing) {
    LayStuck();
    softFail->UnsubscribeFromEvents();
    BoardChanged();
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace Merge
