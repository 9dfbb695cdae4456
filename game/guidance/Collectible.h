#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// One collectible the player can buy. So far only its name (a translation key).
class Collectible : public engine::Component {
public:
    std::string collectibleName;

    void fields(engine::Fields& f) override { f("collectibleName", collectibleName); }
};

}  // namespace Root
