/*
 * Writes the coin count into the HUD's text on request: nothing here watches the wallet, so the
 * number changes only when Init or Refresh is called.
 */
#include "game/merge/flow/ui/MRG_CoinCounter.h"

#include <string>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/base/MRG_ResourcesManager.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_CoinCounter, engine::Component)

void MRG_CoinCounter::fields(engine::Fields& f) {
    f("coinsCounterText", coinsCounterText)("coinsCounterIcon", coinsCounterIcon);
}

// Does not ask the wallet: the text reads 0 whatever it holds, until the next Refresh.
void MRG_CoinCounter::Init() {
    if (Root::SkinableText* text = coinsCounterText.get()) text->setText("0");
}

void MRG_CoinCounter::Refresh() {
    const MRG_ResourcesManager* wallet = MRG_Managers::ResourcesManager();
    // Without a resources manager the count is taken as 0.
    const auto coins = wallet ? wallet->GetResourcesFromWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN) : 0u;
    if (Root::SkinableText* text = coinsCounterText.get()) text->setText(std::to_string(coins));
}

}  // namespace Merge
