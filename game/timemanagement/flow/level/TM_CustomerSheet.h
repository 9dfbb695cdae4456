#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_ChanceSheet.h"

namespace TimeManagement {

// The level's Customers sheet: which customers come, in which groups, and their patience.
class TM_CustomerSheet : public Root::ROOT_ChanceSheet {
public:
    TM_CustomerSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // True with the sheet's value when it has one for that name, else false and 0.
    bool TryGetSatisfactionDropSpeed(const std::string& customerGroup, float& value) const;
    bool TryGetThinkingTime(const std::string& customerGroup, float& value) const;

    std::map<std::string, float> customerGroupSatisfactionDropSpeed;
    std::map<std::string, float> customerGroupThinkingTime;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    void ReadValue(const std::string& cell, const std::string& column, const std::string& object,
                   std::map<std::string, float>& values);
};

}  // namespace TimeManagement
