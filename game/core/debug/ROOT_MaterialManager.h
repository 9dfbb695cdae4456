#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace Root {

// Makes and shares the flat-colour materials of debug drawing: one per colour, made on first use and
// kept for the whole run. Main thread only.
class ROOT_MaterialManager : public engine::Component {
public:
    // An opaque unlit colour material. Plain data until the engine has materials.
    struct Material {
        // Values of the blend, culling and depth-test properties.
        static constexpr int BlendZero = 0;
        static constexpr int BlendOne = 1;
        static constexpr int CullOff = 0;
        static constexpr int CompareAlways = 8;

        std::string shader;
        engine::Color color;
        std::map<std::string, int> intProperties;  // by property name ("_SrcBlend", "_ZTest" ...)
        bool hiddenAndNotSaved = false;             // kept out of saved scenes and editing tools
    };

    static Material* BLACK();
    static Material* GREY();
    static Material* WHITE();
    static Material* RED();
    static Material* GREEN();
    static Material* BLUE();
};

}  // namespace Root
