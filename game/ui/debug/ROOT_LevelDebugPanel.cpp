#include "game/ui/debug/ROOT_LevelDebugPanel.h"

#include "engine/data/type_registry.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LevelDebugPanel, Root::ROOT_DebugPanel)

void ROOT_LevelDebugPanel::OnShow() {
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::IDebugManager* debug = model ? model->DebugManager() : nullptr) debug->ShowDebugPanel();
}

}  // namespace Root
