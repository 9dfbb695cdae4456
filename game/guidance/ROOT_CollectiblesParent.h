#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/menus/ICollectiblesRoot.h"

namespace Root {

class Collectible;
class ROOT_CollectiblesSceneManager;

// The root of the collectibles scene: its top-level collectibles count as children of a bought root.
class ROOT_CollectiblesParent : public engine::Component, public ICollectiblesRoot {
public:
    std::vector<std::string> rolledRandomObjects;  // extra objects already shown in this visit

    void RefreshCollectiblesChildren() override;
    // Every tree from the bought root, with reset; stores the cheapest price and the visit, and saves.
    void UpdateState() override;
    // The cheapest price now buyable into the slot, without saving; unchanged without children.
    void UpdateCheapestUnlockedPrice();
    void UpdatePriceLabels();
    bool AllCollectiblesPurchased() const;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Refresh();

    engine::Ptr<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
    std::vector<engine::Ptr<Collectible>> _childrenCollectibles;
};

}  // namespace Root
