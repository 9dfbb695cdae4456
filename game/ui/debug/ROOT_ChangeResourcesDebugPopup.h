#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// A developer popup that adds or removes fixed amounts of any resource: tag buttons filter the resource
// buttons, change buttons earn or spend for the selected resource, a label shows its amount. A mode may
// register its own earn and spend actions for a resource instead of the resources manager.
class ROOT_ChangeResourcesDebugPopup : public engine::Component {
public:
    using ResourceChangedAction = std::function<void(std::uint32_t)>;

    // The key of the tag that lists every resource.
    static const std::string AllResourcesTag;
    // The change buttons, in this order: positive amounts earn, the others spend their magnitude.
    static const std::vector<int> ChangeAmounts;

    engine::Ptr<engine::GameObject> tagsSelectButtonsPanel;
    engine::Ptr<engine::GameObject> resourceSelectButtonsPanel;
    engine::Ptr<engine::GameObject> addButtonsPanel;
    engine::Ptr<engine::Button> closeButton;
    engine::Ptr<engine::Text> currentAmountText;
    engine::Color resourceButtonNotSelectedColor{0, 0, 1, 1};
    engine::Color resourceButtonSelectedColor{0, 1, 0, 1};
    engine::Color tagButtonNotSelectedColor{0, 1, 1, 1};
    engine::Color tagButtonSelectedColor{1, 0, 1, 1};

    void fields(engine::Fields& f) override;

    // Registers (or replaces) the actions used for that resource instead of the resources manager.
    void AddCustomResourceChangedActions(const std::string& resourceName, ResourceChangedAction earnedAction,
                                         ResourceChangedAction spendAction);

    // With a selected resource, the label shows its code name and current amount.
    void Refresh();
    // Hides every resource button, then shows those carrying the tag.
    void SetButtonsFromTag(const std::string& tag);
    void HideAllResources();
    void SetAmountText(std::uint32_t amount);
    // The button's normal, highlighted and pressed colours.
    static void ChangeColor(engine::Button& button, const engine::Color& color);

    // The earn or spend of one change button; nothing before a resource is selected.
    void ChangeSelectedResource(int amount);
    const std::string& SelectedResource() const { return _selectedResourceCodeName; }
    const std::string& SelectedTag() const { return _selectedTag; }

protected:
    void start() override;
    void onEnable() override;

private:
    // One resource button of the grid.
    struct ResourceData {
        engine::Ptr<engine::GameObject> button;
        void Show() const;
        void Hide() const;
    };

    void CreateResourceButtons();
    void CreateTagButtons();
    void CreateChangeButtons();
    void SelectResource(const std::string& codeName, engine::Button* button);
    void SelectTag(const std::string& tag, engine::Button* button);
    void Earn(std::uint32_t amount);
    void Spend(std::uint32_t amount);

    std::string _selectedResourceCodeName;
    engine::Ptr<engine::Button> _selectedResourceButton;
    std::string _selectedTag;
    engine::Ptr<engine::Button> _selectedTagButton;
    std::map<std::string, ResourceChangedAction> _customResourcesEarnActions;
    std::map<std::string, ResourceChangedAction> _customResourcesSpendActions;
    std::map<std::string, std::vector<std::size_t>> _tagToResources;  // indices into _resourcesData
    std::vector<ResourceData> _resourcesData;
};

}  // namespace Root
