/*
 * Lists the four texts once in fields(), and ToString prints through that list.
 */
#include "game/data/levels/ROOT_ObjectiveSheetData.h"

namespace Root {

void ROOT_ObjectiveSheetData::fields(engine::Fields& f) {
    f("name", name)("displayName", displayName)("descriptionWithoutParam", descriptionWithoutParam)(
        "descriptionWithParam", descriptionWithParam);
}

std::string ROOT_ObjectiveSheetData::ToString() const {
    // fields() is not const, so a const object is printed through a copy.
    ROOT_ObjectiveSheetData copy = *this;
    return engine::printFields(copy);
}

}  // namespace Root
