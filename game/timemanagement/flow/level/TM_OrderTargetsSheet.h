#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/data/ROOT_Sheet.h"

namespace TimeManagement {

// The level's OrderTargets sheet: which order targets are disabled or locked in the level.
class TM_OrderTargetsSheet : public Root::ROOT_Sheet {
public:
    TM_OrderTargetsSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // Order targets hidden in this level, and those locked.
    const std::set<std::string>& Disabled() const { return _disabled; }
    const std::set<std::string>& Locked() const { return _locked; }

    void SetColumnNames(Root::SheetRow header) override;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    std::string _levelId;
    int _objectIx = -1;
    int _macrosIx = -1;
    std::set<std::string> _disabled;
    std::set<std::string> _locked;
};

}  // namespace TimeManagement
