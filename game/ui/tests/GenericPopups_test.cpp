/*
 * Opens the generic popups in a test UI, presses their buttons or lets frames pass, and checks the
 * shown texts, the active parts and whether the UI manager lists the popup as open. AddPopup can
 * take a function that wires the popup's fields. The purchase, download, reward and privacy
 * fixtures add theirs while they are being constructed, before SetUp initialises the UI; the
 * remaining tests add theirs in the body, after it. Callbacks and events write into the journal,
 * so one comparison covers which of them ran, how often and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/app.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/manager/IPurchasableCollectible.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_CodePopup.h"
#include "game/ui/popups/ROOT_ContinuePopup.h"
#include "game/ui/popups/ROOT_DownloadManagerPopup.h"
#include "game/ui/popups/ROOT_PrivacyPolicyPopup.h"
#include "game/ui/popups/ROOT_PurchasePopup.h"
#include "game/ui/popups/ROOT_RewardPopup.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Journal = std::vector<std::string>;

// The UI initialised with the event bus and a few translations; each popup is added by its test.
class GenericPopupsTest : public testing::Test {
protected:
    // Runs after the members are constructed, so popups that derived fixtures hold as members
    // already stand in the scene when ui->Init is called. The translations are set before that
    // call. The text for ui_collectibles_levelLocked ends with the placeholder levelName, which
    // the purchase popup needs in order to show it at all.
    void SetUp() override {
        auto* lang = engine::GameObject::create("Lang").addComponent<ROOT_LangManager>();
        lang->commonTranslations = {{"ui_ok", "OK"},
                                    {"ui_cancel", "Cancel"},
                                    {"ui_purchase", "Buy"},
                                    {"ui_collectibles_levelLocked", "Unlocks at level levelName"},
                                    {"hat_name", "Hat"},
                                    {"hat_desc", "A fine hat"},
                                    {"gift_name", "Gift"},
                                    {"gift_desc", "Open me"}};
        ui->Init();
    }

    bool listedOpen(const ROOT_Popup& popup) const { return ui->IsPopupOpened(popup.name()); }
    static engine::GameObject& Part(engine::Component& popup, const std::string& name) {
        return UITestScene::AddRect(name, &popup.gameObject());
    }
    // A row template: a background image holding an icon image and a label.
    static engine::GameObject& RowTemplate(engine::Component& popup) {
        engine::GameObject& row = Part(popup, "RowTemplate");
        row.addComponent<engine::Image>();
        UITestScene::AddRect("Icon", &row).addComponent<engine::Image>();
        UITestScene::AddRect("Amount", &row).addComponent<engine::Text>();
        return row;
    }
    // Gives one entry per child in child order, and a child without a label still gets an entry,
    // so neither a leftover nor an incomplete row goes unnoticed.
    static std::vector<std::string> RowTexts(const engine::GameObject& parent) {
        std::vector<std::string> texts;
        for (int i = 0; i < parent.childCount(); ++i) {
            const auto* label = parent.child(i)->getComponentInChildren<engine::Text>(true);
            texts.push_back(label ? label->text() : "<none>");
        }
        return texts;
    }

    // Members are constructed from top to bottom: ui reads scene.ui and so has to stand after
    // scene, and the journal, declared last here, goes before the loop and its world when the
    // fixture ends.
    testing_support::ScopedGameState state{"generic-popups"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    Journal journal;
};

// --- Purchase ---

struct FakeCollectible : IPurchasableCollectible {
    // The defaults describe an item that can be bought; a test flips one field to see its effect.
    // levelComplete decides the confirm button's label, purchasable whether that button can be
    // pressed.
    uint32_t price = 250;
    bool levelComplete = true;
    bool purchasable = true;

    uint32_t Price() const override { return price; }
    std::optional<Sprite> PurchaseImage() const override { return Sprite{"collectibles/hat"}; }
    std::string RequiredLevel() const override { return "2_3"; }
    bool IsRequiredLevelComplete() const override { return levelComplete; }
    std::string NameKey() const override { return "hat_name"; }
    std::string DescriptionKey() const override { return "hat_desc"; }
    bool CanBePurchased() const override { return purchasable; }
};

class NumberedProfile : public ROOT_PlayerProfile {
public:
    // Knows the one level FakeCollectible asks for, so a 7 on the button shows that the id 2_3
    // went through the profile; another id would give a question mark.
    std::string GetLevelVisibleNumber(const std::string& levelId) const override {
        return levelId == "2_3" ? "7" : "?";
    }
};

class PurchasePopupTest : public GenericPopupsTest {
protected:
    void SetUp() override {
        GenericPopupsTest::SetUp();
        Managers::SetPlayerProfile(std::make_shared<NumberedProfile>());
        loop.tick(0.25);
    }

    // An initialiser of a derived member runs after the base members are complete, so scene can
    // already be used here.
    ROOT_PurchasePopup* popup = scene.AddPopup<ROOT_PurchasePopup>("PurchasePopup", [](ROOT_PurchasePopup& p) {
        engine::GameObject& root = p.gameObject();
        p.titleText = UITestScene::AddRect("Title", &root).addComponent<engine::Text>();
        p.descriptionText = UITestScene::AddRect("Message", &root).addComponent<engine::Text>();
        p.costLabel = UITestScene::AddRect("Cost", &root).addComponent<engine::Text>();
        p.coinIcon = &UITestScene::AddRect("Coin", &root);
        p.premiumCurrencyIcon = &UITestScene::AddRect("Premium", &root);
        // The tuples hold the addresses of the popup's fields, so the two passes fill
        // confirmButton with okText and declineButton with cancelText. The label sits on a child
        // object of the button.
        for (auto [button, label, name] : {std::tuple{&p.confirmButton, &p.okText, "Yes"},
                                           std::tuple{&p.declineButton, &p.cancelText, "No"}}) {
            engine::GameObject& object = UITestScene::AddRect(name, &root);
            *label = UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
            *button = object.addComponent<SkinableButton>();
        }
    });
};

TEST_F(PurchasePopupTest, ALockedPurchaseNamesTheUnlockingLevelWhenTheLockTextEndsWithIt) {
    struct Case {
        std::string lockText;
        std::string shown;
    };
    const Case cases[] = {
        {"Unlocks at level levelName", "Unlocks at level 7"},
        {"levelName", "7"},
        {"levelName unlocks it", "Buy"},
        {"Unlocks at levelName!", "Buy"},
        {"", "Buy"},
    };
    for (const Case& c : cases) {
        // The placeholder is replaced where it is the end of the text, as in 'levelName' giving
        // '7'. With anything after it, be it a word or an exclamation mark, or without it, the
        // whole lock text is dropped for the purchase label.
        EXPECT_EQ(ROOT_PurchasePopup::LockedConfirmLabel(c.lockText, "7", "Buy"), c.shown) << c.lockText;
    }
    FakeCollectible hat;
    hat.levelComplete = false;
    popup->Open(&hat, nullptr, nullptr, false);
    EXPECT_EQ(UITestScene::TextOf(popup->okText), "Unlocks at level 7") << "the profile's visible number";
    // Opened again without a Close in between, the popup has to work the label out afresh.
    hat.levelComplete = true;
    popup->Open(&hat, nullptr, nullptr, false);
    EXPECT_EQ(UITestScene::TextOf(popup->okText), "Buy");
}

TEST_F(PurchasePopupTest, ACollectibleShowsItsTextsPriceAndPremiumCurrency) {
    FakeCollectible hat;
    // The level counts as complete here, so what blocks the button is CanBePurchased alone, and
    // declining has to stay possible.
    hat.purchasable = false;
    popup->Open(&hat, [this] { journal.push_back("bought"); }, nullptr, false);
    EXPECT_TRUE(listedOpen(*popup));
    EXPECT_EQ(UITestScene::TextOf(popup->titleText), "Hat");
    EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "A fine hat");
    EXPECT_EQ(UITestScene::TextOf(popup->cancelText), "Cancel");
    EXPECT_EQ(UITestScene::TextOf(popup->costLabel), "250");
    EXPECT_TRUE(popup->premiumCurrencyIcon->activeSelf());
    EXPECT_FALSE(popup->coinIcon->activeSelf());
    EXPECT_FALSE(popup->confirmButton->interactable()) << "not purchasable";
    EXPECT_TRUE(popup->declineButton->interactable());
    EXPECT_EQ(popup->confirmButton->getComponent<SkinableButton>()->Skin(), ButtonSkinType::confirmation);
    EXPECT_EQ(popup->declineButton->getComponent<SkinableButton>()->Skin(), ButtonSkinType::cancel);
}

TEST_F(PurchasePopupTest, NoCollectibleOpensNothing) {
    popup->Open(nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(listedOpen(*popup));
    EXPECT_FALSE(popup->IsCollectiblePurchase());
}

// --- Download progress ---

class DownloadPopupTest : public GenericPopupsTest {
protected:
    void SetUp() override {
        GenericPopupsTest::SetUp();
        loop.tick(0.25);
        // The handle is kept in a member so that the subscription lasts for the whole test. An
        // entry holds the popup type and the answer, for instance 'progress declined'.
        subscriptions.push_back(events->DownloadPopupClosed.subscribe([this](const std::string& type, const std::string&, bool canceled) {
            journal.push_back(type + (canceled ? " declined" : " accepted"));
        }));
    }

    ROOT_DownloadManagerPopup* popup =
        scene.AddPopup<ROOT_DownloadManagerPopup>("DownloadPopup", [](ROOT_DownloadManagerPopup& p) {
            engine::GameObject& root = p.gameObject();
            p.progressSlider = UITestScene::AddRect("Bar", &root).addComponent<SkinableSlider>();
            p.downloadProgressText = UITestScene::AddRect("Progress", &root).addComponent<SkinableText>();
            p.downloadMessage = UITestScene::AddRect("Message", &root).addComponent<SkinableText>();
            p.acceptButton = UITestScene::AddRect("Accept", &root).addComponent<SkinableButton>();
            p.declineButton = UITestScene::AddRect("Decline", &root).addComponent<SkinableButton>();
        });
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(DownloadPopupTest, TheBarNeverGoesBackUnlessForced) {
    struct Case {
        float start, next;
        bool force;
        float shown;
    };
    const Case cases[] = {{0.5f, 0.3f, false, 0.5f}, {0.5f, 0.3f, true, 0.3f}, {0.2f, 0.6f, false, 0.6f}};
    for (const Case& c : cases) {
        // Forced, so that the case begins at its own value: the second case leaves the bar at 0.3,
        // and an unforced 0.2 for the third would be ignored.
        popup->SetProgress(c.start, true);
        popup->SetProgress(c.next, c.force);
        EXPECT_FLOAT_EQ(popup->progressSlider->value(), c.shown) << c.start << " then " << c.next;
    }
}

TEST_F(DownloadPopupTest, TheProgressTextShowsMegabytesOfTheTarget) {
    popup->Open(0.5f, false, "Downloading", "Please wait");
    EXPECT_EQ(UITestScene::TextOf(popup->downloadMessage), "Please wait");
    // Without a target there is no amount to name, so the text is hidden although the bar already
    // stands at 0.5.
    EXPECT_FALSE(popup->downloadProgressText->gameObject().activeSelf());
    // Sets the size in megabytes; the progress of 0.5 from opening then counts as 5 of 10, and
    // 0.75 below as 7.5.
    popup->SetTargetProgress(10);
    EXPECT_TRUE(popup->downloadProgressText->gameObject().activeSelf());
    EXPECT_EQ(UITestScene::TextOf(popup->downloadProgressText), "5 / 10 MB");
    popup->SetProgress(0.75f, false);
    EXPECT_EQ(UITestScene::TextOf(popup->downloadProgressText), "7.5 / 10 MB");
    // Kept to two decimals, a tie going to the even digit.
    EXPECT_EQ(ROOT_DownloadManagerPopup::ProgressText(0.125f, 2), "0.12 / 2 MB");
    // The first argument is the amount loaded in megabytes, not a share of the target: 0.125 times
    // 2 would read 0.25. Both amounts are held exactly as floats, so these are true ties.
    EXPECT_EQ(ROOT_DownloadManagerPopup::ProgressText(0.375f, 2), "0.38 / 2 MB");
}

TEST_F(DownloadPopupTest, OpenedOnTopItReturnsToItsParentWhenClosed) {
    // Taken before Open, which moves the popup to the on-top canvas.
    engine::GameObject* home = popup->gameObject().parent();
    popup->Open(0, false, "H", "M");
    EXPECT_EQ(popup->gameObject().parent(), scene.onTopCanvas);
    EXPECT_EQ(popup->gameObject().siblingIndex(), 0);
    popup->Close();
    EXPECT_EQ(popup->gameObject().parent(), home);
}

TEST_F(DownloadPopupTest, AcceptReportsAndClosesDeclineOnlyReports) {
    popup->Open(0, false, "H", "M");
    // Declining leaves the popup listed, so closing it is up to whoever handles the event.
    popup->declineButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"progress declined"});
    EXPECT_TRUE(listedOpen(*popup));
    popup->acceptButton->onClick.invoke();
    EXPECT_EQ(journal, (Journal{"progress declined", "progress accepted"}));
    EXPECT_FALSE(listedOpen(*popup));
}

TEST_F(DownloadPopupTest, TheBackKeyClosesOnlyWhileClosingIsAllowed) {
    // The first pass leaves the popup open and the second opens it again on top of that, so the
    // new setting has to replace the old one.
    for (bool disableClosing : {true, false}) {
        popup->Open(0, disableClosing, "H", "M");
        EXPECT_EQ(popup->declineButton->gameObject().activeSelf(), !disableClosing);
        EXPECT_EQ(popup->TryHandlingEscape(), !disableClosing);
        EXPECT_EQ(listedOpen(*popup), disableClosing);
    }
}

// --- Rewards ---

class RewardPopupTest : public GenericPopupsTest {
protected:
    void SetUp() override {
        GenericPopupsTest::SetUp();
        loop.tick(0.25);
    }

    ROOT_RewardPopup* popup = scene.AddPopup<ROOT_RewardPopup>("RewardPopup", [](ROOT_RewardPopup& p) {
        engine::GameObject& root = p.gameObject();
        p.rewardsParent = &UITestScene::AddRect("Rewards", &root);
        // The template is a child of the popup and not of rewardsParent, so RowTexts counts the
        // rows made from it and not the template.
        p.rewardObjectTemplate = &RowTemplate(p);
        p.closeButton = UITestScene::AddRect("Close", &root).addComponent<SkinableButton>();
        p.claimButton = UITestScene::AddRect("Claim", &root).addComponent<SkinableButton>();
        p.contentHeaderText = UITestScene::AddRect("Header", &root).addComponent<SkinableText>();
        p.rewardDescription = UITestScene::AddRect("Description", &root).addComponent<SkinableText>();
        p.unlockableRewardDescription = UITestScene::AddRect("Unlockable", &root).addComponent<SkinableText>();
        p.header = UITestScene::AddRect("Title", &root).addComponent<engine::Text>();
    });
};

TEST_F(RewardPopupTest, EachInitReplacesTheRowsWithOnePerReward) {
    popup->Init({PlayerReward(Sprite{"coin"}, "100", {}, RewardType::VirtualCurrency),
                 PlayerReward(Sprite{"gem"}, "5", {}, RewardType::PremiumCurrency)},
                nullptr, false);
    EXPECT_EQ(RowTexts(*popup->rewardsParent), (std::vector<std::string>{"100", "5"}));
    EXPECT_FALSE(popup->AnimateRewards());
    // No frame runs between this Init and the check, so the old rows have to leave the parent at
    // once.
    popup->Init({PlayerReward(Sprite{"gem"}, "1", {}, RewardType::PremiumCurrency)}, nullptr, true);
    EXPECT_EQ(RowTexts(*popup->rewardsParent), std::vector<std::string>{"1"});
    EXPECT_EQ(popup->CurrentRewards().size(), 1u);
}

TEST_F(RewardPopupTest, AnUnlockableShowsPlusItsQuantityAndItsTranslatedTexts) {
    struct Case {
        int quantity;
        std::string shown;
    };
    // Zero and negative quantities still make a row, only with an empty label, while the stored
    // reward keeps the number as given, '0' or '-2'.
    for (const Case& c : {Case{3, "+3"}, Case{0, ""}, Case{-2, ""}}) {
        popup->InitUnlockable(Sprite{"hat"}, c.quantity, "gift_name", RewardType::Booster, "gift_desc", nullptr, true);
        EXPECT_EQ(RowTexts(*popup->rewardsParent), std::vector<std::string>{c.shown}) << c.quantity;
        ASSERT_EQ(popup->CurrentRewards().size(), 1u);
        EXPECT_EQ(popup->CurrentRewards()[0].RewardQuantity(), std::to_string(c.quantity));
    }
    EXPECT_EQ(UITestScene::TextOf(popup->contentHeaderText), "Gift");
    EXPECT_EQ(UITestScene::TextOf(popup->unlockableRewardDescription), "Open me");
    popup->ClearText();
    EXPECT_EQ(UITestScene::TextOf(popup->contentHeaderText), "");
}

TEST_F(RewardPopupTest, TheCloseButtonRunsTheLatestCallbackOnceThenCloses) {
    popup->Init({}, [this] { journal.push_back("first"); }, true);
    // Replaces the callback of the first Init; were callbacks added up, the journal would hold
    // both entries.
    popup->Init({}, [this] { journal.push_back("second"); }, true);
    popup->Open("Rewards!", "", false, false, true, true);
    EXPECT_EQ(UITestScene::TextOf(popup->header), "Rewards!");
    popup->closeButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"second"});
    EXPECT_FALSE(listedOpen(*popup));
}

TEST_F(RewardPopupTest, OpenShowsTheSingleRewardPartsAndTheDescriptionOnlyWhenGiven) {
    struct Case {
        bool single;
        std::string description;
    };
    for (const Case& c : {Case{true, "gift_desc"}, Case{false, ""}}) {
        // A single reward swaps the buttons: the claim button shows and the close button can't be
        // pressed. The description is a translation key, so gift_desc is shown as 'Open me'.
        popup->Open("T", c.description, false, c.single, true, false);
        EXPECT_EQ(popup->claimButton->gameObject().activeSelf(), c.single);
        EXPECT_EQ(popup->closeButton->interactable(), !c.single);
        EXPECT_EQ(popup->rewardDescription->gameObject().activeSelf(), !c.description.empty());
    }
    // The last opening had no description, so its object is hidden now but still holds the text of
    // the opening before.
    EXPECT_EQ(UITestScene::TextOf(popup->rewardDescription), "Open me");
    // Here it isn't a single reward, so the last argument alone blocks the close button.
    popup->Open("T", "", false, false, true, false, nullptr, true);
    EXPECT_FALSE(popup->closeButton->interactable()) << "blocked";
}

TEST_F(RewardPopupTest, CloseAfterClosesLaterAndGoesBackToItsPlace) {
    // Other is created behind the popup, so this index is still the right place to return to.
    const int home = popup->gameObject().siblingIndex();
    const engine::GameObject& other = UITestScene::AddRect("Other", scene.popupsCanvas);
    popup->Open("T", "", false, false, true, false, &other);
    EXPECT_GT(popup->gameObject().siblingIndex(), other.siblingIndex()) << "just above the sibling";
    popup->CloseAfter(1);
    loop.tick(0.5);
    EXPECT_TRUE(listedOpen(*popup));
    // The two ticks add up to 1.1 s, just past the delay of 1 s; the first, at 0.5 s, must not
    // close it.
    loop.tick(0.6);
    EXPECT_FALSE(listedOpen(*popup));
    EXPECT_EQ(popup->gameObject().siblingIndex(), home);
}

TEST_F(GenericPopupsTest, TheTimelineRewardPopupListsItsRowsAndClosesAfterTheCallback) {
    auto* popup = scene.AddPopup<ROOT_TimelineRewardPopup>("TimelineRewardPopup", [](ROOT_TimelineRewardPopup& p) {
        p.rewardsParent = &Part(p, "Rewards");
        p.rewardObjectTemplate = &RowTemplate(p);
        p.closeButton = Part(p, "Close").addComponent<SkinableButton>();
        p.header = Part(p, "Title").addComponent<engine::Text>();
    });
    loop.tick(0.25);
    // The second reward has no icon but still needs its row. The callback notes whether the popup
    // is listed at that moment, so its one entry proves that it ran once and before closing.
    popup->Init({{Sprite{"coin"}, "x3"}, {std::nullopt, "x1"}}, [&] {
        journal.push_back(listedOpen(*popup) ? "callback while open" : "callback after closing");
    });
    popup->Open("Reward", true);
    EXPECT_EQ(RowTexts(*popup->rewardsParent), (std::vector<std::string>{"x3", "x1"}));
    EXPECT_EQ(UITestScene::TextOf(popup->header), "Reward");
    EXPECT_FALSE(ui->TryHandlingEscapeByOpenedPopups());
    popup->closeButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"callback while open"});
    EXPECT_FALSE(listedOpen(*popup));
}

// --- Code entry ---

TEST_F(GenericPopupsTest, TheCodePopupAcceptsOnlyTheExactCode) {
    auto* popup = scene.AddPopup<ROOT_CodePopup>("CodePopup", [](ROOT_CodePopup& p) {
        engine::GameObject& field = Part(p, "Entry");
        field.addComponent<engine::Text>();
        p.inputField = field.addComponent<engine::InputField>();
        p.confirmButton = Part(p, "Confirm").addComponent<engine::Button>();
        p.cancelButton = Part(p, "Cancel").addComponent<engine::Button>();
        p.headerText = Part(p, "Header").addComponent<engine::Text>();
    });
    loop.tick(0.25);
    struct Case {
        std::string entry;
        bool accepted;
    };
    // The rejected entries differ by case, by being empty and by a trailing space, so the code is
    // compared without trimming or folding case. The accepted one closes the popup, while the
    // others leave it open for the next Open.
    for (const Case& c : {Case{"abc1", false}, Case{"", false}, Case{"Abc1 ", false}, Case{"Abc1", true}}) {
        journal.clear();
        popup->Open("Enter code", "Message", "Abc1", [this] { journal.push_back("unlocked"); }, nullptr);
        // In the second pass the field still holds the rejected abc1 when Open is called.
        EXPECT_EQ(popup->inputField->text(), "") << "emptied on opening";
        popup->inputField->setText(c.entry);
        popup->confirmButton->onClick.invoke();
        EXPECT_EQ(journal, c.accepted ? Journal{"unlocked"} : Journal{}) << "'" << c.entry << "'";
        EXPECT_EQ(listedOpen(*popup), !c.accepted) << "'" << c.entry << "'";
    }
    EXPECT_EQ(UITestScene::TextOf(popup->headerText), "Enter code");
}

TEST_F(GenericPopupsTest, TheCodePopupCancelRunsItsActionAndCloses) {
    auto* popup = scene.AddPopup<ROOT_CodePopup>("CodePopup", [](ROOT_CodePopup& p) {
        // Only the cancel button is wired, so Open has to manage without an input field, a confirm
        // button and texts. The button stands in closeButtons as well, beside its role as
        // cancelButton.
        p.cancelButton = Part(p, "Cancel").addComponent<engine::Button>();
        p.closeButtons = {p.cancelButton};
    });
    loop.tick(0.25);
    popup->Open("H", "M", "1234", nullptr, [this] { journal.push_back("first cancel"); });
    // The second Open drops the first cancel action instead of adding to it.
    popup->Open("H", "M", "1234", nullptr, [this] { journal.push_back("cancelled"); });
    popup->cancelButton->onClick.invoke();
    EXPECT_EQ(journal, Journal{"cancelled"});
    EXPECT_FALSE(listedOpen(*popup));
}

// --- Privacy policy ---

class PrivacyPolicyPopupTest : public GenericPopupsTest {
protected:
    void SetUp() override {
        GenericPopupsTest::SetUp();
        // The list of opened addresses belongs to the app and not to the fixture, so it is emptied
        // before and after each test.
        engine::app::clearOpenedUrls();
        loop.tick(0.25);
    }
    void TearDown() override { engine::app::clearOpenedUrls(); }

    ROOT_PrivacyPolicyPopup* popup =
        scene.AddPopup<ROOT_PrivacyPolicyPopup>("PrivacyPolicyPopup", [](ROOT_PrivacyPolicyPopup& p) {
            engine::GameObject& link = Part(p, "LinkTemplate");
            link.addComponent<engine::Button>();
            UITestScene::AddRect("Label", &link).addComponent<engine::Text>();
            p.linkButtonTemplate = &link;
            p.linkButtonsParent = &Part(p, "Links");
            p.acceptButton = Part(p, "Accept").addComponent<engine::Button>();
        });
};

TEST_F(PrivacyPolicyPopupTest, OpenedTwiceItShowsOnlyTheSecondOpeningsLinks) {
    popup->Open({{"Privacy", "https://example.com/privacy"}, {"Terms", "https://example.com/terms"}});
    // With no Close in between, Open itself has to remove the two buttons of the first opening,
    // and at once, since no frame runs before the check.
    popup->Open({{"Cookies", "https://example.com/cookies"}});
    EXPECT_EQ(RowTexts(*popup->linkButtonsParent), std::vector<std::string>{"Cookies"});
    ASSERT_EQ(popup->SpawnedLinkButtons().size(), 1u);
    popup->SpawnedLinkButtons()[0]->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(engine::app::openedUrls(), std::vector<std::string>{"https://example.com/cookies"});
    // The back key is refused while the popup is open.
    EXPECT_FALSE(popup->TryHandlingEscape());
}

TEST_F(PrivacyPolicyPopupTest, AcceptingStoresTheAcceptanceAndAnnouncesItOnce) {
    int accepted = 0;
    const engine::Subscription allPoliciesAccepted = events->AllPoliciesAccepted.subscribe([&] { ++accepted; });
    // The second pass accepts when the acceptance is already stored: the popup still opens and
    // closes, but the event isn't raised again.
    for (int opening = 0; opening < 2; ++opening) {
        popup->Open({});
        popup->acceptButton->onClick.invoke();
        EXPECT_FALSE(listedOpen(*popup));
    }
    EXPECT_TRUE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    EXPECT_EQ(accepted, 1);
}

// --- Click to continue ---

TEST_F(GenericPopupsTest, TheContinuePopupShowsItsTextOnlyWhileOpenAndLetsTheBackKeyPass) {
    auto* popup = scene.AddPopup<ROOT_ContinuePopup>("ClickToContinue", [](ROOT_ContinuePopup& p) {
        p.text = Part(p, "Text").addComponent<engine::Text>();
        p.switchContinueGo = &Part(p, "Go");
    });
    loop.tick(0.25);
    popup->Open();
    EXPECT_TRUE(popup->text->gameObject().activeSelf());
    EXPECT_FALSE(popup->switchContinueGo->activeSelf());
    // Neither the interactive query nor the back key takes the open popup into account.
    EXPECT_FALSE(ui->AnyInteractivePopupsOpened());
    EXPECT_FALSE(ui->TryHandlingEscapeByOpenedPopups());
    popup->Close();
    EXPECT_FALSE(popup->text->gameObject().activeSelf());
}

TEST_F(GenericPopupsTest, TheManagerFindsTheGenericPopupsByRole) {
    // The object's name differs from the name asked for, so the lookup can succeed only through
    // the codePopup field set next.
    auto* code = scene.AddPopup<ROOT_CodePopup>("SomeCodePopup");
    ui->codePopup = code;
    EXPECT_EQ(ui->GetPopupByName("CodePopup"), code);
    EXPECT_EQ(ui->CodePopup(), code);
}

}  // namespace
}  // namespace Root
