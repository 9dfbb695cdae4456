#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/util/ROOT_ResourceId.h"
#include "game/core/util/Sprite.h"

namespace Root {

// Amounts by name in the order the content texts give them.
template <class T>
using ROOT_Content = std::vector<std::pair<std::string, T>>;

// Buys things with the in-game premium currency and announces each purchase. A purchase the player
// cannot afford is refused, and a running level is paused.
class ROOT_PurchaseManager : public engine::Component {
public:
    using TextArg = const std::string&;

    static inline const std::string COMMON_CURRENCY_CODE = "CC";
    static inline const std::string PREMIUM_CURRENCY_CODE = "PC";
    static inline const std::string PREMIUM_CURRENCY_NAME = "premium_currency";

    // Raised when a purchase is refused for lack of premium currency.
    engine::Event<> NotEnoughPremiumCurrency;
    // (source, itemType, itemId, amount, currency, price) after every successful purchase.
    engine::Event<TextArg, TextArg, TextArg, uint32_t, TextArg, float> ItemPurchased;

    // Spends cost premium currency for the item id; on success the callback, then ItemPurchased; when
    // refused the failure callback, then OnNotEnoughPremiumCurrency. Either callback may be empty.
    void PurchaseCollectible(const std::string& source, const std::string& id, uint32_t cost,
                             const std::function<void()>& successCallback,
                             const std::function<void()>& failureCallback);
    // Raises NotEnoughPremiumCurrency and pauses the level being played, if any.
    virtual void OnNotEnoughPremiumCurrency();
    // The premium currency's icon from the UI configuration; none for any other id or without that look.
    virtual std::optional<Sprite> GetSpriteForResource(ROOT_ResourceId resourceId);
    void OnItemPurchased(const std::string& source, const std::string& itemType, const std::string& itemId,
                         uint32_t amount, const std::string& currency, float price);

    // Content texts "amount*name": each text whose amount reads as a number gives name = amount (parts
    // after a second "*" are ignored; a name given again takes the later amount in its first place).
    static ROOT_Content<int> DecodeContentToString(const std::vector<std::string>& text);
    static ROOT_Content<uint32_t> DecodeUnsignedContentToString(const std::vector<std::string>& text);
};

}  // namespace Root
