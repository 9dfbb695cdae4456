#pragma once

#include <string>

#include "game/data/modes/MechanicConfigSpreadsheet.h"

namespace TimeManagement {

// The mode's configuration document: master values, balance, tutorials and locations.
class TM_ConfigSpreadsheet : public ::Mechanics::MechanicConfigSpreadsheet {
public:
    TM_ConfigSpreadsheet() = default;
    explicit TM_ConfigSpreadsheet(std::string spreadsheetId) : MechanicConfigSpreadsheet(std::move(spreadsheetId)) {}

    std::string Name() const override { return "TimeManagement_Config"; }

protected:
    engine::Routine LoadSheets() override;
};

}  // namespace TimeManagement
