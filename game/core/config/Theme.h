#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The music of one mood: clip names as engine::AudioClips loads them ("music/menu"); the theme manager plays it.
class Theme : public engine::Component {
public:
    std::vector<std::string> musicList;

    void fields(engine::Fields& f) override { f("musicList", musicList); }

    // A theme is known by its object's name.
    std::string ToString() const { return name(); }
};

}  // namespace Root
