#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"

namespace TimeManagement {

TM_OrderTargetsSheet::TM_OrderTargetsSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    Fill(text);
}

void TM_OrderTargetsSheet::SetColumnNames(Root::SheetRow /*header*/) {}

void TM_OrderTargetsSheet::InternalAddRow(Root::SheetRow /*row*/) {}

}  // namespace TimeManagement
