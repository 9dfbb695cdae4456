/*
 * Checks that the autoplay drives the current mode and answers the reward popup while it is
 * switched on, and leaves both alone while it is off. The fixture puts an event manager, a UI
 * scene and the autoplay on one frame loop; the tests toggle the autoplay between ticks and count
 * the calls that come back.
 */
#include "game/meta/ROOT_Autoplay.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/IAutoplay.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

// A mode's autoplay that counts the frames it was asked to play.
class CountingAutoplay : public engine::Component, public Mechanics::IAutoplay {
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

class AutoplayTest : public testing::Test {
protected:
    // The connector is reached through static calls, so its state outlasts a test. It is reset
    // here, in the destructor body, while the fixture's members still exist.
    ~AutoplayTest() override { Mechanics::MechanicsConnector::ResetForTests(); }

    // Members are built from top to bottom and destroyed in reverse: the game state and the loop
    // are there before the objects that live in them, and the autoplay comes last, after the event
    // manager and the UI scene.
    testing_support::ScopedGameState state{"autoplay"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    testing_support::UITestScene scene;
    ROOT_Autoplay& autoplay = *engine::GameObject::create("Autoplay").addComponent<ROOT_Autoplay>();
};

TEST_F(AutoplayTest, WhileOnTheCurrentModesAutoplayPlaysOnceEveryFrame) {
    auto& mode = *engine::GameObject::create("Mode").addComponent<CountingAutoplay>();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetAutoplay(&mode);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    // The mode is registered and current by now, so a count of 0 shows that the autoplay starts
    // switched off.
    loop.tick(0.25);
    EXPECT_EQ(mode.updates, 0);
    autoplay.ToggleAutoplay();
    for (int i = 0; i < 3; ++i) loop.tick(0.25);
    EXPECT_EQ(mode.updates, 3);
    autoplay.ToggleAutoplay();
    // The count stays at 3 after the second toggle, which shows that ToggleAutoplay also switches
    // off.
    loop.tick(0.25);
    EXPECT_EQ(mode.updates, 3);
}

TEST_F(AutoplayTest, AnOpenRewardPopupIsAnsweredByItsCloseButtonWhileTheSummaryStaysOpen) {
    auto* reward = scene.AddPopup<ROOT_TimelineRewardPopup>("TimelineRewardPopup", [](ROOT_TimelineRewardPopup& p) {
        // The close button is what the autoplay is expected to press, so the popup gets one while
        // it is being set up.
        p.closeButton = testing_support::UITestScene::AddRect("Close", &p.gameObject()).addComponent<SkinableButton>();
    });
    auto* summary = scene.AddPopup<ROOT_Popup>("SummaryPopup");
    scene.ui->timelineRewardPopup = reward;
    scene.ui->summaryPopup = summary;
    loop.tick(0.25);
    // This callback fails the test if it is ever run, which catches an answer given before the
    // toggle below.
    reward->Init({}, [] { ADD_FAILURE() << "answered while the autoplay is off"; });
    reward->Open("Reward", true);
    summary->Open();
    loop.tick(0.25);
    EXPECT_TRUE(scene.ui->IsPopupOpened("TimelineRewardPopup")) << "nobody answers while the autoplay is off";

    autoplay.ToggleAutoplay();
    int rewards = 0;
    // Replaces the failing callback with a counting one on the popup that is still open.
    reward->Init({}, [&rewards] { ++rewards; });
    // Eight frames make two seconds, enough for the press and the closing, and for a repeated
    // press to show up as a second reward.
    for (int i = 0; i < 8; ++i) loop.tick(0.25);
    EXPECT_EQ(rewards, 1) << "pressed once";
    EXPECT_FALSE(scene.ui->IsPopupOpened("TimelineRewardPopup"));
    EXPECT_TRUE(scene.ui->IsPopupOpened("SummaryPopup")) << "the summary is left for the one watching";
}

}  // namespace
}  // namespace Root
