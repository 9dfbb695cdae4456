/*
 * Builds the tabs and slot cells of a popup from templates and keeps them reachable by the input
 * view. Tabs are stored under string keys, and the setters look them up by key; cells are stored
 * in creation order. Both kinds leave the current view before their objects are destroyed. Opening
 * also starts a routine that later scrolls the list to its top and selects a first element.
 */
#include "game/levels/inventory/ROOT_BaseSlotsPopup.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/levels/inventory/SlotUI.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BaseSlotsPopup, Root::ROOT_Popup)

namespace {

constexpr double kSlotsPopupScrollDelay = 0.2;  // seconds after the frame the popup opened in

InputView* SlotsPopupCurrentView() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->CurrentView() : nullptr;
}

SelectableObject* SlotsPopupSelectableOf(engine::Component* component) {
    return component ? component->getComponent<SelectableObject>() : nullptr;
}

// Does nothing without a component, a current view or a selectable part, and does not add an
// element the view already has.
void SlotsPopupAddToView(engine::Component* component) {
    InputView* view = SlotsPopupCurrentView();
    SelectableObject* selectable = SlotsPopupSelectableOf(component);
    if (view && selectable && !view->HasSelectableObject(selectable)) view->AddSlotToView(selectable);
}

void SlotsPopupRemoveFromView(engine::Component* component) {
    InputView* view = SlotsPopupCurrentView();
    if (SelectableObject* selectable = SlotsPopupSelectableOf(component); view && selectable) {
        view->RemoveSlotFromView(selectable);
    }
}

void SlotsPopupSetActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

ROOT_BaseSlotsPopup::ROOT_BaseSlotsPopup() {
    showPopupDim = true;
    pauseGame = true;
    blockGameplayControl = true;
    playGenericPopupSound = true;
}

void ROOT_BaseSlotsPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("slotsContainer", slotsContainer)("slotTemplate", slotTemplate)("scrollRect", scrollRect);
    f("tabButtonTemplate", tabButtonTemplate)("tabsParent", tabsParent)("slotsBackground", slotsBackground);
    f("greyBackground", greyBackground)("additionalPanels", additionalPanels);
}

void ROOT_BaseSlotsPopup::Init() {
    ROOT_Popup::Init();
    SetTabButtons();
}

void ROOT_BaseSlotsPopup::Open() {
    ROOT_Popup::Open();
    InitFirstPage();
    // The routine reads the cells only after its waits, so cells created in the meantime are found
    // as well.
    startRoutine(ScrollToTop());
}

void ROOT_BaseSlotsPopup::Close() {
    ReturnToPreviousView();
    ROOT_Popup::Close();
}

void ROOT_BaseSlotsPopup::ClearTabButtons() {
    for (const auto& [key, tab] : tabButtons) {
        if (SkinableButton* live = tab.get()) {
            // The tab leaves the view while it is still alive, so the view does not keep an entry
            // for a destroyed button.
            SlotsPopupRemoveFromView(live);
            engine::destroy(live->gameObject());
        }
    }
    tabButtons.clear();
}

// New tabs are appended, so calling this again without ClearTabButtons keeps the earlier ones.
// Without a tabsParent the copies go under the popup itself.
void ROOT_BaseSlotsPopup::CreateTabsByKeys(const std::vector<std::string>& tabs) {
    const SkinableButton* tabTemplate = tabButtonTemplate.get();
    if (!tabTemplate) return;
    engine::GameObject* parent = tabsParent ? tabsParent.get() : &gameObject();
    for (const std::string& key : tabs) {
        engine::GameObject* copy = engine::instantiate(tabTemplate->gameObject(), parent);
        // The template may be inactive in the scene, so the copy is switched on explicitly.
        copy->setActive(true);
        auto* tab = copy->getComponent<SkinableButton>();
        SlotsPopupAddToView(tab);
        tabButtons.emplace_back(key, tab);
    }
}

// Gives the first tab with the key, or null; if a key was created twice, the setters reach only
// the earlier tab.
SkinableButton* ROOT_BaseSlotsPopup::TabButton(const std::string& tabKey) const {
    for (const auto& [key, tab] : tabButtons) {
        if (key == tabKey) return tab.get();
    }
    return nullptr;
}

void ROOT_BaseSlotsPopup::SetTabButtonNameByKey(const std::string& tabKey, const std::string& name) {
    SkinableButton* tab = TabButton(tabKey);
    if (!tab) return;
    tab->gameObject().setName(name);
    // A template may leave the button's label part unset: its first label below is the label then.
    engine::Text* label = tab->text.get();
    if (!label) label = tab->gameObject().getComponentInChildren<engine::Text>(true);
    if (label) label->setText(name);
}

