/*
 * Keeps one record per Pieces row and brings the popup, the HUD buttons and the player's save into
 * line with it. Init builds the records, applies the saved states, then builds tabs, arrows and
 * markers. After that a piece moves from LOCK to UNLOCK through UnlockDiaryItem and from UNLOCK to
 * VISIBLE through OnDiaryItemPanelClick. Both go through SetDiaryItem, which changes the record,
 * the panel and the save before the markers are updated. The marker of each tab is kept in
 * _tabNotifications under its hierarchy name.
 */
#include "game/merge/flow/diary/MRG_DiaryManager.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/diary/MRG_DiaryButton.h"
#include "game/merge/flow/diary/MRG_DiaryItemPanel.h"
#include "game/merge/flow/diary/MRG_DiaryPopup.h"
#include "game/merge/flow/diary/MRG_TabContent.h"
#include "game/merge/flow/diary/MRG_TabToggle.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DiaryManager, engine::Component)

namespace {

// Kinds that never lead on to a next piece.
constexpr std::array<const char*, 3> kKindsWithoutArrow{"Pile", "Flying", "Abyss"};

}  // namespace

MRG_DiaryManager* MRG_Managers::DiaryManager() { return Find<MRG_DiaryManager>(); }

MRG_DiaryManager* MRG_DiaryManager::Find() { return MRG_Managers::DiaryManager(); }

void MRG_DiaryManager::fields(engine::Fields& f) { f("diaryPopup", diaryPopup); }

void MRG_DiaryManager::Init() {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    // Without a current config both sheets are null, and the call below then only clears the
    // records.
    Init(config ? config->PiecesSheet() : nullptr, config ? config->HierarchiesSheet() : nullptr);
}

void MRG_DiaryManager::Init(const MRG_PiecesSheet* pieces, const MRG_HierarchiesSheet* hierarchies) {
    // Clearing first lets Init run again without doubling the records.
    ClearDiary();
    if (!pieces) return;
    for (const MRG_PiecesSheetData& row : pieces->Rows()) {
        MRG_DiaryData record{row.id, row.name, row.description, std::nullopt, row, row.hierarchyLvl,
                             MRG_DiaryItemState::LOCK};
        const MRG_HierarchiesSheetData* chain = hierarchies ? hierarchies->GetPieceByHierarchy(row.hierarchy) : nullptr;
        // The row is copied into the record, so the tabs built later do not depend on the sheet. A
        // record left without one is still kept and can change state, but GetAllHierarchies and
        // GetDiaryItemsByHierarchy pass over it.
        if (chain) record.hierarchiesSheetData = *chain;
        else {
            Root::ROOT_DebugManager::Warn("Diary: piece \"" + row.id + "\" names the hierarchy \"" + row.hierarchy +
                                          "\", which has no Hierarchies row; the diary shows it on no tab");
        }
        DiaryItems.emplace_back(row.id, std::move(record));
    }
    // The order matters. Saved states must be in the records before BuildTabs hands them to the
    // panels, the arrows need those panels to exist, and the markers need the keys that BuildTabs
    // puts in _tabNotifications: without them PageHasNewPiece finds no tab and returns false.
    ReadSeenItems();
    BuildTabs();
    SetDiaryItemPanelsArrows();
    SetDiaryButtonNotification();
    SetTabButtonsNotification();
}

// A value that is not a state name is skipped, so one bad entry does not cost the rest of the save.
void MRG_DiaryManager::ReadSeenItems() {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return;
    for (const auto& [id, value] : slot->seenItems) {
        MRG_DiaryData* record = Item(id);
        // A saved id that matches no Pieces row is ignored here and stays in the slot.
        if (!record) continue;
        const std::optional<MRG_DiaryItemState> state = ParseDiaryItemState(value);
        if (!state) {
            Root::ROOT_DebugManager::Warn("Diary: the saved state \"" + value + "\" of \"" + id +
                                          "\" is not LOCK, UNLOCK or VISIBLE; the piece stays " +
                                          DiaryItemStateName(record->state));
            continue;
        }
        record->state = *state;
    }
}

void MRG_DiaryManager::BuildTabs() {
    _tabNotifications.clear();
    MRG_DiaryPopup* popup = Popup();
    if (popup) popup->ClearTabs();
    for (const MRG_HierarchiesSheetData* chain : GetAllHierarchies()) {
        // Filled even when there is no popup, because the HUD button's marker is worked out from
        // these keys.
        _tabNotifications.emplace_back(chain->hierarchy, false);
        if (popup) popup->AddTab(chain->hierarchy, chain->displayName, chain->labelColor);
    }
    if (!popup) return;
    popup->OpenFirstTab();
    for (const auto& [key, tab] : popup->Tabs) {
        MRG_TabContent* page = tab ? tab->TabContent() : nullptr;
        if (!page) continue;
        for (const MRG_DiaryData* record : GetDiaryItemsByHierarchy(key)) page->AddDiaryItemPanel(*record);
    }
}

