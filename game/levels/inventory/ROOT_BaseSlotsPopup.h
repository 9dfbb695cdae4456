#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Root {

class SkinableButton;
class SkinableImage;
class SlotUI;

// Base of the popups that show items in a scrolling grid under a row of tabs, with room for an
// additional panel over the grid. Kinds make the tabs and fill the first page.
class ROOT_BaseSlotsPopup : public ROOT_Popup {
public:
    using ResourcePtr = ROOT_Resources::ResourcePtr;
    using ROOT_Popup::Close;

    engine::Ptr<engine::GameObject> slotsContainer;  // parent of the item cells
    engine::Ptr<SlotUI> slotTemplate;                // one item cell
    engine::Ptr<engine::ScrollRect> scrollRect;
    engine::Ptr<SkinableButton> tabButtonTemplate;
    engine::Ptr<engine::GameObject> tabsParent;
    std::vector<std::pair<std::string, engine::Ptr<SkinableButton>>> tabButtons;  // by tab key, creation order
    engine::Ptr<SkinableImage> slotsBackground;                       // tinted like the open tab
    engine::Ptr<engine::GameObject> greyBackground;                   // behind an additional panel
    engine::Ptr<engine::GameObject> additionalPanels;
    ResourcePtr ItemInClickedSlot;  // the item of the last clicked cell

    ROOT_BaseSlotsPopup();
    void fields(engine::Fields& f) override;

    // The popup's Init, then the tabs.
    void Init() override;
    // The popup's Open, the first page, then the grid scrolls to the top.
    void Open() override;
    // The controller focus goes back to the previous view, then the popup closes.
    void Close() override;

    virtual void InitFirstPage() {}
    virtual void SetTabButtons() {}
    // Hides the grey background, the holder and the panel.
    virtual void CloseAdditionalPanel(engine::GameObject* panel);
    // Shows the grey background, the holder and the panel.
    void OpenAdditionalPanel(engine::GameObject* panel);

    // Takes every tab out of the current view's navigation and destroys it.
    void ClearTabButtons();
    // One tab per key from the template, in key order; each joins the current view's navigation.
    void CreateTabsByKeys(const std::vector<std::string>& tabs);
    // Keys without a tab are ignored by the three below.
    void SetTabButtonNameByKey(const std::string& tabKey, const std::string& name);
    void SetTabButtonActionByKey(const std::string& tabKey, std::function<void()> onTabClickCallback);
    void SetTabButtonColorByKey(const std::string& tabKey, engine::Color color);
    // None without a tab of that key.
    SkinableButton* TabButton(const std::string& tabKey) const;

    void SetClickedItemInSlot(ResourcePtr item) { ItemInClickedSlot = std::move(item); }
    void SetBackgroundColor(engine::Color targetColor);
    void ToggleGreyBackground(bool toggle);

    // A cell from the template in the container, initialised with the item; none without a template.
    SlotUI* CreateUISlot(const ResourcePtr& resource);
    // The same, also in the current view's navigation, with the filled background skin when the cell is
    // not empty and the given skin otherwise.
    SlotUI* CreateUISlot(const ResourcePtr& resource, ImageSkinType imageSkinType);
    // Takes every cell out of the current view's navigation and destroys it.
    void ClearUISlots();
    // The cells in creation order.
    const std::vector<engine::Ptr<SlotUI>>& UISlots() const { return _uiSlots; }

protected:
    // After the frame and 0.2 s: the grid at its top and the first cell (else the first tab) selected.
    engine::Routine ScrollToTop();

private:
    std::vector<engine::Ptr<SlotUI>> _uiSlots;
};

}  // namespace Root
