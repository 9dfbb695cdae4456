/*
 * Checks how a resource preview widget picks a settings preset by kind and lays itself out from
 * it. The fixture builds one widget, with its presets component on the same object, and gives the
 * game skin a look for coins. A test fills presetsList and then calls Init with a resource name,
 * up to two amounts and a kind, and reads sizes, skins, texts and visibility straight from the
 * components. The list has to be filled first, because Init looks the preset up. Where a preset or
 * a look is absent, the log is part of the expected result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/meta/ROOT_ResourcePreview.h"
#include "game/meta/ROOT_ResourcePreviewSettingPresets.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Presets = ROOT_ResourcePreviewSettingPresets;
using Preset = Presets::ResourcePreviewSettingsPreset;
using Position = ROOT_ResourcePreview::ResourcePreviewPosition;
using Kind = ResourcePreviewSettings;

// Sets the kind and font size and leaves the other fields at the defaults of Preset. The font size
// also works as a tag: in the fallback test 30, 21 and 22 tell which entry came back. The default
// of 20 differs from the built-in preset's 34, so the two can't be confused.
Preset MakePreset(Kind kind, int fontSize = 20) {
    Preset preset;
    preset.ResourcePreviewVariant = kind;
    preset.fontSize = fontSize;
    return preset;
}

// A 100 x 100 widget: an 80 x 80 icon, a 60 x 40 texts container (first amount with an outline, the
// separator, the second amount) and a background, with its presets beside it; the game skin knows
// the coins' look.
class ResourcePreviewTest : public testing::Test {
protected:
    // The skin and its coins look are in place before the widget is built, so an Init in a test
    // body can find them.
    void SetUp() override {
        config = engine::GameObject::create("Config").addComponent<ROOT_UIConfig>();
        scene.ui->SetGameSkin(config);
        auto look = std::make_shared<ROOT_ResourceUIData>();
        look->SetName("coins");
        config->AddResourceUIData(look);

        engine::GameObject& object = UITestScene::AddRect("Preview", scene.mainCanvas);
        // The object stays inactive until every field below is assigned, so activation finds the
        // icon, texts and background already wired.
        object.setActive(false);
        engine::rectTransformOf(object)->setSizeDelta({100, 100});
        presets = object.addComponent<Presets>();
        preview = object.addComponent<ROOT_ResourcePreview>();
        engine::GameObject& icon = UITestScene::AddRect("Icon", &object);
        engine::rectTransformOf(icon)->setSizeDelta({80, 80});
        preview->resourceIconImage = icon.addComponent<engine::Image>();
        engine::GameObject& texts = UITestScene::AddRect("Texts", &object);
        preview->resourceAmountTextsContainer = engine::rectTransformOf(texts);
        preview->resourceAmountTextsContainer->setSizeDelta({60, 40});
        fitter = texts.addComponent<engine::ContentSizeFitter>();
        // Starts disabled and at PreferredSize, the opposite of what the layout test expects after
        // Init, so a pass there shows that Init changed both.
        fitter->setEnabled(false);
        fitter->setHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        preview->resourceAmountText = AddText(texts, "Amount");
        outline = preview->resourceAmountText->gameObject().addComponent<engine::Outline>();
        preview->separatorText = AddText(texts, "Separator");
        preview->resourceAmountText1 = AddText(texts, "Whole");
        preview->backgroundImage = UITestScene::AddRect("Background", &object).addComponent<SkinableImage>();
        object.setActive(true);
        loop.tick(0.25);
    }
    static SkinableText* AddText(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent).addComponent<SkinableText>();
    }
    engine::Vector2 Size() const { return engine::rectTransformOf(*preview)->sizeDelta(); }
    static bool Shown(const engine::Component* component) { return component->gameObject().activeSelf(); }

    // Members are destroyed from the bottom up, so the scene goes before the loop and the loop
    // before the game state. The raw pointers name components that live on engine objects, and the
    // fixture does not delete them.
    testing_support::ScopedGameState state{"resource-preview"};
    engine::Loop loop;
    UITestScene scene;
    ROOT_UIConfig* config = nullptr;
    Presets* presets = nullptr;
    ROOT_ResourcePreview* preview = nullptr;
    engine::ContentSizeFitter* fitter = nullptr;
    engine::Outline* outline = nullptr;
};

// A kind that is present is returned as it is. For one that is not, the first Default in list
// order wins: Map gives 21, not 22. The list keeps its three entries, so this fallback adds
// nothing.
TEST_F(ResourcePreviewTest, AMissingKindFallsBackToTheFirstDefault) {
    presets->presetsList = {MakePreset(Kind::Shop, 30), MakePreset(Kind::Default, 21), MakePreset(Kind::Default, 22)};
    EXPECT_EQ(presets->GetPreset(Kind::Shop).fontSize, 30);
    engine::LogCapture log;
    EXPECT_EQ(presets->GetPreset(Kind::Map).fontSize, 21);
    EXPECT_TRUE(log.contains("Map")) << "the missing kind is named";
    EXPECT_EQ(presets->presetsList.size(), 3u);
}

// With neither the asked kind nor a Default in the list, GetPreset logs an error and appends a
// Default of its own. That entry stays, so the next miss, for Summary, takes the ordinary fallback
// and logs nothing more.
TEST_F(ResourcePreviewTest, WithoutADefaultTheBuiltInDefaultIsAppendedOnce) {
    presets->presetsList = {MakePreset(Kind::Shop, 30)};
    engine::LogCapture log;
    // Held by value, so the field checks below read what the first call returned, whatever the
    // second call does to the list.
    const Preset first = presets->GetPreset(Kind::Diary);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(presets->GetPreset(Kind::Summary).fontSize, 34);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << "the second call finds it";
    ASSERT_EQ(presets->presetsList.size(), 2u);
    EXPECT_EQ(first.ResourcePreviewVariant, Kind::Default);
    EXPECT_EQ(first.counterPosition, Position::Down);
    EXPECT_EQ(first.counterOffset, (engine::Vector2{0, 0}));
    EXPECT_EQ(first.skinTypeEnough, TextSkinType::CoinsCount);
    EXPECT_EQ(first.skinTypeNotEnough, TextSkinType::CoinsCount);
    EXPECT_EQ(first.skinTypeAfterDivider, TextSkinType::CoinsCount);
    EXPECT_EQ(first.localScale, (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(first.previewSize, (engine::Vector2{0, 0}));
    EXPECT_EQ(first.fontSize, 34);
    EXPECT_FALSE(first.useOutline || first.useBackgroundImage || first.backgroundImage);
}

// The widget grows by the texts container's size on the axis where the texts sit. Above or below
// the icon, 100 + 40 gives a height of 140; to the left or right, 100 + 60 gives a width of 160.
// The icon moves 40 away from the texts on both axes, which matches half of its own 80 and not the
// 60 of the texts' width.
TEST_F(ResourcePreviewTest, EachSideOfTheIconGivesTheWidgetTheTextsRoomOnItsAxis) {
    struct Case {
        Position position;
        engine::Vector2 size;
        engine::Vector2 iconAt;
    };
    // One widget runs through all four cases, so each Init must work from the original 100 x 100.
    // Building on the previous result would give a height of 180 in the second case.
    for (const Case& c : {Case{Position::Up, {100, 140}, {0, -40}}, Case{Position::Down, {100, 140}, {0, 40}},
                          Case{Position::Left, {160, 100}, {40, 0}}, Case{Position::Right, {160, 100}, {-40, 0}}}) {
        SCOPED_TRACE(engine::enumToName(c.position));
        Preset preset = MakePreset(Kind::Default);
        preset.counterPosition = c.position;
        presets->presetsList = {preset};
        preview->Init("coins", 5, Kind::Default);
        EXPECT_EQ(Size(), c.size);
        EXPECT_EQ(engine::rectTransformOf(*preview->resourceIconImage)->anchoredPosition(), c.iconAt);
        EXPECT_TRUE(fitter->enabled());
        preview->ChangeSettingPreset(Kind::Default);
        EXPECT_EQ(Size(), c.size) << "applied again, the widget keeps its size";
    }
    // These two checks hold for the last case, Right, so the order of the cases matters here.
    EXPECT_EQ(fitter->horizontalFit(), engine::ContentSizeFitter::FitMode::Unconstrained) << "right of the icon";
    EXPECT_EQ(preview->resourceAmountText1->alignment(), engine::TextAnchor::MiddleLeft);
}

// No position is set, so the default placement already makes the widget 100 x 140, and previewSize
// is added on top of that. {10, 20} gives 110 x 160. {10, 0} is ignored as a whole: its positive
// width is not applied alone.
TEST_F(ResourcePreviewTest, APreviewSizeGrowsTheWidgetOnlyWhenBothComponentsArePositive) {
    struct Case {
        engine::Vector2 previewSize;
        engine::Vector2 size;
    };
    for (const Case& c : {Case{{0, 0}, {100, 140}}, Case{{10, 0}, {100, 140}}, Case{{0, -5}, {100, 140}},
                          Case{{10, 20}, {110, 160}}}) {
        SCOPED_TRACE(std::to_string(c.previewSize.x) + "," + std::to_string(c.previewSize.y));
        Preset preset = MakePreset(Kind::Default);
        preset.previewSize = c.previewSize;
        presets->presetsList = {preset};
        preview->Init("coins", 5, Kind::Default);
        EXPECT_EQ(Size(), c.size);
    }
    // Read after the last case: the icon and the first amount take the full grown size of the
    // widget, not their own size plus the extra.
    EXPECT_EQ(engine::rectTransformOf(*preview->resourceIconImage)->sizeDelta(), (engine::Vector2{110, 160}));
    EXPECT_EQ(engine::rectTransformOf(*preview->resourceAmountText)->sizeDelta(), (engine::Vector2{110, 160}));
}

// A preset with useOutline flips the outline's enabled state each time it is applied. Init is the
// first application and turns it off; ChangeSettingPreset is the second and turns it back on.
TEST_F(ResourcePreviewTest, AnOutlinePresetAppliedTwiceLeavesTheOutlineAsItWas) {
    Preset preset = MakePreset(Kind::Default);
    preset.useOutline = true;
    presets->presetsList = {preset};
    preview->Init("coins", 5, Kind::Default);
    EXPECT_FALSE(outline->enabled());
    preview->ChangeSettingPreset(Kind::Default);
    EXPECT_TRUE(outline->enabled());
}

TEST_F(ResourcePreviewTest, APresetSetsSkinsScaleFontAndBackground) {
    Preset preset = MakePreset(Kind::Shop, 26);
    preset.skinTypeEnough = TextSkinType::PurchaseCost;
    preset.skinTypeNotEnough = TextSkinType::CollectibleSignPriceCannotPurchase;
    preset.skinTypeAfterDivider = TextSkinType::CoinsCounter;
    preset.localScale = {2, 2, 1};
    // Shop comes second, so the values checked below also show that the preset is chosen by kind
    // and not by place in the list.
    presets->presetsList = {MakePreset(Kind::Default), preset};
    // With 3 of 8 the first amount still gets the skin for enough: Init does not compare the
    // amounts. The caller decides, through ToggleIfResourceEnoughOrNotState. The separator and the
    // second amount share the after-divider skin.
    preview->Init("coins", 3, 8, Kind::Shop);
    EXPECT_EQ(preview->resourceAmountText->Skin(), TextSkinType::PurchaseCost);
    EXPECT_EQ(preview->resourceAmountText1->Skin(), TextSkinType::CoinsCounter);
    EXPECT_EQ(preview->separatorText->Skin(), TextSkinType::CoinsCounter);
    EXPECT_EQ(preview->transform().localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(preview->resourceIconImage->transform().localScale(), (engine::Vector3{2, 2, 1}));
    for (const SkinableText* text : {preview->resourceAmountText.get(), preview->resourceAmountText1.get(),
                                     preview->separatorText.get()}) {
        EXPECT_EQ(text->fontSize(), 26);
    }
    EXPECT_FALSE(Shown(preview->backgroundImage.get())) << "the preset uses no background";

    preview->ToggleIfResourceEnoughOrNotState(false);
    EXPECT_EQ(preview->resourceAmountText->Skin(), TextSkinType::CollectibleSignPriceCannotPurchase);
    preview->ToggleIfResourceEnoughOrNotState(true);
    EXPECT_EQ(preview->resourceAmountText->Skin(), TextSkinType::PurchaseCost);
}

// Runs the three forms of Init on one widget, from two amounts to one to none and back to one.
// Each call has to hide what it does not use and show again what an earlier call hid, or old
// numbers would stay on screen.
TEST_F(ResourcePreviewTest, EachInitShowsItsOwnAmounts) {
    presets->presetsList = {MakePreset(Kind::Default)};
    preview->Init("coins", 3, 8, Kind::Default);
    EXPECT_EQ(preview->resourceAmountText->text(), "3");
    EXPECT_EQ(preview->resourceAmountText1->text(), "8");
    EXPECT_TRUE(Shown(preview->separatorText.get()) && Shown(preview->resourceAmountText1.get()));
    preview->Init("coins", 5, Kind::Default);
    EXPECT_EQ(preview->resourceAmountText->text(), "5");
    EXPECT_FALSE(Shown(preview->separatorText.get()) || Shown(preview->resourceAmountText1.get()))
        << "no total left from before";
    preview->Init("coins", Kind::Default);
    EXPECT_FALSE(Shown(preview->resourceAmountText.get())) << "the icon alone";
    preview->Init("coins", 6, Kind::Default);
    EXPECT_TRUE(Shown(preview->resourceAmountText.get()));
}

// Neither gap stops the widget. Without a look for gems the name is logged and the amount 2 is
// still written.
TEST_F(ResourcePreviewTest, AResourceWithoutALookOrAWidgetWithoutPresetsIsReported) {
    presets->presetsList = {MakePreset(Kind::Default)};
    engine::LogCapture log;
    preview->Init("gems", 2, Kind::Default);
    EXPECT_TRUE(log.contains("gems"));
    EXPECT_EQ(preview->resourceAmountText->text(), "2");

    engine::GameObject& bare = UITestScene::AddRect("Bare", scene.mainCanvas);
    auto* alone = bare.addComponent<ROOT_ResourcePreview>();
    // Clears the line about gems, so the count below covers the bare widget alone: one error from
    // Init and one from the toggle.
    log.clear();
    alone->Init("coins", 1, Kind::Default);
    alone->ToggleIfResourceEnoughOrNotState(true);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u) << "no presets beside it, said each time";
}

TEST_F(ResourcePreviewTest, TheHexValueOfAColourIsClampedTruncatedAndIgnoresAlpha) {
    struct Case {
        engine::Color color;
        std::string hex;
    };
    for (const Case& c : {Case{{1, 0.5f, 0, 1}, "#FF7F00"}, Case{{-0.5f, 2, 0.2f, 0}, "#00FF33"},
                          Case{{0, 0, 0, 1}, "#000000"}, Case{{1, 1, 1, 0.3f}, "#FFFFFF"}}) {
        EXPECT_EQ(ROOT_ResourcePreview::GetColorHexValue(c.color), c.hex);
    }
}

}  // namespace
}  // namespace Root
