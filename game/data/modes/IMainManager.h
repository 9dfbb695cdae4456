#pragma once

#include <map>
#include <string>

#include "engine/core/routine.h"

namespace Root {
class ROOT_LevelsSheet;
}

namespace Mechanics {

class MechanicConfigSpreadsheet;

// A mode's main manager as the framework sees it: its sheets and its locations' levels.
class IMainManager {
public:
    virtual ~IMainManager() = default;

    virtual bool AreSheetsLoaded() const = 0;
    // Whether the mode allows the pause event.
    virtual bool CanPauseGame() const = 0;
    // The location loading that the level launcher runs after the level's sheets.
    virtual engine::Routine LoadLocation() = 0;
    // Location name -> that location's levels sheet, owned by the mode.
    virtual const std::map<std::string, Root::ROOT_LevelsSheet*>& LocationsLevels() const = 0;
    virtual void SetLocationsLevels(std::map<std::string, Root::ROOT_LevelsSheet*> levels) = 0;
    // None until the mode's configuration spreadsheet is loaded.
    virtual MechanicConfigSpreadsheet* ConfigSpreadsheet() const = 0;
    virtual engine::Routine ReloadSheets() = 0;
    virtual std::string GetOpponentByLevel(const std::string& levelName) const = 0;
    virtual std::string GetEnvironmentByLevel(const std::string& levelName) const = 0;
};

}  // namespace Mechanics
