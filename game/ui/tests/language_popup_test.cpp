/*
 * Drives the language popup from the buttons it builds to the stored language and its own closing.
 * A test calls Build with the offered languages, opens the popup, clicks a button by index and
 * counts frames until the UI manager no longer lists the popup as open. A change sets the language
 * at the click but closes the popup 32 frames later, and several tests probe what happens in
 * between. The current language is static state, read and written through CONSTANTS, so the popup,
 * the handlers and the tests see the same value.
 */
#include "game/ui/popups/ROOT_LanguagePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/content/LanguageSpriteHandler.h"
#include "game/content/ROOT_LanguageFontHandler.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Language = CONSTANTS::SupportedLanguages;

// The translations, the configuration with the offered languages, and a language popup whose button
// template holds a button, a label and a selectable; English current.
class LanguagePopupTest : public testing::Test {
protected:
    // The UI is initialised here, while popups come later from Build in the test body.
    void SetUp() override { ui->Init(); }

    // The offered languages must be in the config before the popup exists, because its buttons are
    // made from them. Calling Build again adds another popup and points the member at the newest
    // one.
    void Build(const std::vector<Language>& offered) {
        config->supportedLanguages = offered;
        popup = scene.AddPopup<ROOT_LanguagePopup>("LanguagePopup", [](ROOT_LanguagePopup& p) {
            engine::GameObject& button = UITestScene::AddRect("LanguageButton", &p.gameObject());
            // The template is a pattern for the real buttons and stays hidden, so that it does not
            // show beside them.
            button.setActive(false);
            button.addComponent<engine::Button>();
            button.addComponent<SelectableObject>();
            UITestScene::AddRect("Label", &button).addComponent<engine::Text>();
            p.languageButtonTemplate = &button;
            p.languageButtonsParent = &UITestScene::AddRect("Buttons", &p.gameObject());
            p.selectableSlider = UITestScene::AddRect("Scrollbar", &p.gameObject()).addComponent<engine::Scrollbar>();
            p.closeButtons = {UITestScene::AddRect("Close", &p.gameObject()).addComponent<engine::Button>()};
        });
        loop.tick(0.25);
    }
    // The fixture sets no translations, so the labels to expect are the keys themselves, such as
    // lng_pl.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : popup->LanguageButtons()) labels.push_back(button->getComponentInChildren<engine::Text>(true)->text());
        return labels;
    }
    // Goes through the button's own event, which also tests that the popup has connected each
    // button to its language.
    void Click(int index) const { popup->LanguageButtons().at(index)->getComponent<engine::Button>()->onClick.invoke(); }
    bool ListedOpen() const { return ui->IsPopupOpened(popup->name()); }
    // Frames until the popup leaves the open list; -1 when it is still open after `most`.
    int FramesUntilClosed(int most = 100) {
        // The tick comes before the check, so counting starts at 1. A popup that is already closed
        // also gives 1, not 0.
        for (int frame = 1; frame <= most; ++frame) {
            loop.tick(1.0 / 60);
            if (!ListedOpen()) return frame;
        }
        return -1;
    }

    // Members are built in the order they are declared, and later ones use earlier ones: the
    // config registers itself with configs, and ui is read from scene. Moving one above the member
    // it uses would read it before it is set.
    testing_support::ScopedGameState state{"language-popup"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    ROOT_LangManager* lang = engine::GameObject::create("Lang").addComponent<ROOT_LangManager>();
    ROOT_ConfigManager* configs = engine::GameObject::create("Configs").addComponent<ROOT_ConfigManager>();
    LanguageConfig* config = [this] {
        auto* made = engine::GameObject::create("Languages").addComponent<LanguageConfig>();
        configs->SetLanguageConfig(made);
        return made;
    }();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_LanguagePopup* popup = nullptr;
};

TEST_F(LanguagePopupTest, EachConfiguredLanguageGetsOneButtonInTheOrderOfItsFirstAppearance) {
    // Five entries hold three different languages, so pl, en and zhHant remain in the order they
    // first appear. The start slot is the first button, pl, although English is the current
    // language.
    Build({Language::pl, Language::en, Language::pl, Language::zhHant, Language::en});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"lng_pl", "lng_en", "lng_zhHant"}));
    EXPECT_EQ(popup->LanguageCount(), 3);
    EXPECT_EQ(popup->StartSlot(), popup->LanguageButtons()[0]->getComponent<SelectableObject>());
}

TEST_F(LanguagePopupTest, WithoutConfiguredLanguagesEveryLanguageIsOffered) {
    // An empty list means no restriction, not an empty popup; the buttons then follow the order of
    // AllLanguages.
    Build({});
    ASSERT_EQ(popup->LanguageCount(), static_cast<int>(CONSTANTS::AllLanguages().size()));
    EXPECT_EQ(Labels().front(), "lng_en");
    EXPECT_EQ(Labels().back(), "lng_tr");
}

TEST_F(LanguagePopupTest, ClickingTheCurrentLanguageDoesNothing) {
    Build({Language::en, Language::pl});
    popup->Open();
    Click(0);
    EXPECT_FALSE(popup->IsChangingLanguage());
    // Here -1 is the passing result. Forty frames are more than the 32 a change takes, so a change
    // started by mistake would have closed the popup in that time.
    EXPECT_EQ(FramesUntilClosed(40), -1);
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::en);
}

TEST_F(LanguagePopupTest, AnotherLanguageIsStoredAndThePopupClosesAfterThirtyTwoFrames) {
    Build({Language::en, Language::pl});
    popup->Open();
    Click(1);
    EXPECT_TRUE(popup->IsChangingLanguage());
    // The language and the stored preference change with the click itself, before any frame has
    // run. Just the closing waits.
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::pl);
    EXPECT_EQ(engine::Prefs::instance().getString(CONSTANTS::LANGUAGE_KEY), "pl");
    EXPECT_EQ(FramesUntilClosed(), 32);
    EXPECT_FALSE(popup->IsChangingLanguage());
}

