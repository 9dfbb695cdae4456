#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_Sheet.h"
#include "game/timemanagement/flow/level/TM_SheetNotes.h"

namespace TimeManagement {

// The level's Critter sheet: which hidden critters may show in the level.
class TM_CritterSheet : public Root::ROOT_Sheet {
public:
    TM_CritterSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // Critters that may show in this level.
    const std::set<std::string>& Enabled() const { return _enabled; }

    // Each row's critter.
    const TM_SheetNotes& Notes() const { return _notes; }

protected:
    // Without "#object" or the level's column nothing is read, after a prompt.
    void OnColumnsFound(Root::SheetRow header) override;
    void InternalAddRow(Root::SheetRow row) override;

private:
    std::string _levelId;
    TM_SheetNotes _notes;
    std::set<std::string> _enabled;
};

}  // namespace TimeManagement
