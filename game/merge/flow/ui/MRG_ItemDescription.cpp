/*
 * Shows the text of one piece and lets the player remove that piece from the board. The panel
 * holds the piece weakly, so it does not keep it alive, and both ResetDescription and RemoveItem
 * compare against that reference before acting. The remove button follows the same state: it is
 * offered while a piece is described and the level's settings allow removal.
 */
#include "game/merge/flow/ui/MRG_ItemDescription.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableText.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ItemDescription, engine::Component)

void MRG_ItemDescription::fields(engine::Fields& f) {
    f("DescriptionText", DescriptionText)("ArrowButton", ArrowButton)("RemoveButton", RemoveButton)("Animator", Animator);
}

// Adds its listeners without clearing earlier ones, so it counts on running once per panel.
void MRG_ItemDescription::Init() {
    _toggle = true;
    if (Root::SkinableButton* arrow = ArrowButton.get()) arrow->onClick.addListener(this, &MRG_ItemDescription::ToggleItemDescription);
    if (Root::SkinableButton* remove = RemoveButton.get()) {
        remove->onClick.addListener(this, &MRG_ItemDescription::RemoveItem);
        _removeButtonCanvasGroup = remove->getComponent<engine::CanvasGroup>();
    }
}

// The field holds the value for the next tap, not the current state: the first tap after Init
// sends true, the second false.
void MRG_ItemDescription::ToggleItemDescription() {
    if (engine::Animator* machine = Animator.get()) machine->setBool(ANIMATION_TOGGLE, _toggle);
    _toggle = !_toggle;
}

void MRG_ItemDescription::SetItemDescription(MRG_NodeData& node) {
    if (Root::SkinableText* text = DescriptionText.get()) text->setText(node.PieceDescription());
    _actualNodeData = node.weak_from_this();
    ToggleRemoveButton(true);
}

// A null node resets whatever is shown. A piece that leaves has to be reported while a shared
// pointer still owns it: after that the weak reference yields null, the comparison fails and the
// text stays.
void MRG_ItemDescription::ResetDescription(const MRG_NodeData* node) {
    if (node && node != _actualNodeData.lock().get()) return;
    if (Root::SkinableText* text = DescriptionText.get()) text->setText(DEFAULT_TEXT);
    _actualNodeData.reset();
    ToggleRemoveButton(false);
}

// The object stays active, so the alpha alone would leave an invisible button that still takes
// taps; both are set together.
void MRG_ItemDescription::ToggleRemoveButton(bool on) {
    const bool shown = on && canRemoveItems();
    if (engine::CanvasGroup* group = _removeButtonCanvasGroup.get()) group->alpha = shown ? 1.0f : 0.0f;
    if (Root::SkinableButton* remove = RemoveButton.get()) remove->setInteractable(shown);
}

// The value itself is not read: a row holding "false" or "0" allows removal just as "true" does.
bool MRG_ItemDescription::canRemoveItems() {
    const MRG_LevelManager* level = MRG_Managers::LevelManager();
    const Root::ROOT_LevelSettings* settings = level ? level->LevelSettingsSheet.get() : nullptr;
    if (!settings) return false;
    // The sheet keeps only values that are not blank.
    return settings->Rows().count(MRG_CONSTANTS::LEVEL_SETTINGS_CAN_REMOVE_ITEMS) > 0;
}

void MRG_ItemDescription::RemoveItem() {
    const std::shared_ptr<MRG_NodeData> node = _actualNodeData.lock();
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!node || !board) return;
    // Only a piece still on a cell of this board is removed.
    if (board->GetNodeAtPoint(node->Index) != node.get()) {
        ResetDescription(nullptr);
        return;
    }
    // The shared pointer taken above keeps the piece alive during this call, even if the panel and
    // the board let go of it meanwhile.
    board->DestroyPiece(*node);
}

}  // namespace Merge
