/*
 * Registers the child-panel marker and exposes its button label as a data field.
 */
#include "game/ui/debug/ROOT_DebugButtonsPanel.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DebugButtonsPanel, engine::Component)

void ROOT_DebugButtonsPanel::fields(engine::Fields& f) { f("buttonName", buttonName); }

}  // namespace Root
