#include "game/timemanagement/flow/level/TM_ConfigSpreadsheet.h"

#include "game/data/modes/MechanicsConnector.h"

namespace TimeManagement {

engine::Routine TM_ConfigSpreadsheet::LoadSheets() { co_await MechanicConfigSpreadsheet::LoadSheets(); }

namespace {
[[maybe_unused]] const bool registeredAsConfigSpreadsheet =
    ::Mechanics::MechanicsConnector::RegisterConfigSpreadSheetType<TM_ConfigSpreadsheet>("TM");
}

}  // namespace TimeManagement
