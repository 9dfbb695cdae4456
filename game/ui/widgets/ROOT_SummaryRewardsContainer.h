#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Root {

// The three rows of one reward area of the level summary.
class ROOT_SummaryRewardsContainer : public engine::Component {
public:
    engine::Ptr<engine::Transform> firstRow;
    engine::Ptr<engine::Transform> secondRow;
    engine::Ptr<engine::Transform> thirdRow;

    void fields(engine::Fields& f) override;

    engine::Transform* FirstRow() const { return firstRow.get(); }
    engine::Transform* SecondRow() const { return secondRow.get(); }
    engine::Transform* ThirdRow() const { return thirdRow.get(); }
};

}  // namespace Root
