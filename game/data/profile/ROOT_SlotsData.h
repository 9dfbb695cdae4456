#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// An id set in the scene data on a slot's object; nothing reads it.
class ROOT_SlotsData : public engine::Component {
public:
    std::string Id;

    void fields(engine::Fields& f) override;
};

}  // namespace Root
