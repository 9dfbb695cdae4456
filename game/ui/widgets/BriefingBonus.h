#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Root {

// A bonus widget of the briefing (a critter, a diamond): its icon, its locked look and the place where an
// unlock indicator goes.
class BriefingBonus : public engine::Component {
public:
    engine::Ptr<engine::Image> _icon;
    engine::Ptr<engine::Image> _lockedImage;
    engine::Ptr<engine::Transform> placeForUnlockerIndicator;

    void fields(engine::Fields& f) override;

    engine::Image* BonusIcon() const { return _icon.get(); }
};

}  // namespace Root
