/*
 * Binds the list of looks to its name in the data.
 */
#include "game/data/economy/ROOT_ResourceUIDataCollection.h"

#include "engine/data/fields.h"

namespace Root {

void ROOT_ResourceUIDataCollection::fields(engine::Fields& f) { f("resourcesUIData", resourcesUIData); }

}  // namespace Root
