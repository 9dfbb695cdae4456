#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/IPlayerController.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/MechanicComponent.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"

namespace Mechanics {

// Base of every mode's main manager, the mode's start-up owner. On its first frame it takes the mode's
// main manager slot, makes the mode's player controller and profile once the registry is initialised,
// and loads the mode's configuration spreadsheet and each of its locations' "Levels" sheets. It owns
// what it makes; the model's slots and the levels map are views of it. A reload builds aside and swaps,
// so readers never see a half-loaded document.
class BaseMainManager : public MechanicComponent, public IMainManager {
public:
    // Goes true once, at the end of the first load; a reload keeps it.
    bool AreSheetsLoaded() const override { return _areSheetsLoaded; }
    void SetAreSheetsLoaded(bool value) { _areSheetsLoaded = value; }
    const std::map<std::string, Root::ROOT_LevelsSheet*>& LocationsLevels() const override { return _locationsLevels; }
    void SetLocationsLevels(std::map<std::string, Root::ROOT_LevelsSheet*> levels) override {
        _locationsLevels = std::move(levels);
    }
    MechanicConfigSpreadsheet* ConfigSpreadsheet() const override { return _configSpreadsheet.get(); }
    // Runs the sheet loading again on this manager, to its end.
    engine::Routine ReloadSheets() override;
    std::string GetOpponentByLevel(const std::string& /*levelName*/) const override { return ""; }
    std::string GetEnvironmentByLevel(const std::string& /*levelName*/) const override { return ""; }

protected:
    // The mode's own start-up, after the controller and profile routine has started.
    virtual void Init() = 0;
    // The configuration spreadsheet, then the locations' levels; then the sheets count as loaded.
    virtual engine::Routine InitSpreadSheets();

    engine::Routine ConnectNonComponentsToMechanic();
    engine::Routine InitConfigSheet();
    engine::Routine LoadLocationsLevels();

    void start() override;
    // The model's plain slots must not outlive the objects this manager owns.
    void onDestroy() override;

private:
    // "" for a class outside every mode.
    std::string ModeKey() const;
    // The model forgets the spreadsheet, if it held this one, before it is freed.
    void DropConfigSpreadsheet();
    void SwapLocationsLevels(std::map<std::string, std::unique_ptr<Root::ROOT_LevelsSheet>> levels);

    bool _areSheetsLoaded = false;
    std::unique_ptr<MechanicConfigSpreadsheet> _configSpreadsheet;
    std::map<std::string, std::unique_ptr<Root::ROOT_LevelsSheet>> _ownedLevels;
    std::map<std::string, Root::ROOT_LevelsSheet*> _locationsLevels;
    std::unique_ptr<IPlayerController> _playerController;
    std::unique_ptr<IPlayerProfile> _playerProfile;
};

}  // namespace Mechanics
