#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The music the audio manager plays from (clip names until the engine has audio clips).
class MusicConfig : public engine::Component {
public:
    std::vector<std::string> musicList;

    void fields(engine::Fields& f) override { f("musicList", musicList); }
};

}  // namespace Root
