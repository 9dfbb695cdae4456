#include "game/timemanagement/flow/level/TM_CustomerSheet.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace TimeManagement {

namespace {

std::string Cell(Root::SheetRow row, int ix) { return engine::trim(Root::SheetReader::ValueOrNull(row, ix)); }

bool TryGet(const std::map<std::string, float>& values, const std::string& name, float& value) {
    const auto found = values.find(name);
    value = found == values.end() ? 0.0f : found->second;
    return found != values.end();
}

}  // namespace

TM_CustomerSheet::TM_CustomerSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    Fill(text);
}

bool TM_CustomerSheet::TryGetSatisfactionDropSpeed(const std::string& customerGroup, float& value) const {
    return TryGet(customerGroupSatisfactionDropSpeed, customerGroup, value);
}

bool TM_CustomerSheet::TryGetThinkingTime(const std::string& customerGroup, float& value) const {
    return TryGet(customerGroupThinkingTime, customerGroup, value);
}

void TM_CustomerSheet::SetColumnNames(Root::SheetRow header) {
    ROOT_ChanceSheet::SetColumnNames(header);
    FindColumns(header, {{"#object", &_orderIx, false},
                         {"#satisfactionDropSpeed", &_satisfactionDropSpeedIx, false},
                         {"#thinkingTime", &_thinkingTimeIx, false}});
}

void TM_CustomerSheet::InternalAddRow(Root::SheetRow row) {
    ROOT_ChanceSheet::InternalAddRow(row);
    const std::string object = Cell(row, _orderIx);
    if (object.empty()) return;
    ReadValue(row, _satisfactionDropSpeedIx, "#satisfactionDropSpeed", object, customerGroupSatisfactionDropSpeed);
    ReadValue(row, _thinkingTimeIx, "#thinkingTime", object, customerGroupThinkingTime);
}

// A decimal comma reads as a point. A second value for an object is reported and the first kept, so
// the rows below still count.
void TM_CustomerSheet::ReadValue(Root::SheetRow row, int ix, const std::string& column, const std::string& object,
                                 std::map<std::string, float>& values) {
    const std::string cell = Cell(row, ix);
    if (cell.empty()) return;
    std::string dotted = cell;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const std::optional<float> value = engine::parseFloat32Invariant(dotted);
    if (!value) {
        Root::ROOT_DebugManager::Error("Couldn't parse value " + cell + " in Customers Sheet (row with object " +
                                       object + ")");
        return;
    }
    if (!values.emplace(object, *value).second) LogSheetError("Second value for object in column " + column, object);
}

}  // namespace TimeManagement
