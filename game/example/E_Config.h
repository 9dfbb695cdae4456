/*
 * Ties the example mode to the shared configuration classes; only the spreadsheet's name and one
 * balance value are its own.
 */
#pragma once

#include <string>

#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/levels/modes/BaseBalance.h"
#include "game/levels/modes/MechanicValues.h"

// The example mode's configuration: its spreadsheet, config manager, balance and balance defaults.
namespace Example {

class E_ConfigSpreadsheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    // The id is taken by value and moved on to the base, so a temporary costs no copy.
    explicit E_ConfigSpreadsheet(std::string spreadsheetId) : MechanicConfigSpreadsheet(std::move(spreadsheetId)) {}

    std::string Name() const override { return "Dummy_Config"; }
};

class E_ConfigManager : public Mechanics::BaseConfigManager {};

class E_BalanceConfig : public Mechanics::BaseBalanceConfig {};

class E_MechanicValues : public Common::MechanicValues {
public:
    // A new object starts with 1.2; fields() exposes the member under the key testValue1.
    float testValue1 = 1.2f;

    void fields(engine::Fields& f) override;
};

class E_BalanceManager : public Mechanics::BaseBalanceManager {};

}  // namespace Example
