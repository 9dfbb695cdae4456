/*
 * Keeps a list of options with one chosen index and shows the choice in a caption. Opening copies
 * the template, then copies the item inside that copy once per option; a toggle's change event
 * leads to chooseItem, which sets the value and closes the list. m_value must stay a valid index,
 * or 0 with no options, because the caption is read through it. m_list tells whether the list is
 * open.
 */
#include "engine/ui/dropdown.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_REGISTER(engine, Dropdown, Selectable);
ENGINE_REGISTER_AS(Dropdown::OptionData, void, "engine.Dropdown.OptionData");

namespace {

// Child names from below ancestor down to object, joined with '/'; none when object is not below it.
std::optional<std::string> pathBelow(const GameObject& object, const GameObject& ancestor) {
    // Built from the object upwards by putting each parent's name in front: "Label", then
    // "Item/Label", then "Content/Item/Label". The ancestor's own name is left out, so the path is
    // empty when both are the same object.
    std::string path;
    for (const GameObject* at = &object; at != &ancestor; at = at->parent()) {
        if (!at) return std::nullopt;
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return path;
}

GameObject* findBelow(GameObject& root, const std::string& path) { return path.empty() ? &root : root.findPath(path); }

}  // namespace

void Dropdown::OptionData::fields(Fields& fields) { fields("text", text); }

int Dropdown::clampIndex(int index) const {
    // Without this the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (m_options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::set(int index, bool notify) {
    const int next = clampIndex(index);
    const bool changed = next != m_value;
    m_value = next;
    refreshShownValue();
    // Sent last, so listeners see the new value and caption. With three options and value 2,
    // setting 7 clamps to 2 and notifies nobody.
    if (changed && notify) onValueChanged.invoke(m_value);
}

void Dropdown::refreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    caption->setText(m_options.empty() ? std::string() : m_options[static_cast<size_t>(m_value)].text);
}

void Dropdown::setOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // A shorter list can move the choice without an event: value 4 becomes 1 when two options
    // remain.
    m_value = clampIndex(m_value);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_options.emplace_back(text);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::clearOptions() {
    m_options.clear();
    m_value = 0;
    refreshShownValue();
}

void Dropdown::show() {
    if (isExpanded() || !isActiveAndEnabled() || !isInteractable()) return;
    RectTransform* templateRect = listTemplate.get();
    if (!templateRect) {
        log::error("Dropdown::show: " + toString() + " has no listTemplate; set one holding a Toggle item.");
        return;
    }
    GameObject& source = templateRect->gameObject();
    Toggle* templateItem = source.getComponentInChildren<Toggle>(true);
    // Toggle and label belong to the template, so their places are kept as paths and looked up
    // again in each copy.
    const auto itemPath = templateItem ? pathBelow(templateItem->gameObject(), source) : std::nullopt;
    // An empty path means the Toggle sits on the template's root. That is refused because items
    // are created under the item's parent, which would then lie outside the list.
    if (!itemPath || itemPath->empty()) {
        log::error("Dropdown::show: the list template of " + toString() + " has no Toggle item below it.");
        return;
    }
    const auto labelPath = itemText ? pathBelow(itemText->gameObject(), templateItem->gameObject()) : std::nullopt;

    GameObject* list = instantiate(source, source.parent(), false);
    if (!list) return;
    list->setName("Dropdown List");
    list->setActive(true);
    m_list = list;
    GameObject* itemTemplate = findBelow(*list, *itemPath);
    // The copied item stays inactive as the pattern for addItem and is not itself an option.
    itemTemplate->setActive(false);
    for (size_t i = 0; i < m_options.size(); ++i) addItem(*itemTemplate, labelPath.value_or(""), static_cast<int>(i));
}

void Dropdown::addItem(GameObject& itemTemplate, const std::string& labelPath, int index) {
    const std::string& label = m_options[static_cast<size_t>(index)].text;
    GameObject* item = instantiate(itemTemplate, itemTemplate.parent(), false);
    if (!item) return;
    item->setName("Item " + std::to_string(index) + ": " + label);
    item->setActive(true);
    // Items stack downwards from where the template item sits.
    if (auto* rect = rectTransformOf(*item)) {
        // With items 30 high, index 2 sits 60 below the template item and index 0 exactly on it.
        rect->setAnchoredPosition(rect->anchoredPosition() - Vector2{0, rect->height() * static_cast<float>(index)});
    }
    if (GameObject* labelObject = itemText ? findBelow(*item, labelPath) : nullptr) {
        if (Text* text = labelObject->getComponent<Text>()) text->setText(label);
    }
    Toggle* toggle = item->getComponent<Toggle>();
    // Set silently and before the listener is added, so marking the current option does not count
    // as choosing it.
    toggle->setIsOnWithoutNotify(index == m_value);
    // The toggle's new state is ignored, so switching off the current option also chooses it: the
    // value stays, no event is sent and the list closes. The Ptr is tested because the toggle may
    // outlive the dropdown.
    toggle->onValueChanged().addListener([self = Ptr<Dropdown>(this), index](bool) {
        if (self) self->chooseItem(index);
    });
    m_items.emplace_back(toggle);
}

void Dropdown::chooseItem(int index) {
    setValue(index);
    hide();
}

void Dropdown::hide() {
    // With no list open this is skipped, so hide() can be called at any time, as onDisable does.
    if (GameObject* list = m_list.get()) destroy(*list);
    m_list = nullptr;
    m_items.clear();
}

void Dropdown::onPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    show();
}

void Dropdown::onSubmit(BaseEventData& /*data*/) { show(); }

void Dropdown::onCancel(BaseEventData& /*data*/) { hide(); }

void Dropdown::onEnable() {
    Selectable::onEnable();
    refreshShownValue();
}

void Dropdown::onDisable() {
    // The list hangs under the template's parent, which need not be below this object, so it has
    // to be closed explicitly.
    hide();
    Selectable::onDisable();
}

void Dropdown::fields(Fields& fields) {
    Selectable::fields(fields);
    fields("listTemplate", listTemplate)("captionText", captionText)("itemText", itemText);
    // Listed before value, whose setter clamps to the options present at that moment: against an
    // empty list, 3 would become 0.
    fields.property("options", [this] { return m_options; },
                    [this](std::vector<OptionData> options) { setOptions(std::move(options)); });
    fields.property("value", [this] { return m_value; }, [this](int index) { setValueWithoutNotify(index); });
    fields("onValueChanged", onValueChanged);
}

}  // namespace engine
