/*
 * Checks how skin templates, objects that carry a fully set up control, are read into the records
 * of a ROOT_UIConfig. A test builds a control with its parts, sets the template's change flags and
 * its list of types, and then runs the config's Init or the template's own Init and Refresh. The
 * results are fetched from the config by type and compared field by field, including the fields
 * that nobody asked to change. Records belong to a type and not to a template, so several
 * templates can write into one record and one template can write into several. Sprites and
 * materials are looked up by name in shared stores, which is why teardown empties them between
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/material.h"
#include "engine/media/resources.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"
#include "engine/ui/effects.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/skins/AnimationSkinTemplate.h"
#include "game/ui/controls/Button.h"
#include "game/ui/skins/ButtonSkinTemplate.h"
#include "game/ui/controls/Checkbox.h"
#include "game/ui/skins/CheckboxSkinTemplate.h"
#include "game/ui/skins/ImageSkinTemplate.h"
#include "game/ui/skins/PanelSkinTemplate.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/controls/Panel.h"
#include "game/ui/controls/Scrollbar.h"
#include "game/ui/skins/ScrollbarSkinTemplate.h"
#include "game/ui/controls/Slider.h"
#include "game/ui/skins/SliderSkinTemplate.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/TextSkinTemplate.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

using testing_support::AddImage;
using testing_support::MakeUIObject;

// Both button tests read this type; in the merge test two templates list it, which is what makes
// them meet in one record.
constexpr auto kPlay = ButtonSkinType::play;
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 0.5f};

// Adds one empty config to the base scene. The base class is constructed first, so the UI manager
// already exists when the config's object is made.
class SkinTemplatesTest : public testing_support::SkinTest {
protected:
    // The override replaces the base version, so it has to call it: the base clears the sprites,
    // and without that call sprites of one test would still be found by name in the next.
    void TearDown() override {
        engine::Materials::clear();
        SkinTest::TearDown();
    }

    // A template object carrying a control of kind C.
    template <class Template, class C>
    std::pair<Template*, C*> addTemplate(const std::string& name) {
        // The control goes on before the template, so the template never sits on the object
        // without it. Both come back as plain pointers, which the tests unpack and never delete.
        engine::GameObject& object = MakeUIObject(name);
        C* control = object.addComponent<C>();
        return {object.addComponent<Template>(), control};
    }

    // The tests call this config directly and do not enter it as the skin manager's game skin.
    ROOT_UIConfig& game = add<ROOT_UIConfig>("GameSkin");
};

// Templates of one type write into one record, one after the other, each only what it is asked for.
TEST_F(SkinTemplatesTest, ButtonTemplatesOfOneTypeMergeFieldByField) {
    auto [colours, coloured] = addTemplate<ButtonSkinTemplate, Button>("Colours");
    // The image does have a sprite, but this template asks only for the colour, so
    // "ui/colour_only" must not turn up in the record.
    coloured->background = &AddImage(coloured->gameObject(), "Background", "ui/colour_only");
    coloured->background->color = kRed;
    coloured->colors.normalColor = kBlue;
    coloured->colors.colorMultiplier = 2;
    colours->changeColor = true;
    colours->buttonSkinTypes = {kPlay};
    // The second template lists the same type but leaves changeColor off. If it wrote its image's
    // colour all the same, the kRed from the first one would be lost.
    auto [sprites, pictured] = addTemplate<ButtonSkinTemplate, Button>("Sprites");
    pictured->background = &AddImage(pictured->gameObject(), "Background", "ui/play");
    pictured->background->type = engine::Image::Type::Sliced;
    pictured->icon = &AddImage(pictured->gameObject(), "Icon", "ui/play_icon");
    sprites->changeSprite = true;
    sprites->buttonSkinTypes = {kPlay};

    // Init is handed no templates; it has to find both in the scene by itself.
    game.Init();

    // With false the getter only looks and gives null for a type that has no record; with true, as
    // other tests use it, the record is made on demand. The assertion ends the test before a null
    // record could be dereferenced.
    const auto record = game.GetButtonSkin(kPlay, false);
    ASSERT_NE(record, nullptr);
    const auto& background = record->backgroundImageSettings;
    EXPECT_TRUE(background.changeColor);
    EXPECT_EQ(background.color, kRed) << "the first template's colour stays";
    EXPECT_TRUE(background.changeSprite);
    EXPECT_EQ(background.sprite, Sprite{"ui/play"}) << "the second template's sprite";
    EXPECT_EQ(background.spriteType, engine::Image::Type::Sliced);
    EXPECT_EQ(record->iconSettings.sprite, Sprite{"ui/play_icon"});
    EXPECT_FALSE(record->iconSettings.changeColor) << "the colour template's button has no icon";
    EXPECT_FALSE(record->frameSettings.changeSprite) << "a missing part is skipped";
    EXPECT_EQ(record->backgroundColorBlock.normalColor, kBlue);
    EXPECT_EQ(record->backgroundColorBlock.colorMultiplier, 2);
    // The test sets neither the selected colour nor the fade duration on the button; the record
    // has to show them as clear and 0.
    EXPECT_EQ(record->backgroundColorBlock.selectedColor, engine::Color::clear());
    EXPECT_EQ(record->backgroundColorBlock.fadeDuration, 0);
    // A template only supplies values, so its object is switched off once it has been read.
    EXPECT_FALSE(colours->gameObject().activeSelf());
    EXPECT_FALSE(sprites->gameObject().activeSelf());
}

// One flag, changeText, has to turn on the size, style and colour flags of the label's record
// together, while changeMaterial reaches the image parts, even a shine that has no sprite.
TEST_F(SkinTemplatesTest, AButtonTemplateGivesItsLabelsLookAndItsPartsMaterials) {
    auto [skinTemplate, button] = addTemplate<ButtonSkinTemplate, Button>("Labelled");
    engine::GameObject& label = MakeUIObject("Label", &button->gameObject());
    button->text = label.addComponent<Text>();
    button->text->setFont("Serif");
    button->text->setFontSize(31);
    button->text->setFontStyle(engine::Text::FontStyle::Bold);
    button->text->color = kBlue;
    // No field of the button points to the outline. Its colour and distance reach the record
    // because it sits on the same object as the label.
    auto* outline = label.addComponent<engine::Outline>();
    outline->effectColor = kRed;
    outline->effectDistance = {2, -2};
    button->shine = &AddImage(button->gameObject(), "Shine");
    // The check below looks the name up again, so it relies on find giving the same material for
    // the same name until teardown clears the store.
    button->shine->material = engine::Materials::find("UI/Glow");
    skinTemplate->changeText = true;
    skinTemplate->changeMaterial = true;
    skinTemplate->buttonSkinTypes = {kPlay};

    game.Init();

    const auto record = game.GetButtonSkin(kPlay, false);
    ASSERT_NE(record, nullptr);
    const TextSkin& text = record->buttonText;
    EXPECT_EQ(text.textFont, "Serif");
    EXPECT_TRUE(text.changeSize && text.changeStyle && text.changeColor);
    EXPECT_EQ(text.textSize, 31);
    EXPECT_EQ(text.style, engine::Text::FontStyle::Bold);
    EXPECT_EQ(text.textColor, kBlue);
    EXPECT_EQ(text.outlineColor, kRed);
    EXPECT_EQ(text.outlineDistance, (engine::Vector2{2, -2}));
    EXPECT_FALSE(text.changeOutline) << "the label's outline values alone do not switch it";
    EXPECT_TRUE(record->shineSettings.changeMaterial);
    EXPECT_EQ(record->shineSettings.material, engine::Materials::find("UI/Glow"));
    EXPECT_FALSE(record->shineSettings.changeSprite);
}

// The current language's variants set the size and style, the last matching one winning; the
// language's own font is none while the language manager has none, so the label's font stays.
TEST_F(SkinTemplatesTest, TextTemplatesTakeEffectsAndTheCurrentLanguagesVariant) {
    // The variant is chosen while the template is being read, so the language has to be set before
    // Init.
    CONSTANTS::SetLANGUAGE(CONSTANTS::SupportedLanguages::pl);
    auto [skinTemplate, text] = addTemplate<TextSkinTemplate, Text>("Header");
    text->setFont("Sans");
    auto* gradient = text->gameObject().addComponent<engine::Gradient>();
    // Shadow and outline share one object, so the search for a shadow has to tell the two kinds
    // apart.
    auto* shadow = text->gameObject().addComponent<engine::Shadow>();
    auto* outline = text->gameObject().addComponent<engine::Outline>();
    // Switching the outline off splits two results: the record still links to the component, but
    // does not take over its colour and distance.
    outline->setEnabled(false);
    using Variant = TextSkinTemplate::LanguageFontVariant;
    auto variant = [](CONSTANTS::SupportedLanguages language, int size, engine::Text::FontStyle style) {
        Variant v;
        v.language = language;
        v.size = size;
        v.style = style;
        return v;
    };
    using L = CONSTANTS::SupportedLanguages;
    using S = engine::Text::FontStyle;
    // With pl current, the first entry gives 20 and italic, the de entry is passed over, and the
    // third overwrites the first with 22, bold and italic. Stopping at the first match would leave
    // 20.
    skinTemplate->languageVariants = {variant(L::pl, 20, S::Italic), variant(L::de, 40, S::Bold),
                                      variant(L::pl, 22, S::BoldAndItalic)};
    skinTemplate->languageDependent = true;
    skinTemplate->changeGradient = true;
    skinTemplate->changeShadowColor = true;
    skinTemplate->changeOutline = true;
    skinTemplate->textSkinTypes = {FUNCTIONS::UI::SkinTypes::GetTextSkinType("currencyScore")};

    game.Init();

    // Both names of the shared value find the one record.
    const auto record = game.GetTextSkin(TextSkinType::levelButtonTextLocked, false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->textFont, "Sans");
    EXPECT_EQ(record->textSize, 22);
    EXPECT_EQ(record->style, S::BoldAndItalic);
    // The addresses are compared, so the record refers to the template's own components and not to
    // copies. Destroying the template's object would take these effects away from the record.
    EXPECT_EQ(record->gradient.get(), gradient);
    EXPECT_EQ(record->shadow.get(), shadow) << "the plain shadow, not the outline";
    EXPECT_EQ(record->outline.get(), outline);
    EXPECT_TRUE(record->changeGradient && record->changeShadowColor && record->changeOutline);
    EXPECT_EQ(record->outlineColor, engine::Color::clear()) << "a disabled outline gives no outline values";
    EXPECT_EQ(record->outlineDistance, (engine::Vector2{}));

    // The label's own size of 50 must lose. With de current only the second variant matches and
    // gives 40; a template that fell back to its label would give 50.
    text->setFontSize(50);
    CONSTANTS::SetLANGUAGE(L::de);
    skinTemplate->Refresh();
    EXPECT_EQ(record->textSize, 40) << "a refresh writes the same record again";
}

// One row of the table below. The sprite and colour flags serve twice, as the template's input and
// as the flags expected in the record.
struct ImageTemplateCase {
    const char* name;
    bool changeSprite;
    bool changeColor;
    bool languageDependent;
};

// A language-dependent template whose language sprite is missing keeps its own image's sprite.
TEST_F(SkinTemplatesTest, ImageTemplatesWriteWhatTheyAreAskedFor) {
    // This test adds no language manager, so the third row finds no language sprite and has to end
    // like the first, with "ui/own".
    const ImageTemplateCase cases[] = {
        {"sprite", true, false, false},
        {"colour", false, true, false},
        {"language sprite missing", true, false, true},
        {"nothing", false, false, false},
    };
    int index = 0;
    for (const ImageTemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a type of its own: the first uses IconMenu, the second the next value, and
        // so on. With a shared type the row that asks for nothing would still find the sprite
        // written by the first row, because templates leave alone what they are not asked for.
        const auto type = static_cast<ImageSkinType>(static_cast<int>(ImageSkinType::IconMenu) + index++);
        auto [skinTemplate, image] = addTemplate<ImageSkinTemplate, engine::Image>(c.name);
        image->setSprite(testing_support::MakeSprite("ui/own"));
        image->type = engine::Image::Type::Tiled;
        image->color = kBlue;
        skinTemplate->changeSprite = c.changeSprite;
        skinTemplate->changeColor = c.changeColor;
        skinTemplate->languageDependent = c.languageDependent;
        skinTemplate->imageSkinTypes = {type};
        // The template is run alone with the config as its target, so the result of a row does not
        // depend on a search through the scene.
        skinTemplate->Init(game);

        const auto record = game.GetImageSkin(type, false);
        // A listed type is enough for a record to be made, even in the row where no flag is set.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->changeSprite, c.changeSprite);
        EXPECT_EQ(record->sprite, c.changeSprite ? std::optional<Sprite>(Sprite{"ui/own"}) : std::nullopt);
        // The image type has no flag of its own and goes with the sprite. In the colour row the
        // record therefore keeps Simple although the image is Tiled.
        EXPECT_EQ(record->type, c.changeSprite ? engine::Image::Type::Tiled : engine::Image::Type::Simple);
        EXPECT_EQ(record->changeColor, c.changeColor);
        EXPECT_EQ(record->color, c.changeColor ? kBlue : engine::Color::white());
    }
}

// The language manager's sprites count only once it is initialised and has loaded a language.
TEST_F(SkinTemplatesTest, ALanguageDependentImageTemplateTakesTheLoadedLanguageSprite) {
    // The resource folder is moved into the test's own data folder before a manager loads anything
    // from it.
    const std::filesystem::path resources = state.dataFolder() / "resources";
    engine::Paths::setResources(resources);
    engine::Resources::clear();
    // The sprite is later expected under the file's name without its extension, "logo_de", so
    // renaming the file means changing the checks too.
    engine::testutil::writeFile(resources / "Localization" / "de" / "logo_de.png", engine::test::pngHeader(2, 2));
    auto& events = add<ROOT_EventManager>("EventManager");
    add<ROOT_AssetsManager>("AssetsManager");
    auto& languages = add<ROOT_LanguageManager>("LanguageManager");
    auto [skinTemplate, image] = addTemplate<ImageSkinTemplate, engine::Image>("Logo");
    image->setSprite(testing_support::MakeSprite("ui/own"));
    skinTemplate->changeSprite = true;
    skinTemplate->languageDependent = true;
    skinTemplate->languageSpriteType = LanguageSpriteType::Logo;
    skinTemplate->imageSkinTypes = {ImageSkinType::IconMenu};
    // Refresh takes no config and writes to the one given to Init, so the template's Init has to
    // run before the first use of this helper. Refreshing before each read matters because a
    // record does not follow the language manager by itself.
    const auto record = [&] {
        skinTemplate->Refresh();
        return game.GetImageSkin(ImageSkinType::IconMenu, false)->sprite;
    };
    skinTemplate->Init(game);

    languages.Init();
    EXPECT_EQ(record(), std::optional<Sprite>(Sprite{"ui/own"})) << "no sprites before the first change";
    // The current language is set first and the event only announces it, so a listener that asks
    // for the language during the event already gets de.
    CONSTANTS::SetLANGUAGE(CONSTANTS::SupportedLanguages::de);
    events.OnLanguageChanged(CONSTANTS::SupportedLanguages::en, CONSTANTS::SupportedLanguages::de);
    // The sprites are not expected as soon as the event returns; these frames give the loading
    // time to finish.
    for (int frame = 0; frame < 3; ++frame) loop.tick(0.1);
    EXPECT_EQ(record(), std::optional<Sprite>(Sprite{"logo_de"}));
    EXPECT_EQ(engine::Sprites::find("logo_de"), languages.GetSpriteByType(LanguageSpriteType::Logo,
                                                                         CONSTANTS::SupportedLanguages::de));
    // Neither TearDown clears the resources, so the test does it itself before the next one runs.
    engine::Resources::clear();
}

// Frames are the children's sprites in child order; a child without an image leaves an empty frame.
TEST_F(SkinTemplatesTest, AnimationTemplatesReadTheirChildrenOnlyWithATypeList) {
    engine::GameObject& frames = MakeUIObject("Frames");
    auto* skinTemplate = frames.addComponent<AnimationSkinTemplate>();
    AddImage(frames, "First", "ui/frame_1");
    MakeUIObject("Spacer", &frames);
    AddImage(frames, "Third", "ui/frame_3");
    engine::GameObject& untyped = MakeUIObject("Untyped");
    untyped.addComponent<AnimationSkinTemplate>();
    AddImage(untyped, "Only", "ui/frame_only");
    // One template may list several types, and each of them must receive the full list of frames.
    skinTemplate->animationSkinTypes = {AnimationSkinType::dot, AnimationSkinType::cash};
    *game.GetAnimationSkin(AnimationSkinType::dot, true) = {Sprite{"ui/old"}};

    game.Init();

    // The old single frame under dot must be replaced, not added to, so three entries are expected
    // and not four. The empty middle entry keeps "ui/frame_3" at index 2.
    const std::vector<Sprite> expected{Sprite{"ui/frame_1"}, Sprite{}, Sprite{"ui/frame_3"}};
    for (AnimationSkinType type : {AnimationSkinType::dot, AnimationSkinType::cash}) {
        const auto list = game.GetAnimationSkin(type, false);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, expected);
    }
    EXPECT_FALSE(frames.activeSelf());
    EXPECT_TRUE(untyped.activeSelf()) << "a template without types is neither read nor hidden";
}

TEST_F(SkinTemplatesTest, CheckboxScrollbarAndSliderTemplatesReadEachPart) {
    // No change flag is set on the checkbox template; a linked checkmark is enough for both its
    // sprite and its colour to be recorded.
    auto [checkboxTemplate, checkbox] = addTemplate<CheckboxSkinTemplate, Checkbox>("Checkbox");
    checkbox->checkmark = &AddImage(checkbox->gameObject(), "Checkmark", "ui/tick");
    checkbox->checkmark->color = kRed;
    checkboxTemplate->checkboxSkinTypes = {CheckboxSkinType::SettingsMusic};
    auto [scrollbarTemplate, scrollbar] = addTemplate<ScrollbarSkinTemplate, Scrollbar>("Scrollbar");
    scrollbar->handle = &AddImage(scrollbar->gameObject(), "Handle", "ui/handle");
    scrollbarTemplate->scrollbarSkinTypes = {ScrollbarSkinType::journal};
    auto [sliderTemplate, slider] = addTemplate<SliderSkinTemplate, Slider>("Slider");
    slider->fill = &AddImage(slider->gameObject(), "Fill", "ui/fill");
    slider->fill->fillMethod = engine::Image::FillMethod::Radial90;
    slider->fill->fillOrigin = 2;
    slider->fill->fillClockwise = false;
    slider->setDirection(engine::SlideDirection::TopToBottom);
    sliderTemplate->changeSliderType = true;
    sliderTemplate->sliderSkinTypes = {SliderSkinType::Clock};
    // This slider has the same fill method as the first, but its template leaves changeSliderType
    // off. The record must therefore keep its default, Horizontal, and not take Radial90.
    auto [plainTemplate, plain] = addTemplate<SliderSkinTemplate, Slider>("PlainSlider");
    plain->fill = &AddImage(plain->gameObject(), "Fill", "ui/fill");
    plain->fill->fillMethod = engine::Image::FillMethod::Radial90;
    plainTemplate->sliderSkinTypes = {SliderSkinType::Settings};

    game.Init();

    const auto box = game.GetCheckboxSkin(CheckboxSkinType::SettingsMusic, false);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->checkmark.changeSprite && box->checkmark.changeColor);
    EXPECT_EQ(box->checkmark.sprite, Sprite{"ui/tick"});
    EXPECT_EQ(box->checkmark.color, kRed);
    EXPECT_FALSE(box->background.changeSprite) << "the checkbox has no background part";
    const auto bar = game.GetScrollbarSkin(ScrollbarSkinType::journal, false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->handle.sprite, Sprite{"ui/handle"});
    const auto clock = game.GetSliderSkin(SliderSkinType::Clock, false);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->fill.sprite, Sprite{"ui/fill"});
    EXPECT_TRUE(clock->changeSliderType);
    EXPECT_EQ(clock->fillMethod, engine::Image::FillMethod::Radial90);
    EXPECT_EQ(clock->fillOrigin, 2);
    EXPECT_FALSE(clock->clockwise);
    // The direction is recorded, but a slider takes it over only when the record also has
    // overrideFillDirection.
    EXPECT_EQ(clock->sliderDirection, engine::SlideDirection::TopToBottom);
    EXPECT_FALSE(clock->overrideFillDirection) << "no template sets it";
    const auto settings = game.GetSliderSkin(SliderSkinType::Settings, false);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->changeSliderType);
    EXPECT_EQ(settings->fillMethod, engine::Image::FillMethod::Horizontal) << "the fill is read only when asked";
}

// Each template lacks one half: the first lists a type but has no Panel beside it, the second has
// a Panel but lists no type. Both are hidden all the same, unlike an animation template without
// types, which stays active.
TEST_F(SkinTemplatesTest, TemplatesWithoutTheirControlOrTypesWriteNothingButHide) {
    engine::GameObject& bare = MakeUIObject("Bare");
    bare.addComponent<PanelSkinTemplate>()->panelSkinTypes = {PanelSkinType::PopupBackground};
    auto [untyped, panel] = addTemplate<PanelSkinTemplate, Panel>("Untyped");
    panel->background = &AddImage(panel->gameObject(), "Background", "ui/panel");
    untyped->changeSprite = true;

    game.Init();

    // Null means that the missing control stopped the template before a record was made, not that
    // an empty record was written.
    EXPECT_EQ(game.GetPanelSkin(PanelSkinType::PopupBackground, false), nullptr);
    EXPECT_FALSE(bare.activeSelf());
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace Root
