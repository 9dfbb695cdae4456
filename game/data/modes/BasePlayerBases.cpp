#include "game/data/modes/BasePlayerBases.h"

#include "engine/base/demangle.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Mechanics {

namespace {

// Registers the object in the model of its class's mode; a class of no mode only warns.
template <class Interface>
void joinModel(const std::type_info& mechanicClass, MechanicsEnum key, Interface* object) {
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(key);
    if (!model) {
        Root::ROOT_DebugManager::Warn(engine::demangle(mechanicClass.name()) + " belongs to no game mode.");
        return;
    }
    model->Register(object);
}

// The model keeps a plain pointer, so a slot still holding the object is cleared.
template <class Interface>
void leaveModel(MechanicsEnum key, const Interface* object, Interface* (MechanicsModel::*slot)() const,
                void (MechanicsModel::*setSlot)(Interface*)) {
    MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(key);
    if (model && (model->*slot)() == object) (model->*setSlot)(nullptr);
}

}  // namespace

BasePlayerProfile::BasePlayerProfile(const std::type_info& mechanicClass) : MechanicObject(mechanicClass) {
    joinModel<IPlayerProfile>(mechanicClass, MechanicKey(), this);
}

BasePlayerProfile::~BasePlayerProfile() {
    leaveModel<IPlayerProfile>(MechanicKey(), this, &MechanicsModel::PlayerProfile, &MechanicsModel::SetPlayerProfile);
}

BasePlayerController::BasePlayerController(const std::type_info& mechanicClass) : MechanicObject(mechanicClass) {
    joinModel<IPlayerController>(mechanicClass, MechanicKey(), this);
}

BasePlayerController::~BasePlayerController() {
    leaveModel<IPlayerController>(MechanicKey(), this, &MechanicsModel::PlayerController,
                                  &MechanicsModel::SetPlayerController);
}

}  // namespace Mechanics
