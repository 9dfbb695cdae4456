#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_Sheet.h"
#include "game/timemanagement/flow/level/TM_SheetNotes.h"

namespace TimeManagement {

// The level's OrderTargets sheet: which order targets are disabled or locked in the level.
class TM_OrderTargetsSheet : public Root::ROOT_Sheet {
public:
    TM_OrderTargetsSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // Order targets hidden in this level, and those locked.
    const std::set<std::string>& Disabled() const { return _disabled; }
    const std::set<std::string>& Locked() const { return _locked; }

    // Each row's order target.
    const TM_SheetNotes& Notes() const { return _notes; }

protected:
    // Without the level's column every target is enabled, after a prompt.
    void OnColumnsFound(Root::SheetRow header) override;
    void InternalAddRow(Root::SheetRow row) override;

private:
    std::string _levelId;
    TM_SheetNotes _notes;
    std::set<std::string> _disabled;
    std::set<std::string> _locked;
};

}  // namespace TimeManagement
