#include "game/timemanagement/flow/level/TM_CustomerSheet.h"

namespace TimeManagement {

TM_CustomerSheet::TM_CustomerSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    Fill(text);
}

bool TM_CustomerSheet::TryGetSatisfactionDropSpeed(const std::string& /*customerGroup*/, float& value) const {
    value = 0;
    return false;
}

bool TM_CustomerSheet::TryGetThinkingTime(const std::string& /*customerGroup*/, float& value) const {
    value = 0;
    return false;
}

void TM_CustomerSheet::SetColumnNames(Root::SheetRow header) { ROOT_ChanceSheet::SetColumnNames(header); }

void TM_CustomerSheet::InternalAddRow(Root::SheetRow row) { ROOT_ChanceSheet::InternalAddRow(row); }

}  // namespace TimeManagement
