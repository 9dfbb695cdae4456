#include "game/timemanagement/flow/level/TM_CritterSheet.h"

namespace TimeManagement {

TM_CritterSheet::TM_CritterSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    Fill(text);
}

void TM_CritterSheet::SetColumnNames(Root::SheetRow /*header*/) {}

void TM_CritterSheet::InternalAddRow(Root::SheetRow /*row*/) {}

}  // namespace TimeManagement
