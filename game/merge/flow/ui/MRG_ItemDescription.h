#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Root {
class SkinableButton;
class SkinableText;
}  // namespace Root

namespace Merge {

class MRG_NodeData;

// The HUD panel that describes the last tapped piece, with the button that removes it from the board
// where the level allows it. It falls back to its placeholder text when the piece leaves.
class MRG_ItemDescription : public engine::Component {
public:
    static constexpr const char* ANIMATION_TOGGLE = "Toggle";
    static constexpr const char* DEFAULT_TEXT = "Item description";

    engine::Ptr<Root::SkinableText> DescriptionText;
    engine::Ptr<Root::SkinableButton> ArrowButton;
    engine::Ptr<Root::SkinableButton> RemoveButton;
    engine::Ptr<engine::Animator> Animator;

    void fields(engine::Fields& f) override;

    void Init();
    // Folds or unfolds the panel.
    void ToggleItemDescription();
    void SetItemDescription(MRG_NodeData& node);
    // Back to the placeholder when node is the piece shown or none; another piece changes nothing.
    void ResetDescription(const MRG_NodeData* node);
    // On shows the button only where the level lets pieces be removed.
    void ToggleRemoveButton(bool on);
    void RemoveItem();

    // The level's settings hold "canRemoveItems" with any value that is not blank.
    static bool canRemoveItems();

    // None once the piece has left.
    std::shared_ptr<MRG_NodeData> ActualNodeData() const { return _actualNodeData.lock(); }
    engine::CanvasGroup* RemoveButtonCanvasGroup() const { return _removeButtonCanvasGroup.get(); }
    bool NextToggle() const { return _toggle; }

private:
    engine::Ptr<engine::CanvasGroup> _removeButtonCanvasGroup;
    std::weak_ptr<MRG_NodeData> _actualNodeData;
    bool _toggle = true;
};

}  // namespace Merge