void MRG_DiaryManager::UnlockDiaryItem(const std::string& id, const std::string& hierarchy) {
    const MRG_DiaryData* record = Item(id);
    // Takes effect once per piece: a repeated call finds UNLOCK or VISIBLE and returns, so a piece
    // already seen does not become new again.
    if (!record || record->state != MRG_DiaryItemState::LOCK) return;
    SetDiaryItem(id, hierarchy, MRG_DiaryItemState::UNLOCK);
    // A piece on no tab could never be tapped, so it never lights the markers.
    if (!record->hierarchiesSheetData) return;
    ShowDiaryButtonNotification(true);
    ShowTabNotification(hierarchy, true);
}

// The single write path for both transitions. It does not check which state comes before, so the
// callers test that first. An unknown id leaves the record, the panel and the save untouched.
void MRG_DiaryManager::SetDiaryItem(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state) {
    MRG_DiaryData* record = Item(id);
    if (!record) return;
    record->state = state;
    if (MRG_DiaryPopup* popup = Popup()) popup->UpdateDiaryItemPanelState(id, hierarchy, state);
    SaveDiaryItemData(id, state);
}

void MRG_DiaryManager::SaveDiaryItemData(const std::string& name, MRG_DiaryItemState state) {
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (!profile) return;
    // Stores the name that ReadSeenItems parses on the next Init, and saves the profile on each
    // change. Without a profile the new state lasts only as long as the record.
    profile->AddSeenItem(name, DiaryItemStateName(state));
    profile->SaveChanges();
}

void MRG_DiaryManager::OnDiaryItemPanelClick(const std::string& id, const std::string& hierarchy) {
    const MRG_DiaryData* record = Item(id);
    if (!record || record->state != MRG_DiaryItemState::UNLOCK) return;
    SetDiaryItem(id, hierarchy, MRG_DiaryItemState::VISIBLE);
    // Both markers are worked out after SetDiaryItem, otherwise the tapped piece would still count
    // as new. With two new pieces on a page, the first tap leaves the tab's marker on and the
    // second turns it off; the button's marker goes off only when no tab has a new piece.
    SetDiaryButtonNotification();
    ShowTabNotification(hierarchy, PageHasNewPiece(hierarchy));
}

void MRG_DiaryManager::ClearDiary() {
    DiaryItems.clear();
    _tabNotifications.clear();
}

// Lists each hierarchy once, in the order its first piece appears, which becomes the tab order:
// pieces of A, B, A give A, B. The pointers lead into DiaryItems, so they are valid only until it
// is cleared or refilled.
std::vector<const MRG_HierarchiesSheetData*> MRG_DiaryManager::GetAllHierarchies() const {
    std::vector<const MRG_HierarchiesSheetData*> chains;
    for (const auto& [id, record] : DiaryItems) {
        if (!record.hierarchiesSheetData) continue;
        const std::string& name = record.hierarchiesSheetData->hierarchy;
        const bool known = std::any_of(chains.begin(), chains.end(),
                                       [&name](const MRG_HierarchiesSheetData* chain) { return chain->hierarchy == name; });
        if (!known) chains.push_back(&*record.hierarchiesSheetData);
    }
    return chains;
}

std::vector<const MRG_DiaryData*> MRG_DiaryManager::GetDiaryItemsByHierarchy(const std::string& hierarchy) const {
    std::vector<const MRG_DiaryData*> page;
    for (const auto& [id, record] : DiaryItems) {
        if (record.hierarchiesSheetData && record.hierarchiesSheetData->hierarchy == hierarchy) page.push_back(&record);
    }
    // The sort is stable, so pieces of equal level keep their sheet order: a, b, c with levels 2,
    // 1, 2 come out as b, a, c. The arrows rely on this order to find the next piece.
    std::stable_sort(page.begin(), page.end(),
                     [](const MRG_DiaryData* a, const MRG_DiaryData* b) { return a->hierarchyLvl < b->hierarchyLvl; });
    return page;
}

const MRG_DiaryData* MRG_DiaryManager::GetDiaryItem(const std::string& id) const {
    // A linear search in which the first entry wins if an id occurs twice.
    const auto found = std::find_if(DiaryItems.begin(), DiaryItems.end(), [&id](const Record& entry) { return entry.first == id; });
    return found == DiaryItems.end() ? nullptr : &found->second;
}

// Shares the const search. Casting const away is allowed because DiaryItems is not const in this
// non-const method.
MRG_DiaryData* MRG_DiaryManager::Item(const std::string& id) { return const_cast<MRG_DiaryData*>(GetDiaryItem(id)); }

