/*
 * Plays the shipped base scene with scripted clicks: the quit question on the main menu, the first
 * level up to the map, and the demo briefing. The fixture hands each test a main menu that is
 * settled and has no curtain. The tests click objects or fixed screen points, then run frames
 * before they look at the result, since a click takes one frame down and one up and popups may
 * need more for their clips.
 */
#include <gtest/gtest.h>

#include "engine/base/app.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/main/MainMenuState.h"
#include "game/main/MapState.h"
#include "game/main/ROOT_MainManager.h"
#include "game/main/tests/BaseSceneTest.h"
#include "game/main/tests/BootDriver.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/menus/ROOT_MainMenuView.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

TEST_F(BaseSceneTest, EscapeOnTheMainMenuAsksToQuitOverTheDimmedMenuAndNoLeavesItShown) {
    // Asks for the escape handling directly, so no key press is scripted. The popup counts as open
    // at once, while its visibility is checked two frames later.
    main()->EscapeContent();
    ROOT_ConfirmationPopup* popup = ui()->ConfirmationPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    frames(2);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(UITestScene::TextOf(popup->titleText), "Quit");
    EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "Do you want to quit the game?");
    EXPECT_EQ(UITestScene::TextOf(popup->okText), "Yes");
    EXPECT_EQ(UITestScene::TextOf(popup->cancelText), "No");
    EXPECT_TRUE(UITestScene::Shown(popup->confirmButton.get()));
    EXPECT_TRUE(UITestScene::Shown(popup->declineButton.get()));
    EXPECT_FALSE(ui()->CurtainActive()) << "the menu stays in sight behind the question";
    ASSERT_NE(ui()->PopupDim(), nullptr);
    EXPECT_TRUE(ui()->PopupDim()->activeInHierarchy()) << "dimmed by the popup dim";

    clickOn(popup->declineButton->gameObject());
    // The click has already run its two frames; these four are for the closing clip.
    frames(4);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Visible()) << "its closing clip ended";
    EXPECT_FALSE(ui()->CurtainActive()) << "declining leaves the menu shown";
    EXPECT_FALSE(engine::app::quitRequested());
    EXPECT_TRUE(onMainMenu());
}

TEST_F(BaseSceneTest, AfterPlayTheMainMenuViewIsGoneAndAClickWhereItsPlayButtonStoodDoesNothing) {
    // Counts the clicks the main menu view's Play button gets; none when there is no view.
    struct PlayButton {
        engine::Ptr<engine::GameObject> object;
        int clicks = 0;
        explicit PlayButton(const ROOT_MainMenuView* view) : object(view ? view->gameObject().findDeep("Play") : nullptr) {
            // The listener captures this, so a PlayButton must stay where it was built and outlive
            // the clicks it counts. With no view there is no object, no listener and a count of 0.
            if (object) object->getComponent<engine::Button>()->onClick.addListener([this] { ++clicks; });
        }
    };
    EXPECT_TRUE(ui()->MapMenu() && !ui()->MapMenu()->gameObject().activeSelf()) << "menus wait disabled";
    PlayButton shown(engine::findObjectOfType<ROOT_MainMenuView>());
    ASSERT_TRUE(shown.object);
    // Taken while the button is on the screen, to click the same spot again after the map has
    // replaced the menu.
    const engine::Vector3 spot = shown.object->transform().position();
    clickOn(*shown.object);
    ASSERT_EQ(shown.clicks, 1) << "the Play button takes a click while shown";

    // The first level's customers wait out their patience unserved; its summary then waits for Continue.
    auto summaryShown = [] {
        const ROOT_Popup* summary = Managers::UIManager()->SummaryPopup();
        return summary && summary->Visible();
    };
    // At 0.25 s a frame, 12000 frames allow up to 3000 s of loop time, three times the default
    // budget, because the level has to run out by itself.
    ASSERT_TRUE(runUntil(summaryShown, 12000));
    const engine::GameObject* proceed = Managers::UIManager()->SummaryPopup()->gameObject().findDeep("Continue");
    frames(30);  // its opening clip
    ASSERT_NE(proceed, nullptr);
    clickOn(*proceed);
    // Being on the map is not enough: a state change still in progress could leave the old view
    // half way out.
    ASSERT_TRUE(runUntil([] { return main()->StateManager()->IsDuring<MapState>() && !main()->DuringSetOrPush(); }));
    // The argument makes the search include inactive objects; the view is expected to exist but to
    // be inactive.
    auto* view = engine::findObjectOfType<ROOT_MainMenuView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject().activeInHierarchy());
    // Listens to the same button with a count of its own, which starts at 0 whatever the first
    // counter has seen.
    PlayButton hidden(view);
    input.click({spot.x, spot.y});
    frames(2);
    EXPECT_EQ(hidden.clicks, 0);
}

// The demo's briefing at the screen points of the scripted path: Play at (960, 290), the corner close at
// (1410, 840); its animator has no clips, so it shows and hides within a frame.
TEST_F(BaseSceneTest, TheWorkshopBriefingPlaysFromItsButtonAndClosesFromItsCorner) {
    ROOT_BriefingManager* briefing = Managers::BriefingManager();
    ASSERT_NE(briefing, nullptr);
    ROOT_BriefingPopup* popup = briefing->BriefingPopup();
    ASSERT_NE(popup, nullptr);
    int plays = 0;
    // The callback counts plays, which tells the two clicks below apart: Play brings the count to
    // 1 and the corner close must leave it there.
    briefing->OpenBriefingForLevel("4_1", Difficulty::Easy, [&plays] { ++plays; });
    frames(2);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "The Workshop") << "the level's name, not its id";
    EXPECT_EQ(briefing->CurrentExternalPanels().size(), 1u);
    // A fixed point instead of the button's own position, so the test also fails when the layout
    // moves the button away from it.
    input.click({960, 290});
    frames(2);
    EXPECT_EQ(plays, 1);
    input.click({1410, 840});
    frames(2);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Visible());
    EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace Root
