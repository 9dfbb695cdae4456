#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/util/Sprite.h"

namespace Root {

// What the purchase popup reads of a collectible offered for sale; the collectibles implement it.
class IPurchasableCollectible {
public:
    virtual ~IPurchasableCollectible() = default;

    virtual uint32_t Price() const = 0;
    virtual std::optional<Sprite> PurchaseImage() const = 0;
    // The level that unlocks the purchase, by id.
    virtual std::string RequiredLevel() const = 0;
    virtual bool IsRequiredLevelComplete() const = 0;
    // Translation keys.
    virtual std::string NameKey() const = 0;
    virtual std::string DescriptionKey() const = 0;
    virtual bool CanBePurchased() const = 0;
};

}  // namespace Root
