/*
 * Opens the payment popup in each of its forms and checks button labels, icons, panels and what
 * confirming, declining and closing do. The fixture builds one popup in a test scene and supplies
 * button data whose actions write a word to a journal, so a test can tell which action ran and how
 * often. The popup is reused across the rows of a table without being closed, so each opening has
 * to set up its own panels, while text in hidden labels carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Journal = std::vector<std::string>;
using Data = ROOT_COMMON_PaymentPopup::PaymentButtonData;

engine::Text* AddLabel(engine::GameObject& parent, const std::string& name) {
    return UITestScene::AddRect(name, &parent).addComponent<engine::Text>();
}

// A payment button: its label and a 60 wide currency icon.
engine::Button* AddPaymentButton(engine::GameObject& parent, const std::string& name, engine::Ptr<engine::Text>& label,
                                 engine::Ptr<SkinableImage>& icon) {
    // The label and icon are handed back through the reference parameters, straight into the
    // popup's fields, while the button itself is returned.
    engine::GameObject& button = UITestScene::AddRect(name, &parent);
    button.addComponent<engine::Image>();
    label = AddLabel(button, "Label");
    engine::GameObject& iconObject = UITestScene::AddRect("Icon", &button);
    // The width matters to the tests: a label beside a shown icon moves left by half of it, 60 / 2
    // = 30.
    dynamic_cast<engine::RectTransform&>(iconObject.transform()).setSizeDelta({60, 60});
    icon = iconObject.addComponent<SkinableImage>();
    return button.addComponent<engine::Button>();
}

// The payment popup as the base scene holds it, its first frame run.
class PaymentPopupTest : public testing::Test {
protected:
    // The popup already exists at this point, since the member initialisers create it, so the UI
    // manager starts with it in the scene. One frame then runs before a test opens anything.
    void SetUp() override {
        ui->Init();
        loop.tick(0.25);
    }

    // Called from the initialiser of popup, so it may use only members declared before that one,
    // such as scene.
    ROOT_COMMON_PaymentPopup* AddPaymentPopup() {
        return scene.AddPopup<ROOT_COMMON_PaymentPopup>("PaymentPopup", [](ROOT_COMMON_PaymentPopup& popup) {
            engine::GameObject& root = popup.gameObject();
            popup.titleText = AddLabel(root, "Title");
            popup.descriptionText = AddLabel(root, "Description");
            popup.confirmButton = AddPaymentButton(root, "Confirm", popup.confirmText, popup.confirmImage);
            popup.cancelButton = AddPaymentButton(root, "Cancel", popup.cancelText, popup.cancelImage);
            popup.returnButton = UITestScene::AddRect("Close", &root).addComponent<engine::Button>();
            engine::GameObject& info = UITestScene::AddRect("Info", &root);
            popup.infoPanel = &info;
            popup.infoPanelText = AddLabel(info, "Text");
            popup.infoPanelImage = UITestScene::AddRect("Icon", &info).addComponent<engine::Image>();
            engine::GameObject& exchange = UITestScene::AddRect("Exchange", &root);
            popup.exchangePanel = &exchange;
            popup.firstHeader = AddLabel(exchange, "First");
            popup.secondHeader = AddLabel(exchange, "Second");
            popup.firstCurrencyImage = UITestScene::AddRect("Currency", &exchange).addComponent<engine::Image>();
            popup.firstCurrencyAmountText = AddLabel(exchange, "Amount");
        });
    }
    // By default a free button without an icon. The action captures the fixture and writes to the
    // journal when it runs, not when the data is made.
    Data Cancel(std::uint32_t price = 0, std::optional<Sprite> sprite = std::nullopt) {
        return Data("ui_give_up", [this] { journal.push_back("declined"); }, price, sprite);
    }
    // The price has no default, so each test states the one its label depends on.
    Data Confirm(std::uint32_t price, std::optional<Sprite> sprite = std::nullopt) {
        return Data("ui_play_on", [this] { journal.push_back("confirmed"); }, price, sprite);
    }
    static std::string Text(const engine::Ptr<engine::Text>& label) { return UITestScene::TextOf(label); }
    // Looks at the part's own active flag and ignores its parents, so an icon can count as shown
    // inside a hidden panel. A null part counts as hidden.
    static bool Shown(const engine::Component* part) { return part && part->gameObject().activeSelf(); }
    static bool Shown(const engine::Ptr<engine::GameObject>& part) { return part && part->activeSelf(); }
    // Casting to a reference throws if the label has no rect transform, so a wrong setup fails
    // here and does not give a false position.
    static engine::Vector2 LabelPosition(const engine::Ptr<engine::Text>& label) {
        return dynamic_cast<engine::RectTransform&>(label->transform()).anchoredPosition();
    }

    // Members are built from top to bottom and destroyed in reverse. ui reads scene and popup is
    // created through it, so both must stay below scene.
    testing_support::ScopedGameState state{"payment-popup"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_COMMON_PaymentPopup* popup = AddPaymentPopup();
    Journal journal;
};

TEST_F(PaymentPopupTest, ButtonLabelsCarryThePriceFromTwoOnAndASpaceBeforeALoneIcon) {
    const Sprite coin{"ui/coin"};
    struct Case {
        std::string name;
        std::uint32_t price;
        std::optional<Sprite> sprite;
        std::string label;
        bool iconShown;
        float labelX;
    };
    // Prices 0 and 1 leave the number out; from 2 on it follows the text after three spaces. An
    // icon without a number adds one trailing space instead, and any icon moves the label to -30.
    // So 25 with a coin gives "ui_play_on   25" at -30.
    const Case cases[] = {
        {"free, no icon", 0, std::nullopt, "ui_play_on", false, 0},
        {"one, no icon", 1, std::nullopt, "ui_play_on", false, 0},
        {"two, no icon", 2, std::nullopt, "ui_play_on   2", false, 0},
        {"free with icon", 0, coin, "ui_play_on ", true, -30},
        {"one with icon", 1, coin, "ui_play_on ", true, -30},
        {"25 with icon", 25, coin, "ui_play_on   25", true, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup is still open from the row before, so each opening has to replace the label,
        // icon and position left by the last one.
        popup->Open("Out of time", "Keep playing?", Cancel(), Confirm(c.price, c.sprite));
        EXPECT_EQ(Text(popup->confirmText), c.label);
        EXPECT_EQ(Shown(popup->confirmImage.get()), c.iconShown);
        EXPECT_FLOAT_EQ(LabelPosition(popup->confirmText).x, c.labelX);
        EXPECT_EQ(Text(popup->cancelText), "ui_give_up");
    }
}

TEST_F(PaymentPopupTest, EachFormShowsItsOwnPanels) {
    const Sprite coin{"ui/coin"};
    struct Case {
        std::string name;
        std::function<void()> open;
        std::string title;
        bool description, exchange, info, infoImage;
        std::vector<std::string> texts;  // description, info, first header, second header, amount
    };
    // The order of the rows matters, because a form leaves the texts of panels it hides untouched.
    // The exchange row still expects "Message" and "Score 900" from the row before it, and the
    // last row still expects the exchange texts. Moving a row means working out the expected texts
    // again.
    const Case cases[] = {
        {"price", [&] { popup->Open("Title", "Message", Cancel(), Confirm(15)); }, "Title", true, false, false, false,
         {"Message", "", "", "", ""}},
        {"info panel with icon",
         [&] { popup->Open("Title", "Message", Cancel(), Confirm(15), "Score 1200", coin, {}); }, "Title", true,
         false, true, true, {"Message", "Score 1200", "", "", ""}},
        {"info panel without icon",
         [&] { popup->Open("Title", "Message", Cancel(), Confirm(15), "Score 900", std::nullopt, {}); }, "Title",
         true, false, true, false, {"Message", "Score 900", "", "", ""}},
        {"exchange panel",
         [&] { popup->OpenExchangeOperation("Exchange", "You pay", "You get", coin, 120, Cancel(), Confirm(3)); },
         "Exchange", false, true, false, false, {"Message", "Score 900", "You pay", "You get", "120"}},
        {"price after the exchange", [&] { popup->Open("Again", "Message 2", Cancel(), Confirm(15)); }, "Again", true,
         false, false, false, {"Message 2", "Score 900", "You pay", "You get", "120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(Text(popup->titleText), c.title);
        EXPECT_EQ(Shown(popup->descriptionText.get()), c.description);
        EXPECT_EQ(Shown(popup->exchangePanel), c.exchange);
        EXPECT_EQ(Shown(popup->infoPanel), c.info);
        // The icon has its own flag, which says nothing useful while the panel around it is
        // hidden, so it is checked only with the panel shown.
        if (c.info) {
            EXPECT_EQ(Shown(popup->infoPanelImage.get()), c.infoImage);
        }
        const std::vector<std::string> texts{Text(popup->descriptionText), Text(popup->infoPanelText),
                                             Text(popup->firstHeader), Text(popup->secondHeader),
                                             Text(popup->firstCurrencyAmountText)};
        EXPECT_EQ(texts, c.texts);
        // The close button stays hidden in all of these forms.
        EXPECT_FALSE(Shown(popup->returnButton.get()));
    }
}

TEST_F(PaymentPopupTest, WithoutConfirmDataOnlyCancelShowsAndTheBackKeyDeclinesAndCloses) {
    popup->Open("Title", "Message", Cancel(), std::nullopt);
    EXPECT_FALSE(Shown(popup->confirmButton.get()));
    EXPECT_TRUE(Shown(popup->cancelButton.get()));
    // True means the popup consumed the key. It takes the same path as the cancel button's action
    // and then closes.
    EXPECT_TRUE(popup->TryHandlingEscape());
    EXPECT_EQ(journal, Journal{"declined"});
    EXPECT_FALSE(ui->IsPopupOpened(popup->name()));
    // A second decline has no action left to run.
    popup->OnDecline();
    // Still a single entry: the action was let go when the popup closed, so a late decline does
    // nothing.
    EXPECT_EQ(journal, Journal{"declined"});
}

TEST_F(PaymentPopupTest, ConfirmRunsEachClickWhileOpenAndNothingOnceClosed) {
    popup->Open("Title", "Message", Cancel(), Confirm(5));
    popup->confirmButton->press();
    // Confirming does not close the popup or use up the action, so a second press runs it again.
    // Closing is left to whoever opened it.
    popup->confirmButton->press();
    EXPECT_EQ(journal, (Journal{"confirmed", "confirmed"}));
    EXPECT_TRUE(ui->IsPopupOpened(popup->name()));
    popup->Close();
    // Called directly to get past the button: even so, nothing is left to run after Close.
    popup->OnConfirm();
    EXPECT_EQ(journal, (Journal{"confirmed", "confirmed"}));
}

TEST_F(PaymentPopupTest, TheTutorialFormCentresTheCancelLabelWithoutItsIcon) {
    popup->Open("Title", "Message", Cancel(0, Sprite{"ui/coin"}), Confirm(5));
    // Makes sure the icon was there first; otherwise finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(Shown(popup->cancelImage.get()));
    // Comes after Open, which lays out the button from its data. With the icon gone the label
    // needs no room beside it and returns to 0.
    popup->SetCancelButtonForTutorial();
    EXPECT_FALSE(Shown(popup->cancelImage.get()));
    EXPECT_FLOAT_EQ(LabelPosition(popup->cancelText).x, 0);
}

}  // namespace
}  // namespace Root
