/*
 * Connects a location object to the level manager of its mode while a level of that location is
 * being played. When the object is enabled, the number parsed from its name is compared with the
 * one derived from the launcher's current level ID, and a missing launcher, spreadsheet, model or
 * level manager ends the attempt quietly.
 */
#include "game/levels/modes/BaseLocationConnector.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseLocationConnector, Mechanics::MechanicComponent)

void BaseLocationConnector::onEnable() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Without a launcher the base onEnable does not run either, so a subclass cannot assume it
    // did.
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
