#pragma once

namespace Root {

// A manager that cannot take part in the fixed start-up order: it queues itself with the main manager
// (ROOT_MainManager::AddManagerToInit), which calls Init once after the fixed order.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Init() = 0;
};

}  // namespace Root
