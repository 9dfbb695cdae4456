/*
 * Answers the inventory screens' questions about match-3 equipment and adds the slots panel to a
 * match-3 briefing. Nearly every answer about an item goes through TryGetInventoryItemSheetData,
 * which copies the item's rows from the config spreadsheet loaded at that moment. One item can
 * have several rows, each naming a spell, so the methods differ in whether one row, the first row
 * or all rows decide. What the player holds or wears comes from the framework's managers and
 * profile, and a missing manager gives an empty or negative answer. The panel has its own path:
 * start subscribes to the briefing's opening, and that event leads to ShowSlotsPanel.
 */
#include "game/match3/meta/equipment/M3_PlayerInventoryManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/meta/levelbutton/M3_InventoryItemDescriptionPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_PlayerInventoryManager, Mechanics::BasePlayerInventoryManager)

namespace {

constexpr const char* kEquipmentMechanicKey = "M3";

// Compares the id together with the spell, because the rows of one item share the id. An item
// granting two spells therefore counts as two different rows.
bool EquipmentSameRow(const InventoryItemsSheetData& a, const InventoryItemsSheetData& b) {
    return a.id == b.id && a.spellName == b.spellName;
}

// Shows nothing when the UI manager or its popup is missing, so callers needn't check for either.
void EquipmentShowItemNotAvailable() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    popup->Open(nullptr, Root::ROOT_LangManager::Translate("ui_item_not_available_title"),
                Root::ROOT_LangManager::Translate("ui_item_not_available"), Root::ROOT_LangManager::Translate("ui_ok"),
                true, false, false);
}

}  // namespace

// The texts are the keys under which the scene's values reach the members, so a renamed key no
// longer finds the value stored under the old one.
void M3_PlayerInventoryManager::fields(engine::Fields& f) {
    f("weaponColor", weaponColor)("armorColor", armorColor)("artefactColor", artefactColor);
    f("slotsPanelTemplate", slotsPanelTemplate)("slotTypes", slotTypes);
}

// The base class starts first. The subscription is kept in a member because it has to last as long
// as this manager does; without an event manager no subscription is made and briefings get no
// slots panel from here.
void M3_PlayerInventoryManager::start() {
    BasePlayerInventoryManager::start();
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) {
        _briefingOpen = events->BriefingPopupOpen.subscribe(this, &M3_PlayerInventoryManager::OnBriefingPopupOpen);
    }
}

bool M3_PlayerInventoryManager::IsItemTwoHanded(const std::string& itemName) const {
    std::vector<InventoryItemsSheetData> rows;
    if (!TryGetInventoryItemSheetData(itemName, rows)) return false;
    // One two-handed row is enough to make the whole item two-handed.
    return std::ranges::any_of(rows, [](const InventoryItemsSheetData& row) { return row.twoHanded; });
}

// Goes through all rows even after an active spell is found, so a wrong spell name further down is
// still reported. Rows with an active spell and then an unknown one give false, not true; rows
// with only passive spells give false without an error.
bool M3_PlayerInventoryManager::IsItemToggable(const std::string& itemName) const {
    std::vector<InventoryItemsSheetData> rows;
    if (!TryGetInventoryItemSheetData(itemName, rows)) return false;
    const M3_SpellsSheet* spells = SpellsSheet();
    bool active = false;
    for (const InventoryItemsSheetData& row : rows) {
        const M3_SpellsSheetData* spell = spells ? spells->Find(row.spellName) : nullptr;
        // Also reached when the Spells sheet isn't loaded: the first row is then reported as
        // naming an unknown spell.
        if (!spell) {
            const M3_InventoryItemsSheet* items = ItemsSheet();
            const std::string problem = "Item " + itemName + ", column #spellName: no such spell in the Spells sheet";
            Root::ROOT_DebugManager::SheetError(items ? items->sheetName() : "InventoryItems", problem, row.spellName);
            return false;
        }
        active = active || !spell->passive;
    }
    return active;
}

// Judges by type alone and never looks at the spells. An artefact type is not toggable here,
// although IsItemToggable can still say yes for an artefact that grants an active spell.
bool M3_PlayerInventoryManager::IsItemTypeToggable(const std::string& itemType) const {
    return itemType == WEAPON || itemType == ARMOR;
}

