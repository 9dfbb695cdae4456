/*
 * Popups are opened, closed, cleared and destroyed against a real UI manager, to pin down which
 * side effects each step has. Opening and closing touch several records that need not change
 * together: the popup's own open and visible state, the manager's list of opened popups, the dim,
 * and the pause state of the level. Two logs make the effects visible: journal takes the hide and
 * show events from the event bus, and level->pauses takes what the current mode's level manager is
 * told. Tests clear these logs just before the step they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Journal = std::vector<std::string>;
using Mechanics::testing_support::LevelManagerStandIn;

// A popup kind that is cleared before a content load.
class ClearedPopup : public ROOT_Popup {
public:
    bool ClearBeforeLoad() const override { return true; }
};

// The UI with its event bus and a current game mode whose level manager records pauses.
class PopupTest : public testing::Test {
protected:
    // The connector must be initialised before the model is fetched, and the model needs its level
    // manager and has to be current for a popup's pause to end up in level->pauses.
    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(level);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        subscriptions.push_back(events->PopupHide.subscribe([this](ROOT_Popup* popup) { journal.push_back("hide " + popup->name()); }));
        subscriptions.push_back(events->PopupShow.subscribe([this](ROOT_Popup* popup) { journal.push_back("show " + popup->name()); }));
    }
    // The connector is reached through static calls and outlives the fixture, so its mode and
    // level manager must not carry over into the next test.
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    // pauseGame is set in the callback handed to the scene and not on the returned popup, which
    // puts it in place as part of the popup's creation.
    ROOT_Popup* addPopup(const std::string& name, bool pause = true) {
        return scene.AddPopup<ROOT_Popup>(name, [pause](ROOT_Popup& popup) { popup.pauseGame = pause; });
    }
    // With the popups' animation of the base scene.
    ROOT_Popup* addAnimatedPopup(const std::string& name) {
        return scene.AddPopup<ROOT_Popup>(name, [](ROOT_Popup& popup) {
            auto* animator = popup.gameObject().addComponent<engine::Animator>();
            animator->setController("popup_window");
            // Unscaled time keeps the opening and closing clips running whatever the game's time
            // scale is.
            animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        });
    }
    // A frame lasts 0.25 seconds, so the tick(2) used for the clips covers half a second.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    // Members are created in this order and destroyed in reverse. The game state and the loop come
    // before the objects that run in them, and ui reads scene.ui, so it has to stay behind scene.
    testing_support::ScopedGameState state{"popup"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    LevelManagerStandIn* level = engine::GameObject::create("Level").addComponent<LevelManagerStandIn>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    Journal journal;
    std::vector<engine::Subscription> subscriptions;
};

// Init prepares the popups it finds, which also hides them; a popup added later has to enter the
// manager's lists by itself. Closing both through ClearBeforeLoad shows that either way leads into
// the same list.
TEST_F(PopupTest, APopupMadeBeforeTheUIsInitIsPreparedByItAndOneMadeAfterPreparesItself) {
    auto* early = scene.AddPopup<ClearedPopup>("Early");
    early->Show();
    EXPECT_TRUE(early->Visible()) << "not prepared yet";
    ui->Init();
    EXPECT_FALSE(early->Visible());
    auto* late = scene.AddPopup<ClearedPopup>("Late");
    for (ROOT_Popup* popup : {static_cast<ROOT_Popup*>(early), static_cast<ROOT_Popup*>(late)}) {
        popup->Open();
        ui->ClearBeforeLoad();
        EXPECT_FALSE(popup->IsOpen()) << popup->name() << " is in the clear-before-load list";
    }
}

// Opening an open popup runs the opening again. It moves A behind B without listing it twice, and
// raises hide at once; show is missing because it waits for the end of the clip and no frame is
// run here.
TEST_F(PopupTest, ReopeningHidesRestartsTheOpeningMovesToTheEndAndPausesAgain) {
    ROOT_Popup* a = addAnimatedPopup("A");
    ROOT_Popup* b = addPopup("B");
    engine::Animator& animator = *a->AnimationStateMachine();
    a->Open();
    b->Open();
    journal.clear();
    animator.clearRecordedTriggers();
    level->pauses.clear();

    a->Open();
    EXPECT_EQ(journal, Journal{"hide A"});
    EXPECT_EQ(animator.recordedTriggers(), std::vector<std::string>{"InState"});
    EXPECT_EQ(ui->OpenedPopups(), (std::vector<ROOT_Popup*>{b, a}));
    EXPECT_EQ(level->pauses, Journal{"pause"}) << "pauses are not counted";
}

// What counts is whether a pausing popup is still open, not whether any popup is. In the second
// case the level resumes after the first close although the other popup is still up.
TEST_F(PopupTest, OnlyTheLastPausingPopupToCloseResumesTheLevel) {
    struct Case {
        const char* name;
        bool firstPauses, secondPauses;
        Journal afterFirstClose, afterSecondClose;
    };
    const Case cases[] = {
        {"two pausing", true, true, {}, {"resume"}},
        {"the second does not pause", true, false, {"resume"}, {}},
        {"neither pauses", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is part of the popup's name, because popups of earlier cases stay in the
        // scene and are looked up by name.
        ROOT_Popup* first = addPopup(std::string(c.name) + " 1", c.firstPauses);
        ROOT_Popup* second = addPopup(std::string(c.name) + " 2", c.secondPauses);
        first->Open();
        second->Open();
        level->pauses.clear();
        first->Close();
        EXPECT_EQ(level->pauses, c.afterFirstClose);
        level->pauses.clear();
        second->Close();
        EXPECT_EQ(level->pauses, c.afterSecondClose);
    }
}

// Close(true) changes the popup's own state and nothing around it: the manager's list, the pause
// and the dim stay as they were. A caller that wants those undone needs the normal Close.
TEST_F(PopupTest, AnInstantCloseOnlyHidesTheOpenPopup) {
    ROOT_Popup* popup = addAnimatedPopup("Popup");
    popup->Open();
    level->pauses.clear();
    popup->Close(true);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(ui->IsPopupOpened("Popup")) << "still listed";
    EXPECT_TRUE(level->pauses.empty()) << "the level stays paused";
    EXPECT_TRUE(ui->PopupDim()->activeSelf()) << "the dim stays";
    EXPECT_EQ(popup->AnimationStateMachine()->recordedTriggers(), std::vector<std::string>{"InState"}) << "no OutState";
}

// The two open states part while closing: the manager drops the popup as soon as Close is called,
// but the popup itself counts as open and visible until the clip has run out.
TEST_F(PopupTest, TheAnimatedPopupOpensAndClosesThroughItsClips) {
    ROOT_Popup* popup = addAnimatedPopup("Popup");
    ui->Init();
    journal.clear();
    popup->Open();
    EXPECT_TRUE(popup->Visible());
    tick(2);
    EXPECT_EQ(journal, (Journal{"hide Popup", "show Popup"})) << "the opening's end shows it";

    popup->Close();
    EXPECT_TRUE(popup->IsOpen()) << "closing until its clip ends";
    EXPECT_TRUE(popup->Visible());
    EXPECT_FALSE(ui->IsPopupOpened("Popup"));
    tick(2);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(popup->AnimationStateMachine()->enabled()) << "switched off once closed";
}

// Without an animator no clip ever ends, so nothing completes a normal close. Four frames, a full
// second, change nothing, and it takes the instant close to hide the popup.
TEST_F(PopupTest, WithoutAnAnimationAClosedPopupStaysVisibleUntilClosedAtOnce) {
    ROOT_Popup* popup = addPopup("Popup");
    popup->Open();
    popup->Close();
    tick(4);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->Visible());
    popup->Close(true);
    EXPECT_FALSE(popup->Visible());
}

TEST_F(PopupTest, SetOnTopMovesAPopupOnlyBelowTheHighestOpenOne) {
    ROOT_Popup* low = addPopup("Low");
    ROOT_Popup* middle = addPopup("Middle");
    ROOT_Popup* high = addPopup("High");
    middle->Open();
    high->Open();
    // Siblings with a higher index are drawn later and so lie on top. If Low, Middle and High sit
    // at 0, 1 and 2, top is 2; moving Low there shifts High down to 1. Low need not be open to be
    // moved.
    const int top = high->gameObject().siblingIndex();
    high->SetOnTop();
    EXPECT_EQ(high->gameObject().siblingIndex(), top) << "already the highest";
    low->SetOnTop();
    EXPECT_EQ(low->gameObject().siblingIndex(), top);
}

TEST_F(PopupTest, CloseAndReturnButtonsCloseThePopupFromTheFirstFrameOn) {
    ROOT_Popup* popup = scene.AddPopup<ROOT_Popup>("Popup", [](ROOT_Popup& p) {
        // The empty first entry checks that a gap in the list is skipped and the button behind it
        // still gets connected.
        p.closeButtons = {nullptr, UITestScene::AddRect("Close", &p.gameObject()).addComponent<engine::Button>()};
        p.returnButton = UITestScene::AddRect("Return", &p.gameObject()).addComponent<engine::Button>();
    });
    // The buttons are connected by the time the first frame has run, so this tick has to come
    // before any of them is invoked.
    tick();
    for (engine::Button* button : {popup->closeButtons[1].get(), popup->returnButton.get()}) {
        popup->Open();
        button->onClick.invoke();
        EXPECT_FALSE(ui->IsPopupOpened("Popup")) << button->name();
    }
}

TEST_F(PopupTest, InitResetsTheSwitchObjectsAndTheSystemMessage) {
    ROOT_Popup* popup = scene.AddPopup<ROOT_Popup>("Popup", [](ROOT_Popup& p) {
        p.objectsToActivateOnSwitch = {&UITestScene::AddRect("Switch", &p.gameObject())};
        p.systemMessageText = UITestScene::AddRect("System", &p.gameObject()).addComponent<engine::Text>();
    });
    popup->SetSystemMessage("offline");
    EXPECT_EQ(popup->systemMessageText->text(), "offline");
    // Called directly, after a message was set, to show that preparing a popup also wipes what was
    // put into it before.
    popup->Init();
    EXPECT_EQ(popup->systemMessageText->text(), "");
    EXPECT_FALSE(popup->objectsToActivateOnSwitch[0]->activeSelf());
}

TEST_F(PopupTest, ADestroyedPopupLeavesTheRegistry) {
    ROOT_Popup* popup = addPopup("Popup");
    ASSERT_EQ(ui->GetPopupByName("Popup"), popup);
    // The entry must be gone right away, without a frame in between. From here on popup points to
    // a destroyed object, so the checks go by name.
    engine::destroy(popup->gameObject());
    EXPECT_EQ(ui->GetPopupByName("Popup"), nullptr);
    EXPECT_TRUE(ui->Popups().empty());
}

}  // namespace
}  // namespace Root
