#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/data/MechanicLevelData.h"
#include "game/data/MechanicsEnum.h"
#include "game/data/MechanicsModel.h"

namespace Mechanics {

// Static registry of the game modes under their keys ("TM", "MRG", "M3", "HnS", "ML", "E"), of each
// mode's MechanicsModel and of the current mode. Main thread only.
class MechanicsConnector {
public:
    // Registers the modes with their level data classes; calling it again registers them anew.
    static void Init();
    static bool IsInitialized();

    // The registered modes, in registration order.
    static const std::vector<MechanicsEnum>& AvailableMechanicsKeys();
    // A mode is current.
    static bool IsMechanicConnected();
    static MechanicsModel* CurrentMechanicsModel();
    // NONE when no mode is current.
    static MechanicsEnum CurrentMechanicType();

    // None for NONE; a key not yet known gets a new model.
    static MechanicsModel* GetMechanicsModel(MechanicsEnum key);
    // Makes the mode current (NONE: no mode) and raises MechanicsModelChanged. A mode whose model was
    // never created throws std::out_of_range and leaves the current mode as it was.
    static void SetCurrentMechanic(const std::string& mechanicKey);
    static void SetCurrentMechanic(MechanicsEnum key);

    // NONE for a key no mode is registered under.
    static MechanicsEnum GetMechanicType(const std::string& mechanicKey);
    // Throws std::out_of_range for a value without key (NONE).
    static std::string GetMechanicKey(MechanicsEnum type);

    // Every mode model either has no main manager or its main manager has its sheets loaded.
    static bool AreMechanicsSpreadSheetsLoaded();
    // A new default level data of the mode registered under the key; none for an unknown key.
    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelData(const std::string& mechanicKey);
    // Key of the first registered mode whose configuration locations sheet has the location; "" when none.
    static std::string GetLocationType(const std::string& location);

    // Raised after the current mode changed. Lives here until the game event bus carries it.
    static inline engine::Event<> MechanicsModelChanged;

    // Forgets registrations, models and the current mode.
    static void ResetForTests();
};

}  // namespace Mechanics
