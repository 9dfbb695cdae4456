/*
 * Builds a popup of resource, tag and amount buttons from the debug manager's template and applies
 * the chosen amounts to the selected resource. Each resource button gets an index in
 * _resourcesData, and _tagToResources maps a tag to those indices, so choosing a tag only hides
 * and shows existing buttons. A change button goes through ChangeSelectedResource to Earn or
 * Spend, which use a registered custom action or else the resources manager, and then the label is
 * refreshed.
 */
#include "game/ui/debug/ROOT_ChangeResourcesDebugPopup.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ChangeResourcesDebugPopup, engine::Component)

const std::string ROOT_ChangeResourcesDebugPopup::AllResourcesTag = "all_resources";
const std::vector<int> ROOT_ChangeResourcesDebugPopup::ChangeAmounts = {1, 10, 100, 1000, -1, -10, -100, -1000};

namespace {

// A copy of the debug manager's button template under parent, labelled; none without a template.
engine::Button* CreateButton(engine::GameObject* parent, const std::string& label) {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    const engine::GameObject* buttonTemplate = debug ? debug->buttonTemplate.get() : nullptr;
    if (!buttonTemplate || !parent) return nullptr;
    engine::GameObject* copy = engine::instantiate(*buttonTemplate, parent);
    if (!copy) return nullptr;
    // Activated explicitly, so a template kept inactive still gives a visible button.
    copy->setActive(true);
    copy->setName(label);
    if (engine::Text* text = copy->getComponentInChildren<engine::Text>(true)) text->setText(label);
    return copy->getComponentInChildren<engine::Button>(true);
}

// std::to_string writes the minus sign but no plus, so 10 becomes "+10" and -10 becomes "-10".
std::string ChangeLabel(int amount) { return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount); }

}  // namespace

void ROOT_ChangeResourcesDebugPopup::fields(engine::Fields& f) {
    f("tagsSelectButtonsPanel", tagsSelectButtonsPanel)("resourceSelectButtonsPanel", resourceSelectButtonsPanel);
    f("addButtonsPanel", addButtonsPanel)("closeButton", closeButton)("currentAmountText", currentAmountText);
    f("resourceButtonNotSelectedColor", resourceButtonNotSelectedColor);
    f("resourceButtonSelectedColor", resourceButtonSelectedColor);
    f("tagButtonNotSelectedColor", tagButtonNotSelectedColor)("tagButtonSelectedColor", tagButtonSelectedColor);
}

void ROOT_ChangeResourcesDebugPopup::AddCustomResourceChangedActions(const std::string& resourceName,
                                                                     ResourceChangedAction earnedAction,
                                                                     ResourceChangedAction spendAction) {
    // The key is compared with the selected resource's code name, not its display name. An empty
    // function may be stored: Earn and Spend test for it and fall back to the manager.
    _customResourcesEarnActions[resourceName] = std::move(earnedAction);
    _customResourcesSpendActions[resourceName] = std::move(spendAction);
}

void ROOT_ChangeResourcesDebugPopup::start() {
    // Resource buttons come before tag buttons, because creating the tags ends by pressing one,
    // and that shows resource buttons through the indices filled here.
    CreateResourceButtons();
    CreateTagButtons();
    CreateChangeButtons();
    if (engine::Button* close = closeButton.get()) {
        close->onClick.addListener([this] { gameObject().setActive(false); });
    }
    if (engine::RectTransform* rect = engine::rectTransformOf(*this)) {
        // Rebuilt after all the buttons exist, so that the layout takes them into account.
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    }
}

// The amount may have changed while the popup was closed, so it is read again on every enable.
// Until a resource is selected this does nothing.
void ROOT_ChangeResourcesDebugPopup::onEnable() { Refresh(); }

