#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Root {

// One star of the briefing's row; it goes back to where the scene placed it each time it is shown.
class BriefingStar : public engine::Component {
public:
    engine::Ptr<engine::Image> icon;
    std::vector<engine::Ptr<engine::Transform>> currentGoals;

    void fields(engine::Fields& f) override;

    // Shown, at its place of the first frame.
    virtual void Init();
    virtual void RefreshBonusesOccupied() {}

protected:
    void start() override;

private:
    engine::Vector3 _startPosition;
};

}  // namespace Root