// The order matches the indices of GetTabSibilingIndex: weapon 0, armor 1, artefact 2. A new tab
// needs an entry in both and a colour in GetTabColor.
std::vector<std::string> M3_PlayerInventoryManager::GetTabKeys() const { return {WEAPON, ARMOR, ARTEFACT}; }

engine::Color M3_PlayerInventoryManager::GetTabColor(const std::string& tabKey) const {
    if (tabKey == WEAPON) return weaponColor;
    if (tabKey == ARMOR) return armorColor;
    if (tabKey == ARTEFACT) return artefactColor;
    return {0, 0, 0, 1};
}

int M3_PlayerInventoryManager::GetTabSibilingIndex(const std::string& tabKey) const {
    if (tabKey == ARMOR) return 1;
    if (tabKey == ARTEFACT) return 2;
    // Stands for the weapon tab and also for an unknown key, so 0 doesn't prove that the key has a
    // tab.
    return 0;
}

std::string M3_PlayerInventoryManager::GetItemTypeByItemName(const std::string& itemName) const {
    std::vector<InventoryItemsSheetData> rows;
    // The check for empty rows protects front(), which is undefined on an empty vector.
    if (!TryGetInventoryItemSheetData(itemName, rows) || rows.empty()) return {};
    return rows.front().itemType;
}

void M3_PlayerInventoryManager::OpenItemDescriptionPanel(const std::string& itemName,
                                                         Root::BaseInventoryItemDescriptionPanel* descriptionPanel,
                                                         bool isActionButtonsVisible) {
    // The checks run from the general to the particular. Without a match-3 model nothing happens
    // at all. An item not held, or no inventory manager to ask, brings the message. An item that
    // is held but has no rows, or a panel of another kind, ends silently.
    if (!Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3)) return;
    const Root::ROOT_PlayerInventoryManager* inventory = Root::Managers::PlayerInventoryManager();
    if (!inventory || !inventory->HasItemOfName(itemName)) {
        EquipmentShowItemNotAvailable();
        return;
    }
    auto* panel = dynamic_cast<M3_InventoryItemDescriptionPanel*>(descriptionPanel);
    std::vector<InventoryItemsSheetData> rows;
    if (!panel || !TryGetInventoryItemSheetData(itemName, rows)) return;
    panel->Show(itemName, rows, isActionButtonsVisible);
}

std::pair<Root::SlotVisibilityType, std::vector<std::string>> M3_PlayerInventoryManager::GetToggleItemsForItem(
    const std::string& itemName) const {
    const Root::ROOT_PlayerInventoryManager* inventory = Root::Managers::PlayerInventoryManager();
    const Root::ROOT_SlotsPanel* panel = inventory ? inventory->InventorySlotsPanel() : nullptr;
    const Root::ROOT_SlotsObject* slot = panel ? panel->GetSlotByItemName(itemName) : nullptr;
    // Starts from the answer for an item in no slot. The toggled ids are still collected in that
    // case, so INVISIBLE can come with a list that isn't empty.
    std::pair<Root::SlotVisibilityType, std::vector<std::string>> result{
        slot ? slot->SlotVisibilityType : Root::SlotVisibilityType::INVISIBLE, {}};
    std::vector<InventoryItemsSheetData> rows;
    if (!TryGetInventoryItemSheetData(itemName, rows)) return result;
    for (const InventoryItemsSheetData& row : rows) {
        for (const std::string& toggled : row.toggleItems) {
            // Searches the list instead of using a set, to keep the order of first appearance:
            // rows toggling a, b and then b, c give a, b, c.
            if (std::ranges::find(result.second, toggled) == result.second.end()) result.second.push_back(toggled);
        }
    }
    return result;
}

bool M3_PlayerInventoryManager::TryGetItemToGainOnLevel(const std::string&, std::string& itemToGain,
                                                        bool& isCompatible) const {
    // Both outputs are reset even though the answer is false, so a caller never reads values left
    // from an earlier call.
    itemToGain.clear();
    isCompatible = false;
    return false;
}

bool M3_PlayerInventoryManager::TryGetInventoryItemSheetData(const std::string& itemName,
                                                             std::vector<InventoryItemsSheetData>& rows) const {
    const M3_InventoryItemsSheet* items = ItemsSheet();
    const std::vector<InventoryItemsSheetData>* found = items ? items->Find(itemName) : nullptr;
    if (!found) return false;
    // Replaces what the caller had in rows with a copy, so callers may change or move from the
    // rows without touching the sheet. When the item isn't found, rows keeps its old content.
    rows = *found;
    return true;
}

