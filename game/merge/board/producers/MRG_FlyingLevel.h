#pragma once

namespace Root {
class ROOT_LevelSettings;
}

namespace Merge {

// What the flying objects read of the running merge level. The merge level manager implements it; the
// flying manager finds it with Root::Managers::Lookup.
class MRG_FlyingLevel {
public:
    virtual ~MRG_FlyingLevel() = default;
    // The current level's settings; none while no level is loaded.
    virtual const Root::ROOT_LevelSettings* FlyingLevelSettings() const = 0;
    // The merge managers of the level are loaded (the main manager's IsManagersLoaded).
    virtual bool IsManagersLoaded() const = 0;
};

}  // namespace Merge