void ROOT_ChangeResourcesDebugPopup::CreateResourceButtons() {
    // The subscript creates an empty entry, so the tag for all resources is known even when there
    // is no manager or no resource.
    _tagToResources[AllResourcesTag];
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    if (!resources) return;
    for (const ROOT_ResourceAdditionalData& data : resources->AllResourcesAdditionalData()) {
        engine::Button* button = CreateButton(resourceSelectButtonsPanel.get(), data.Name());
        if (!button) continue;
        ChangeColor(*button, resourceButtonNotSelectedColor);
        // The index is taken before the push and counts only buttons that were made, so a resource
        // skipped above leaves no gap. Entries are only ever appended, which keeps the stored
        // indices valid.
        const std::size_t index = _resourcesData.size();
        _resourcesData.push_back({&button->gameObject()});
        for (const std::string& tag : resources->GetResourceTags(data.CodeName())) _tagToResources[tag].push_back(index);
        _tagToResources[AllResourcesTag].push_back(index);
        // Copied into a local so the listener holds its own string, independent of the manager's
        // data.
        const std::string codeName = data.CodeName();
        button->onClick.addListener([this, codeName, button] { SelectResource(codeName, button); });
    }
}

void ROOT_ChangeResourcesDebugPopup::CreateTagButtons() {
    std::vector<std::string> tags;
    if (ROOT_ResourcesManager* resources = Managers::ResourcesManager()) tags = resources->AllTags();
    // Removed wherever it occurs and put back at the front, so it appears exactly once and first:
    // a, all_resources, b becomes all_resources, a, b.
    tags.erase(std::remove(tags.begin(), tags.end(), AllResourcesTag), tags.end());
    tags.insert(tags.begin(), AllResourcesTag);
    engine::Button* allResourcesButton = nullptr;
    for (const std::string& tag : tags) {
        engine::Button* button = CreateButton(tagsSelectButtonsPanel.get(), tag);
        if (!button) continue;
        ChangeColor(*button, tagButtonNotSelectedColor);
        button->onClick.addListener([this, tag, button] { SelectTag(tag, button); });
        // The first button made, which is the one for all resources unless its copy failed.
        if (!allResourcesButton) allResourcesButton = button;
    }
    // Pressing the button uses its own listener, so SelectTag highlights it and fills the grid the
    // same way as a click.
    if (allResourcesButton) allResourcesButton->press();
}

void ROOT_ChangeResourcesDebugPopup::CreateChangeButtons() {
    for (const int amount : ChangeAmounts) {
        engine::Button* button = CreateButton(addButtonsPanel.get(), ChangeLabel(amount));
        if (button) button->onClick.addListener([this, amount] { ChangeSelectedResource(amount); });
    }
}

void ROOT_ChangeResourcesDebugPopup::SelectResource(const std::string& codeName, engine::Button* button) {
    // The previous button is reset before the new one is coloured; in the other order, selecting
    // the same button again would leave it in the unselected colour.
    if (engine::Button* previous = _selectedResourceButton.get()) ChangeColor(*previous, resourceButtonNotSelectedColor);
    if (button) ChangeColor(*button, resourceButtonSelectedColor);
    _selectedResourceCodeName = codeName;
    _selectedResourceButton = button;
    // Must follow the assignment of the code name, which Refresh reads for both the lookup and the
    // label.
    Refresh();
}

void ROOT_ChangeResourcesDebugPopup::SelectTag(const std::string& tag, engine::Button* button) {
    if (engine::Button* previous = _selectedTagButton.get()) ChangeColor(*previous, tagButtonNotSelectedColor);
    if (button) ChangeColor(*button, tagButtonSelectedColor);
    _selectedTag = tag;
    _selectedTagButton = button;
    // Only visibility changes here. A selected resource stays selected when the new tag hides its
    // button, and the change buttons keep acting on it.
    SetButtonsFromTag(tag);
    Refresh();
}

void ROOT_ChangeResourcesDebugPopup::SetButtonsFromTag(const std::string& tag) {
    HideAllResources();
    const auto listed = _tagToResources.find(tag);
    // An unknown tag leaves every resource button hidden.
    if (listed == _tagToResources.end()) return;
    for (const std::size_t index : listed->second) _resourcesData[index].Show();
}

