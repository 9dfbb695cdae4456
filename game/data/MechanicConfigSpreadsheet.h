#pragma once

#include <memory>
#include <string>

#include "game/data/LocationsSheet.h"
#include "game/data/SpreadSheet.h"

namespace Mechanics {

// Base of a mode's configuration spreadsheet ("<key>_Config"). The registry reads its locations sheet
// to find the mode of a location; the modes' kinds load the rest of the document.
class MechanicConfigSpreadsheet : public Root::SpreadSheet {
public:
    explicit MechanicConfigSpreadsheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

    // None until the document's "Locations" sheet is read.
    Root::LocationsSheet* LocationsSheet() const { return _locationsSheet.get(); }

protected:
    void SetLocationsSheet(std::unique_ptr<Root::LocationsSheet> sheet) { _locationsSheet = std::move(sheet); }

private:
    std::unique_ptr<Root::LocationsSheet> _locationsSheet;
};

}  // namespace Mechanics
