#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "game/core/skins/TextSkinType.h"
#include "game/meta/ResourcePreviewSettings.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Root {

class ROOT_ResourcePreviewSettingPresets;
class SkinableImage;
class SkinableText;

// A resource's icon with one amount, or an amount out of a total around a separator, placed above, below,
// left or right of the icon and styled by a named preset of the presets component on the same object.
// Shows costs: the first amount takes one skin when the player can afford it and another when not.
class ROOT_ResourcePreview : public engine::Component {
public:
    enum class ResourcePreviewPosition : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    ENGINE_ENUM_MEMBER(ResourcePreviewPosition, {"Up", ResourcePreviewPosition::Up},
                       {"Down", ResourcePreviewPosition::Down}, {"Left", ResourcePreviewPosition::Left},
                       {"Right", ResourcePreviewPosition::Right})

    ResourcePreviewPosition resourcePreviePosition = ResourcePreviewPosition::Up;  // set in content, unused
    engine::Ptr<engine::RectTransform> resourceAmountTextsContainer;
    engine::Ptr<engine::Image> resourceIconImage;
    engine::Ptr<SkinableImage> backgroundImage;
    engine::Ptr<SkinableText> separatorText;
    engine::Ptr<SkinableText> resourceAmountText;   // the first amount
    engine::Ptr<SkinableText> resourceAmountText1;  // the second amount, after the separator

    void fields(engine::Fields& f) override;

    // The icon alone.
    void Init(const std::string& resourceName, ResourcePreviewSettings settings);
    // The icon and one amount.
    void Init(const std::string& resourceName, int amount, ResourcePreviewSettings settings);
    // The icon, amount1, the separator and amount2.
    void Init(const std::string& resourceName, int amount1, int amount2, ResourcePreviewSettings settings);

    void ChangeAmountText(int newAmount);
    void ChangeAmountText(std::uint32_t newAmount);
    void ChangePartialAmountText(int newAmount1, int newAmount2);
    void ChangePartialAmountText(std::uint32_t newAmount1, std::uint32_t newAmount2);
    // Of the first amount.
    void ChangeTextColor(engine::Color color);
    // Of the first amount.
    void ChangeTextSkin(TextSkinType skinType);
    // The first skin for the first amount, the second for the separator and the second amount.
    void ChangeTextSkin(TextSkinType skinType, TextSkinType skinTypeAfterDivider);
    void ToggleResourceIcon(bool show);
    // Flips the first amount's outline on or off.
    void ToggleOutline();
    // The widget grows by size; the first amount and the icon take the grown size.
    void ChangeSize(engine::Vector2 size);
    // Of the widget, the first amount and the icon.
    void ChangeLocalScale(engine::Vector3 scale);
    // -1: each text takes its own largest auto-size; any other size goes on all three texts.
    void ChangeFontSize(int size);
    // Stores the kind and applies its preset.
    void ChangeSettingPreset(ResourcePreviewSettings settings);
    // The first amount's skin of the kind in force for an affordable or unaffordable cost. After an Init.
    void ToggleIfResourceEnoughOrNotState(bool isEnough);

    // "#RRGGBB" of the colour, each component clamped to 0..1; alpha ignored.
    static std::string GetColorHexValue(engine::Color color);

    const std::string& ResourceName() const { return _resourceName; }
    ResourcePreviewSettings SettingType() const { return _resourcePreviewSettingType; }
    std::vector<engine::Color>& Colors() { return _colors; }
    std::vector<int>& Amount() { return _amounts; }

private:
    void BaseInit(const std::string& resourceName, ResourcePreviewSettings settings);
    void ShowIcon(const std::string& resourceName);
    void ApplySettingsPreset(ResourcePreviewSettings settings);
    // The amounts go on that side of the icon, moved by offset; the widget is its first size plus the
    // texts' room on that axis.
    void ChangeTextPosition(ResourcePreviewPosition position, engine::Vector2 offset);
    void PlaceTexts(engine::RectTransform& container, ResourcePreviewPosition position, engine::Vector2 offset);
    // The presets component on the same object, found on first use; none (logged) without one.
    ROOT_ResourcePreviewSettingPresets* Presets();
    // Shows the amount texts an Init uses and hides the others.
    void ShowAmounts(bool first, bool partial);
    void SetAmounts(const std::string& first, const std::string& second);

    std::optional<engine::Vector2> _startDeltaSize;
    engine::Vector2 _resourceAmountTextsContainerDeltaSize;
    engine::Vector2 _resourceAmountTextsContainerAnchoredPosition;
    std::string _resourceName;
    engine::Ptr<engine::RectTransform> _rect;
    engine::Ptr<ROOT_ResourcePreviewSettingPresets> _settingsPresets;
    ResourcePreviewSettings _resourcePreviewSettingType = ResourcePreviewSettings::Default;
    std::vector<engine::Color> _colors;
    std::vector<int> _amounts;
    std::vector<int> _startAnchorPositions;
};

}  // namespace Root
