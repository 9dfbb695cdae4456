#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Root {
class SkinableText;
}

namespace Match3 {

class M3_ManaCostUI;

// One spell an item grants, in the item description panel: its name, description and mana costs.
class M3_SpellForItemDescriptionTemplate : public engine::Component {
public:
    engine::Ptr<Root::SkinableText> SpellName;
    engine::Ptr<Root::SkinableText> SpellDescription;
    engine::Ptr<engine::RectTransform> CostsParent;
    engine::Ptr<M3_ManaCostUI> CostTemplate;

    void fields(engine::Fields& f) override;
};

}  // namespace Match3
