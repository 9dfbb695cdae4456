/*
 * Registers the managers' bases as abstract types and defines the tutorial start and the briefing
 * preparation.
 */
#include "game/levels/modes/MechanicBases.h"

#include "engine/data/type_registry.h"
#include "game/data/services/IContentScenes.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseHintManager, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseAutoplay, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BasePlayerInventoryManager, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseTutorialManager, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseBriefingManager, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseAudioManager, engine::Component)

void BaseTutorialManager::start() {
    // Init relies on the registration, so it is left out when Register returns false.
    if (Register()) Init();
}

void BaseBriefingManager::PrepareMechanicBriefingData(const std::string& levelID) {
    // Each call overwrites the previous location, so _location is meaningful only for the level
    // prepared last.
    _location = Root::IContentScenes::SceneForContent(levelID);
}

}  // namespace Mechanics
