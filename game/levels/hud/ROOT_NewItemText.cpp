/*
 * Destroys its own game object through Destroy, reached from the end of the show animation or from
 * the event for cleared gameplay. The subscription lasts from awake to onDestroy; without an event
 * manager the animation's end is the trigger left.
 */
#include "game/levels/hud/ROOT_NewItemText.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NewItemText, engine::Component)

void ROOT_NewItemText::awake() {
    if (ROOT_EventManager* events = Managers::EventManager()) _levelCleared = events->LevelGameplayClear.subscribe(this, &ROOT_NewItemText::Destroy);
}

void ROOT_NewItemText::onDestroy() { _levelCleared.reset(); }

void ROOT_NewItemText::Destroy() { engine::destroy(gameObject()); }

}  // namespace Root
