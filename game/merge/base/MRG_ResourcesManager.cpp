/*
 * Keeps the wallet's amounts in a map by key; adding stops at the top of the 32-bit range, and
 * reading leaves the map as it is.
 */
#include "game/merge/base/MRG_ResourcesManager.h"

#include <limits>

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ResourcesManager, engine::Component)

MRG_ResourcesManager* MRG_Managers::ResourcesManager() { return Find<MRG_ResourcesManager>(); }

// A wrapped sum would turn a rich wallet into an almost empty one.
void MRG_ResourcesManager::AddResourcesToWallet(const std::string& key, uint32_t amount) {
    uint32_t& held = _wallet[key];
    // The room left is compared before adding: with 4294967290 held, adding 10 finds room for 5
    // and stores 4294967295.
    held = amount > std::numeric_limits<uint32_t>::max() - held ? std::numeric_limits<uint32_t>::max() : held + amount;
}

uint32_t MRG_ResourcesManager::GetResourcesFromWallet(const std::string& key) const {
    const auto found = _wallet.find(key);
    return found == _wallet.end() ? 0 : found->second;
}

}  // namespace Merge
