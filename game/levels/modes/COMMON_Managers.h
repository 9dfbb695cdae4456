#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Mechanics {
class BoardManager;
}

// The board modes' small configuration and the registry they reach it through. These classes belong to
// no mode.
namespace Common {

// The board modes' configuration in the scene.
class COMMON_MainConfig : public engine::Component {
public:
    static constexpr float DefaultMaxSizeOfPiece = 1.5f;

    float maxSizeOfPiece = DefaultMaxSizeOfPiece;  // world units: the largest piece size a board placeholder may give

    float MaxSizeOfPiece() const { return maxSizeOfPiece; }

    void fields(engine::Fields& f) override;

protected:
    // Becomes the config manager's main configuration.
    void start() override;
};

class COMMON_ConfigManager : public engine::Component {
public:
    engine::Ptr<COMMON_MainConfig> MainConfig;

    void fields(engine::Fields& f) override;
};

// The board modes' event host.
class COMMON_EventManager : public engine::Component {};

// Each getter finds the first component of its kind in the loaded scenes and caches it; one destroyed since
// is looked up again.
struct COMMON_Managers {
    static COMMON_EventManager* EventManager();
    // The framework's board manager or a mode's kind of it.
    static Mechanics::BoardManager* BoardManager();
    static COMMON_ConfigManager* ConfigManager();
};

}  // namespace Common
