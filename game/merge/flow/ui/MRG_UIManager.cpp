#include "game/merge/flow/ui/MRG_UIManager.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/diary/MRG_DiaryPopup.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_UIManager, ::Mechanics::MechanicComponent)

void MRG_UIManager::fields(engine::Fields& f) {
    BaseUIManager::fields(f);
    f("diaryPopup", diaryPopup);
}

void MRG_UIManager::Init() {
    // The menu hands itself over when it connects, which it may do before this manager joins the mode.
    if (!inGameMenu) inGameMenu = MRG_Managers::Find<MRG_IngameMenu>();
    if (MRG_DiaryPopup* popup = diaryPopup.get()) popup->Init();
    if (MRG_IngameMenu* menu = inGameMenu.get()) menu->InitStartUI();
}

MRG_UIManager* MRG_Managers::UIManager() { return Find<MRG_UIManager>(); }

}  // namespace Merge
