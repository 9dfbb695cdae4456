/*
 * Fills and drives the item description panel that opens from the player inventory. Show stores
 * the item and its price, rebuilds the spell list from the sheet rows and sets up the action
 * buttons from the item's current state. The button handlers later act on that stored item:
 * equipping goes straight to the inventory manager, while disenchanting first passes through the
 * confirmation popup. Both paths end in ClosePanel, which hands the input back to the briefing.
 * Managers, popups and scene parts are looked up when needed and checked for null.
 */
#include "game/match3/meta/levelbutton/M3_InventoryItemDescriptionPanel.h"

#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"
#include "game/match3/meta/equipment/M3_PlayerInventoryManager.h"
#include "game/match3/meta/levelbutton/M3_SpellForItemDescriptionTemplate.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_InventoryItemDescriptionPanel, Root::BaseInventoryItemDescriptionPanel)

namespace {

std::string M3_ItemPanelText(const std::string& key) { return Root::ITranslations::Translate(key); }

// Null without a UI manager, so each caller tests the result before using it.
Root::ROOT_PlayerInventoryPopup* M3_ItemPanelInventoryPopup() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->PlayerInventoryPopup() : nullptr;
}

// The button's label part, else its first label below: the scene leaves the part unset.
void M3_ItemPanelSetLabel(Root::SkinableButton* button, const std::string& key) {
    if (!button) return;
    engine::Text* label = button->text.get();
    if (!label) label = button->gameObject().getComponentInChildren<engine::Text>(true);
    if (label) label->setText(M3_ItemPanelText(key));
}

// An interactable button under a hidden parent still counts as unusable, because activeInHierarchy
// covers the parents too.
bool M3_ItemPanelIsUsable(const Root::SkinableButton* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable();
}

// The input manager takes the SelectableObject component, not the button, so a button without that
// component leaves the selection as it was.
void M3_ItemPanelSelect(Root::SkinableButton* button) {
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    Root::SelectableObject* selectable = button ? button->getComponent<Root::SelectableObject>() : nullptr;
    if (input && selectable) input->SetSelectableObject(selectable);
}

// The spell's cost as the spells manager reads the Spells sheet, naming the row it came from.
M3_ManaCost M3_ItemPanelCost(const M3_SpellsSheetData& spell) {
    return M3_SpellsManager::ParseManasToDictionary(M3_SpellsManager::TranslateManaStrings(spell.cost),
                                                    {"Spells", spell.id, "#cost"});
}

}  // namespace

void M3_InventoryItemDescriptionPanel::fields(engine::Fields& f) {
    BaseInventoryItemDescriptionPanel::fields(f);
    f("itemImage", itemImage)("itemNameText", itemNameText)("spellDescriptionParent", spellDescriptionParent)(
        "spellDescriptionTemplate", spellDescriptionTemplate)("equipButton", equipButton)(
        "disenchantButton", disenchantButton)("closeButton", closeButton);
}

// Listeners are added once here and not in Show, which runs for each opening and would pile them
// up until one click acted several times. They capture this, so the panel must live as long as its
// buttons can be clicked.
void M3_InventoryItemDescriptionPanel::start() {
    if (Root::SkinableButton* button = equipButton.get()) button->onClick.addListener([this] { OnEquipButtonClick(); });
    if (Root::SkinableButton* button = disenchantButton.get()) {
        button->onClick.addListener([this] { OnDisenchantButtonClick(); });
    }
    if (Root::SkinableButton* button = closeButton.get()) button->onClick.addListener([this] { OnCloseButtonCLick(); });
    BaseInventoryItemDescriptionPanel::start();
}

// The panel is reused from item to item, so what the last opening left behind is replaced here.
// The id has to be stored before ShowActionButtons, which reads _itemId instead of taking a
// parameter.
void M3_InventoryItemDescriptionPanel::Show(const std::string& itemId,
                                            const std::vector<InventoryItemsSheetData>& spellsForItem,
                                            bool isActionButtonsVisible) {
    if (Root::ROOT_PlayerInventoryPopup* inventory = M3_ItemPanelInventoryPopup()) {
        inventory->OpenAdditionalPanel(&gameObject());
    }
    _itemId = itemId;
    // If this stayed true from an earlier opening, OnDisenchantConfirm would return at once for
    // the new item.
    _disenchantConfirmed = false;
    // The price is read from the first row only: two cutlass rows with 5 each give 5, not 10.
    // Without rows it is 0, and the test keeps front() from being called on an empty vector.
    _incompatibleItemPrice = spellsForItem.empty() ? 0 : spellsForItem.front().incompatibleItemPrice;
    const Root::ROOT_PlayerInventoryManager* items = Root::Managers::PlayerInventoryManager();
    if (Root::SkinableImage* image = itemImage.get(); image && items) {
        if (std::optional<Root::Sprite> sprite = items->GetItemSprite(itemId)) {
            image->setSprite(Root::SkinParts::EngineSprite(sprite));
        }
    }
    if (Root::SkinableText* name = itemNameText.get()) name->setText(M3_ItemPanelText(itemId));
    ShowSpells(spellsForItem);
    // The view is set before the buttons because ShowActionButtons may then pick the selected
    // button; ClosePanel keeps the same order of view first, selection second.
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->SetView(this);
    ShowActionButtons(isActionButtonsVisible);
    Open();
}

