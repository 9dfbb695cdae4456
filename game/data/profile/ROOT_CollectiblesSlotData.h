#pragma once

#include <cstdint>

#include "engine/data/reflected.h"

namespace Root {

// The collectibles screen's state kept in a slot.
class ROOT_CollectiblesSlotData : public engine::Reflected {
public:
    bool CollectiblesVisited() const { return collectiblesVisited; }
    void SetCollectiblesVisited(bool value) { collectiblesVisited = value; }
    // The cheapest collectible that can be bought, as the collectibles scene last worked it out.
    uint32_t CheapestPrice() const { return cheapestPrice; }
    void SetCheapestPrice(uint32_t value) { cheapestPrice = value; }

    void fields(engine::Fields& f) override;

private:
    bool collectiblesVisited = false;
    uint32_t cheapestPrice = 0;
};

}  // namespace Root
