#pragma once

#include "engine/core/component.h"

namespace TimeManagement {

// A condition a service point checks before it serves; the base is always met.
class ServiceCondition : public engine::Component {
public:
    virtual bool CheckIfMet() const { return true; }
};

}  // namespace TimeManagement
