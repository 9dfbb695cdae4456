/*
 * Connects an enabled location object to the level manager when the location number in its name
 * matches that of the level being played. The match is made once per onEnable, so a level id that
 * changes later is not noticed until the component is enabled again.
 */
#include "game/levels/BaseLocationConnector.h"

#include "engine/data/type_registry.h"
#include "game/core/FUNCTIONS.h"
#include "game/core/Managers.h"
#include "game/data/MechanicsModel.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/levels/ROOT_LevelLauncher.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseLocationConnector, Mechanics::MechanicComponent)

void BaseLocationConnector::onEnable() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Without a launcher the base class's onEnable is skipped too, not just the connection.
    if (!launcher) return;
    MechanicComponent::onEnable();
    int locationNo = -1;
    Root::FUNCTIONS::SplitLocationName(name(), locationNo);
    // A name without a location number never connects, not even to a level of unknown location.
    if (locationNo < 0 || !Root::ROOT_PlayerProfile::MainSpreadSheet()) return;
    if (Root::ROOT_PlayerProfile::GetLocationNumberFromLevelName(launcher->CurrentLevelID()) != locationNo) return;
    MechanicsModel* model = Model();
    ILevelManager* levelManager = model ? model->LevelManager() : nullptr;
    if (levelManager) levelManager->SetLocationConnector(this);
}

}  // namespace Mechanics
