/*
 * Drives the confirmation popup through its forms: yes/no, one button, information box and cloud
 * choice. The tests check the texts and buttons shown, which actions run, and where the popup and
 * its dim stand in the canvases. Actions write to a journal, which shows both what ran and how
 * often. The fixture builds the scene in its member initialisers; SetUp then adds translations,
 * initialises the UI and runs a frame, which must come before a test presses a button. The last
 * test covers PlaceIconBesideLabel, which centres a label together with its icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Journal = std::vector<std::string>;

// The UI with its confirmation popup wired on its first frame, the event bus and the two default labels
// translated.
class ConfirmationPopupTest : public testing::Test {
protected:
    void SetUp() override {
        auto* lang = engine::GameObject::create("Lang").addComponent<ROOT_LangManager>();
        lang->commonTranslations = {{"ui_ok", "OK"}, {"ui_cancel", "Cancel"}};
        ui->Init();
        loop.tick(0.25);
    }

    // Opens the yes/no form, each action writing to the journal.
    void openQuestion(const std::string& confirm = "", const std::string& cancel = "", bool setOnTop = false,
                      bool setLast = false) {
        popup->Open([this] { journal.push_back("confirmed"); }, [this] { journal.push_back("declined"); }, "Title",
                    "Message", confirm, cancel, std::nullopt, std::nullopt, std::nullopt, std::nullopt, setOnTop,
                    setLast);
    }
    // Asks the UI manager's list of open popups instead of looking at visibility, since a closed
    // popup can stay visible when it has no animation.
    bool listedOpen() const { return ui->IsPopupOpened(popup->name()); }

    // Members are initialised in the order they are declared: the loop and the event bus come
    // before the scene, and the scene before the two pointers taken from it. This state is created
    // first and so destroyed last.
    testing_support::ScopedGameState state{"confirmation-popup"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_ConfirmationPopup* popup = scene.AddConfirmationPopup();
    Journal journal;
};

TEST_F(ConfirmationPopupTest, EmptyLabelsBecomeTheTranslationsOfOkAndCancel) {
    struct Case {
        std::string confirm, cancel, shownConfirm, shownCancel;
    };
    const Case cases[] = {{"", "", "OK", "Cancel"}, {"Yes", "No", "Yes", "No"}};
    for (const Case& c : cases) {
        // The popup is not closed between rows, so the second opening must also replace the labels
        // left by the first.
        openQuestion(c.confirm, c.cancel);
        EXPECT_EQ(UITestScene::TextOf(popup->okText), c.shownConfirm);
        EXPECT_EQ(UITestScene::TextOf(popup->cancelText), c.shownCancel);
        EXPECT_EQ(UITestScene::TextOf(popup->titleText), "Title");
        EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "Message");
        EXPECT_TRUE(UITestScene::Shown(popup->confirmButton.get()));
        EXPECT_TRUE(UITestScene::Shown(popup->declineButton.get()));
        EXPECT_FALSE(UITestScene::Shown(popup->returnButton.get()));
    }
}

TEST_F(ConfirmationPopupTest, ConfirmClosesAndRunsItsActionOnceUntilTheNextOpening) {
    openQuestion();
    popup->confirmButton->press();
    EXPECT_FALSE(listedOpen());
    // Raises the click event on a popup that is already closed. The journal still holds a single
    // "confirmed", so the first press used the action up.
    popup->confirmButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"confirmed"});
    openQuestion();
    popup->declineButton->press();
    EXPECT_EQ(journal, (Journal{"confirmed", "declined"}));
}

TEST_F(ConfirmationPopupTest, TheBackKeyPressesTheButtonTheFormShows) {
    struct Case {
        const char* form;
        // A plain function pointer, so the lambdas in the table cannot capture and get the popup
        // and the journal as arguments.
        void (*open)(ROOT_ConfirmationPopup&, Journal&);
        Journal expected;
    };
    // The back key acts as decline where there is a choice, and as confirm where that is the only
    // button. The information box has no action to run, but the key still counts as handled and
    // closes it.
    const Case cases[] = {
        {"yes/no",
         [](ROOT_ConfirmationPopup& p, Journal& j) {
             p.Open([&j] { j.push_back("confirmed"); }, [&j] { j.push_back("declined"); }, "T", "M");
         },
         {"declined"}},
        {"one button",
         [](ROOT_ConfirmationPopup& p, Journal& j) {
             p.Open([&j] { j.push_back("confirmed"); }, "T", "M", "OK", std::nullopt, false, false, true);
         },
         {"confirmed"}},
        {"information box", [](ROOT_ConfirmationPopup& p, Journal&) { p.Open("T", "M", false); }, {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        c.open(*popup, journal);
        EXPECT_TRUE(ui->TryHandlingEscapeByOpenedPopups()) << c.form;
        EXPECT_EQ(journal, c.expected) << c.form;
        EXPECT_FALSE(listedOpen()) << c.form << ": closed as well";
    }
}

TEST_F(ConfirmationPopupTest, OnTopLastPutsThePopupOverTheDimAtTheEndAndClosingBringsBothBack) {
    // Taken before the opening, which moves the popup to another canvas; Close has to bring it
    // back to this parent.
    engine::GameObject* parent = popup->gameObject().parent();
    // A sibling already in the canvas makes the order matter. With three children the popup must
    // be at index 2 and the dim at index 1, above this one.
    UITestScene::AddRect("Other", scene.onTopCanvas);
    bool setLast = false;
    const engine::Subscription confirmationPopupSetTop = events->ConfirmationPopupSetTop.subscribe([&](bool last) { setLast = last; });
    int closes = 0;
    const engine::Subscription confirmationPopupClose = events->ConfirmationPopupClose.subscribe([&] { ++closes; });

    openQuestion("", "", true, true);
    const engine::GameObject* onTop = scene.onTopCanvas;
    EXPECT_TRUE(setLast);
    // Stops the test on a mismatch, because the sibling indexes below mean something only under
    // this parent.
    ASSERT_EQ(popup->gameObject().parent(), onTop);
    EXPECT_EQ(popup->gameObject().siblingIndex(), onTop->childCount() - 1);
    EXPECT_EQ(ui->PopupDim()->parent(), onTop);
    EXPECT_EQ(ui->PopupDim()->siblingIndex(), onTop->childCount() - 2);

    popup->Close();
    EXPECT_EQ(popup->gameObject().parent(), parent);
    EXPECT_EQ(ui->PopupDim()->parent(), scene.popupsCanvas);
    // Back in its own canvas the dim is the first child, so the popups there are drawn over it.
    EXPECT_EQ(ui->PopupDim()->siblingIndex(), 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(ConfirmationPopupTest, TheCloudChoiceShowsOnlyItsOwnButtonsAndRunsEachActionOnce) {
    auto* facebook = UITestScene::AddRect("Facebook", &popup->gameObject()).addComponent<engine::Button>();
    popup->facebookButton = facebook;
    // The button's own object also serves as the parent of the cloud buttons, so showing or hiding
    // the group acts on this button directly.
    popup->cloudSaveButtonsParent = &facebook->gameObject();
    // The second action is null on purpose: pressing its button further down must do nothing.
    popup->OpenWithCloudButtons([this] { journal.push_back("facebook"); }, nullptr, "T", "M");
    EXPECT_TRUE(UITestScene::Shown(facebook));
    EXPECT_FALSE(UITestScene::Shown(popup->confirmButton.get()));
    EXPECT_FALSE(popup->confirmButton->interactable());
    EXPECT_TRUE(UITestScene::Shown(popup->returnButton.get()));
    EXPECT_EQ(popup->gameObject().parent(), scene.onTopCanvas);
    popup->OnFacebookButtonPressed();
    popup->OnFacebookButtonPressed();
    popup->OnAppleButtonPressed();
    // The second press found its action already used and the other button had none, which leaves
    // one entry from three presses.
    EXPECT_EQ(journal, Journal{"facebook"});
}

TEST_F(ConfirmationPopupTest, AnIconStandsRightOfItsLabelWithThePairCentred) {
    engine::GameObject& button = UITestScene::AddRect("Button", &popup->gameObject());
    engine::Text& label = *UITestScene::AddRect("Label", &button).addComponent<engine::Text>();
    // The text decides the preferred width, and the icon's place is worked out from that.
    label.setText("Continue");
    engine::Image& icon = *UITestScene::AddRect("Icon", &button).addComponent<engine::Image>();
    auto& iconRect = static_cast<engine::RectTransform&>(icon.transform());
    auto& labelRect = static_cast<engine::RectTransform&>(label.transform());
    iconRect.setSizeDelta({40, 40});

    PlaceIconBesideLabel(label, icon, Sprite{"ui/coin"});
    EXPECT_TRUE(icon.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(labelRect.anchoredPosition().x, -20);
    // The label moves left by half the icon's width, 40 / 2 = 20, and the icon's centre lies half
    // of both widths to the right of the label's. For a label 100 wide, the icon is at -20 + 70 =
    // 50: the label covers -70 to 30 and the icon 30 to 70, which is centred on 0.
    EXPECT_FLOAT_EQ(iconRect.anchoredPosition().x, -20 + (40 + label.preferredWidth()) / 2);

    // Without a sprite the earlier shift must be undone too, or the label alone would stay off
    // centre.
    PlaceIconBesideLabel(label, icon, std::nullopt);
    EXPECT_FALSE(icon.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(labelRect.anchoredPosition().x, 0);
}

}  // namespace
}  // namespace Root
