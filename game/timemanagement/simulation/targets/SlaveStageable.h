#pragma once

#include <string>

#include "game/timemanagement/simulation/targets/Stageable.h"

namespace TimeManagement {

// A stageable that follows a master: its interactions move the master, which moves all its slaves.
class SlaveStageable : public Stageable {
public:
    // Forwards to the master; nothing without one.
    void Interact(ActionType action) override;
    using Stageable::Interact;
    // The action on this slave's own stages alone.
    void SlaveInteract(ActionType action) { Stageable::Interact(action); }

    void SetMaster(Stageable* master) { _masterStageable = master; }
    Stageable* GetMasterStageable() const { return _masterStageable.get(); }
    // The master's scene name; empty without a master.
    std::string GetMasterName() const;

private:
    engine::Ptr<Stageable> _masterStageable;
};

}  // namespace TimeManagement
