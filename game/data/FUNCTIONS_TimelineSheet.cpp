// FUNCTIONS' check of a timeline sheet, defined beside the sheet.
#include "game/core/FUNCTIONS.h"
#include "game/data/ROOT_TimelineSheet.h"

namespace Root {

bool FUNCTIONS::IsSheetValid(const ROOT_TimelineSheet* sheet) { return sheet && !sheet->Rows().empty(); }

}  // namespace Root
