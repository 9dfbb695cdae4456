/*
 * Credits collected coins to the wallet: Init subscribes AddCoinsToWallet to CollectCoin, so each
 * amount raised there after Init is added under the coin key.
 */
#include "game/merge/base/MRG_EventManager.h"

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/base/MRG_ResourcesManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_EventManager, engine::Component)

MRG_EventManager* MRG_Managers::EventManager() { return Find<MRG_EventManager>(); }

void MRG_EventManager::Init() { _coinHandler = CollectCoin.subscribe(this, &MRG_EventManager::AddCoinsToWallet); }

void MRG_EventManager::AddCoinsToWallet(uint32_t amount) {
    // Without a resources manager in the loaded scenes the amount is dropped silently.
    if (MRG_ResourcesManager* wallet = MRG_Managers::ResourcesManager())
        wallet->AddResourcesToWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN, amount);
}

}  // namespace Merge
