#include "game/timemanagement/flow/level/TM_OrdersSheet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/sheets/SheetReader.h"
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

struct OrderRow {
    std::string object;
    std::string points;
};

// "#arg" (or, without it, "#new_item") is only found: it marks where the level columns begin.
const Root::SheetColumns<OrderRow> OrdersColumns{
    {"#object", &OrderRow::object, Root::parse::Trimmed, Root::Optional},
    {"#points", &OrderRow::points, Root::parse::Trimmed, Root::Optional},
    {"#arg", Root::Optional},
    {"#new_item", Root::Optional},
};

}  // namespace

TM_OrdersSheet::TM_OrdersSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    DeclareColumns(OrdersColumns);
    Fill(text);
}

int TM_OrdersSheet::GetPointsForItem(const std::string& itemName) const {
    if (const auto found = pointsForObject.find(itemName); found != pointsForObject.end()) return found->second;
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? ToInt(balance->GetValueFloat(TM_MasterValuesNames::SCORE_PER_ITEM, 0)) : 0;
}

void TM_OrdersSheet::InternalAddRow(Root::SheetRow row) {
    ROOT_ChanceSheet::InternalAddRow(row);
    const OrderRow cells = ReadColumns(OrdersColumns, row);
    if (cells.object.empty()) return;
    _notes.NoteObject(RowNumber(), cells.object);
    if (IsNewInLevel(row)) _newItems.insert(cells.object);
    ReadPoints(cells.points, cells.object);
}

// New when every column of the earlier levels is empty for the row, or there is none.
bool TM_OrdersSheet::IsNewInLevel(Root::SheetRow row) const {
    const int levelColumn = LevelColumnIx();
    if (levelColumn <= 1) return false;
    for (int ix = LastColumnBeforeLevels() + 1; ix < levelColumn; ++ix) {
        if (!Cell(row, ix).empty()) return false;
    }
    return true;
}

int TM_OrdersSheet::LastColumnBeforeLevels() const {
    const int arg = HasColumn("#arg") ? ColumnPosition("#arg") : ColumnPosition("#new_item");
    return std::max({ColumnPosition("#points"), ColumnPosition("#object"), arg});
}

// A second value for an object is reported and the first kept, so the rows below still count. Points
// below 0 or past MaxPoints are unused: the item is then worth what an item without points is.
void TM_OrdersSheet::ReadPoints(const std::string& cell, const std::string& object) {
    if (cell.empty()) return;
    const std::optional<int32_t> points = engine::parseInt(cell);
    if (!points) {
        Root::ROOT_DebugManager::Error("Couldn't parse value " + cell + " in Orders Sheet (row with object " + object +
                                       ")");
        _notes.NoteFault(RowNumber(), "#points", cell, "not a whole number, the item is worth scorePerItem");
        return;
    }
    if (*points < 0 || *points > MaxPoints) {
        _notes.NoteFault(RowNumber(), "#points", cell,
                         "not within 0 to " + std::to_string(MaxPoints) + ", the item is worth scorePerItem");
        return;
    }
    if (!pointsForObject.emplace(object, *points).second) {
        LogSheetError("Second value for object in column #points", object);
    }
}

}  // namespace TimeManagement