// Makes one copy of the spell template per row, so a cutlass with rows for slash and guard gets
// two entries. The entries of the previous call go first, or a second item's spells would be added
// to those of the first.
void M3_InventoryItemDescriptionPanel::ShowSpells(const std::vector<InventoryItemsSheetData>& spellsForItem) {
    // The list holds component pointers, but the whole copied object is destroyed, since its texts
    // would otherwise stay on screen.
    for (const engine::Ptr<M3_SpellForItemDescriptionTemplate>& entry : _spellEntries) {
        if (entry) engine::destroy(entry->gameObject());
    }
    _spellEntries.clear();
    const M3_SpellForItemDescriptionTemplate* pattern = spellDescriptionTemplate.get();
    engine::RectTransform* parent = spellDescriptionParent.get();
    // This check comes after the cleanup, so old entries disappear even when no new ones can be
    // built.
    if (!pattern || !parent) return;
    const M3_SpellsSheet* spells = M3_PlayerInventoryManager::SpellsSheet();
    const M3_TilesManager* tiles = M3_Managers::TilesManager();
    for (const InventoryItemsSheetData& row : spellsForItem) {
        engine::GameObject* copy = engine::instantiate(pattern->gameObject(), &parent->gameObject());
        auto* entry = copy ? copy->getComponent<M3_SpellForItemDescriptionTemplate>() : nullptr;
        if (!entry) continue;
        // A copy starts with the template's active state, so it is switched on explicitly in case
        // the template is kept hidden.
        copy->setActive(true);
        // Recorded before the spell lookup, so that an entry whose spell is not found is still
        // destroyed by the next call.
        _spellEntries.emplace_back(entry);
        const M3_SpellsSheetData* spell = spells ? spells->Find(row.spellName) : nullptr;
        if (!spell) continue;
        if (Root::SkinableText* name = entry->SpellName.get()) name->setText(M3_ItemPanelText(spell->name));
        if (Root::SkinableText* text = entry->SpellDescription.get()) text->setText(M3_ItemPanelText(spell->description));
        const M3_ManaCostUI* costPattern = entry->CostTemplate.get();
        engine::RectTransform* costs = entry->CostsParent.get();
        if (!costPattern || !costs) continue;
        // Each pair of mana and amount gets its own copy of the cost template. Without a tiles
        // manager the amount is still passed on, with a null picture.
        for (const auto& [mana, amount] : M3_ItemPanelCost(*spell)) {
            engine::GameObject* cost = engine::instantiate(costPattern->gameObject(), &costs->gameObject());
            auto* costUI = cost ? cost->getComponent<M3_ManaCostUI>() : nullptr;
            if (!costUI) continue;
            cost->setActive(true);
            costUI->Init(tiles ? tiles->GetManaImageByType(mana) : nullptr, amount);
        }
    }
}

// Equip needs an item that suits and disenchant needs one that does not, so the two are not
// clickable at the same time. When visible is false, both are hidden and the item's state is not
// worked out at all.
void M3_InventoryItemDescriptionPanel::ShowActionButtons(bool visible) {
    Root::SkinableButton* equip = equipButton.get();
    Root::SkinableButton* disenchant = disenchantButton.get();
    if (equip) equip->gameObject().setActive(visible);
    if (disenchant) disenchant->gameObject().setActive(visible);
    if (!visible) return;
    Root::ROOT_PlayerInventoryManager* items = Root::Managers::PlayerInventoryManager();
    const M3_PlayerInventoryManager* equipment = M3_Managers::PlayerInventoryManager();
    const bool suits = items && items->IsItemCompatible(_itemId);
    const bool equipped = items && items->IsItemEquiped(_itemId);
    const std::string type = equipment ? equipment->GetItemTypeByItemName(_itemId) : std::string();
    const Root::ROOT_PlayerInventoryPopup* inventory = M3_ItemPanelInventoryPopup();
    const Root::ROOT_SlotsPanel* slots = items ? items->InventorySlotsPanel() : nullptr;
    // There is a place when the popup's current slot type equals the item's type, or when the
    // slots panel has an empty slot of that type. The first case does not ask for an empty slot:
    // with weapon chosen, an axe has a place even if the weapon slots are full. An empty type is
    // ruled out there, as it could equal an empty current slot type.
    const bool hasPlace = (inventory && !type.empty() && inventory->CurrentSlotType() == type) ||
                          (slots && slots->GetFirstEmptySlotByType(type));
    if (equip) {
        // An item already worn leaves the button visible but not clickable, and the label gives
        // the reason.
        equip->setInteractable(suits && !equipped && hasPlace);
        M3_ItemPanelSetLabel(equip, equipped ? "ui_already_equiped" : "ui_equip");
    }
    if (disenchant) {
        disenchant->setInteractable(!suits);
        M3_ItemPanelSetLabel(disenchant, "ui_disenchant");
    }
    SetFirstSelectableObject();
}

