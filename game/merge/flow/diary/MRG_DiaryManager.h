#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/merge/board/pieces/MRG_DiaryUnlocks.h"
#include "game/merge/flow/diary/MRG_DiaryData.h"

namespace Merge {

class MRG_DiaryPopup;
class MRG_HierarchiesSheet;
class MRG_PiecesSheet;

// The merge mode's collection book: one record per piece of the Pieces worksheet, locked until the piece
// is first set on a board, then new (marked on the HUD's diary button and on its tab) until its panel is
// tapped, then visible. Each change is written to the save slot's seen items and saved at once, so a
// crash later in the level loses no piece.
class MRG_DiaryManager : public engine::Component, public MRG_DiaryUnlocks {
public:
    using Record = std::pair<std::string, MRG_DiaryData>;

    std::vector<Record> DiaryItems;  // by piece id, in Pieces sheet order
    engine::Ptr<MRG_DiaryPopup> diaryPopup;  // the popup that shows the records; found in the scene when unset

    void fields(engine::Fields& f) override;

    static MRG_DiaryManager* Find();

    // Builds the diary from the loaded merge configuration and the selected save slot.
    void Init();
    void Init(const MRG_PiecesSheet* pieces, const MRG_HierarchiesSheet* hierarchies);

    // A board cell took the piece: a locked piece becomes new.
    void UnlockDiaryItem(const std::string& id, const std::string& hierarchy) override;
    void SetDiaryItem(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state);
    // Writes the state to the slot's seen items and saves the slot.
    virtual void SaveDiaryItemData(const std::string& name, MRG_DiaryItemState state);
    // The tap on a new piece's panel.
    void OnDiaryItemPanelClick(const std::string& id, const std::string& hierarchy);
    void ClearDiary();

    // The distinct Hierarchies rows of the records, in the order of their first record.
    std::vector<const MRG_HierarchiesSheetData*> GetAllHierarchies() const;
    // The records of exactly that Hierarchies row name, by level; equal levels keep sheet order.
    std::vector<const MRG_DiaryData*> GetDiaryItemsByHierarchy(const std::string& hierarchy) const;
    const MRG_DiaryData* GetDiaryItem(const std::string& id) const;

    // The HUD marker: on while any piece with a tab is new.
    void SetDiaryButtonNotification();
    // Each tab's marker: on while its page holds a new piece.
    void SetTabButtonsNotification();
    void SetDiaryItemPanelsArrows();
    bool DiaryButtonNotification() const { return _diaryButtonNotification; }
    bool TabNotification(const std::string& hierarchy) const;

    // The arrow toward the next panel is hidden after the last panel, after a piece whose exceptional
    // merge is not the next panel, and after piles, flying pieces and holes.
    static bool IsArrowDisable(const std::vector<const MRG_DiaryData*>& page, size_t index);
    // The tab colour of a #labelColor; white, with a warning, for a text that is no colour.
    static engine::Color LabelColor(const std::string& hierarchy, const std::string& labelColor);

private:
    MRG_DiaryData* Item(const std::string& id);
    MRG_DiaryPopup* Popup();
    void ReadSeenItems();
    void BuildTabs();
    bool PageHasNewPiece(const std::string& hierarchy) const;
    void ShowDiaryButtonNotification(bool on);
    void ShowTabNotification(const std::string& hierarchy, bool on);

    bool _diaryButtonNotification = false;
    std::vector<std::pair<std::string, bool>> _tabNotifications;  // by tab key, in tab order
};

}  // namespace Merge
