/*
 * Fills a widget with a resource's icon and up to two amounts, and lays it out from a preset. The
 * Init overloads share BaseInit, which records the original sizes, sets the icon and applies the
 * preset; they then show the texts they need and write the numbers. ApplySettingsPreset does the
 * styling through the same Change methods that callers can use, in an order that matters because
 * placing the texts resets the widget's size and the font size. The preset kind is stored, so
 * ToggleIfResourceEnoughOrNotState can later pick the matching skin. Widget parts that are not
 * assigned are skipped.
 */
#include "game/meta/ROOT_ResourcePreview.h"

#include <array>
#include <cstdio>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/meta/ROOT_ResourcePreviewSettingPresets.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/skins/UISkins.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcePreview, engine::Component)

namespace {

using Position = ROOT_ResourcePreview::ResourcePreviewPosition;

// Passes null through, so callers need only one test for a part that is unassigned or has no rect.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? engine::rectTransformOf(*component) : nullptr;
}

void SetShown(const engine::Component* component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

// 0..1 to 0..255, truncated; NaN counts as 0.
int ColorByte(float component) {
    const float clamped = component > 0 ? (component < 1 ? component : 1) : 0;
    return static_cast<int>(clamped * 255);
}

}  // namespace

void ROOT_ResourcePreview::fields(engine::Fields& f) {
    f("resourcePreviePosition", resourcePreviePosition)("resourceAmountTextsContainer", resourceAmountTextsContainer)(
        "resourceIconImage", resourceIconImage)("backgroundImage", backgroundImage)("separatorText", separatorText)(
        "resourceAmountText", resourceAmountText)("resourceAmountText1", resourceAmountText1);
}

void ROOT_ResourcePreview::Init(const std::string& resourceName, ResourcePreviewSettings settings) {
    BaseInit(resourceName, settings);
    ShowAmounts(false, false);
}

void ROOT_ResourcePreview::Init(const std::string& resourceName, int amount, ResourcePreviewSettings settings) {
    BaseInit(resourceName, settings);
    ShowAmounts(true, false);
    ChangeAmountText(amount);
}

void ROOT_ResourcePreview::Init(const std::string& resourceName, int amount1, int amount2,
                                ResourcePreviewSettings settings) {
    BaseInit(resourceName, settings);
    ShowAmounts(true, true);
    ChangePartialAmountText(amount1, amount2);
}

// Runs before the amounts are shown or written. The container's size has to be recorded ahead of
// ApplySettingsPreset, because PlaceTexts computes its offsets from the recorded value.
void ROOT_ResourcePreview::BaseInit(const std::string& resourceName, ResourcePreviewSettings settings) {
    _resourceName = resourceName;
    _amounts.clear();
    _startAnchorPositions.clear();
    _rect = engine::rectTransformOf(gameObject());
    // Kept from the first Init: the texts' room is added to this size at every preset applied.
    if (!_startDeltaSize && _rect) _startDeltaSize = _rect->sizeDelta();
    ShowIcon(resourceName);
    if (engine::RectTransform* container = resourceAmountTextsContainer.get()) {
        _resourceAmountTextsContainerDeltaSize = container->sizeDelta();
        _resourceAmountTextsContainerAnchoredPosition = container->anchoredPosition();
        if (auto* fitter = container->gameObject().getComponent<engine::ContentSizeFitter>()) fitter->setEnabled(true);
    }
    // Stored even when no presets component is found, so SettingType reports the kind that was
    // asked for.
    _resourcePreviewSettingType = settings;
    ApplySettingsPreset(settings);
}

// A resource without data is logged and the icon keeps its present sprite; BaseInit carries on
// with the layout either way. Data without an icon path also leaves the sprite alone, but without
// a log entry.
void ROOT_ResourcePreview::ShowIcon(const std::string& resourceName) {
    const ROOT_UIConfig* config = UISkins::GameSkin();
    std::shared_ptr<ROOT_ResourceUIData> data;
    if (!config || !config->TryGetResourceUIData(resourceName, data) || !data) {
        ROOT_DebugManager::Error("ROOT_ResourcePreview: no resource data found of the name " + resourceName + ".");
        return;
    }
    engine::Image* icon = resourceIconImage.get();
    if (icon && data->Icon() && !data->Icon()->path.empty()) icon->setSprite(engine::Sprites::find(data->Icon()->path));
}

void ROOT_ResourcePreview::ShowAmounts(bool first, bool partial) {
    SetShown(resourceAmountText.get(), first);
    SetShown(separatorText.get(), partial);
    SetShown(resourceAmountText1.get(), partial);
}

void ROOT_ResourcePreview::SetAmounts(const std::string& first, const std::string& second) {
    if (SkinableText* text = resourceAmountText.get()) text->setText(first);
    if (SkinableText* text = resourceAmountText1.get()) text->setText(second);
}

void ROOT_ResourcePreview::ChangeAmountText(int newAmount) {
    if (SkinableText* text = resourceAmountText.get()) text->setText(std::to_string(newAmount));
}

