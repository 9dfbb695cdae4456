#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/data/modes/MechanicsEnum.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/MechanicLevelData.h"

namespace Root {
class ROOT_Minigame;
}

namespace Mechanics {

class ILevelManager;

// Static registry of the game modes: the fixed table of their keys ("TM", "MRG", "M3", "HnS", "ML", "E")
// and namespaces, the classes each mode makes on demand, one MechanicsModel per mode in a pool that keeps
// the order models were first asked for, and the current mode. Main thread only.
class MechanicsConnector {
public:
    // One row of the mode table.
    struct MechanicsMetaData {
        MechanicsEnum mechanicsEnum;
        std::string mechanicKey;
        std::string mechanicNamespace;
    };

    // The classes the framework makes for one mode; an empty factory: the mode has no such class.
    struct MechanicsTypes {
        std::function<std::unique_ptr<IPlayerProfile>()> playerProfileType;
        std::function<std::unique_ptr<IPlayerController>()> playerControllerType;
        std::function<std::unique_ptr<MechanicLevelData>()> levelDataType;
        std::function<std::unique_ptr<MechanicConfigSpreadsheet>(std::string spreadsheetId)> configSpreadSheetType;
    };

    // Mode libraries register their classes from static initialisers, so every registration is in
    // before Init reads them. Each returns true, for the initialiser's flag.
    template <class T>
    static bool RegisterPlayerProfileType(const std::string& mechanicKey) {
        return AssignFactory<T>(Registrations()[mechanicKey].playerProfileType);
    }
    template <class T>
    static bool RegisterPlayerControllerType(const std::string& mechanicKey) {
        return AssignFactory<T>(Registrations()[mechanicKey].playerControllerType);
    }
    template <class T>
    static bool RegisterLevelDataType(const std::string& mechanicKey) {
        return AssignFactory<T>(Registrations()[mechanicKey].levelDataType);
    }
    template <class T>
    static bool RegisterConfigSpreadSheetType(const std::string& mechanicKey) {
        return AssignFactory<T>(Registrations()[mechanicKey].configSpreadSheetType);
    }

    static const std::map<std::string, MechanicsMetaData>& MechanicKeyToMetaData();
    static const std::map<std::string, MechanicsEnum>& MechanicNamespaceToType();
    // No entry for NONE.
    static const std::map<MechanicsEnum, std::string>& MechanicTypeToKey();

    // The types of every key of the mode table (empty factories where a mode registered none), then
    // SetAsInitialized.
    static void Init();
    static void SetAsInitialized() { SetIsInitialized(true); }
    // The per-key types are known; says nothing of the models.
    static bool IsInitialized();
    static void SetIsInitialized(bool value);

    // Empty until Init.
    static const std::map<std::string, MechanicsTypes>& MechanicKeyToTypes();
    // Stores only while no types are stored yet.
    static void SetMechanicKeyToTypes(std::map<std::string, MechanicsTypes> types);

    // A mode is current.
    static bool IsMechanicConnected();
    // The mode is current.
    static bool IsThisMechanicConnected(MechanicsEnum type);
    static MechanicsModel* CurrentMechanicsModel();
    // The current mode's level manager; none without a mode or before its level manager registers.
    static ILevelManager* CurrentLevelManager();
    // The current level manager's main gameplay; none without one.
    static Root::ROOT_Minigame* CurrentMainGameplay();
    static void SetCurrentMechanicsModel(MechanicsModel* model);
    // The value last given to SetCurrentMechanic.
    static MechanicsEnum CurrentMechanicsType();
    static void SetCurrentMechanicsType(MechanicsEnum type);
    // The pool key of the current model; NONE when the current model is not in the pool.
    static MechanicsEnum CurrentMechanicType();

    // None for NONE; otherwise the pool's model, added on the first request.
    static MechanicsModel* GetMechanicsModel(MechanicsEnum type);
    // The pool's model; never adds one.
    static MechanicsModel* PeekMechanicsModel(MechanicsEnum type);
    // The pool's keys, in the order their models were added.
    static std::vector<MechanicsEnum> AvailableMechanicsKeys();

    static void SetCurrentMechanic(const std::string& mechanicKey);
    // Records the type. NONE clears the current model; a mode in the pool becomes current; a mode
    // without a model logs an error and keeps the current model. Raises MechanicsModelChanged unless
    // the mode had no model.
    static void SetCurrentMechanic(MechanicsEnum type);

    // NONE for a key not in the table.
    static MechanicsEnum GetMechanicType(const std::string& mechanicKey);
    // Throws std::out_of_range (a key-not-found error) for a value without key, NONE among them.
    static std::string GetMechanicKey(MechanicsEnum type);
    // None before Init and for a key not in the table.
    static const MechanicsTypes* GetMechanicTypes(const std::string& mechanicKey);
    static const MechanicsTypes* GetMechanicTypes(MechanicsEnum type);
    // A new default level data of the mode; none when the mode has no level data class.
    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelData(const std::string& mechanicKey);
    static std::unique_ptr<MechanicLevelData> CreateMechanicLevelData(MechanicsEnum type);

    // NONE for a namespace not in the table.
    static MechanicsEnum GetMechanicTypeFromNamespace(const std::string& nameSpace);
    // The mode of the class's root namespace ("Match3" of Match3::Sub::X); NONE for any other root
    // namespace and for a class outside every namespace.
    static MechanicsEnum GetMechanicTypeFromClass(const std::type_info& mechanicClass);
    // Throws like GetMechanicKey for a class of no mode.
    static std::string GetMechanicKeyFromClass(const std::type_info& mechanicClass);

    // Key of the first pool model whose config spreadsheet's locations sheet has a row for the
    // location; "" for a blank location or when no model has one.
    static std::string GetLocationType(const std::string& location);
    // Every pool model has no main manager or a main manager with its sheets loaded.
    static bool AreMechanicsSpreadSheetsLoaded();

    // Raised by SetCurrentMechanic after the current mode changed.
    static inline engine::Event<MechanicsEnum> MechanicsModelChanged;
    static void OnMechanicsModelChanged(MechanicsEnum type) { MechanicsModelChanged.raise(type); }

    // Forgets the types, models, current mode and the event's handlers; the registrations stay.
    static void ResetForTests();

private:
    // What the mode libraries registered, by key.
    static std::map<std::string, MechanicsTypes>& Registrations();

    template <class T, class Base, class... Args>
    static bool AssignFactory(std::function<std::unique_ptr<Base>(Args...)>& factory) {
        factory = [](Args... args) -> std::unique_ptr<Base> { return std::make_unique<T>(std::move(args)...); };
        return true;
    }
};

}  // namespace Mechanics