void M3_InventoryItemDescriptionPanel::SetFirstSelectableObject() {
    // For a suiting item that is already worn neither button is usable, and the selection stays
    // where it was.
    if (M3_ItemPanelIsUsable(disenchantButton.get())) {
        M3_ItemPanelSelect(disenchantButton.get());
    } else if (M3_ItemPanelIsUsable(equipButton.get())) {
        M3_ItemPanelSelect(equipButton.get());
    }
}

void M3_InventoryItemDescriptionPanel::OnEquipButtonClick() {
    if (Root::ROOT_PlayerInventoryManager* items = Root::Managers::PlayerInventoryManager()) {
        // The choice of slot is left to the inventory manager; only the id stored by Show is
        // passed.
        items->EquipItemToProperSlot(_itemId);
    }
    ClosePanel();
}

void M3_InventoryItemDescriptionPanel::ClosePanel() {
    Close();
    ReturnToPreviousView();
    if (Root::ROOT_PlayerInventoryPopup* inventory = M3_ItemPanelInventoryPopup()) {
        inventory->CloseAdditionalPanel(&gameObject());
        inventory->Close();
    }
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    // The cast gives null for a popup of another class, and the input is then left alone.
    auto* briefing = ui ? dynamic_cast<Root::ROOT_BriefingPopup*>(ui->BriefingPopup()) : nullptr;
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (!briefing || !input) return;
    // Set after this panel has returned to its previous view and the inventory popup has closed,
    // so that the briefing is the view that remains.
    input->SetView(briefing);
    engine::Button* play = briefing->PlayButton();
    if (Root::SelectableObject* selectable = play ? play->getComponent<Root::SelectableObject>() : nullptr) {
        input->SetSelectableObject(selectable);
    }
}

void M3_InventoryItemDescriptionPanel::OnDisenchantButtonClick() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    // Uses the stored price, the same value OnDisenchantConfirm passes on, so the player agrees to
    // the sum that is used. With 5 stored, the message ends in "for 5 diamonds?".
    const std::string message =
        M3_ItemPanelText("ui_confirm_disenchant") + " for " + std::to_string(_incompatibleItemPrice) + " diamonds?";
    // Nothing is spent at this point; only the confirming callback leads on. It captures this, so
    // the panel must outlive the open popup.
    popup->Open([this] { OnDisenchantConfirm(); }, nullptr, M3_ItemPanelText("ui_are_you_sure"), message,
                M3_ItemPanelText("ui_yes"), M3_ItemPanelText("ui_no"), std::nullopt, std::nullopt,
                Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel, true, false);
}

void M3_InventoryItemDescriptionPanel::OnDisenchantConfirm() {
    // A second confirm of the same opening would spend a second item.
    if (_disenchantConfirmed) return;
    // Raised before the item is spent, so a confirm arriving while DisenchantItem runs is turned
    // away as well.
    _disenchantConfirmed = true;
    if (M3_PlayerInventoryManager* equipment = M3_Managers::PlayerInventoryManager()) {
        equipment->DisenchantItem(_itemId, _incompatibleItemPrice);
    }
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    // The popup gives up its view before ClosePanel runs, because ClosePanel sets the briefing's
    // view and a later return could replace it.
    if (Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr) popup->ReturnToPreviousView();
    ClosePanel();
}

void M3_InventoryItemDescriptionPanel::OnCloseButtonCLick() {
    if (Root::ROOT_PlayerInventoryPopup* inventory = M3_ItemPanelInventoryPopup()) {
        inventory->CloseAdditionalPanel(&gameObject());
    }
    Close();
}

}  // namespace Match3
