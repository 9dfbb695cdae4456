#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Root {

// The icon of a bonus goal with its tick and cross, which the payment popup shows or hides.
class ROOT_ContentBonus : public engine::Component {
public:
    engine::Ptr<engine::Image> _icon;
    engine::Ptr<engine::GameObject> _tickObject;
    engine::Ptr<engine::GameObject> _crossObject;

    void fields(engine::Fields& f) override;

    engine::Image* BonusIcon() const { return _icon.get(); }
    engine::GameObject* BonusTickObject() const { return _tickObject.get(); }
    engine::GameObject* BonusCrossObject() const { return _crossObject.get(); }
};

}  // namespace Root
