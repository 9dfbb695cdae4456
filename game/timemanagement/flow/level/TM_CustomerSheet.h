#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/ROOT_ChanceSheet.h"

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

    void SetColumnNames(Root::SheetRow header) override;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    void ReadValue(Root::SheetRow row, int ix, const std::string& column, const std::string& object,
                   std::map<std::string, float>& values);

    int _satisfactionDropSpeedIx = -1;
    int _thinkingTimeIx = -1;
    int _orderIx = -1;
};

}  // namespace TimeManagement
