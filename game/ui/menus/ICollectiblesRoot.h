#pragma once

namespace Root {

// What the collectibles menu asks of the collectibles scene's root before the scene is left.
class ICollectiblesRoot {
public:
    virtual void RefreshCollectiblesChildren() = 0;
    virtual void UpdateState() = 0;

protected:
    ~ICollectiblesRoot() = default;
};

}  // namespace Root
