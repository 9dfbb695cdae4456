/*
 * Creates the timeline player by its registered name, without needing the concrete class.
 */
#include "game/data/services/TimelinePlayer.h"

#include "engine/core/game_object.h"
#include "engine/core/destroy.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, TimelinePlayer, engine::Component)

TimelinePlayer* TimelinePlayer::AddTo(engine::GameObject& host) {
    engine::Component* added = host.addComponent(RegisteredName);
    auto* player = dynamic_cast<TimelinePlayer*>(added);
    // A component of another class under that name is destroyed, so host does not keep it while
    // the caller gets null.
    if (added && !player) engine::destroy(*added);
    return player;
}

}  // namespace Root
