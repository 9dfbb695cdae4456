#pragma once

namespace Merge {

// What a board reset asks of the objectives: start counting again. The objectives manager implements
// it; the board finds it with Root::Managers::Lookup.
class MRG_ObjectivesReset {
public:
    virtual ~MRG_ObjectivesReset() = default;
    virtual void ResetObjectives() = 0;
};

}  // namespace Merge