bool MRG_DiaryManager::PageHasNewPiece(const std::string& hierarchy) const {
    for (const auto& [key, on] : _tabNotifications) {
        if (!engine::equalsIgnoreCase(key, hierarchy)) continue;
        // Uses the stored key, not the argument, because GetDiaryItemsByHierarchy compares exactly
        // while the test above ignores case: "fruit" still finds the page of a tab keyed "Fruit".
        const std::vector<const MRG_DiaryData*> page = GetDiaryItemsByHierarchy(key);
        return std::any_of(page.begin(), page.end(),
                           [](const MRG_DiaryData* record) { return record->state == MRG_DiaryItemState::UNLOCK; });
    }
    return false;
}

void MRG_DiaryManager::SetDiaryButtonNotification() {
    // Goes through the tabs rather than DiaryItems, so a new piece without a Hierarchies row does
    // not light the button, the same rule UnlockDiaryItem follows.
    const bool anyNew = std::any_of(_tabNotifications.begin(), _tabNotifications.end(),
                                    [this](const auto& tab) { return PageHasNewPiece(tab.first); });
    ShowDiaryButtonNotification(anyNew);
}

void MRG_DiaryManager::SetTabButtonsNotification() {
    // ShowTabNotification changes only an entry's flag and adds or removes none, so calling it
    // inside this loop is valid.
    for (const auto& [key, on] : _tabNotifications) ShowTabNotification(key, PageHasNewPiece(key));
}

void MRG_DiaryManager::SetDiaryItemPanelsArrows() {
    MRG_DiaryPopup* popup = Popup();
    if (!popup) return;
    for (const auto& [key, tab] : popup->Tabs) {
        MRG_TabContent* page = tab ? tab->TabContent() : nullptr;
        if (!page) continue;
        const std::vector<const MRG_DiaryData*> records = GetDiaryItemsByHierarchy(key);
        for (size_t i = 0; i < records.size(); ++i) {
            if (MRG_DiaryItemPanel* panel = page->GetDiaryItemPanel(records[i]->id)) panel->SetArrow(IsArrowDisable(records, i));
        }
    }
}

bool MRG_DiaryManager::TabNotification(const std::string& hierarchy) const {
    for (const auto& [key, on] : _tabNotifications) {
        if (engine::equalsIgnoreCase(key, hierarchy)) return on;
    }
    return false;
}

bool MRG_DiaryManager::IsArrowDisable(const std::vector<const MRG_DiaryData*>& page, size_t index) {
    // The last piece has nothing to point to: on a page of three, index 2 gives 3 >= 3. Adding to
    // the index instead of subtracting from the size also avoids unsigned wraparound on an empty
    // page.
    if (index + 1 >= page.size()) return true;
    const MRG_PiecesSheetData& piece = page[index]->mergePiecesSheetData;
    // A piece with an exceptionalMerge keeps its arrow only if that very piece comes next on the
    // page. If it names "x" and the next id is "b", the arrow is hidden.
    if (!piece.exceptionalMerge.empty() && page[index + 1]->id != piece.exceptionalMerge) return true;
    return std::any_of(kKindsWithoutArrow.begin(), kKindsWithoutArrow.end(),
                       [&piece](const char* kind) { return engine::equalsIgnoreCase(piece.type, kind); });
}

// The hierarchy is used only in the warning; text that does not parse gives white, so the caller
// gets a usable colour either way.
engine::Color MRG_DiaryManager::LabelColor(const std::string& hierarchy, const std::string& labelColor) {
    if (const std::optional<engine::Color> color = engine::parseHtmlColor(labelColor)) return *color;
    Root::ROOT_DebugManager::Warn("Diary: the label colour \"" + labelColor + "\" of the hierarchy \"" + hierarchy +
                                  "\" is not a colour; its tab is white");
    return engine::Color::white();
}

MRG_DiaryPopup* MRG_DiaryManager::Popup() {
    // Searched for only while the reference is empty, then kept. The search can also find nothing,
    // which is why callers test the result.
    if (!diaryPopup) diaryPopup = engine::findObjectOfType<MRG_DiaryPopup>(true);
    return diaryPopup.get();
}

void MRG_DiaryManager::ShowDiaryButtonNotification(bool on) {
    // Stored as well as sent out, because a button enabled later reads it in its onEnable.
    _diaryButtonNotification = on;
    for (MRG_DiaryButton* button : engine::findObjectsOfType<MRG_DiaryButton>(true)) button->HandleNotification(on);
}

void MRG_DiaryManager::ShowTabNotification(const std::string& hierarchy, bool on) {
    for (auto& [key, shown] : _tabNotifications) {
        if (engine::equalsIgnoreCase(key, hierarchy)) {
            // Kept apart from the toggle, so TabNotification answers even when there is no popup
            // or no matching tab to show the marker.
            shown = on;
            break;
        }
    }
    MRG_DiaryPopup* popup = Popup();
    if (MRG_TabToggle* tab = popup ? popup->GetTab(hierarchy) : nullptr) tab->HandleNotification(on);
}

}  // namespace Merge
