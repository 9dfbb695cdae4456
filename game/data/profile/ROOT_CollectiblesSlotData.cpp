/*
 * Maps the visited flag and the cheapest price to the names they are saved under. Those names are
 * separate from the C++ members, so renaming a member leaves them unchanged.
 */
#include "game/data/profile/ROOT_CollectiblesSlotData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void ROOT_CollectiblesSlotData::fields(engine::Fields& f) {
    f.property("CollectiblesVisited", [this] { return collectiblesVisited; },
               [this](bool value) { collectiblesVisited = value; });
    f.property("CheapestPrice", [this] { return cheapestPrice; }, [this](uint32_t value) { cheapestPrice = value; });
}

ENGINE_REGISTER(Root, ROOT_CollectiblesSlotData, engine::Reflected)

}  // namespace Root
