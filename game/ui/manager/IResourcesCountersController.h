#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/util/ROOT_ResourceId.h"

namespace Root {

// The resource counters of the screen as the UI framework sees them: where a resource's counter stands,
// its bump, and hiding them all. ROOT_ResourcesCountersController implements it and connects itself to
// the UI manager when it is created.
class IResourcesCountersController {
public:
    // The world position of the resource's counter; zero when it has none.
    virtual engine::Vector3 GetCounterPosition(const std::string& resourceName) const = 0;
    virtual void AnimateCounterFor(const std::string& resourceName) = 0;
    // Every counter back to its base parent hidden, and the controller's canvas off.
    virtual void Hide() = 0;
    // Only the listed resources' counters, each in its base place.
    virtual void ShowResourcesInBase(const std::vector<ROOT_ResourceId>& resources) = 0;

protected:
    ~IResourcesCountersController() = default;
};

}  // namespace Root
