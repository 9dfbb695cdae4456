/*
 * Walks a copy of the joined players and advances them one by one, catching what a handler throws
 * at the player it came from.
 */
#include "engine/anim/skeleton_system.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"

namespace engine {

void SkeletonSystem::animate() {
    using Player = detail::SkeletonPlayer;
    // A snapshot: handlers may enable, disable or destroy players while others run.
    const std::vector<Player::Joined> players = Player::joined();
    for (const Player::Joined& joined : players) {
        // The snapshot can outlive its players, so liveness is read first: m_joined of a destroyed
        // player must not be touched.
        if (!joined.liveness->alive || !joined.player->m_joined) continue;
        try {
            joined.player->frame();
        } catch (const std::exception& e) {
            log::error("SkeletonSystem: " + joined.owner->toString() + " threw while advancing: " + e.what());
        } catch (...) {
            log::error("SkeletonSystem: " + joined.owner->toString() + " threw a non-standard exception while advancing");
        }
    }
}

}  // namespace engine
