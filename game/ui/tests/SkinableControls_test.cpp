/*
 * Checks how skin records reach the controls, and how the controls behave on their own. Some tests
 * hand a record straight to a control's UISkin, others call SetSkin, which looks it up by type in
 * the game skin. A third group goes through the event manager, whose refresh prefers a record of
 * the location skin. The fixture enters both skins in the skin manager, and loop.tick runs the
 * first frame on which controls set themselves up. The remaining tests cover pressing and
 * selecting buttons, visibility in the camera, small helpers and translated labels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/media/material.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/effects.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/controls/InputField.h"
#include "game/ui/controls/ROOT_Greyscale.h"
#include "game/ui/controls/Translator.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableCheckbox.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableScrollbar.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/skins/UILocationConfig.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

using testing_support::AddImage;
using testing_support::MakeSprite;
using testing_support::MakeUIObject;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

// Brings the sprite an image shows into the optional form that records use, so both can be
// compared directly; an image without a sprite gives an empty optional.
std::optional<Sprite> SpriteOf(const engine::Image& image) { return SkinParts::SkinSprite(image.sprite()); }

// Extends the base scene with an event manager and the two skins that lookups and refreshes draw
// from.
class SkinableControlsTest : public testing_support::SkinTest {
protected:
    // The members below are initialised before this body runs, so both skins already exist when
    // their addresses are handed to the skin manager.
    SkinableControlsTest() {
        skins.gameSkin = &game;
        skins.locationSkin = &location;
        // Set by hand here, the location skin must not install and empty itself on its first frame.
        location.setEnabled(false);
    }
    // Materials are shared by name and one test changes a value on one of them, so they are
    // cleared before the base clears the sprites.
    void TearDown() override {
        engine::Materials::clear();
        SkinTest::TearDown();
    }

    template <class T>
    T& addControl(const std::string& name) {
        // Unlike add in the base class, this gives the object a rect transform, which the camera
        // test needs for its size and position.
        return *MakeUIObject(name).addComponent<T>();
    }

    ROOT_EventManager& events = add<ROOT_EventManager>("Events");
    ROOT_UIConfig& game = add<ROOT_UIConfig>("GameSkin");
    UILocationConfig& location = add<UILocationConfig>("LocationSkin");
};

// One row: the image's state before, the record applied to it, and the state expected afterwards.
struct ImageCase {
    const char* name;
    bool enabled;
    const char* sprite;  // "" for none
    ImageSkin record;
    bool enabledAfter;
    std::optional<Sprite> spriteAfter;
};

// An image stays enabled only if it was and shows a sprite afterwards; nothing switches one on.
TEST_F(SkinableControlsTest, AnImageWithoutASpriteEndsDisabledAndNoneIsSwitchedOn) {
    // A record names its sprite only by path, so the sprite has to be registered before a record
    // with "ui/new" is applied.
    MakeSprite("ui/new");
    const auto newSprite = [](bool changeSprite, const char* path) {
        ImageSkin record;
        record.changeSprite = changeSprite;
        if (*path) record.sprite = Sprite{path};
        // Filled differs from the Simple a new image has, so the type shows afterwards whether the
        // record's sprite settings were applied or skipped.
        record.type = engine::Image::Type::Filled;
        return record;
    };
    // In the first row the flag is set without a sprite, which takes the old one away. In the
    // second the record names a sprite but the flag is off, so the image stays empty and is
    // disabled even though nothing was changed on it.
    const ImageCase cases[] = {
        {"sprite taken away", true, "ui/old", newSprite(true, ""), false, std::nullopt},
        {"no sprite, no change", true, "", newSprite(false, "ui/new"), false, std::nullopt},
        {"disabled stays disabled", false, "ui/old", newSprite(true, "ui/new"), false, Sprite{"ui/new"}},
        {"sprite given", true, "", newSprite(true, "ui/new"), true, Sprite{"ui/new"}},
        {"sprite kept", true, "ui/old", newSprite(false, ""), true, Sprite{"ui/old"}},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // AddImage puts a plain Image on the child and registers the sprite; the SkinableImage
        // then joins it on the same object as a second component and starts without that sprite.
        auto& image = *AddImage(MakeUIObject(c.name), "Image", c.sprite).gameObject().addComponent<SkinableImage>();
        // Gives the skinable image the sprite itself, found by the name that AddImage registered
        // one line earlier.
        image.setSprite(SkinParts::EngineSprite(*c.sprite ? std::optional<Sprite>(Sprite{c.sprite}) : std::nullopt));
        image.setEnabled(c.enabled);
        *game.GetImageSkin(ImageSkinType::IconShop, true) = c.record;
        // Every row uses the same type, but the whole record is overwritten first, so nothing of
        // the row before is left in it.
        image.SetSkin(ImageSkinType::IconShop);
        EXPECT_EQ(image.enabled(), c.enabledAfter);
        EXPECT_EQ(SpriteOf(image), c.spriteAfter);
        EXPECT_EQ(image.type, c.record.changeSprite ? engine::Image::Type::Filled : engine::Image::Type::Simple);
    }
}

TEST_F(SkinableControlsTest, AButtonRecordShowsExactlyThePartsWithASpriteAndLeavesTheSelectionFrame) {
    auto& button = addControl<Button>("Button");
    engine::GameObject& self = button.gameObject();
    button.selectionFrame = &AddImage(self, "Frame", "");
    button.background = &AddImage(self, "Background", "ui/background");
    button.frame = &AddImage(self, "Border", "");
    button.shadow = &AddImage(self, "Shadow", "ui/shadow");
    button.highlight = &AddImage(self, "Highlight", "ui/highlight");
    button.icon = &AddImage(self, "Icon", "");
    // The starting states are the reverse of what is expected: the border is on without a sprite
    // and must go off, the shadow is off with a sprite and must come on. A button that left
    // activity alone would fail on both.
    button.frame->gameObject().setActive(true);
    button.shadow->gameObject().setActive(false);
    button.selectionFrame->gameObject().setActive(true);
    const engine::ColorBlock before = button.colors;
    MakeSprite("ui/icon");

    ButtonSkin record;
    // A set flag with no sprite means removal, so the highlight loses "ui/highlight" and is
    // hidden. The icon has the same flag with a sprite and goes from empty to shown.
    record.highlightSettings.changeSprite = true;  // taken away
    record.iconSettings.changeSprite = true;
    record.iconSettings.sprite = Sprite{"ui/icon"};
    // The colour has to arrive even though the border ends up hidden for want of a sprite.
    record.frameSettings.changeColor = true;
    record.frameSettings.color = kRed;
    // The colour block has no flag of its own and is held back until the background's changeColor
    // is set, which happens only for the second call.
    record.backgroundColorBlock.normalColor = kBlue;
    button.UISkin(&record);

    EXPECT_TRUE(button.background->gameObject().activeSelf());
    EXPECT_FALSE(button.frame->gameObject().activeSelf()) << "no sprite";
    EXPECT_EQ(button.frame->color, kRed);
    EXPECT_TRUE(button.shadow->gameObject().activeSelf()) << "has a sprite";
    EXPECT_FALSE(button.highlight->gameObject().activeSelf());
    EXPECT_TRUE(button.icon->gameObject().activeSelf());
    EXPECT_EQ(SpriteOf(*button.icon), Sprite{"ui/icon"});
    EXPECT_TRUE(button.selectionFrame->gameObject().activeSelf()) << "selection owns the frame's activity";
    EXPECT_EQ(button.colors.normalColor, before.normalColor) << "the colour block needs the background's colour";

    record.backgroundImageSettings.changeColor = true;
    button.UISkin(&record);
    EXPECT_EQ(button.colors.normalColor, kBlue);
    // The block is taken over whole: the fade duration was never set in the record and arrives as
    // 0.
    EXPECT_EQ(button.colors.fadeDuration, 0);
    // A null record has to be accepted. Nothing is checked afterwards, only that the call returns.
    button.UISkin(nullptr);
}

// One row: whether the label already has an outline, the values in the record, and the result.
struct OutlineCase {
    const char* name;
    bool hasOutline;
    engine::Vector2 distance;
    engine::Color color;
    bool outlined;  // an enabled outline afterwards
};

TEST_F(SkinableControlsTest, ATextRecordSwitchesTheOutlineOffForNoDistanceOrNoAlpha) {
    // The record asks for an outline in every row, so distance and alpha decide. The fourth row
    // has no outline and must be given one, and in the last there is nothing to switch off.
    const OutlineCase cases[] = {
        {"zero distance", true, {0, 0}, kRed, false},
        {"transparent", true, {1, -1}, {1, 0, 0, 0}, false},
        {"shown", true, {1, -1}, kRed, true},
        {"added", false, {2, 2}, kRed, true},
        {"none to switch off", false, {0, 0}, kRed, false},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& text = addControl<Text>(c.name);
        if (c.hasOutline) text.gameObject().addComponent<engine::Outline>();
        TextSkin record;
        record.changeOutline = true;
        record.outlineDistance = c.distance;
        record.outlineColor = c.color;
        text.UISkin(&record);
        const auto* outline = text.getComponent<engine::Outline>();
        // A missing outline and a disabled one both count as not outlined, so the last row accepts
        // either.
        EXPECT_EQ(outline && outline->enabled(), c.outlined);
        // In the skipped rows the pointer may be null, so the reads below must not be reached.
        if (!c.outlined) continue;
        EXPECT_EQ(outline->effectColor, c.color);
        EXPECT_EQ(outline->effectDistance, c.distance);
    }
}

// The effects on the first object stand for a template's, the ones on the label are its own.
// Values have to move from one component to the other while the label keeps its own components.
TEST_F(SkinableControlsTest, ATextRecordCopiesTheTemplatesEffectsOntoTheLabelsOwn) {
    engine::GameObject& source = MakeUIObject("Template");
    auto* gradient = source.addComponent<engine::Gradient>();
    gradient->gradientType = engine::Gradient::Type::Horizontal;
    gradient->startColor = kRed;
    auto* shadow = source.addComponent<engine::Shadow>();
    shadow->effectDistance = {3, -3};
    auto* outline = source.addComponent<engine::Outline>();
    // Serves as the marker for a copied outline: the label's own outline starts with true, so
    // false can only have come from here.
    outline->useGraphicAlpha = false;
    outline->effectColor = kBlue;
    auto& text = addControl<Text>("Label");
    auto* ownGradient = text.gameObject().addComponent<engine::Gradient>();
    auto* ownShadow = text.gameObject().addComponent<engine::Shadow>();
    auto* ownOutline = text.gameObject().addComponent<engine::Outline>();
    TextSkin record;
    // A font name needs no flag to be applied, whereas the size does.
    record.textFont = "Serif";
    record.changeSize = true;
    record.textSize = 33;
    record.changeGradient = true;
    record.gradient = gradient;
    record.changeShadowColor = true;
    record.shadow = shadow;
    record.outline = outline;  // copied only with changeOutline

    text.UISkin(&record);
    EXPECT_EQ(text.font(), "Serif");
    EXPECT_EQ(text.fontSize(), 33);
    EXPECT_EQ(ownGradient->gradientType, engine::Gradient::Type::Horizontal);
    EXPECT_EQ(ownGradient->startColor, kRed);
    EXPECT_EQ(ownShadow->effectDistance, (engine::Vector2{3, -3}));
    // The record already links to the outline, but with changeOutline off the label's own must
    // stay as it was.
    EXPECT_TRUE(ownOutline->useGraphicAlpha);

    record.changeOutline = true;
    // A distance that is not zero and an opaque colour keep the outline switched on. The record's
    // red is written first and the template's blue then replaces it.
    record.outlineDistance = {1, 1};
    record.outlineColor = kRed;
    text.UISkin(&record);
    EXPECT_FALSE(ownOutline->useGraphicAlpha);
    EXPECT_EQ(ownOutline->effectColor, kBlue) << "the template's outline comes last";
}

// Lets controls of different classes go through one check, as each row hides its own class and
// types behind the same call.
struct MissingRecordCase {
    const char* name;
    // Builds a control showing "ui/own", skins it with a styled type, then with a type without a record;
    // answers the sprite it shows.
    std::function<std::optional<Sprite>()> run;
};

// The styled type's record gives "ui/styled"; the next type has no game record, and the look stays.
TEST_F(SkinableControlsTest, SetSkinWithoutAGameRecordKeepsTheCurrentLook) {
    MakeSprite("ui/own");
    MakeSprite("ui/styled");
    ImageSkin styled;
    styled.changeSprite = true;
    styled.sprite = Sprite{"ui/styled"};
    *game.GetImageSkin(ImageSkinType::IconShop, true) = styled;
    ButtonSkin::ButtonImageSettings styledPart;
    styledPart.changeSprite = true;
    styledPart.sprite = Sprite{"ui/styled"};
    game.GetButtonSkin(ButtonSkinType::play, true)->backgroundImageSettings = styledPart;
    // The values go by position: sprite flag, sprite, colour flag, colour, type. Reordering the
    // struct's fields would change what this line means.
    game.GetPanelSkin(PanelSkinType::PopupBackground, true)->backgroundImageSettings =
        PanelSkin::PanelImageSettings{true, Sprite{"ui/styled"}, false, {}, engine::Image::Type::Simple};
    game.GetCheckboxSkin(CheckboxSkinType::Settings, true)->checkmark = styled;
    game.GetScrollbarSkin(ScrollbarSkinType::journal, true)->handle = styled;
    game.GetSliderSkin(SliderSkinType::Clock, true)->fill = styled;

    // Links a new child image into the control's slot and also returns it, so a case can still
    // read the image after skinning.
    const auto part = [](auto& control, engine::Ptr<Image>& slot) -> Image& {
        slot = &AddImage(control.gameObject(), "Part", "ui/own");
        return *slot;
    };
    // Each case calls SetSkin twice, first with a type that has a record and then with one that
    // has none. "ui/own" at the end would mean that the first call did nothing, and no sprite
    // would mean that the second wiped the look; only "ui/styled" passes.
    const MissingRecordCase cases[] = {
        {"button", [&] {
             auto& c = addControl<SkinableButton>("Button");
             Image& shown = part(c, c.background);
             c.SetSkin(ButtonSkinType::play);
             c.SetSkin(ButtonSkinType::cancel);
             return SpriteOf(shown);
         }},
        {"image", [&] {
             auto& c = addControl<SkinableImage>("Image");
             // Here the control is itself the image, so it needs no part and is read directly.
             c.setSprite(MakeSprite("ui/own"));
             c.SetSkin(ImageSkinType::IconShop);
             c.SetSkin(ImageSkinType::IconMenu);
             return SpriteOf(c);
         }},
        {"panel", [&] {
             auto& c = addControl<SkinablePanel>("Panel");
             Image& shown = part(c, c.background);
             c.SetSkin(PanelSkinType::PopupBackground);
             c.SetSkin(PanelSkinType::PopupContent);
             return SpriteOf(shown);
         }},
        {"checkbox", [&] {
             auto& c = addControl<SkinableCheckbox>("Checkbox");
             Image& shown = part(c, c.checkmark);
             c.SetSkin(CheckboxSkinType::Settings);
             c.SetSkin(CheckboxSkinType::SettingsSound);
             return SpriteOf(shown);
         }},
        {"scrollbar", [&] {
             auto& c = addControl<SkinableScrollbar>("Scrollbar");
             Image& shown = part(c, c.handle);
             c.SetSkin(ScrollbarSkinType::journal);
             c.SetSkin(ScrollbarSkinType::previously);
             return SpriteOf(shown);
         }},
        {"slider", [&] {
             auto& c = addControl<SkinableSlider>("Slider");
             Image& shown = part(c, c.fill);
             c.SetSkin(SliderSkinType::Clock);
             c.SetSkin(SliderSkinType::Minigame);
             return SpriteOf(shown);
         }},
    };
    for (const MissingRecordCase& c : cases) EXPECT_EQ(c.run(), Sprite{"ui/styled"}) << c.name;

    // A label shows no sprite, so it stays outside the table and is judged by its font.
    auto& text = addControl<SkinableText>("Text");
    game.GetTextSkin(TextSkinType::hudScore, true)->textFont = "Styled";
    text.SetSkin(TextSkinType::hudScore);
    text.SetSkin(TextSkinType::dayEnd);
    EXPECT_EQ(text.font(), "Styled");
}

// A checkbox keeps an empty record for a type without one, and the refresh applies it: a part
// without a sprite goes off. A button forgets its record, so the refresh leaves it alone.
TEST_F(SkinableControlsTest, TheRefreshAppliesTheCachedEmptyRecordOfACheckboxOnly) {
    auto& checkbox = addControl<SkinableCheckbox>("Checkbox");
    // The part has no sprite on purpose, because an empty record switches off exactly such parts.
    // The button's icon below is set up the same way for the comparison.
    checkbox.frame = &AddImage(checkbox.gameObject(), "Frame");
    auto& button = addControl<SkinableButton>("Button");
    button.icon = &AddImage(button.gameObject(), "Icon");
    checkbox.SetSkin(CheckboxSkinType::SettingsHints);
    button.SetSkin(ButtonSkinType::settings);
    // SetSkin alone must leave the frame on. The empty record is only remembered at this point and
    // takes effect with UISkin.
    ASSERT_TRUE(checkbox.frame->enabled());

    checkbox.UISkin();
    button.UISkin();
    EXPECT_FALSE(checkbox.frame->enabled());
    // A button hides a part through its object and a checkbox through the image's enabled state.
    // Both are checked so that neither way of hiding goes unnoticed.
    EXPECT_TRUE(button.icon->gameObject().activeSelf());
    EXPECT_TRUE(button.icon->enabled());
}

// Controls that exist before the UI is initialised are skinned when it is (here at the latest); every
// refresh of the interface then prefers the location skin's record.
TEST_F(SkinableControlsTest, ControlsAreSkinnedOnceTheUIIsInitialisedAndRefreshedFromTheLocationFirst) {
    MakeSprite("ui/game");
    MakeSprite("ui/location");
    auto record = [](const char* sprite) {
        ImageSkin r;
        r.changeSprite = true;
        r.sprite = Sprite{sprite};
        return r;
    };
    *game.GetImageSkin(ImageSkinType::IconJournal, true) = record("ui/game");
    // Enabled while there is no UI manager yet, the image is left alone until its first frame.
    engine::destroy(ui.gameObject());
    // The frame in between lets the removal finish, so the image is created with no manager
    // around. From here on the fixture's ui and skins refer to a destroyed object and must not be
    // used in this test.
    loop.tick(0.25);
    auto& image = addControl<SkinableImage>("Image");
    image.setSprite(MakeSprite("ui/own"));
    image.imageSkinType = ImageSkinType::IconJournal;
    auto& baseUI = add<ROOT_UIManager>("BaseUI");
    auto& manager = *baseUI.SkinableManager();
    // The fixture's constructor connected the skins to the manager that is now gone, so the new
    // one has to be connected again.
    manager.gameSkin = &game;
    manager.locationSkin = &location;
    // Counted before the image's first frame, so the comparisons below show exactly how many
    // subscriptions the image adds.
    const size_t refreshers = events.RefreshUI.count();
    loop.tick(0.25);
    baseUI.Init();

    EXPECT_EQ(SpriteOf(image), Sprite{"ui/game"});
    EXPECT_EQ(events.RefreshUI.count(), refreshers + 1);
    // Both calls go through the setup path again. A second subscription would skin the image twice
    // on every refresh.
    image.Refresh();
    events.OnUIInitialized();
    EXPECT_EQ(events.RefreshUI.count(), refreshers + 1) << "skinned once, subscribed once";

    *location.GetImageSkin(ImageSkinType::IconJournal, true) = record("ui/location");
    EXPECT_EQ(SpriteOf(image), Sprite{"ui/game"}) << "records are applied, not watched";
    events.OnRefreshUI();
    EXPECT_EQ(SpriteOf(image), Sprite{"ui/location"});
    // The location's record still exists, so it still comes before the game's. Falling back
    // because of the missing flag would bring "ui/game" here.
    location.GetImageSkin(ImageSkinType::IconJournal, false)->changeSprite = false;
    events.OnRefreshUI();
    EXPECT_EQ(SpriteOf(image), Sprite{"ui/location"}) << "an unflagged location record keeps the look";
    location.GetImageSkin(ImageSkinType::IconJournal, false)->sprite = Sprite{"ui/game"};
    *game.GetImageSkin(ImageSkinType::IconJournal, false) = record("ui/game");
    // The location's record has no flag set and cannot change the sprite, so the return to
    // "ui/game" must come from the game skin's record, which this call applies.
    image.UIGameSkin();
    EXPECT_EQ(SpriteOf(image), Sprite{"ui/game"});
}

TEST_F(SkinableControlsTest, WithoutAUIManagerASkinableControlDoesNothingOnItsFirstFrame) {
    engine::destroy(ui.gameObject());
    loop.tick(0.25);
    auto& button = addControl<SkinableButton>("Button");
    // The selection frame shows whether the button's first frame ran, since that is when a button
    // hides it.
    button.selectionFrame = &AddImage(button.gameObject(), "Frame");
    // Taken after the button was added, so the comparison covers only what happens during the
    // first frame.
    const size_t waiting = events.UIInitialized.count();
    loop.tick(0.25);
    EXPECT_TRUE(button.selectionFrame->gameObject().activeSelf()) << "the button's own first frame did not run";
    EXPECT_EQ(events.UIInitialized.count(), waiting);
}

// Builds settings with both flags set. An empty name therefore does not mean "leave it" but takes
// the part's sprite away.
PanelSkin::PanelImageSettings PanelPart(const char* sprite, engine::Color color) {
    PanelSkin::PanelImageSettings settings;
    settings.changeSprite = true;
    if (*sprite) settings.sprite = Sprite{sprite};
    settings.changeColor = true;
    settings.color = color;
    return settings;
}

TEST_F(SkinableControlsTest, PanelsAndSlidersApplyTheirParts) {
    MakeSprite("ui/panel");
    auto& panel = addControl<Panel>("Panel");
    panel.background = &AddImage(panel.gameObject(), "Background");
    panel.frame = &AddImage(panel.gameObject(), "Frame", "ui/frame");
    panel.text = MakeUIObject("Label", &panel.gameObject()).addComponent<Text>();
    PanelSkin panelRecord;
    panelRecord.backgroundImageSettings = PanelPart("ui/panel", kRed);
    // The frame starts with "ui/frame" and loses it, which has to hide its object, while the
    // background gains a sprite and stays active.
    panelRecord.frameSettings = PanelPart("", kBlue);
    panelRecord.buttonText.changeColor = true;
    panelRecord.buttonText.textColor = kBlue;
    panel.UISkin(&panelRecord);
    EXPECT_TRUE(panel.background->gameObject().activeSelf());
    EXPECT_EQ(panel.background->color, kRed);
    EXPECT_FALSE(panel.frame->gameObject().activeSelf());
    // The panel's label takes its look from the record's buttonText, as a button's label does.
    EXPECT_EQ(panel.text->color, kBlue);

    auto& slider = addControl<Slider>("Slider");
    slider.fill = &AddImage(slider.gameObject(), "Fill", "ui/fill");
    SliderSkin sliderRecord;
    sliderRecord.fill.type = engine::Image::Type::Filled;
    sliderRecord.fillMethod = engine::Image::FillMethod::Vertical;
    sliderRecord.fillOrigin = 1;
    sliderRecord.sliderDirection = engine::SlideDirection::BottomToTop;
    slider.UISkin(&sliderRecord);
    // Radial360 is the value the fill image started with, so the first call has not touched it.
    EXPECT_EQ(slider.fill->fillMethod, engine::Image::FillMethod::Radial360) << "needs changeSliderType";
    sliderRecord.changeSliderType = true;
    slider.UISkin(&sliderRecord);
    // The fill's type arrives through changeSliderType alone; the fill's own changeSprite is never
    // set here.
    EXPECT_EQ(slider.fill->type, engine::Image::Type::Filled);
    EXPECT_EQ(slider.fill->fillMethod, engine::Image::FillMethod::Vertical);
    EXPECT_EQ(slider.fill->fillOrigin, 1);
    // The record's clockwise was left at its default, and that false is written together with the
    // method and origin.
    EXPECT_FALSE(slider.fill->fillClockwise);
    EXPECT_EQ(slider.direction(), engine::SlideDirection::LeftToRight) << "needs overrideFillDirection";
    sliderRecord.overrideFillDirection = true;
    slider.UISkin(&sliderRecord);
    EXPECT_EQ(slider.direction(), engine::SlideDirection::BottomToTop);
}

TEST_F(SkinableControlsTest, AButtonTracksItsPressShowsItsSelectionAndReportsItsClicks) {
    auto& input = *ui.gameObject().addComponent<ROOT_InputManager>();
    auto& button = addControl<Button>("Play");
    button.selectionFrame = &AddImage(button.gameObject(), "Frame");
    // The first frame has to run before the selection is tested, because it hides the frame that
    // would otherwise be active from the start.
    loop.tick(0.25);
    EXPECT_FALSE(button.selectionFrame->gameObject().activeSelf()) << "hidden on the first frame";

    engine::PointerEventData pointer;
    engine::BaseEventData selection;
    button.onPointerDown(pointer);
    EXPECT_TRUE(button.IsDown());
    // Leaving the button while pressed ends the press just as letting go does, so a second press
    // is needed to test the release.
    button.onPointerExit(pointer);
    EXPECT_FALSE(button.IsDown());
    button.onPointerDown(pointer);
    button.onPointerUp(pointer);
    EXPECT_FALSE(button.IsDown());
    button.onSelect(selection);
    EXPECT_TRUE(button.selectionFrame->gameObject().activeSelf());
    button.onDeselect(selection);
    EXPECT_FALSE(button.selectionFrame->gameObject().activeSelf());

    // Both receivers write into one list, so the comparison checks their order as well: the
    // button's own listeners come before the shared event.
    std::vector<std::string> heard;
    button.onClick.addListener([&] { heard.push_back("listener"); });
    // The handler refers to the list above. The subscription is declared after it and is therefore
    // destroyed before it.
    const engine::Subscription buttonClick = events.ButtonClick.subscribe([&](Button* clicked) { heard.push_back(clicked ? clicked->name() : "none"); });
    button.onPointerClick(pointer);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener", "Play"}));
    (void)input;
}

// The gameplay camera at the origin sees 10 units high; a button is visible only with all four corners.
TEST_F(SkinableControlsTest, AButtonIsFullyVisibleWithEveryCornerInTheGameplayCamera) {
    auto& cameras = add<ROOT_CameraManager>("Cameras");
    engine::GameObject& eye = engine::GameObject::create("Gameplay");
    // The buttons lie at depth 0, so the camera is moved back by 10 to have them in front of it.
    eye.transform().setPosition({0, 0, -10});
    cameras.gameplayCamera = eye.addComponent<engine::Camera>();
    struct Case {
        engine::Vector3 position;
        bool visible;
    };
    // The view reaches from -5 to 5 in height and the button is 2 high. At y 3 its top edge is at
    // 4 and still inside; at 4.5 it reaches 5.5, so the upper corners are out although the centre
    // is visible. At -20 no corner is inside.
    const Case cases[] = {{{0, 0, 0}, true}, {{3, 3, 0}, true}, {{0, 4.5f, 0}, false}, {{0, -20, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        auto& button = addControl<Button>("Button");
        auto* rect = button.GetRectTransform();
        rect->setSizeDelta({2, 2});
        rect->setPosition(c.position);
        EXPECT_EQ(button.IsFullyVisible(), c.visible);
    }
}

TEST_F(SkinableControlsTest, ButtonsWithoutACameraOrRectangleAreNotFullyVisible) {
    auto& button = addControl<Button>("Button");
    EXPECT_NE(button.GetRectTransform(), nullptr);
    EXPECT_FALSE(button.IsFullyVisible()) << "no camera manager";
    // Created without a rect transform, this button has no corners to test, and the answer must be
    // false and not a failed access.
    auto& plain = *engine::GameObject::create("Plain").addComponent<Button>();
    EXPECT_EQ(plain.GetRectTransform(), nullptr);
    EXPECT_FALSE(plain.IsFullyVisible());
}

TEST_F(SkinableControlsTest, SmallControlHelpers) {
    auto& label = addControl<Text>("Label");
    // Called twice to show that the fitter is added once and then reused.
    label.FitSize();
    label.FitSize();
    ASSERT_EQ(label.getComponents<engine::ContentSizeFitter>().size(), 1u);
    EXPECT_EQ(label.getComponent<engine::ContentSizeFitter>()->verticalFit(),
              engine::ContentSizeFitter::FitMode::PreferredSize);

    auto& button = addControl<Button>("Button");
    // With no label linked yet, the call has to do nothing. Once the label is there, two calls
    // must still leave it with a single Translator.
    button.Translate();
    button.text = &label;
    button.Translate();
    button.Translate();
    EXPECT_EQ(label.getComponents<Translator>().size(), 1u);

    auto& input = *ui.gameObject().addComponent<ROOT_InputManager>();
    auto& field = addControl<InputField>("Field");
    engine::BaseEventData selection;
    // The field is not given the input manager; on being selected it has to find it and report
    // itself as the active one.
    field.onSelect(selection);
    EXPECT_EQ(input.activeInputField.get(), &field);

    auto& greyscale = *label.gameObject().addComponent<ROOT_Greyscale>();
    greyscale.SetGreyscaleEffect();  // no material: nothing to drive
    greyscale.greyscaleMaterial = engine::Materials::find("UI/Greyscale");
    greyscale.SetGreyscaleEffect();
    // The effect is a value on the material itself, 1 for on and 0 for off, so whatever else uses
    // this material changes with it.
    EXPECT_EQ(greyscale.greyscaleMaterial->getFloat("_Power"), 1);
    greyscale.ClearGreyscaleEffect();
    EXPECT_EQ(greyscale.greyscaleMaterial->getFloat("_Power"), 0);
}

// A static translator puts the translation in once; a language change translates its key again.
TEST_F(SkinableControlsTest, TranslatorsKeepTheirLabelTranslated) {
    auto& texts = add<testing_services::FakeTranslations>("Texts");
    // The table maps keys to texts, and the label starts out showing the key.
    texts.texts = {{"ui_play", "Play"}};
    auto& label = addControl<engine::Text>("Label");
    label.setText("ui_play");
    auto& translator = *label.gameObject().addComponent<Translator>();
    EXPECT_TRUE(translator.Initialized());
    // Before the first translation the label still shows the key, which counts as modified text;
    // after translating, the same question gives false.
    EXPECT_TRUE(translator.CheckIfTextWasModified());
    translator.Translate(false);
    EXPECT_EQ(label.text(), "Play");
    EXPECT_FALSE(translator.CheckIfTextWasModified());

    // Changing the table alone does not touch the label. "Play" is no key in it either, so the
    // later switch to "Graj" works only because the translator has kept "ui_play".
    texts.texts["ui_play"] = "Graj";
    using L = CONSTANTS::SupportedLanguages;
    events.OnLanguageChanged(L::en, L::en);
    EXPECT_EQ(label.text(), "Play") << "the same language";
    events.OnLanguageChanged(L::en, L::pl);
    EXPECT_EQ(label.text(), "Graj");

    auto& dynamicLabel = addControl<engine::Text>("Dynamic");
    dynamicLabel.setText("ui_play");
    // The object is inactive while the component is added, so the type can be set before the
    // translator is enabled for the first time. On an active object it would be enabled before its
    // type was changed.
    dynamicLabel.gameObject().setActive(false);
    dynamicLabel.gameObject().addComponent<Translator>()->type = Translator::Type::Dynamic;
    dynamicLabel.gameObject().setActive(true);
    EXPECT_EQ(dynamicLabel.text(), "Graj") << "a dynamic translator translates when enabled";
}

}  // namespace
}  // namespace Root
