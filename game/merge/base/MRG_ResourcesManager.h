#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace Merge {

// The level's coin wallet: amounts gathered per resource key, emptied at each level load.
class MRG_ResourcesManager : public engine::Component {
public:
    const std::map<std::string, uint32_t>& Wallet() const { return _wallet; }

    // Adds to the key's amount (created when absent); a sum past the 32-bit range stays at its top.
    void AddResourcesToWallet(const std::string& key, uint32_t amount);
    // The key's amount; 0 when absent.
    uint32_t GetResourcesFromWallet(const std::string& key) const;
    // Empties the wallet.
    void Init() { _wallet.clear(); }

private:
    std::map<std::string, uint32_t> _wallet;
};

}  // namespace Merge