void ROOT_ChangeResourcesDebugPopup::HideAllResources() {
    for (const ResourceData& data : _resourcesData) data.Hide();
}

void ROOT_ChangeResourcesDebugPopup::ChangeSelectedResource(int amount) {
    if (_selectedResourceCodeName.empty()) return;
    // Earn and Spend take unsigned amounts and the sign only picks between them: -100 becomes
    // Spend(100).
    const auto magnitude = static_cast<std::uint32_t>(std::abs(amount));
    if (amount > 0) {
        Earn(magnitude);
    } else {
        Spend(magnitude);
    }
    // Runs after custom actions as well, so the label is read again whichever path handled the
    // change.
    Refresh();
}

void ROOT_ChangeResourcesDebugPopup::Earn(std::uint32_t amount) {
    if (const auto custom = _customResourcesEarnActions.find(_selectedResourceCodeName);
        custom != _customResourcesEarnActions.end() && custom->second) {
        // A custom action replaces the whole default path: neither the manager call nor the debug
        // events below happen, so the action must do all that the change needs.
        custom->second(amount);
        return;
    }
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    if (!resources) return;
    resources->EarnResource(_selectedResourceCodeName, amount);
    // The specific event comes first, then the general one that some resource changed.
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->OnResourceEarnedWithDebug(_selectedResourceCodeName, amount);
        events->OnResourcesChangedWithDebug();
    }
}

void ROOT_ChangeResourcesDebugPopup::Spend(std::uint32_t amount) {
    if (const auto custom = _customResourcesSpendActions.find(_selectedResourceCodeName);
        custom != _customResourcesSpendActions.end() && custom->second) {
        custom->second(amount);
        return;
    }
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    if (!resources) return;
    // The event reports what left the resource, never more than it held.
    const std::uint32_t spent = resources->ClampResourceSpending(_selectedResourceCodeName, amount);
    // The amount to report is worked out before this call, because afterwards the resource already
    // holds less. With 30 held and 100 requested, the event reports 30. A refused spend sends no
    // event.
    if (!resources->TrySpendingResource(_selectedResourceCodeName, amount, true)) return;
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->OnResourceSpendWithDebug(_selectedResourceCodeName, spent);
        events->OnResourcesChangedWithDebug();
    }
}

void ROOT_ChangeResourcesDebugPopup::Refresh() {
    if (_selectedResourceCodeName.empty()) return;
    ROOT_ResourcesManager::ResourcePtr resource;
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    // A missing manager, a failed lookup and a null resource all count as unknown and show as 0.
    const bool known = resources && resources->TryGetResourceByName(_selectedResourceCodeName, resource) && resource;
    SetAmountText(known ? resource->value : 0);
}

void ROOT_ChangeResourcesDebugPopup::SetAmountText(std::uint32_t amount) {
    if (engine::Text* text = currentAmountText.get()) {
        text->setText(engine::formatComposite("Resource: {0} Current amount: {1}", _selectedResourceCodeName, amount));
    }
}

void ROOT_ChangeResourcesDebugPopup::ChangeColor(engine::Button& button, const engine::Color& color) {
    // Static and without popup state, so other panels can colour their buttons with it too. Only
    // these three states are overwritten.
    button.colors.normalColor = color;
    button.colors.highlightedColor = color;
    button.colors.pressedColor = color;
    // Shown at once, not on the button's next state change.
    if (engine::Graphic* graphic = button.targetGraphic.get()) {
        // The multiplier is applied by hand because the colour goes straight to the graphic,
        // bypassing the button's colour block.
        graphic->crossFadeColor(color * button.colors.colorMultiplier, 0, true, true);
    }
}

void ROOT_ChangeResourcesDebugPopup::ResourceData::Show() const {
    if (engine::GameObject* object = button.get()) object->setActive(true);
}

void ROOT_ChangeResourcesDebugPopup::ResourceData::Hide() const {
    if (engine::GameObject* object = button.get()) object->setActive(false);
}

}  // namespace Root
