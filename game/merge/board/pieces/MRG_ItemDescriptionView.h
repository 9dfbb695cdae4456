#pragma once

namespace Merge {

class MRG_NodeData;

// The HUD panel that describes the piece last pressed. The HUD's item description implements it;
// pieces and the board find it with Root::Managers::Lookup.
class MRG_ItemDescriptionView {
public:
    virtual ~MRG_ItemDescriptionView() = default;
    virtual void SetItemDescription(MRG_NodeData& piece) = 0;
    // Clears the panel when it shows this node; other nodes leave it alone.
    virtual void ResetDescription(const MRG_NodeData& piece) = 0;
};

}  // namespace Merge
