#pragma once

#include <string>

#include "engine/data/fields.h"
#include "engine/data/reflected.h"

namespace Root {

// One side objective's display texts.
struct ROOT_ObjectiveSheetData : engine::Reflected {
    std::string name;
    std::string displayName;
    std::string descriptionWithoutParam;
    std::string descriptionWithParam;

    void fields(engine::Fields& f) override;
    // Every field as "name: value, ".
    std::string ToString() const;
};

}  // namespace Root
