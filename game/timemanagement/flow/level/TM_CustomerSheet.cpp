/*
 * Reads the patience numbers of customers on top of the chance data that the base class takes from
 * the same rows. Each row's two value cells go through ReadValue, which either stores a usable
 * number under the object's name or notes a fault and stores nothing. The lookups answer false for
 * a name without a stored number, which is the case where the balance value named in the column's
 * description counts.
 */
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace TimeManagement {

namespace {

struct CustomerRow {
    std::string object;
    std::string satisfactionDropSpeed;
    std::string thinkingTime;
};

const Root::SheetColumns<CustomerRow> CustomerColumns{
    {"#object", &CustomerRow::object, Root::parse::Trimmed, Root::Optional},
    {"#satisfactionDropSpeed", &CustomerRow::satisfactionDropSpeed, Root::parse::Trimmed, Root::Optional},
    {"#thinkingTime", &CustomerRow::thinkingTime, Root::parse::Trimmed, Root::Optional},
};

// Words the range for a fault note: the drop speed column gives "above 0 and at most 5", the
// thinking time column "within 0 to 600".
template <class Column>
std::string RangeText(const Column& column) {
    const std::string min = engine::formatShortest(column.min);
    const std::string max = engine::formatShortest(column.max);
    return column.minIncluded ? "within " + min + " to " + max : "above " + min + " and at most " + max;
}

bool TryGet(const std::map<std::string, float>& values, const std::string& name, float& value) {
    const auto found = values.find(name);
    value = found == values.end() ? 0.0f : found->second;
    return found != values.end();
}

}  // namespace

TM_CustomerSheet::TM_CustomerSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    DeclareColumns(CustomerColumns);
    Fill(text);
}

const TM_CustomerSheet::ValueColumn TM_CustomerSheet::DropSpeedColumn{"#satisfactionDropSpeed", "satisfactionDropSpeed",
                                                                     0, false, MaxDropSpeed};
const TM_CustomerSheet::ValueColumn TM_CustomerSheet::ThinkingTimeColumn{"#thinkingTime", "thinkTime", 0, true,
                                                                         MaxThinkingTime};

bool TM_CustomerSheet::TryGetSatisfactionDropSpeed(const std::string& customerGroup, float& value) const {
    return TryGet(customerGroupSatisfactionDropSpeed, customerGroup, value);
}

bool TM_CustomerSheet::TryGetThinkingTime(const std::string& customerGroup, float& value) const {
    return TryGet(customerGroupThinkingTime, customerGroup, value);
}

void TM_CustomerSheet::InternalAddRow(Root::SheetRow row) {
    // The base class gets each row first, also one with an empty object cell, which the patience
    // columns then skip.
    ROOT_ChanceSheet::InternalAddRow(row);
    const CustomerRow cells = ReadColumns(CustomerColumns, row);
    if (cells.object.empty()) return;
    _notes.NoteObject(RowNumber(), cells.object);
    ReadValue(cells.satisfactionDropSpeed, DropSpeedColumn, cells.object, customerGroupSatisfactionDropSpeed);
    ReadValue(cells.thinkingTime, ThinkingTimeColumn, cells.object, customerGroupThinkingTime);
}

// A decimal comma reads as a point. A second value for an object is reported and the first kept, so
// the rows below still count. A value outside its column's range is unused, as an unreadable one is: a
// patience that never runs out would hold the level open forever.
void TM_CustomerSheet::ReadValue(const std::string& cell, const ValueColumn& column, const std::string& object,
                                 std::map<std::string, float>& values) {
    if (cell.empty()) return;
    // Only this copy is changed, so messages and notes quote the cell as it was written: "0,5" is
    // parsed as 0.5 but named as "0,5".
    std::string dotted = cell;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const std::optional<float> value = engine::parseFloat32Invariant(dotted);
    const std::string fallback = std::string(", the balance value ") + column.balanceName + " is used";
    if (!value) {
        Root::ROOT_DebugManager::Error("Couldn't parse value " + cell + " in Customers Sheet (row with object " +
                                       object + ")");
        _notes.NoteFault(RowNumber(), column.name, cell, "not a number" + fallback);
        return;
    }
    const bool aboveMin = column.minIncluded ? *value >= column.min : *value > column.min;
    // NaN fails both comparisons and so counts as out of range. A cell of 0 is refused for the
    // drop speed, whose minimum is excluded, and accepted for the thinking time, whose minimum is
    // included.
    if (!aboveMin || !(*value <= column.max)) {
        _notes.NoteFault(RowNumber(), column.name, cell, "not " + RangeText(column) + fallback);
        return;
    }
    if (!values.emplace(object, *value).second) {
        LogSheetError(std::string("Second value for object in column ") + column.name, object);
    }
}

}  // namespace TimeManagement
