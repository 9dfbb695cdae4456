#pragma once

#include "engine/core/component.h"

namespace Root {

// An icon flying across the screen. So far only the kinds of fade it can show on its way.
class ROOT_FlyingObject : public engine::Component {
public:
    enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2 };
};

}  // namespace Root
