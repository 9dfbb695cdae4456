#pragma once

#include <vector>

#include "engine/core/component.h"

namespace TimeManagement {

class OperativeTarget;

// Marker naming the targets an operative and its followers are sent to when placed.
class TargetPoint : public engine::Component {
public:
    engine::Ptr<OperativeTarget> target;
    std::vector<engine::Ptr<OperativeTarget>> followerTargets;
    bool _debugMode = false;

    void fields(engine::Fields& f) override;

protected:
    // Copies the debug flag.
    void start() override;
};

}  // namespace TimeManagement
