#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/inventory/BaseInventoryItemDescriptionPanel.h"
#include "game/match3/base/M3_SheetData.h"

namespace engine {
class RectTransform;
}

namespace Root {
class SkinableButton;
class SkinableImage;
class SkinableText;
}  // namespace Root

namespace Match3 {

class M3_SpellForItemDescriptionTemplate;

// The inventory's description of a match-3 item: its picture, name and the spells it grants with their
// mana costs; an item that suits the character can be equipped, one that does not can be disenchanted for
// diamonds.
class M3_InventoryItemDescriptionPanel : public Root::BaseInventoryItemDescriptionPanel {
public:
    static constexpr const char* PREMIUM_CURRENCY = "premium_currency";

    engine::Ptr<Root::SkinableImage> itemImage;
    engine::Ptr<Root::SkinableText> itemNameText;
    engine::Ptr<engine::RectTransform> spellDescriptionParent;
    engine::Ptr<M3_SpellForItemDescriptionTemplate> spellDescriptionTemplate;
    engine::Ptr<Root::SkinableButton> equipButton;
    engine::Ptr<Root::SkinableButton> disenchantButton;
    engine::Ptr<Root::SkinableButton> closeButton;

    void fields(engine::Fields& f) override;

    // Opens as the inventory popup's additional panel for the item, one spell entry per row; the equip
    // and disenchant buttons only with the action buttons.
    void Show(const std::string& itemId, const std::vector<InventoryItemsSheetData>& spellsForItem,
              bool isActionButtonsVisible);
    // The cursor on the disenchant button when usable, else on the equip button when usable.
    void SetFirstSelectableObject();
    void OnEquipButtonClick();
    // Back to the briefing: this panel, the inventory's additional panel and the inventory popup close.
    void ClosePanel();
    // Asks before disenchanting.
    void OnDisenchantButtonClick();
    // Once per opening: the item is spent first, then its price is earned.
    void OnDisenchantConfirm();
    // This panel and the inventory's additional panel close; the inventory popup stays.
    void OnCloseButtonCLick();

    const std::string& ItemId() const { return _itemId; }
    uint32_t IncompatibleItemPrice() const { return _incompatibleItemPrice; }

protected:
    void start() override;

private:
    void ShowSpells(const std::vector<InventoryItemsSheetData>& spellsForItem);
    void ShowActionButtons(bool visible);

    std::string _itemId;
    uint32_t _incompatibleItemPrice = 0;  // diamonds paid for disenchanting
    bool _disenchantConfirmed = false;
    std::vector<engine::Ptr<M3_SpellForItemDescriptionTemplate>> _spellEntries;
};

}  // namespace Match3
