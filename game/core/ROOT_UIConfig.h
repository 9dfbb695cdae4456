#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/data/ROOT_ResourceUIData.h"

namespace Root {

// The game's interface look (skins, resource and reward looks, interface defaults). So far the
// initialisation step the configuration manager calls and the resource looks.
class ROOT_UIConfig : public engine::Component {
public:
    // Makes this the game skin and fills the skin records; empty until the UI framework exists.
    virtual void Init() {}

    // The look of a resource by its code name; false when it has none.
    bool TryGetResourceUIData(const std::string& resourceName, std::shared_ptr<ROOT_ResourceUIData>& data) const {
        const auto found = resourcesUIData.find(resourceName);
        if (found == resourcesUIData.end()) return false;
        data = found->second;
        return true;
    }

    std::map<std::string, std::shared_ptr<ROOT_ResourceUIData>> resourcesUIData;  // by resource code name
};

}  // namespace Root
