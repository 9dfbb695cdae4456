#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Sprite;
}

namespace Merge {

class MRG_ClickableNode;
struct MRG_PiecesSheetData;

// How a special template is matched against a piece's row.
enum class MRG_TemplateSearchMode { TYPE = 0, NAME = 1 };

// A piece template used instead of the default one for the pieces whose type or id it names.
struct MRG_SpecialTemplate {
    MRG_TemplateSearchMode searchMode = MRG_TemplateSearchMode::NAME;
    std::string pieceId;  // a type or an id, compared ignoring case
    engine::Ptr<MRG_ClickableNode> clickableNode;
};

// What the board draws with: the piece templates and the frames of background cells. The merge UI
// config implements it; the board finds it with Root::Managers::Lookup.
class MRG_PieceLook {
public:
    virtual ~MRG_PieceLook() = default;

    virtual MRG_ClickableNode* DefaultTemplate() const = 0;
    // In order; a later match replaces an earlier one.
    virtual const std::vector<MRG_SpecialTemplate>& SpecialTemplates() const = 0;
    // The frame of a background cell.
    virtual std::shared_ptr<engine::Sprite> BorderSprite() const = 0;
    // Drawn for a hole.
    virtual std::shared_ptr<engine::Sprite> InvisibleSprite() const = 0;

    // The default template, or the last special one that matches the row; the default without a row.
    MRG_ClickableNode* GetClickableNode(const MRG_PiecesSheetData* pieceRow) const;
};

}  // namespace Merge
