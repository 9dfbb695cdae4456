#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/data/modes/MechanicsEnum.h"

namespace Root {
class MasterValuesSheet;
}

namespace Common {

// Base of a mode's balance defaults: a subclass declares one float field per master-value key, with its
// default, and sits beside the mode's balance config, which fills it once the master values are read.
class MechanicValues : public engine::Component {
public:
    using RestOfMasterValues = std::map<std::string, std::string>;

    // Fills the fields from the game's master values, then from the mode's own (which win); keys that
    // name no float field land in rest, by key. Nothing when values or rest is none.
    static void SetDefaultValuesFromMasterValues(Mechanics::MechanicsEnum mechanic, MechanicValues* values,
                                                 RestOfMasterValues* rest);
    // The same from the given sheets, later ones winning; a none sheet is skipped. A cell that is no number
    // keeps the field's value.
    static void SetDefaultValuesFromSheets(std::initializer_list<const Root::MasterValuesSheet*> sheets,
                                           MechanicValues& values, RestOfMasterValues& rest);

protected:
    MechanicValues() = default;
};

}  // namespace Common