// The unsigned overload prints amounts above the int range as they are: 3000000000 stays
// 3000000000 and does not turn negative.
void ROOT_ResourcePreview::ChangeAmountText(std::uint32_t newAmount) {
    if (SkinableText* text = resourceAmountText.get()) text->setText(std::to_string(newAmount));
}

void ROOT_ResourcePreview::ChangePartialAmountText(int newAmount1, int newAmount2) {
    SetAmounts(std::to_string(newAmount1), std::to_string(newAmount2));
}

void ROOT_ResourcePreview::ChangePartialAmountText(std::uint32_t newAmount1, std::uint32_t newAmount2) {
    SetAmounts(std::to_string(newAmount1), std::to_string(newAmount2));
}

void ROOT_ResourcePreview::ChangeTextColor(engine::Color color) {
    if (SkinableText* text = resourceAmountText.get()) text->color = color;
}

void ROOT_ResourcePreview::ChangeTextSkin(TextSkinType skinType) {
    if (SkinableText* text = resourceAmountText.get()) text->SetSkin(skinType);
}

void ROOT_ResourcePreview::ChangeTextSkin(TextSkinType skinType, TextSkinType skinTypeAfterDivider) {
    ChangeTextSkin(skinType);
    if (SkinableText* text = resourceAmountText1.get()) text->SetSkin(skinTypeAfterDivider);
    if (SkinableText* text = separatorText.get()) text->SetSkin(skinTypeAfterDivider);
}

void ROOT_ResourcePreview::ToggleResourceIcon(bool show) { SetShown(resourceIconImage.get(), show); }

// Has an effect only when the first amount's text carries an Outline component.
void ROOT_ResourcePreview::ToggleOutline() {
    const SkinableText* text = resourceAmountText.get();
    if (auto* outline = text ? text->getComponent<engine::Outline>() : nullptr) outline->setEnabled(!outline->enabled());
}

// The text and the icon are set to the widget's new size, not grown from their own. A widget of
// 130 by 40 with size {10, 10} makes all three 140 by 50, whatever the text and icon measured
// before.
void ROOT_ResourcePreview::ChangeSize(engine::Vector2 size) {
    engine::RectTransform* rect = engine::rectTransformOf(gameObject());
    if (!rect) return;
    const engine::Vector2 grown = rect->sizeDelta() + size;
    rect->setSizeDelta(grown);
    if (engine::RectTransform* text = RectOf(resourceAmountText.get())) text->setSizeDelta(grown);
    if (engine::RectTransform* icon = RectOf(resourceIconImage.get())) icon->setSizeDelta(grown);
}

// The scale replaces the old one on each part and is not multiplied into it, so applying the same
// preset twice gives the same scale.
void ROOT_ResourcePreview::ChangeLocalScale(engine::Vector3 scale) {
    transform().setLocalScale(scale);
    if (const SkinableText* text = resourceAmountText.get()) text->transform().setLocalScale(scale);
    if (const engine::Image* icon = resourceIconImage.get()) icon->transform().setLocalScale(scale);
}

void ROOT_ResourcePreview::ChangeFontSize(int size) {
    for (SkinableText* text : {resourceAmountText.get(), resourceAmountText1.get(), separatorText.get()}) {
        if (text) text->setFontSize(size == -1 ? text->resizeTextMaxSize() : size);
    }
}

void ROOT_ResourcePreview::ChangeTextPosition(ResourcePreviewPosition position, engine::Vector2 offset) {
    engine::RectTransform* rect = engine::rectTransformOf(gameObject());
    engine::RectTransform* container = resourceAmountTextsContainer.get();
    if (rect && container) {
        const bool sideways = position == Position::Left || position == Position::Right;
        const engine::Vector2 room = container->sizeDelta();
        // Starting from the size kept at the first Init stops the widget from growing with each
        // preset. With a base of 100 by 40 and texts of 30 by 20, Left or Right gives 130 by 40,
        // and Up or Down gives 100 by 60. Before an Init the current size serves as the base.
        const engine::Vector2 base = _startDeltaSize.value_or(rect->sizeDelta());
        rect->setSizeDelta(sideways ? engine::Vector2{base.x + room.x, base.y} : engine::Vector2{base.x, base.y + room.y});
        PlaceTexts(*container, position, offset);
    }
    // Puts the texts back to their largest auto-size even when nothing could be placed; a preset
    // with its own font size sets it after this.
    ChangeFontSize(-1);
}

