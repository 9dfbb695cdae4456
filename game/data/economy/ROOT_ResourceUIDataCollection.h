#pragma once

#include <memory>
#include <vector>

#include "engine/data/reflected.h"
#include "game/data/economy/ROOT_ResourceUIData.h"

namespace Root {

// An authored list of resource looks, which the UI configuration reads into its map by code name.
class ROOT_ResourceUIDataCollection : public engine::Reflected {
public:
    const std::vector<std::shared_ptr<ROOT_ResourceUIData>>& ResourceUIData() const { return resourcesUIData; }

    void fields(engine::Fields& f) override;

    std::vector<std::shared_ptr<ROOT_ResourceUIData>> resourcesUIData;
};

}  // namespace Root
