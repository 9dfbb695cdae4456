#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/data/ROOT_Sheet.h"

namespace TimeManagement {

// The level's Critter sheet: which hidden critters may show in the level.
class TM_CritterSheet : public Root::ROOT_Sheet {
public:
    TM_CritterSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // Critters that may show in this level.
    const std::set<std::string>& Enabled() const { return _enabled; }

    void SetColumnNames(Root::SheetRow header) override;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    std::string _levelId;
    int _objectIx = -1;
    int _macrosIx = -1;
    std::set<std::string> _enabled;
};

}  // namespace TimeManagement
