#pragma once

#include <typeinfo>

#include "game/data/modes/IPlayerController.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/MechanicObject.h"

// Bases of a mode's player profile and player controller: plain objects that register in their mode's model
// when constructed and leave it when destroyed. A base's constructor sees only itself, so each takes the
// class being built (typeid(ItsClass)) to find the mode.
namespace Mechanics {

// The first profile of a mode stays in the model until the mode's main manager stores its own.
class BasePlayerProfile : public MechanicObject, public IPlayerProfile {
public:
    ~BasePlayerProfile() override;

protected:
    explicit BasePlayerProfile(const std::type_info& mechanicClass);
};

// The last controller constructed is the mode's.
class BasePlayerController : public MechanicObject, public IPlayerController {
public:
    ~BasePlayerController() override;

protected:
    explicit BasePlayerController(const std::type_info& mechanicClass);
};

}  // namespace Mechanics
