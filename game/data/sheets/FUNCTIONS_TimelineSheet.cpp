// FUNCTIONS' check of a timeline sheet, defined beside the sheet.
#include "game/core/util/FUNCTIONS.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"

namespace Root {

bool FUNCTIONS::IsSheetValid(const ROOT_TimelineSheet* sheet) { return sheet && !sheet->Rows().empty(); }

}  // namespace Root
