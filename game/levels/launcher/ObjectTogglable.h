#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/launcher/Togglable.h"

namespace Root {

// A togglable that switches a set of scene objects together: state "1" on, any other off.
class ObjectTogglable : public Togglable {
public:
    std::vector<engine::Ptr<engine::GameObject>> objectsToToggle;  // set in the scene

    // Empty: the opposite of this object's own active flag.
    void Toggle(const std::string& newState) override;

    void fields(engine::Fields& f) override;

private:
    bool ReadState(const std::string& newState) const;
};

}  // namespace Root
