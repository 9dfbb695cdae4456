#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_ChanceSheet.h"
#include "game/timemanagement/flow/level/TM_SheetNotes.h"

namespace TimeManagement {

// The level's Orders sheet: which items the level uses, in which item groups, which are new in this
// level and what each is worth.
class TM_OrdersSheet : public Root::ROOT_ChanceSheet {
public:
    // levelId is the level number with its flags ("7_h"); sheetName labels the messages.
    TM_OrdersSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // Items whose cells of every earlier level are empty.
    const std::set<std::string>& NewItems() const { return _newItems; }
    // The item's "#points", else the balance value "scorePerItem".
    int GetPointsForItem(const std::string& itemName) const;
    // Each row's item, and the "#points" cells left unused.
    const TM_SheetNotes& Notes() const { return _notes; }

    // The points an item may be worth; a cell outside is unused.
    static constexpr int MaxPoints = 100000;

    std::map<std::string, int> pointsForObject;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    bool IsNewInLevel(Root::SheetRow row) const;
    // The last of the columns that come before the level columns.
    int LastColumnBeforeLevels() const;
    void ReadPoints(const std::string& cell, const std::string& object);

    std::set<std::string> _newItems;
    TM_SheetNotes _notes;
};

}  // namespace TimeManagement
