#pragma once

#include <map>
#include <string>

#include "engine/core/routine.h"

namespace Root {
class ROOT_LevelsSheet;
}

namespace Mechanics {

// A mode's main manager as the framework sees it: its sheets and its locations' levels.
class IMainManager {
public:
    virtual ~IMainManager() = default;

    // Whether the mode allows the pause event.
    virtual bool CanPauseGame() const = 0;
    virtual engine::Routine ReloadSheets() = 0;
    virtual bool AreSheetsLoaded() const = 0;
    // Location name -> that location's levels sheet, owned by the mode.
    virtual const std::map<std::string, Root::ROOT_LevelsSheet*>& LocationsLevels() const = 0;
    // The location loading that the level launcher runs.
    virtual engine::Routine LoadLocationsLevels() = 0;
};

}  // namespace Mechanics
