#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "game/data/economy/BalanceSheet.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/data/sheets/SpreadSheet.h"
#include "game/data/sheets/TutorialsSheet.h"

namespace Mechanics {

// Base of a mode's configuration spreadsheet, listed in the main spreadsheet under "<key>_Config": the
// master values, balance, tutorials and locations every mode has. A mode's kind names the document and
// loads its further sheets after these (running this LoadSheets first).
class MechanicConfigSpreadsheet : public Root::SpreadSheet {
public:
    static constexpr const char* MECHANIC_SHEETS_KEY_POSTFIX = "_Config";

    MechanicConfigSpreadsheet() = default;
    explicit MechanicConfigSpreadsheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

    // The main spreadsheet's key of a mode's document: "TM" gives "TM_Config".
    static std::string GetSheetsKey(const std::string& mechanicKey) { return mechanicKey + MECHANIC_SHEETS_KEY_POSTFIX; }

    const std::string& SpreadsheetId() const { return spreadsheetId; }

    // Each none until loaded. The master values are built whatever their request gave; the others only
    // from a sheet that was read.
    Root::MasterValuesSheet* MasterValuesSheet() const { return _masterValuesSheet.get(); }
    Root::BalanceSheet* BalanceSheet() const { return _balanceSheet.get(); }
    Root::TutorialsSheet* TutorialsSheet() const { return _tutorialsSheet.get(); }
    // Read without location types: the document is the mode's own.
    Root::LocationsSheet* LocationsSheet() const { return _locationsSheet.get(); }


protected:
    // Requests the four sheets at once and builds them once all are done.
    engine::Routine LoadSheets() override;

    void SetLocationsSheet(std::unique_ptr<Root::LocationsSheet> sheet) { _locationsSheet = std::move(sheet); }

private:
    std::unique_ptr<Root::MasterValuesSheet> _masterValuesSheet;
    std::unique_ptr<Root::BalanceSheet> _balanceSheet;
    std::unique_ptr<Root::TutorialsSheet> _tutorialsSheet;
    std::unique_ptr<Root::LocationsSheet> _locationsSheet;
};

// The location's Levels sheet as messages name it, "<gameplay document>/Levels"; the location stands in for
// a document the mode's Locations sheet does not list (or a mode without a configuration).
std::string LevelsSheetName(const MechanicConfigSpreadsheet* config, const std::string& location);

}  // namespace Mechanics
