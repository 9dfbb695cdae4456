#pragma once

namespace Merge {

// What the soft fail asks of the running merge level; the flow's level manager answers, found through
// Root::Managers::Lookup<MRG_SoftFailLevelFacts>().
class MRG_SoftFailLevelFacts {
public:
    virtual ~MRG_SoftFailLevelFacts() = default;

    virtual bool IsLevelCompleted() const = 0;
    // The level's soft-fail list (its LevelSoftFails sheet) has at least one row.
    virtual bool HasSoftFailItems() const = 0;
};

}  // namespace Merge
