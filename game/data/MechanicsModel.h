#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "game/data/IBalanceManager.h"
#include "game/data/IDebugManager.h"
#include "game/data/ILevelManager.h"
#include "game/data/IMainManager.h"
#include "game/data/IPlayerController.h"
#include "game/data/IPlayerInventoryManager.h"
#include "game/data/IPlayerProfile.h"
#include "game/data/ITimeline.h"
#include "game/data/MechanicsEnum.h"

namespace Mechanics {

// The interface slots of one game mode, filled by the mode's components when they start. A slot holds
// an engine object and reads as none once that object is destroyed.
class MechanicsModel {
public:
    // Stand-in for the locations sheet of the mode's configuration spreadsheet until the mode
    // spreadsheets exist: the location rows by scene and the scene of each location number.
    struct ConfigLocations {
        std::set<std::string> scenes;
        std::map<int, std::string> LocationIdToLocationName;
    };

    explicit MechanicsModel(MechanicsEnum key) : _key(key) {}

    MechanicsEnum Key() const { return _key; }

    IMainManager* MainManager() const { return _mainManager.get(); }
    void SetMainManager(IMainManager* value) { Fill(_mainManager, value, "MainManager"); }
    ILevelManager* LevelManager() const { return _levelManager.get(); }
    void SetLevelManager(ILevelManager* value) { Fill(_levelManager, value, "LevelManager"); }
    // The mode's player controller, a plain object the mode owns.
    IPlayerController* PlayerController() const { return _playerController; }
    void SetPlayerController(IPlayerController* value) { _playerController = value; }
    IPlayerProfile* PlayerProfile() const { return _playerProfile.get(); }
    void SetPlayerProfile(IPlayerProfile* value) { Fill(_playerProfile, value, "PlayerProfile"); }
    ITimeline* Timeline() const { return _timeline.get(); }
    void SetTimeline(ITimeline* value) { Fill(_timeline, value, "Timeline"); }
    IDebugManager* DebugManager() const { return _debugManager.get(); }
    void SetDebugManager(IDebugManager* value) { Fill(_debugManager, value, "DebugManager"); }
    IBalanceManager* BalanceManager() const { return _balanceManager.get(); }
    void SetBalanceManager(IBalanceManager* value) { Fill(_balanceManager, value, "BalanceManager"); }
    IPlayerInventoryManager* PlayerInventoryManager() const { return _playerInventoryManager.get(); }
    void SetPlayerInventoryManager(IPlayerInventoryManager* value) {
        Fill(_playerInventoryManager, value, "PlayerInventoryManager");
    }

    // None while the mode has no configuration locations sheet.
    const ConfigLocations* ConfigLocationsSheet() const { return _configLocations ? &*_configLocations : nullptr; }
    void SetConfigLocationsSheet(std::optional<ConfigLocations> sheet) { _configLocations = std::move(sheet); }

private:
    // A slot can only follow an engine object's lifetime; anything else is refused with an error.
    template <class I>
    void Fill(engine::Ptr<I>& slot, I* value, const char* slotName) {
        slot = engine::Ptr<I>(value);
        if (value && !slot) ReportNotAnObject(slotName);
    }
    void ReportNotAnObject(const char* slotName) const;

    MechanicsEnum _key;
    engine::Ptr<IMainManager> _mainManager;
    engine::Ptr<ILevelManager> _levelManager;
    engine::Ptr<IPlayerProfile> _playerProfile;
    engine::Ptr<ITimeline> _timeline;
    engine::Ptr<IDebugManager> _debugManager;
    engine::Ptr<IBalanceManager> _balanceManager;
    engine::Ptr<IPlayerInventoryManager> _playerInventoryManager;
    std::optional<ConfigLocations> _configLocations;
    IPlayerController* _playerController = nullptr;
};

}  // namespace Mechanics
