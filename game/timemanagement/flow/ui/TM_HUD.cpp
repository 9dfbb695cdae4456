/*
 * Adds a critter picture and an inventory tray to the score HUD. Init gathers the star objects,
 * subscribes to the mode's critter event and hides the critter; OnCritterFound later picks its
 * sprite and shows it. Two switches govern the critter: ToggleCritter acts on the picture's
 * parent, ShowCritter on the picture itself, so it is seen only while both are on.
 */
#include "game/timemanagement/flow/ui/TM_HUD.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/timemanagement/flow/ui/InventoryView.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_HUD, Root::ROOT_ScoreBased_HUD)

void TM_HUD::fields(engine::Fields& f) {
    ROOT_ScoreBased_HUD::fields(f);
    f("inventory", inventory)("critterRawImage", critterRawImage);
}

void TM_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    const std::array<engine::Animator*, 3> animators{star1Animator.get(), star2Animator.get(), star3Animator.get()};
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // Holds the animator's game object, because ToggleStar switches the whole object; an
        // absent animator leaves a null that ToggleStar skips.
        _starsAnimators[i] = animators[i] ? &animators[i]->gameObject() : nullptr;
    }
    // The _critterFound test keeps a repeated Init from subscribing a second time.
    if (TM_EventManager* hub = TM_Managers::EventManager(); hub && !_critterFound) {
        _critterFound = hub->CritterFound.subscribe(this, &TM_HUD::OnCritterFound);
    }
    ShowCritter(false);
    if (InventoryView* tray = inventory.get()) {
        tray->Init();
        tray->Clear();
    }
}

void TM_HUD::onDestroy() {
    _critterFound.reset();
    ROOT_ScoreBased_HUD::onDestroy();
}

void TM_HUD::PrepareHUDOnEnable() {
    ROOT_ScoreBased_HUD::PrepareHUDOnEnable();
    ToggleCritter(true);
}

void TM_HUD::ToggleCritter(bool show) {
    engine::GameObject* parent = critterRawImage ? critterRawImage->gameObject().parent() : nullptr;
    if (parent) parent->setActive(show);
}

void TM_HUD::ResetScoreView() {
    ROOT_ScoreBased_HUD::ResetScoreView();
    ShowCritter(false);
}

void TM_HUD::ShowCritter(bool show) {
    if (engine::Image* critter = critterRawImage.get()) critter->gameObject().setActive(show);
}

void TM_HUD::OnCritterFound(const std::string& /*levelName*/) {
    engine::Image* critter = critterRawImage.get();
    if (!critter) return;
    const TM_UIManager* ui = TM_Managers::UIManager();
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    // Without the UI manager or the profile the critter still appears, with whatever picture it
    // already has.
    if (ui && profile) {
        critter->setSprite(Root::SkinParts::EngineSprite(ui->GetDifficultyCritterSprite(profile->CurrentDifficulty(), true)));
    }
    ShowCritter(true);
}

engine::Vector3 TM_HUD::CritterPosition() const {
    // With no picture the result is a default vector, so callers get a value but no sign that the
    // target is absent.
    return critterRawImage ? critterRawImage->transform().position() : engine::Vector3{};
}

void TM_HUD::SetInventoryAnimationOrientation(bool vertical) {
    if (InventoryView* tray = inventory.get()) tray->SetOrientation(vertical);
}

void TM_HUD::ToggleStar(int index, bool show) {
    // The index counts from zero: 0 to 2 are accepted, anything else is ignored.
    if (index < 0 || index >= static_cast<int>(_starsAnimators.size())) return;
    if (engine::GameObject* star = _starsAnimators[index].get()) star->setActive(show);
}

}  // namespace TimeManagement