std::vector<InventoryItemsSheetData> M3_PlayerInventoryManager::GetAllSpellsFromEquipedItems() const {
    std::vector<InventoryItemsSheetData> spells;
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (!profile) return spells;
    for (const auto& [slot, itemName] : profile->GetAllEquipedItems()) {
        std::vector<InventoryItemsSheetData> rows;
        if (!TryGetInventoryItemSheetData(itemName, rows)) continue;
        for (InventoryItemsSheetData& row : rows) {
            // Compared with everything gathered so far, across items, so an item that fills two
            // slots adds its rows once. The scan is quadratic, which is fine for the few rows of
            // worn equipment.
            const bool listed = std::ranges::any_of(
                spells, [&](const InventoryItemsSheetData& known) { return EquipmentSameRow(known, row); });
            // The row may be moved because it belongs to the local copy, and the comparison above
            // has already finished with it.
            if (!listed) spells.push_back(std::move(row));
        }
    }
    return spells;
}

// The item's id doubles as its name among the resources, so a held item is spent like a currency.
// Without a resources manager the answer is false as well.
bool M3_PlayerInventoryManager::DisenchantItem(const std::string& itemId, uint32_t price) {
    Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager();
    if (!resources || !resources->TrySpendingResource(itemId, 1, false)) return false;
    resources->EarnResource(Root::ROOT_PurchaseManager::PREMIUM_CURRENCY_NAME, price);
    return true;
}

// Asks for the current config at each call and keeps no pointer, so answers follow a config that
// is loaded later. Callers must expect null until then.
const M3_InventoryItemsSheet* M3_PlayerInventoryManager::ItemsSheet() {
    const M3_ConfigSpreadSheet* config = M3_ConfigSpreadSheet::Current();
    return config ? config->InventoryItemsSheet() : nullptr;
}

const M3_SpellsSheet* M3_PlayerInventoryManager::SpellsSheet() {
    const M3_ConfigSpreadSheet* config = M3_ConfigSpreadSheet::Current();
    return config ? config->SpellsSheet() : nullptr;
}

// The briefing has made its own panels by now and destroys every extra panel at the next briefing.
void M3_PlayerInventoryManager::ShowSlotsPanel(const std::string&) {
    const Root::ROOT_PlayerInventoryManager* inventory = Root::Managers::PlayerInventoryManager();
    // The opening event is handled without looking at the level, so the mode is checked here to
    // keep the panel out of other modes' briefings.
    if (!inventory || inventory->CurrentMechanicsEnum() != Mechanics::MechanicsEnum::MATCH_3) return;
    Root::ROOT_BriefingManager* briefing = Root::Managers::BriefingManager();
    const Root::ROOT_SlotsPanel* panelTemplate = slotsPanelTemplate.get();
    // A slots panel the inventory already knows stops a second one from being added to the same
    // briefing.
    if (!briefing || !panelTemplate || inventory->InventorySlotsPanel()) return;
    engine::InstantiateOptions options;
    const Root::ROOT_BriefingPopup* popup = briefing->BriefingPopup();
    // Without a popup or layout the parent stays unset, and the panel is still created.
    if (engine::Transform* layout = popup ? popup->MainLayout() : nullptr) options.parent = &layout->gameObject();
    Root::ROOT_SlotsPanel* panel = engine::instantiate(*panelTemplate, options);
    if (!panel) return;
    // Switched on explicitly, so the copy shows even when the template is kept inactive.
    panel->gameObject().setActive(true);
    // Takes the present list, adds to it and sets it back, so the panels that are already there
    // stay. Being in this list is also what gets the new panel destroyed at the next briefing.
    std::vector<engine::Ptr<Root::ExternalPanel>> panels = briefing->CurrentExternalPanels();
    panels.emplace_back(panel);
    briefing->SetCurrentExternalPanels(std::move(panels));
    // Comes last, when the panel is active and listed. The default slotTypes give four slots: two
    // weapons, one armor and one artefact.
    panel->Init(slotTypes, kEquipmentMechanicKey);
}

M3_PlayerInventoryManager* M3_Managers::PlayerInventoryManager() { return Find<M3_PlayerInventoryManager>(); }

}  // namespace Match3
