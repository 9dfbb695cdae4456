/*
 * Reaches the HUD widgets on behalf of the objectives, which hold only a pointer to their entry.
 * The functions keep no state and check each pointer on the way, so an objective without an entry,
 * or a level without a HUD, still counts and completes. Score changes go to the entry and to the
 * current HUD's description, while the main crown belongs to the HUD itself and needs no entry.
 */
#include "game/merge/flow/level/MRG_ObjectiveHud.h"

#include "engine/core/game_object.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/levels/hud/VFXManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/merge/flow/ui/MRG_HudObjective.h"
#include "game/merge/flow/ui/MRG_IngameMenu.h"
#include "game/merge/flow/ui/MRG_ObjectiveDescription.h"
#include "game/merge/flow/ui/MRG_UIManager.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"

namespace Merge::MRG_ObjectiveHud {

namespace {

constexpr float PULSE_SECONDS = 0.75f;
constexpr float PULSE_SCALE = -0.15f;

// Used both as the crown's destination and as the side objective's done mark, so the mark appears
// where the crown lands.
Root::Image* ButtonBackground(MRG_HudObjective* entry) {
    Root::SkinableButton* button = entry ? entry->SkinableButton() : nullptr;
    return button ? button->background.get() : nullptr;
}

}  // namespace

MRG_HUD* CurrentHud() {
    // Resolved on each call and not stored, so a changed HUD is picked up by the next one.
    const MRG_UIManager* ui = MRG_Managers::UIManager();
    const MRG_IngameMenu* menu = ui ? ui->InGameMenu() : nullptr;
    return menu ? menu->MRG_CurrentHUD() : nullptr;
}

void ShowEntry(MRG_HudObjective* entry, const std::string& itemName, const std::string& displayName, int goal) {
    if (entry) entry->SetObjectiveData(itemName, displayName, goal);
}

void SetScore(MRG_HudObjective* entry, int score) {
    if (!entry) return;
    // The entry takes the score first, because the description is refreshed from the entry.
    entry->SetScore(score);
    if (MRG_HUD* hud = CurrentHud()) {
        if (MRG_ObjectiveDescription* description = hud->ObjectiveDescription()) description->Refresh(*entry);
    }
}

Root::ObjectiveSet* CrownSet(MRG_HudObjective* entry) { return entry ? entry->ObjectiveSet() : nullptr; }

void ShowMainCrown() {
    MRG_HUD* hud = CurrentHud();
    if (Root::SkinableImage* crown = hud ? hud->MainObjectiveCrown() : nullptr) crown->gameObject().setActive(true);
}

void ShowDoneMark(MRG_HudObjective* entry) {
    if (Root::Image* background = ButtonBackground(entry)) background->gameObject().setActive(true);
}

void Pulse(MRG_HudObjective* entry) {
    if (entry) Common::VFXManager::DoPulse(entry->gameObject(), "", nullptr, PULSE_SECONDS, PULSE_SCALE, PULSE_SCALE);
}

bool FlightTarget(MRG_HudObjective* entry, float& x, float& y, float& z) {
    const Root::Image* background = ButtonBackground(entry);
    // On false the coordinates are left untouched, and FlyAnimation treats the crown as landed at
    // once.
    if (!background) return false;
    const engine::Vector3 at = background->gameObject().transform().position();
    x = at.x;
    y = at.y;
    z = at.z;
    return true;
}

std::string PieceIdOf(const MRG_NodeData* node) { return node ? node->Id() : std::string(); }

}  // namespace Merge::MRG_ObjectiveHud
