#include "game/timemanagement/flow/level/TM_OrdersSheet.h"

namespace TimeManagement {

TM_OrdersSheet::TM_OrdersSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    Fill(text);
}

int TM_OrdersSheet::GetPointsForItem(const std::string& /*itemName*/) const { return 0; }

void TM_OrdersSheet::SetColumnNames(Root::SheetRow header) { ROOT_ChanceSheet::SetColumnNames(header); }

void TM_OrdersSheet::InternalAddRow(Root::SheetRow row) { ROOT_ChanceSheet::InternalAddRow(row); }

}  // namespace TimeManagement
