#include "game/timemanagement/flow/level/TM_OrdersSheet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/ROOT_BalanceManager.h"
#include "game/data/SheetReader.h"
#include "game/timemanagement/flow/level/TM_MasterValuesNames.h"

namespace TimeManagement {

namespace {

// Truncation toward 0; a value outside the int range, infinities and NaN included, gives INT_MIN, as
// the shipped balance relies on.
int ToInt(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

std::string Cell(Root::SheetRow row, int ix) { return engine::trim(Root::SheetReader::ValueOrNull(row, ix)); }

}  // namespace

TM_OrdersSheet::TM_OrdersSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    Fill(text);
}

int TM_OrdersSheet::GetPointsForItem(const std::string& itemName) const {
    if (const auto found = pointsForObject.find(itemName); found != pointsForObject.end()) return found->second;
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? ToInt(balance->GetValueFloat(TM_MasterValuesNames::SCORE_PER_ITEM, 0)) : 0;
}

void TM_OrdersSheet::SetColumnNames(Root::SheetRow header) {
    ROOT_ChanceSheet::SetColumnNames(header);
    int newItemIx = -1;
    FindColumns(header, {{"#object", &_orderIx, false},
                         {"#points", &_pointsIx, false},
                         {"#arg", &_argIx, false},
                         {"#new_item", &newItemIx, false}});
    if (_argIx < 0) _argIx = newItemIx;
    _levelColumnIx = LevelColumnIx();
    _lastBeforeLevelsIx = std::max({_pointsIx, _orderIx, _argIx});
}

void TM_OrdersSheet::InternalAddRow(Root::SheetRow row) {
    ROOT_ChanceSheet::InternalAddRow(row);
    const std::string object = Cell(row, _orderIx);
    if (object.empty()) return;
    if (IsNewInLevel(row)) _newItems.insert(object);
    ReadPoints(row, object);
}

// New when every column of the earlier levels is empty for the row, or there is none.
bool TM_OrdersSheet::IsNewInLevel(Root::SheetRow row) const {
    if (_levelColumnIx <= 1) return false;
    for (int ix = _lastBeforeLevelsIx + 1; ix < _levelColumnIx; ++ix) {
        if (!Cell(row, ix).empty()) return false;
    }
    return true;
}

// A second value for an object is reported and the first kept, so the rows below still count.
void TM_OrdersSheet::ReadPoints(Root::SheetRow row, const std::string& object) {
    const std::string cell = Cell(row, _pointsIx);
    if (cell.empty()) return;
    const std::optional<int32_t> points = engine::parseInt(cell);
    if (!points) {
        Root::ROOT_DebugManager::Error("Couldn't parse value " + cell + " in Orders Sheet (row with object " + object +
                                       ")");
        return;
    }
    if (!pointsForObject.emplace(object, *points).second) {
        LogSheetError("Second value for object in column #points", object);
    }
}

}  // namespace TimeManagement