void ROOT_ResourcePreview::PlaceTexts(engine::RectTransform& container, ResourcePreviewPosition position,
                                      engine::Vector2 offset) {
    // The container is reset before its position is read below, so the coordinate taken from it
    // does not carry over an earlier placement.
    container.setAnchoredPosition({0, 0});
    engine::RectTransform* icon = RectOf(resourceIconImage.get());
    if (icon) icon->setPosition({0, 0, 0});
    const engine::Vector2 recorded = _resourceAmountTextsContainerDeltaSize;
    const engine::Vector3 at = container.position();
    const engine::Vector2 iconSize = icon ? icon->sizeDelta() : engine::Vector2{};
    engine::Vector3 textsAt;
    engine::Vector2 iconAt;
    // Texts and icon move apart along the chosen axis, each by half its own size, and only the
    // texts take the offset. For Right, with a recorded width of 60, an offset of 5 and an icon 40
    // wide, the texts go to x = 35 and the icon to x = -20. On the other axis the texts keep the
    // container's coordinate plus the offset.
    switch (position) {
        case Position::Up:
            textsAt = {offset.x + at.x, offset.y + recorded.y / 2, 0};
            iconAt = {0, -iconSize.y / 2};
            break;
        case Position::Down:
            textsAt = {offset.x + at.x, offset.y - recorded.y / 2, 0};
            iconAt = {0, iconSize.y / 2};
            break;
        case Position::Left:
            textsAt = {offset.x - recorded.x / 2, offset.y + at.y, 0};
            iconAt = {iconSize.x / 2, 0};
            break;
        case Position::Right:
            textsAt = {offset.x + recorded.x / 2, offset.y + at.y, 0};
            iconAt = {-iconSize.x / 2, 0};
            break;
    }
    container.setLocalPosition(textsAt);
    if (icon) icon->setAnchoredPosition(iconAt);
    if (position != Position::Right) return;
    if (auto* fitter = container.gameObject().getComponent<engine::ContentSizeFitter>()) {
        // Unconstrained stops the fitter from driving the width from the content; the vertical fit
        // is not touched.
        fitter->setHorizontalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    }
    if (SkinableText* second = resourceAmountText1.get()) second->setAlignment(engine::TextAnchor::MiddleLeft);
}

void ROOT_ResourcePreview::ChangeSettingPreset(ResourcePreviewSettings settings) {
    _resourcePreviewSettingType = settings;
    ApplySettingsPreset(settings);
}

// ChangeTextPosition must come before the font size and preview size steps, since it resets both.
// The preview size is then added to the fresh layout: a widget laid out at 130 by 40 with a
// preview size of {10, 10} ends at 140 by 50. Without a presets component the widget keeps its
// present look.
void ROOT_ResourcePreview::ApplySettingsPreset(ResourcePreviewSettings settings) {
    ROOT_ResourcePreviewSettingPresets* presets = Presets();
    if (!presets) return;
    const ROOT_ResourcePreviewSettingPresets::ResourcePreviewSettingsPreset preset = presets->GetPreset(settings);
    ChangeTextSkin(preset.skinTypeEnough, preset.skinTypeAfterDivider);
    ChangeTextPosition(preset.counterPosition, preset.counterOffset);
    ChangeLocalScale(preset.localScale);
    // Zero or less means no size of its own, which leaves the largest auto-size set by
    // ChangeTextPosition.
    if (preset.fontSize > 0) ChangeFontSize(preset.fontSize);
    // Swapped before the visibility is set, so that the flag acts on the preset's image; a preset
    // without one keeps the current image.
    if (preset.backgroundImage) backgroundImage = preset.backgroundImage;
    SetShown(backgroundImage.get(), preset.useBackgroundImage);
    if (preset.useOutline) ToggleOutline();
    // Both dimensions must be positive; a preview size of {10, 0} is ignored as a whole.
    if (preset.previewSize.x > 0 && preset.previewSize.y > 0) ChangeSize(preset.previewSize);
}

// Changes the skin of the first amount only, so the separator and the second amount keep theirs.
// The font size is set again on all three texts, by the same rule as in ApplySettingsPreset.
void ROOT_ResourcePreview::ToggleIfResourceEnoughOrNotState(bool isEnough) {
    ROOT_ResourcePreviewSettingPresets* presets = Presets();
    if (!presets) return;
    const auto preset = presets->GetPreset(_resourcePreviewSettingType);
    ChangeTextSkin(isEnough ? preset.skinTypeEnough : preset.skinTypeNotEnough);
    ChangeFontSize(preset.fontSize < 1 ? -1 : preset.fontSize);
}

// Only a found component is remembered. While there is none, each call searches and logs again,
// and callers must handle the null result.
ROOT_ResourcePreviewSettingPresets* ROOT_ResourcePreview::Presets() {
    if (!_settingsPresets) _settingsPresets = getComponent<ROOT_ResourcePreviewSettingPresets>();
    if (!_settingsPresets) {
        ROOT_DebugManager::Error("ROOT_ResourcePreview on " + gameObject().name() +
                                 " has no ROOT_ResourcePreviewSettingPresets beside it; no preset is applied.");
    }
    return _settingsPresets.get();
}

std::string ROOT_ResourcePreview::GetColorHexValue(engine::Color color) {
    // Eight chars hold the '#', six digits and the terminating zero exactly. ColorByte keeps each
    // component within 0 to 255, so none needs more than two digits: {1, 0.5, 0} gives 255, 127
    // and 0, which is "#FF7F00".
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02X%02X%02X", ColorByte(color.r), ColorByte(color.g), ColorByte(color.b));
    return hex.data();
}

}  // namespace Root
