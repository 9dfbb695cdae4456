/*
 * Supplies the merge board with its look as set in the scene. The reflected fields bring in
 * templates and sprite paths, start hands the component to the mode's config manager, and from
 * then on the board can ask it for templates and sprites. Paths stay strings until a sprite is
 * asked for.
 */
#include "game/merge/flow/level/MRG_UIConfig.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_UIConfig, engine::Component)

namespace {

// An empty path gives a null sprite without a lookup, so callers must be ready for null.
std::shared_ptr<engine::Sprite> SpriteOrNone(const std::string& path) {
    return path.empty() ? nullptr : engine::Sprites::find(path);
}

}  // namespace

// The quoted keys are the names under which scene data holds the values, so renaming one cuts it
// off from existing scenes.
void MRG_UIConfig::ClickableNodeTemplate::fields(engine::Fields& f) {
    f("PieceId", PieceId)("SearchBy", SearchBy)("Template", Template);
}

void MRG_UIConfig::fields(engine::Fields& f) {
    f("clickableNodeTemplates", clickableNodeTemplates)("_clickableNode", _clickableNode);
    f("boardItemTextures", boardItemTextures)("BorderSprite", BorderSprite_)("InvisibleSprite", InvisibleSprite_);
}

// Rebuilds the shared list on each call, so the entries seen through an earlier reference are
// replaced by the next call.
const std::vector<MRG_SpecialTemplate>& MRG_UIConfig::SpecialTemplates() const {
    _specialTemplates.clear();
    for (const ClickableNodeTemplate& entry : clickableNodeTemplates) {
        const MRG_TemplateSearchMode mode = entry.SearchBy == ClickableNodeTemplateType::TYPE
                                                ? MRG_TemplateSearchMode::TYPE
                                                : MRG_TemplateSearchMode::NAME;
        _specialTemplates.push_back({mode, entry.PieceId, entry.Template});
    }
    return _specialTemplates;
}

std::shared_ptr<engine::Sprite> MRG_UIConfig::BorderSprite() const { return SpriteOrNone(BorderSprite_); }

std::shared_ptr<engine::Sprite> MRG_UIConfig::InvisibleSprite() const { return SpriteOrNone(InvisibleSprite_); }

void MRG_UIConfig::start() {
    // Without a config manager at this moment the component stays unannounced, as start does not
    // try again later.
    if (MRG_ConfigManager* config = MRG_Managers::ConfigManager()) config->UIConfig = this;
}

}  // namespace Merge
