/*
 * Holds the player profile, its one-way lock flag and the reset callbacks in a single state object
 * shared by the static methods.
 */
#include "game/core/managers/Managers.h"

#include <utility>
#include <vector>

#include "game/core/managers/IMainManagerServices.h"

namespace Root {

namespace {

// What the registry itself keeps for the run; the manager caches sit beside their getters.
struct Registry {
    std::shared_ptr<ROOT_PlayerProfile> _playerProfile;
    bool isPlayerProfileInitialized = false;
    std::vector<void (*)()> forgetters;
};

// Built on the first call, so a cache that registers its forgetter during static initialisation
// already finds the list.
Registry& registry() {
    static Registry state;
    return state;
}

}  // namespace

IMainManagerServices* Managers::MainManagerServices() {
    return Lookup<IMainManagerServices>();
}

ROOT_PlayerProfile* Managers::PlayerProfile() {
    return registry()._playerProfile.get();
}

void Managers::SetPlayerProfile(std::shared_ptr<ROOT_PlayerProfile> profile) {
    if (registry().isPlayerProfileInitialized) return;
    registry()._playerProfile = std::move(profile);
}

bool Managers::IsPlayerProfileInitialized() {
    return registry().isPlayerProfileInitialized;
}

void Managers::SetIsPlayerProfileInitialized(bool initialized) {
    // The "or" keeps the flag set: true followed by false stays true.
    registry().isPlayerProfileInitialized = registry().isPlayerProfileInitialized || initialized;
}

void Managers::MarkPlayerProfileAsInitialized() {
    SetIsPlayerProfileInitialized(true);
}

void Managers::ForgetOnReset(void (*forget)()) {
    registry().forgetters.push_back(forget);
}

void Managers::ResetForTests() {
    registry()._playerProfile.reset();
    registry().isPlayerProfileInitialized = false;
    // The list itself is kept, because each cache registers once per run and a second reset must
    // still reach it.
    for (void (*forget)() : registry().forgetters) forget();
}

}  // namespace Root
