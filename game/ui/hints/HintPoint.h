#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Root {

// Where the hint pointer goes for one target object: this point's own position. It registers itself
// with the hint manager every frame while hints run.
class HintPoint : public engine::Component {
public:
    engine::Ptr<engine::GameObject> target;

    void fields(engine::Fields& f) override;

protected:
    void update() override;

private:
    // The hint manager's Init the missing target was last reported in: once per point and level.
    int _warnedAtInit = -1;
};

}  // namespace Root
