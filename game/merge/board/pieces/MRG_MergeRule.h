#pragma once

namespace Merge {

class MRG_NodeData;

// What a drop asks of the merge rule: merge the group that the dropped piece forms with the node under
// the drop. The merge manager implements it; pieces find it with Root::Managers::Lookup.
class MRG_MergeRule {
public:
    virtual ~MRG_MergeRule() = default;
    virtual void Merge(MRG_NodeData& dropped, MRG_NodeData& underDrop) = 0;
};

}  // namespace Merge
