/*
 * Registers the panel with the engine and declares the timeline controls' fields after the base
 * panel's.
 */
#include "game/timemanagement/flow/ui/TM_DebugPanel.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_DebugPanel, ::Mechanics::BaseDebugPanel)

void TM_DebugPanel::fields(engine::Fields& f) {
    BaseDebugPanel::fields(f);
    DeclareControls(f);
}

}  // namespace TimeManagement
