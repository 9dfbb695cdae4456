#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/data/ROOT_ChanceSheet.h"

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

    std::map<std::string, int> pointsForObject;

    void SetColumnNames(Root::SheetRow header) override;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    bool IsNewInLevel(Root::SheetRow row) const;
    void ReadPoints(Root::SheetRow row, const std::string& object);

    int _pointsIx = -1;
    int _orderIx = -1;
    int _argIx = -1;
    int _levelColumnIx = -1;
    int _lastBeforeLevelsIx = -1;
    std::set<std::string> _newItems;
};

}  // namespace TimeManagement
