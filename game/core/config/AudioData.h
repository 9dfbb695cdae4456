#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Root {

// One sound list entry of a sound configuration: a marker and the clips it may play (clip names until
// the engine has audio clips).
template <class T>
struct AudioData : engine::Reflected {
    T marker{};
    std::vector<std::string> clip;

    void fields(engine::Fields& f) override { f("marker", marker)("clip", clip); }
};

}  // namespace Root
