/*
 * Draws one diary record and turns a tap on it into a call to the diary manager. SetDiaryItemPanel
 * copies the id, hierarchy key and state, so later calls need no record. A tap changes nothing
 * here directly: the manager updates its own record and passes the new state to the popup, and
 * UpdateDiaryItemPanelState is the way to repaint this panel.
 */
#include "game/merge/flow/diary/MRG_DiaryItemPanel.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/merge/board/pieces/MRG_PieceTextures.h"
#include "game/merge/flow/diary/MRG_DiaryData.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"
#include "game/merge/flow/diary/MRG_TabContent.h"
#include "game/ui/skins/SkinableImage.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DiaryItemPanel, engine::Component)

namespace {

// Hides a layer through its alpha alone and skips a reference that is not set. IsArrowShown reads
// the same alpha back, so the two must change together.
void SetAlpha(const engine::Ptr<engine::Image>& layer, bool shown) {
    if (engine::Image* image = layer.get()) {
        image->color.a = shown ? 1.0f : 0.0f;
        image->setDirty();
    }
}

}  // namespace

void MRG_DiaryItemPanel::fields(engine::Fields& f) {
    f("ItemName", ItemName)("ItemDescription", ItemDescription)("LockedImage", LockedImage);
    f("UnlockedImage", UnlockedImage)("VisibleImage", VisibleImage)("ItemImage", ItemImage)("ArrowImage", ArrowImage);
    f("Button", Button)("Background", Background)("ParentTabContent", ParentTabContent);
}

void MRG_DiaryItemPanel::SetDiaryItemPanel(const MRG_DiaryData& record, MRG_TabContent* page) {
    ParentTabContent = page;
    _id = record.id;
    _hierarchy = record.HierarchyName();
    _state = record.state;
    if (engine::Text* label = ItemName.get()) label->setText(record.name);
    if (engine::Text* label = ItemDescription.get()) label->setText(record.description);
    if (engine::Button* button = Button.get()) button->onClick.addListener(this, &MRG_DiaryItemPanel::onButtonClick);
    // Reads _state, as ShowPicture reads _id, so both calls must come after the assignments above.
    SetImageByState();
    ShowPicture();
    gameObject().setName(record.id);
}

void MRG_DiaryItemPanel::ShowPicture() {
    const auto* textures = Root::Managers::Lookup<MRG_PieceTextures>();
    // Without an MRG_PieceTextures the sprite is null: the picture's alpha goes to 0 and the
    // locked layer keeps the sprite it had. A later call that finds the texture sets the alpha
    // back to 1.
    std::shared_ptr<engine::Sprite> sprite = textures ? textures->GetBoardItemTextureByName(_id) : nullptr;
    // Without its texture the picture stays clear rather than a blank square.
    if (engine::Image* picture = ItemImage.get()) {
        picture->setSprite(sprite);
        picture->color.a = sprite ? 1.0f : 0.0f;
        picture->setDirty();
    }
    // The locked layer is the same picture, darkened: the player sees the shape still to be found.
    if (engine::Image* locked = LockedImage.get(); locked && sprite) locked->setSprite(std::move(sprite));
}

void MRG_DiaryItemPanel::SetImageByState() {
    SetAlpha(LockedImage, _state == MRG_DiaryItemState::LOCK);
    SetAlpha(UnlockedImage, _state == MRG_DiaryItemState::UNLOCK);
    SetAlpha(VisibleImage, _state == MRG_DiaryItemState::VISIBLE);
    if (engine::Button* button = Button.get()) button->setInteractable(_state == MRG_DiaryItemState::UNLOCK);
    if (Root::SkinableImage* background = Background.get()) {
        // There is no default case, so a state added to the enum would keep the previous skin
        // until it gets a case here. The skins of UNLOCK and VISIBLE have nearly the same name but
        // are separate values.
        switch (_state) {
            case MRG_DiaryItemState::LOCK: background->SetSkin(Root::ImageSkinType::F2PDiaryItemBGLocked); break;
            case MRG_DiaryItemState::UNLOCK: background->SetSkin(Root::ImageSkinType::F2PDiaryItemBGUnlock); break;
            case MRG_DiaryItemState::VISIBLE: background->SetSkin(Root::ImageSkinType::F2PDiaryItemBGUnocked); break;
        }
    }
}

// The argument is inverted, true hiding the arrow, so the result of the manager's IsArrowDisable
// can be passed straight in.
void MRG_DiaryItemPanel::SetArrow(bool disabled) { SetAlpha(ArrowImage, !disabled); }

bool MRG_DiaryItemPanel::IsArrowShown() const {
    const engine::Image* arrow = ArrowImage.get();
    return arrow && arrow->color.a > 0;
}

void MRG_DiaryItemPanel::UpdateDiaryItemPanelState(MRG_DiaryItemState state) {
    _state = state;
    SetImageByState();
}

void MRG_DiaryItemPanel::onButtonClick() {
    // Same condition as the button's interactable flag, so a direct call to this public method in
    // another state does nothing.
    if (_state != MRG_DiaryItemState::UNLOCK) return;
    if (MRG_DiaryManager* diary = MRG_DiaryManager::Find()) diary->OnDiaryItemPanelClick(_id, _hierarchy);
}

}  // namespace Merge
