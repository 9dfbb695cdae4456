#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "game/core/CONSTANTS.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/ROOT_ConfirmationPopup.h"
#include "game/ui/ROOT_Popup.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {
namespace {

// A debug manager in a scene, with the UI's confirmation popup as its log popup.
class DebugLogPopupTest : public testing::Test {
protected:
    engine::Loop loop;
    testing_support::ScopedGameState state{"debug-log-popup"};
    ROOT_DebugManager* debug = engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
};

// The game's confirmation popup as the log popup: Init prepares it and a prompted error opens it.
TEST_F(DebugLogPopupTest, APromptedErrorOpensTheConfirmationPopupThatInitPrepared) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    auto* confirmation = engine::GameObject::create("LogPopup").addComponent<ROOT_ConfirmationPopup>();
    debug->debugPopup = confirmation;
    debug->Init();
    EXPECT_TRUE(confirmation->Initialised());

    debug->PromptError("broken sheet");
    ASSERT_TRUE(confirmation->IsOpen());
    const ROOT_ConfirmationPopup::Shown& shown = *confirmation->LastShown();
    EXPECT_EQ(shown.title, "LOG");
    EXPECT_EQ(shown.message, "\nERROR: broken sheet");
    EXPECT_EQ(shown.confirm, "X");
    EXPECT_TRUE(shown.setOnTop);
    EXPECT_FALSE(shown.setLast);
    EXPECT_FALSE(shown.showCloseButton);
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

// Closing the open popups keeps the log popup unless asked to close it too; other confirmation popups go.
TEST_F(DebugLogPopupTest, ClosingOpenPopupsKeepsTheLogPopupUnlessToldOtherwise) {
    auto* ui = engine::GameObject::create("UI").addComponent<ROOT_UIManager>();
    auto* logPopup = engine::GameObject::create("LogPopup").addComponent<ROOT_ConfirmationPopup>();
    auto* question = engine::GameObject::create("Question").addComponent<ROOT_ConfirmationPopup>();
    debug->debugPopup = logPopup;
    ui->OpenPopup(*logPopup);
    ui->OpenPopup(*question);
    EXPECT_EQ(ui->CloseOpenedPopups(false, true, false), std::vector<ROOT_Popup*>{question});
    EXPECT_EQ(ui->CloseOpenedPopups(true, true, false), std::vector<ROOT_Popup*>{logPopup});
    EXPECT_TRUE(ui->OpenedPopups().empty());
}

}  // namespace
}  // namespace Root
