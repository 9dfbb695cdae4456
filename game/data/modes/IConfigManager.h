#pragma once

namespace Mechanics {

class BaseBalanceConfig;

// A mode's configuration: the balance configuration its balance reads.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    virtual BaseBalanceConfig* BalanceConfig() const = 0;
    virtual void SetBalanceConfig(BaseBalanceConfig* balanceConfig) = 0;
};

}  // namespace Mechanics
