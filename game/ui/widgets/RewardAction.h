#pragma once

#include <string>
#include <utility>

#include "engine/data/enums.h"
#include "engine/data/fields.h"

namespace Root {

// What collecting a shown reward does; for FlyToResources the parameter names the resource whose
// counter the reward flies to.
class RewardAction : public engine::Reflected {
public:
    enum class ActionType { None = 0, FlyToResources = 1 };
    ENGINE_ENUM_MEMBER(ActionType, {"None", ActionType::None}, {"FlyToResources", ActionType::FlyToResources})

    RewardAction() = default;
    RewardAction(ActionType actionType, std::string parameter)
        : _actionType(actionType), _parameter(std::move(parameter)) {}

    ActionType RewardActionType() const { return _actionType; }
    const std::string& Parameter() const { return _parameter; }

    void fields(engine::Fields& f) override { f("_actionType", _actionType)("_parameter", _parameter); }

private:
    ActionType _actionType = ActionType::None;
    std::string _parameter;
};

}  // namespace Root
