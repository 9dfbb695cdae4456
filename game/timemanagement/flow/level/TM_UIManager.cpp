/*
 * Supplies the mode's in-game menu and picks critter and diamond pictures by difficulty. Critter
 * pictures come from the current skin through the skinable manager, while diamond pictures are
 * asked of the root UI manager. The static functions look up the running managers for callers that
 * hold none, and each missing link on the way turns into an empty optional instead of a failure.
 */
#include "game/timemanagement/flow/level/TM_UIManager.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/ui/TM_MinigameGameplayRewardPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/ROOT_SkinableManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_UIManager, ::Mechanics::MechanicComponent)

namespace {

// Each step of the chain from UI manager to skinable manager may be null, and the getters below
// rely on this one place to check them.
std::optional<Root::Sprite> SkinImage(Root::ImageSkinType type) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_SkinableManager* skins = ui ? ui->SkinableManager() : nullptr;
    return skins ? skins->GetImage(type) : std::nullopt;
}

}  // namespace

void TM_UIManager::fields(engine::Fields& f) {
    // The base goes first so that its own fields stay part of the reflected set.
    BaseUIManager::fields(f);
    f("minigameGameplayRewardPopup", minigameGameplayRewardPopup);
}

void TM_UIManager::FetchIngameMenu() {
    const ::Mechanics::MechanicsModel* model = ::Mechanics::MechanicsConnector::PeekMechanicsModel(MechanicKey());
    // A menu of another type casts to null. The assignment happens in every case, so a menu
    // fetched earlier is dropped when the model no longer offers a fitting one.
    inGameMenu = model ? dynamic_cast<TM_IngameMenu*>(model->IngameMenu()) : nullptr;
}

std::optional<Root::Sprite> TM_UIManager::CritterEasySprite() const { return SkinImage(Root::ImageSkinType::PopupCritterEasy); }
std::optional<Root::Sprite> TM_UIManager::CritterNormalSprite() const {
    return SkinImage(Root::ImageSkinType::PopupCritterNormal);
}
std::optional<Root::Sprite> TM_UIManager::CritterHardSprite() const { return SkinImage(Root::ImageSkinType::PopupCritterHard); }
std::optional<Root::Sprite> TM_UIManager::GUICritterEasySprite() const { return SkinImage(Root::ImageSkinType::HudCritterEasy); }
std::optional<Root::Sprite> TM_UIManager::GUICritterNormalSprite() const {
    return SkinImage(Root::ImageSkinType::HudCritterNormal);
}
std::optional<Root::Sprite> TM_UIManager::GUICritterHardSprite() const { return SkinImage(Root::ImageSkinType::HudCritterHard); }

// For example, Medium with hud set reads HudCritterNormal, and without it PopupCritterNormal.
std::optional<Root::Sprite> TM_UIManager::GetDifficultyCritterSprite(Root::Difficulty difficulty, bool hud) const {
    switch (difficulty) {
        case Root::Difficulty::Easy: return hud ? GUICritterEasySprite() : CritterEasySprite();
        case Root::Difficulty::Medium: return hud ? GUICritterNormalSprite() : CritterNormalSprite();
        case Root::Difficulty::Hard: return hud ? GUICritterHardSprite() : CritterHardSprite();
    }
    return std::nullopt;
}

// Goes through the virtual function of the running manager, so an override in a derived manager
// decides the picture here too.
std::optional<Root::Sprite> TM_UIManager::CritterSprite(Root::Difficulty difficulty, bool hud) {
    const TM_UIManager* ui = TM_Managers::UIManager();
    return ui ? ui->GetDifficultyCritterSprite(difficulty, hud) : std::nullopt;
}

std::optional<Root::Sprite> TM_UIManager::DiamondSprite(Root::Difficulty difficulty, bool hud) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->GetDifficultyDiamondSprite(difficulty, hud) : std::nullopt;
}

// May be null, which is why CritterSprite tests the result.
TM_UIManager* TM_Managers::UIManager() { return Root::Managers::Lookup<TM_UIManager>(); }

}  // namespace TimeManagement
