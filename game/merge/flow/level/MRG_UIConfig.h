#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "game/merge/board/grid/MRG_PieceLook.h"

namespace Merge {

class MRG_ClickableNode;

// The merge scene's look: the piece pictures, each a sprite path whose last part is the piece id, the
// piece-view templates and the board's border and invisible sprites. Set in the scene.
class MRG_UIConfig : public engine::Component, public MRG_PieceLook {
public:
    enum class ClickableNodeTemplateType { NAME = 0, TYPE = 1 };
    ENGINE_ENUM_MEMBER(ClickableNodeTemplateType, {"NAME", ClickableNodeTemplateType::NAME},
                       {"TYPE", ClickableNodeTemplateType::TYPE})

    // A piece-view template used for the pieces of one id or one type.
    struct ClickableNodeTemplate : engine::Reflected {
        std::string PieceId;
        ClickableNodeTemplateType SearchBy = ClickableNodeTemplateType::NAME;
        engine::Ptr<MRG_ClickableNode> Template;

        void fields(engine::Fields& f) override;
    };

    std::vector<ClickableNodeTemplate> clickableNodeTemplates;
    engine::Ptr<MRG_ClickableNode> _clickableNode;  // the default piece-view template
    std::vector<std::string> boardItemTextures;     // sprite paths ("Merge/flower1")
    std::string BorderSprite_;                      // sprite path of a background cell's frame
    std::string InvisibleSprite_;                   // sprite path drawn for a hole

    void fields(engine::Fields& f) override;

    const std::vector<std::string>& BoardItemTextures() const { return boardItemTextures; }
    MRG_ClickableNode* DefaultTemplate() const override { return _clickableNode.get(); }
    const std::vector<MRG_SpecialTemplate>& SpecialTemplates() const override;
    std::shared_ptr<engine::Sprite> BorderSprite() const override;
    std::shared_ptr<engine::Sprite> InvisibleSprite() const override;

protected:
    // Becomes the mode's config manager's UIConfig.
    void start() override;

private:
    mutable std::vector<MRG_SpecialTemplate> _specialTemplates;
};

}  // namespace Merge