TEST_F(LanguagePopupTest, ClosingIsRefusedWhileTheChangeRuns) {
    Build({Language::en, Language::pl});
    popup->Open();
    Click(1);
    popup->Close();
    // The escape is reported as handled although the popup stays open.
    EXPECT_TRUE(popup->TryHandlingEscape());
    popup->closeButtons[0]->onClick.invoke();
    popup->Return();
    EXPECT_TRUE(ListedOpen());
    // No frame has run since the click, so the full 32 are still ahead: the refused attempts
    // neither shorten the wait nor end the change.
    EXPECT_EQ(FramesUntilClosed(), 32);
}

TEST_F(LanguagePopupTest, ALanguagePickedDuringTheChangeIsAppliedWhenThePopupCloses) {
    Build({Language::en, Language::pl, Language::de});
    popup->Open();
    Click(1);
    loop.tick(1.0 / 60);
    Click(2);
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::pl) << "no second change while one runs";
    // One frame passed between the two clicks, and 1 + 31 = 32. The second pick is remembered but
    // does not restart the wait; it is applied as the popup closes.
    EXPECT_EQ(FramesUntilClosed(), 31);
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::de);
    EXPECT_EQ(engine::Prefs::instance().getString(CONSTANTS::LANGUAGE_KEY), "de");
}

TEST_F(LanguagePopupTest, ClosingAnUnopenedPopupKeepsTheLanguageSetElsewhere) {
    Build({Language::en, Language::pl});
    popup->Open();
    popup->Close(true);
    // Opening made English the popup's choice. The language is then changed elsewhere, and a
    // second Close on the closed popup must not write that old choice back.
    CONSTANTS::SetLANGUAGE(Language::pl);
    popup->Close();
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::pl);
}

TEST_F(LanguagePopupTest, OpenIsRefusedWhileTheTranslationsReload) {
    Build({Language::en, Language::pl});
    // Set by hand to hold the reloading state for as long as the test needs it.
    lang->isReloadingLanguage = true;
    popup->Open();
    EXPECT_FALSE(ListedOpen());
    lang->isReloadingLanguage = false;
    popup->Open();
    EXPECT_TRUE(ListedOpen());
    // Opening starts from the current language, so closing without a pick changes nothing.
    EXPECT_EQ(popup->NewLanguage(), Language::en);
    EXPECT_FLOAT_EQ(popup->selectableSlider->value(), 1.0f);
}

TEST_F(LanguagePopupTest, HoveringAButtonScrollsTheListToItsPlace) {
    struct Case {
        std::vector<Language> offered;
        int hovered;
        float value;
    };
    // The values follow 1 - hovered / (count - 1), with 1 at the top: the middle one of three
    // gives 1 - 1/2 = 0.5. With one button the divisor would be 0, so that case has its own rule.
    const std::vector<Case> cases{
        {{Language::en, Language::pl, Language::de}, 0, 1.0f},
        {{Language::en, Language::pl, Language::de}, 1, 0.5f},
        {{Language::en, Language::pl, Language::de}, 2, 0.0f},
        {{Language::en}, 0, 1.0f},  // one button: it stays at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hovered);
        Build(c.offered);
        // Differs from each expected value, so a hover that does not move the bar fails.
        popup->selectableSlider->setValue(0.25f);
        popup->LanguageButtons().at(c.hovered)->getComponent<SelectableObject>()->OnHover(0);
        EXPECT_FLOAT_EQ(popup->selectableSlider->value(), c.value);
    }
}

// Counts its re-skins.
class CountingSkinableText : public SkinableText {
public:
    void UISkin() override {
        ++skins;
        SkinableText::UISkin();
    }
    int skins = 0;
};

// Counts separately from the text, so that the font handler's effect can be told from the sprite
// handler's.
class CountingSkinableImage : public SkinableImage {
public:
    void UISkin() override {
        ++skins;
        SkinableImage::UISkin();
    }
    int skins = 0;
};

TEST_F(LanguagePopupTest, SkinnableLabelsAndImagesTakeTheirSkinAgainInsteadOfTheHandlersLook) {
    engine::GameObject& label = UITestScene::AddRect("Label", scene.mainCanvas);
    auto* text = label.addComponent<CountingSkinableText>();
    // The override below asks for 12 in Polish. If the handler set its own look instead of asking
    // for the skin again, the size would end as 12 and not 30.
    text->setFontSize(30);
    auto* font = label.addComponent<ROOT_LanguageFontHandler>();
    FontSizeOverride polish;
    polish.language = Language::pl;
    polish.fontSize = 12;
    font->fontSizes = {polish};
    engine::GameObject& picture = UITestScene::AddRect("Picture", scene.mainCanvas);
    auto* image = picture.addComponent<CountingSkinableImage>();
    auto* sprite = picture.addComponent<LanguageSpriteHandler>();
    loop.tick(0.25);
    ASSERT_TRUE(font->Initialized() && sprite->Initialized());
    // Taken after the first frame, since the parts may already have been skinned while starting
    // up. The checks below look at the increase alone.
    const int textSkins = text->skins;
    const int imageSkins = image->skins;

    font->ChangeFont(Language::pl);
    sprite->ChangeSprite();
    EXPECT_EQ(text->skins, textSkins + 1);
    EXPECT_EQ(image->skins, imageSkins + 1);
    EXPECT_EQ(text->fontSize(), 30) << "the skin decides the size of a skinnable label";
}

}  // namespace
}  // namespace Root
