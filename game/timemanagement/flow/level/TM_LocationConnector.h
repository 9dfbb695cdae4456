#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseLocationConnector.h"

namespace TimeManagement {

class TM_CustomerTarget;

// Links a time-management location scene to the level manager and names its three global customer
// points: where customers appear, where they leave and where those forced to leave go.
class TM_LocationConnector : public ::Mechanics::BaseLocationConnector {
public:
    engine::Ptr<TM_CustomerTarget> customerGlobalSpawnPoint;
    engine::Ptr<TM_CustomerTarget> customerGlobalDespawnPoint;
    engine::Ptr<TM_CustomerTarget> customerGlobalForceDespawnPoint;

    TM_CustomerTarget* CustomerGlobalSpawnPoint() const { return customerGlobalSpawnPoint.get(); }
    TM_CustomerTarget* CustomerGlobalDespawnPoint() const { return customerGlobalDespawnPoint.get(); }
    TM_CustomerTarget* CustomerGlobalForceDespawnPoint() const { return customerGlobalForceDespawnPoint.get(); }

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
