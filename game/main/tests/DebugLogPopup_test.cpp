#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

// A debug manager in a scene, with a confirmation popup of the UI as its log popup.
class DebugLogPopupTest : public testing::Test {
protected:
    engine::Loop loop;
    testing_support::ScopedGameState state{"debug-log-popup"};
    testing_support::UITestScene scene;
    ROOT_DebugManager* debug = engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
};

// The game's confirmation popup as the log popup: Init prepares it (closed and hidden) and a prompted
// error opens it as a one-button message on top.
TEST_F(DebugLogPopupTest, APromptedErrorOpensTheConfirmationPopupThatInitPrepared) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    ROOT_ConfirmationPopup* confirmation = scene.AddConfirmationPopup("LogPopup");
    debug->debugPopup = confirmation;
    confirmation->Show();
    debug->Init();
    EXPECT_FALSE(confirmation->Visible());
    EXPECT_FALSE(confirmation->IsOpen());

    debug->PromptError("broken sheet");
    ASSERT_TRUE(confirmation->IsOpen());
    using testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "LOG");
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), "\nERROR: broken sheet");
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "X");
    EXPECT_FALSE(UITestScene::Shown(confirmation->declineButton.get()));
    EXPECT_FALSE(UITestScene::Shown(confirmation->returnButton.get())) << "no close button";
    EXPECT_EQ(confirmation->gameObject().parent(), scene.onTopCanvas) << "on top";
    EXPECT_EQ(confirmation->gameObject().siblingIndex(), 1) << "not last: first, below the dim";
}

TEST_F(DebugLogPopupTest, ACopiedDebugManagerUsesItsCopysLogPopup) {
    engine::GameObject& original = engine::GameObject::create("Tools");
    auto* tools = original.addComponent<ROOT_DebugManager>();
    tools->debugPopup = original.addComponent<ROOT_ConfirmationPopup>();
    engine::GameObject* copy = engine::instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* copiedTools = copy->getComponent<ROOT_DebugManager>();
    ASSERT_NE(copiedTools, nullptr);
    EXPECT_EQ(copiedTools->debugPopup.get(), copy->getComponent<ROOT_ConfirmationPopup>());
}

// Closing the open popups keeps the log popup, a debug popup, unless asked to close it too; other
// confirmation popups go.
TEST_F(DebugLogPopupTest, ClosingOpenPopupsKeepsTheLogPopupUnlessToldOtherwise) {
    ROOT_UIManager* ui = scene.ui;
    auto* logPopup = scene.AddPopup<ROOT_ConfirmationPopup>("LogPopup", [](ROOT_Popup& popup) { popup.isDebug = true; });
    ROOT_ConfirmationPopup* question = scene.AddConfirmationPopup("Question");
    debug->debugPopup = logPopup;
    logPopup->Open(nullptr, "LOG", "log", "X", true, false, false);
    question->Open(nullptr, nullptr, "Quit?", "Really?");
    EXPECT_EQ(ui->CloseOpenedPopups(false, true, false), std::vector<ROOT_Popup*>{question});
    EXPECT_EQ(ui->CloseOpenedPopups(true, true, false), std::vector<ROOT_Popup*>{logPopup});
    EXPECT_TRUE(ui->OpenedPopups().empty());
}

}  // namespace
}  // namespace Root
