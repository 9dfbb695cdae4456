#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;
class Toggle;

// Picks one of a list of text options. The caption shows the chosen option; show() opens a copy of the
// template (kept inactive) with one toggle item per option, and choosing an item closes it.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData : Reflected {
        std::string text;
        OptionData() = default;
        explicit OptionData(std::string label) : text(std::move(label)) {}
        void fields(Fields& fields) override;
    };

    // The list's template: an inactive object holding a Toggle item whose label is itemText.
    Ptr<RectTransform> listTemplate;
    Ptr<Text> captionText;
    Ptr<Text> itemText;
    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return m_options; }
    void setOptions(std::vector<OptionData> options);
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<OptionData>& options);
    void clearOptions();

    // The chosen index, clamped to the options (0 when there are none); notifies when it changes.
    int value() const { return m_value; }
    void setValue(int index) { set(index, true); }
    void setValueWithoutNotify(int index) { set(index, false); }
    // Writes the chosen option's text into the caption.
    void refreshShownValue();

    // Opens the list (refused while not interactable, without a usable template, or when already open).
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(m_list); }
    // The open list's items, in option order; empty when closed.
    const std::vector<Ptr<Toggle>>& items() const { return m_items; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;
    void onCancel(BaseEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void set(int index, bool notify);
    int clampIndex(int index) const;
    void addItem(GameObject& itemTemplate, const std::string& labelPath, int index);
    void chooseItem(int index);

    std::vector<OptionData> m_options;
    int m_value = 0;
    Ptr<GameObject> m_list;
    std::vector<Ptr<Toggle>> m_items;
};

}  // namespace engine
