/*
 * Each afterFrame call retries until the event manager exists, then subscribes once; from then on
 * each non-empty ContentLoaded id reseeds the shared generator.
 */
#include "app/level_seeds.h"

#include <string>

#include "engine/base/random.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace app {

void LevelSeeds::afterFrame() {
    if (!m_seed || m_subscribed) return;
    Root::ROOT_EventManager* events = Root::Managers::EventManager();
    if (!events) return;
    m_subscribed = true;
    // The handler holds its own copy of the seed, so it needs nothing from this object when it
    // fires.
    m_subscription = events->ContentLoaded.subscribe([seed = *m_seed](const std::string& contentId) {
        if (!contentId.empty()) engine::Random::seed(levelSeed(seed, contentId));
    });
}

// FNV-1a of the id, stirred with the seed: the same on every machine, unlike std::hash.
std::uint64_t LevelSeeds::levelSeed(std::uint64_t seed, std::string_view levelId) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : levelId) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    // The product wraps modulo 2^64; seed 0 leaves the plain hash.
    return hash ^ (seed * 0x9e3779b97f4a7c15ull);
}

}  // namespace app
