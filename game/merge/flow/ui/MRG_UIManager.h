#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseUIManager.h"
#include "game/merge/flow/ui/MRG_IngameMenu.h"

namespace Merge {

class MRG_DiaryPopup;

// The merge mode's UI manager: its level-button template, its in-game menu and the diary popup.
class MRG_UIManager : public ::Mechanics::BaseUIManager<MRG_IngameMenu> {
public:
    engine::Ptr<MRG_DiaryPopup> diaryPopup;

    void fields(engine::Fields& f) override;

    // Once, when the mode's managers load: the diary popup and the in-game menu's start UI.
    void Init();

    MRG_DiaryPopup* DiaryPopup() const { return diaryPopup.get(); }
};

}  // namespace Merge
