#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {
class SkinableImage;
class SkinableText;
}  // namespace Root

namespace Merge {

// The HUD's count of the coins collected in this level; flying coins aim at its icon.
class MRG_CoinCounter : public engine::Component {
public:
    engine::Ptr<Root::SkinableText> coinsCounterText;
    engine::Ptr<Root::SkinableImage> coinsCounterIcon;

    void fields(engine::Fields& f) override;

    // Shows 0.
    void Init();
    // Shows the wallet's coins.
    void Refresh();

    Root::SkinableImage* CoinsCounterIcon() const { return coinsCounterIcon.get(); }
};

}  // namespace Merge
