/*
 * Binds the fields of a resource's look to the names they have in the authored data.
 */
#include "game/data/economy/ROOT_ResourceUIData.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"

namespace Root {

void ROOT_ResourceUIData::fields(engine::Fields& f) {
    f("id", id)("icon", icon)("withCustomResourceCounter", withCustomResourceCounter)(
        "resourceCounter", resourceCounter);
}

}  // namespace Root
