/*
 * Feeds the base character's frame from a controller player: two axes give the direction and a
 * held button the attack. Steps are checked against the camera's bounds, and death opens a popup
 * instead of destroying the object. The player is looked up once in Init, and until then the hero
 * neither moves nor attacks.
 */
#include "game/minigames/hns/HackNSlashOperative.h"

#include <optional>

#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/controllers.h"
#include "engine/media/camera.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/minigames/hns/MinigameHackNSlash.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, HackNSlashOperative, Minigames::HackNSlashCharacter)

namespace {

// Without a language manager the key itself is shown.
std::string Translated(const std::string& key) {
    const Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    return lang ? lang->Item(key) : key;
}

}  // namespace

void HackNSlashOperative::fields(engine::Fields& f) {
    HackNSlashCharacter::fields(f);
    f("playerId", playerId);
}

void HackNSlashOperative::Init() {
    HackNSlashCharacter::Init();
    // Relies on playerId being set before Init; a later change has no effect until Init runs
    // again.
    player = engine::Controllers::player(playerId);
}

bool HackNSlashOperative::PositionIsValid(engine::Vector2 position) const {
    const MinigameHackNSlash* game = minigame.get();
    const engine::Camera* view = game ? game->camera.get() : nullptr;
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    // Without a camera or its manager there are no bounds to keep, so any step is allowed.
    if (!view || !cameras) return true;
    const auto [left, right, bottom, top] = cameras->GetCameraConstraints(*view);
    // Strict on all four sides: a step that ends exactly on an edge is refused.
    return left < position.x && position.x < right && bottom < position.y && position.y < top;
}

void HackNSlashOperative::Die() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    // The first callback replays the content, the second returns to the map. Both look the
    // services up when pressed, so they hold no pointer while the popup is open.
    popup->Open(
        [] {
            if (Root::IMainManagerServices* main = Root::Managers::MainManagerServices()) main->ReplayContent();
        },
        [] {
            if (Root::IMainManagerServices* main = Root::Managers::MainManagerServices()) main->LoadMap();
        },
        Translated("ui_level_failed"), Translated("ui_try_again"), Translated("ui_yes"), Translated("ui_no"),
        std::nullopt, std::nullopt, Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel, true, false);
}

engine::Vector3 HackNSlashOperative::GetMovementDirection() const {
    if (!player) return {};
    const float vertical = player->getAxis("Move Vertical");
    // The vertical axis goes into y and z alike, the same shape of direction that the enemies
    // return.
    return {player->getAxis("Move Horizontal"), vertical, vertical};
}

bool HackNSlashOperative::CanAttack(const HackNSlashCharacter* /*target*/) const {
    return ReadyToAttack() && player && player->getButton("Attack");
}

}  // namespace Minigames
