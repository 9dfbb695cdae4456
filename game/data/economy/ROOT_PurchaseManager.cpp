/*
 * Pays for collectibles with premium currency, announces the outcome through events and decodes
 * content lists from text. A purchase spends first and then runs the matching callback before its
 * event, so listeners hear of it after the caller has reacted. The other managers are looked up on
 * each call, and a missing one counts as a failed purchase or an absent icon.
 */
#include "game/data/economy/ROOT_PurchaseManager.h"

#include <algorithm>
#include <memory>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/IResourceUIDataSource.h"
#include "game/data/economy/ROOT_ResourceUIData.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PurchaseManager, engine::Component)

namespace {

const std::string COLLECTIBLE_TYPE = "Collectible";

// Reads texts of the form "amount*name" and skips those with fewer than two parts or an unreadable
// amount. A repeated name keeps its first place but takes the last amount: "5*a", "1*b", "7*a"
// gives a 7, b 1. Parts after the second are ignored.
template <class T, class Parse>
ROOT_Content<T> DecodeContent(const std::vector<std::string>& texts, Parse parse) {
    ROOT_Content<T> content;
    for (const std::string& text : texts) {
        const std::vector<std::string> parts = engine::split(text, '*');
        if (parts.size() < 2) continue;
        const std::optional<T> amount = parse(parts[0]);
        if (!amount) continue;
        auto same = std::ranges::find(content, parts[1], &std::pair<std::string, T>::first);
        if (same != content.end()) same->second = *amount;
        else content.emplace_back(parts[1], *amount);
    }
    return content;
}

}  // namespace

void ROOT_PurchaseManager::PurchaseCollectible(const std::string& source, const std::string& id, uint32_t cost,
                                               const std::function<void()>& successCallback,
                                               const std::function<void()>& failureCallback) {
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    // A missing resources manager is handled like too little currency, so the caller always gets
    // an answer through one of the callbacks it passed.
    const bool spent =
        resources && resources->TrySpendingResource(PREMIUM_CURRENCY_NAME, cost, COLLECTIBLE_TYPE, id, false);
    if (!spent) {
        if (failureCallback) failureCallback();
        OnNotEnoughPremiumCurrency();
        return;
    }
    if (successCallback) successCallback();
    OnItemPurchased(source, COLLECTIBLE_TYPE, id, 1, PREMIUM_CURRENCY_CODE, static_cast<float>(cost));
}

void ROOT_PurchaseManager::OnNotEnoughPremiumCurrency() {
    NotEnoughPremiumCurrency.raise();
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    // The event above is raised everywhere, but the level manager is called only while a level id
    // is set, so a mode that is still connected outside a level is left alone.
    if (!launcher || launcher->CurrentLevelID().empty()) return;
    Mechanics::MechanicsModel* mode = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::ILevelManager* levelManager = mode ? mode->LevelManager() : nullptr) levelManager->PauseGame(false);
}

std::optional<Sprite> ROOT_PurchaseManager::GetSpriteForResource(ROOT_ResourceId resourceId) {
    // Other resources get no sprite here, whatever looks the data source has for them.
    if (resourceId != ROOT_ResourcesIds::Premium) return std::nullopt;
    const IResourceUIDataSource* looks = Managers::Lookup<IResourceUIDataSource>();
    std::shared_ptr<ROOT_ResourceUIData> data;
    // The pointer is checked as well as the result, because it is dereferenced next.
    if (!looks || !looks->TryGetResourceUIData(PREMIUM_CURRENCY_NAME, data) || !data) return std::nullopt;
    return data->Icon();
}

void ROOT_PurchaseManager::OnItemPurchased(const std::string& source, const std::string& itemType,
                                           const std::string& itemId, uint32_t amount, const std::string& currency,
                                           float price) {
    ItemPurchased.raise(source, itemType, itemId, amount, currency, price);
}

// Amounts are signed here; the unsigned variant below takes amounts up to 4294967295.
ROOT_Content<int> ROOT_PurchaseManager::DecodeContentToString(const std::vector<std::string>& text) {
    return DecodeContent<int>(text, [](const std::string& part) { return engine::parseInt(part); });
}

ROOT_Content<uint32_t> ROOT_PurchaseManager::DecodeUnsignedContentToString(const std::vector<std::string>& text) {
    return DecodeContent<uint32_t>(text, [](const std::string& part) { return engine::parseUInt32(part); });
}

ROOT_PurchaseManager* Managers::PurchaseManager() {
    return Managers::Lookup<ROOT_PurchaseManager>();
}

}  // namespace Root
