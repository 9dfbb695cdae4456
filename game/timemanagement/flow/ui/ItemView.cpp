#include "game/timemanagement/flow/ui/ItemView.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemView, engine::Component)

void ItemView::ForceRemoveItem() {}

}  // namespace TimeManagement
