#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"

namespace engine {
class GameObject;
}

namespace Merge {

// The merge scene's look: the piece pictures, each a sprite path whose last part is the piece id, the
// piece-view templates and the board's border and invisible sprites. Set in the scene.
class MRG_UIConfig : public engine::Component {
public:
    enum class ClickableNodeTemplateType { NAME = 0, TYPE = 1 };
    ENGINE_ENUM_MEMBER(ClickableNodeTemplateType, {"NAME", ClickableNodeTemplateType::NAME},
                       {"TYPE", ClickableNodeTemplateType::TYPE})

    // A piece-view template used for the pieces of one id or one type.
    struct ClickableNodeTemplate : engine::Reflected {
        std::string PieceId;
        ClickableNodeTemplateType SearchBy = ClickableNodeTemplateType::NAME;
        engine::Ptr<engine::GameObject> Template;

        void fields(engine::Fields& f) override;
    };

    std::vector<ClickableNodeTemplate> clickableNodeTemplates;
    engine::Ptr<engine::GameObject> _clickableNode;  // the default piece-view template
    std::vector<std::string> boardItemTextures;      // sprite paths ("Merge/flower1")
    std::string BorderSprite;
    std::string InvisibleSprite;

    void fields(engine::Fields& f) override;

    const std::vector<std::string>& BoardItemTextures() const { return boardItemTextures; }

protected:
    // Becomes the mode's config manager's UIConfig.
    void start() override;
};

}  // namespace Merge