void ROOT_BaseSlotsPopup::SetTabButtonActionByKey(const std::string& tabKey, std::function<void()> onTabClickCallback) {
    // This adds a listener and does not replace one: setting two actions for a key leaves both on
    // the button.
    if (SkinableButton* tab = TabButton(tabKey)) tab->onClick.addListener(std::move(onTabClickCallback));
}

void ROOT_BaseSlotsPopup::SetTabButtonColorByKey(const std::string& tabKey, engine::Color color) {
    SkinableButton* tab = TabButton(tabKey);
    if (Image* background = tab ? tab->background.get() : nullptr) background->color = color;
}

void ROOT_BaseSlotsPopup::SetBackgroundColor(engine::Color targetColor) {
    if (SkinableImage* background = slotsBackground.get()) background->color = targetColor;
}

void ROOT_BaseSlotsPopup::ToggleGreyBackground(bool toggle) { SlotsPopupSetActive(greyBackground.get(), toggle); }

// Returns null when the slot template or the UI manager is missing. The new cell is recorded in
// _uiSlots, through which ClearUISlots later destroys it. This overload does not add the cell to
// the input view; the one with a skin type does.
SlotUI* ROOT_BaseSlotsPopup::CreateUISlot(const ResourcePtr& resource) {
    const SlotUI* cellTemplate = slotTemplate.get();
    ROOT_UIManager* ui = Managers::UIManager();
    if (!cellTemplate || !ui) return nullptr;
    engine::GameObject* parent = slotsContainer ? slotsContainer.get() : &gameObject();
    engine::GameObject* copy = ui->CreateObjectUI(cellTemplate->gameObject(), parent);
    copy->setActive(true);
    // The template is itself a SlotUI, so the copy has that component and is used without a test.
    auto* cell = copy->getComponent<SlotUI>();
    cell->Init(resource);
    _uiSlots.emplace_back(cell);
    return cell;
}

SlotUI* ROOT_BaseSlotsPopup::CreateUISlot(const ResourcePtr& resource, ImageSkinType imageSkinType) {
    SlotUI* cell = CreateUISlot(resource);
    if (!cell) return nullptr;
    SlotsPopupAddToView(cell);
    if (SkinableImage* background = cell->backgroundImage.get()) {
        // The given skin is for empty cells alone; a filled cell gets the filled background.
        // IsNotEmpty is read after the other overload has run Init with the resource.
        background->SetSkin(cell->IsNotEmpty ? ImageSkinType::SuitcaseSlotFilledBG : imageSkinType);
    }
    return cell;
}

// The grey background and the shared container are switched together with the panel, so open and
// close calls should come in pairs. A null panel still switches the other two.
void ROOT_BaseSlotsPopup::OpenAdditionalPanel(engine::GameObject* panel) {
    ToggleGreyBackground(true);
    SlotsPopupSetActive(additionalPanels.get(), true);
    SlotsPopupSetActive(panel, true);
}

void ROOT_BaseSlotsPopup::CloseAdditionalPanel(engine::GameObject* panel) {
    ToggleGreyBackground(false);
    SlotsPopupSetActive(additionalPanels.get(), false);
    SlotsPopupSetActive(panel, false);
}

void ROOT_BaseSlotsPopup::ClearUISlots() {
    // Cells that are already gone are skipped, and the list is emptied afterwards so that no old
    // entries remain for ScrollToTop.
    for (const engine::Ptr<SlotUI>& cell : _uiSlots) {
        if (SlotUI* live = cell.get()) {
            SlotsPopupRemoveFromView(live);
            engine::destroy(live->gameObject());
        }
    }
    _uiSlots.clear();
}

// The grid is laid out by then.
engine::Routine ROOT_BaseSlotsPopup::ScrollToTop() {
    co_await engine::EndOfFrame{};
    co_await engine::WaitSeconds{kSlotsPopupScrollDelay};
    // A vertical position of 1 is the top of the list, 0 the bottom.
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(1);
    ROOT_InputManager* input = Managers::InputManager();
    if (!input) co_return;
    SelectableObject* first = nullptr;
    for (const engine::Ptr<SlotUI>& cell : _uiSlots) {
        // The assignment inside the condition is intended: first stays null when no cell has a
        // selectable part, which lets the search go on to the tabs.
        if ((first = SlotsPopupSelectableOf(cell.get()))) break;
    }
    // Tabs are tried only when no cell was found, as the loop condition tests first before each
    // step.
    for (auto it = tabButtons.begin(); !first && it != tabButtons.end(); ++it) {
        first = SlotsPopupSelectableOf(it->second.get());
    }
    // With neither a cell nor a tab to select, the current selection is left alone.
    if (first) input->SetSelectableObject(first);
}

}  // namespace Root
