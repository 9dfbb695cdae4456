#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_ChanceSheet.h"
#include "game/timemanagement/flow/level/TM_SheetNotes.h"

namespace TimeManagement {

// The level's Customers sheet: which customers come, in which groups, and their patience.
class TM_CustomerSheet : public Root::ROOT_ChanceSheet {
public:
    TM_CustomerSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // True with the sheet's value when it has one for that name, else false and 0.
    bool TryGetSatisfactionDropSpeed(const std::string& customerGroup, float& value) const;
    bool TryGetThinkingTime(const std::string& customerGroup, float& value) const;
    // Each row's customer, and the value cells left unused.
    const TM_SheetNotes& Notes() const { return _notes; }

    // Satisfaction lost per second: above 0 (else patience never runs out) and at most MaxDropSpeed.
    static constexpr float MaxDropSpeed = 5;
    // Seconds a customer thinks before ordering.
    static constexpr float MaxThinkingTime = 600;

    std::map<std::string, float> customerGroupSatisfactionDropSpeed;
    std::map<std::string, float> customerGroupThinkingTime;

protected:
    void InternalAddRow(Root::SheetRow row) override;

private:
    // A value column: its header, the balance value used without a cell, and the range it must be in.
    struct ValueColumn {
        const char* name;
        const char* balanceName;
        float min;
        bool minIncluded;
        float max;
    };
    static const ValueColumn DropSpeedColumn;
    static const ValueColumn ThinkingTimeColumn;

    void ReadValue(const std::string& cell, const ValueColumn& column, const std::string& object,
                   std::map<std::string, float>& values);

    TM_SheetNotes _notes;
};

}  // namespace TimeManagement
