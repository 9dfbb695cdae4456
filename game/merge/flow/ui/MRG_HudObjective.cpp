/*
 * Holds what one objective entry shows and lets the current HUD's description panel read it back
 * from the entry. Init comes first, as it finds the rectangle the panel is placed against and
 * wires the tap. SetObjectiveData then fills and shows the entry, and a tap passes the entry
 * itself to the panel.
 */
#include "game/merge/flow/ui/MRG_HudObjective.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/merge/flow/ui/MRG_ObjectiveDescription.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableButton.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_HudObjective, engine::Component)

void MRG_HudObjective::fields(engine::Fields& f) {
    f("skinableButton", skinableButton)("objectiveSet", objectiveSet);
}

// Earlier listeners are cleared first, so after a repeated Init one tap still toggles the panel
// once; two calls in a row would open and close it again.
void MRG_HudObjective::Init() {
    if (!_rectTransform) _rectTransform = engine::rectTransformOf(*this);
    if (Root::SkinableButton* button = skinableButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &MRG_HudObjective::ShowDescription);
    }
    gameObject().setActive(false);
}

void MRG_HudObjective::SetObjectiveData(const std::string& itemName, const std::string& description, int goal) {
    _itemName = itemName;
    _description = description;
    _goal = goal;
    _score = 0;
    gameObject().setActive(true);
    if (Root::Image* icon = skinableButton ? skinableButton->icon.get() : nullptr) MRG_HUD::ShowPieceTexture(itemName, *icon);
    MRG_HUD* hud = MRG_HUD::Current();
    if (MRG_ObjectiveDescription* panel = hud ? hud->ObjectiveDescription() : nullptr) panel->Refresh(*this);
}

// Stores the number and redraws nothing: an open panel shows it at its next Refresh or
// SetProgress.
void MRG_HudObjective::SetScore(int score) { _score = score; }

void MRG_HudObjective::ShowDescription() {
    MRG_HUD* hud = MRG_HUD::Current();
    if (MRG_ObjectiveDescription* panel = hud ? hud->ObjectiveDescription() : nullptr) {
        panel->ToggleObjectiveDescription(*this);
    }
}

}  // namespace Merge
