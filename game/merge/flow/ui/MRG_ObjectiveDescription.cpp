/*
 * Serves as one panel shared by the objective entries: a tap moves it under the tapped entry,
 * opens or closes it and copies that entry's text, picture and progress. LastObjectiveName and
 * Toggle together decide what a tap does, and the name also filters later refreshes. Init has to
 * come before the first tap, since it finds the canvas group that showing and hiding work on.
 */
#include "game/merge/flow/ui/MRG_ObjectiveDescription.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/merge/flow/ui/MRG_HudObjective.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ObjectiveDescription, engine::Component)

void MRG_ObjectiveDescription::fields(engine::Fields& f) {
    f("Description", Description)("Animator", Animator)("Offset", Offset)("Icon", Icon)("ProgressText", ProgressText)(
        "Slider", Slider);
}

// The canvas group is fetched before HidePanel, which would otherwise have nothing to make
// transparent. With the name cleared, Refresh ignores every named entry until one is tapped.
void MRG_ObjectiveDescription::Init() {
    _skinablePanel = getComponent<Root::SkinablePanel>();
    _canvasGroup = getComponent<engine::CanvasGroup>();
    HidePanel();
    LastObjectiveName.clear();
}

// Hiding sets the alpha and leaves the object active. Toggle says what the next tap on the same
// entry does: true opens the panel.
void MRG_ObjectiveDescription::HidePanel() {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0;
    Toggle = true;
}

void MRG_ObjectiveDescription::ShowPanel() {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1;
    Toggle = false;
}

// The panel toggle stores the entry's name, and Refresh compares against it, so refreshing first
// would skip a newly tapped entry and leave the old one's content.
void MRG_ObjectiveDescription::ToggleObjectiveDescription(MRG_HudObjective& entry) {
    SetPosition(entry.RectTransform());
    ToggleObjectiveDescriptionPanel(entry.gameObject().name());
    Refresh(entry);
}

// Tapping A opens the panel, A again closes it, and A once more opens it. Tapping B while A is
// shown keeps it open, now for B. Entries are told apart by object name, so those sharing this
// panel need different names.
void MRG_ObjectiveDescription::ToggleObjectiveDescriptionPanel(const std::string& name) {
    if (name != LastObjectiveName || Toggle) {
        ShowPanel();
    } else {
        HidePanel();
    }
    LastObjectiveName = name;
}

// SetObjectiveData calls this for whichever entry is being filled; the name check keeps the others
// from overwriting the one described.
void MRG_ObjectiveDescription::Refresh(MRG_HudObjective& entry) {
    if (entry.gameObject().name() != LastObjectiveName) return;
    SetDescription(entry.Description());
    if (Root::SkinableImage* icon = Icon.get()) MRG_HUD::ShowPieceTexture(entry.ItemName(), *icon);
    SetProgress(entry);
}

// Each placeholder is 3 characters long, so 3 and 10 give "3 / 10". The format must contain both,
// as replace throws when find has no match.
std::string MRG_ObjectiveDescription::FormatProgress(int score, int goal) {
    std::string text = PROGRESS_FORMAT;
    text.replace(text.find("{0}"), 3, std::to_string(score));
    text.replace(text.find("{1}"), 3, std::to_string(goal));
    return text;
}

float MRG_ObjectiveDescription::ProgressValue(int score, int goal) {
    // A goal of 0 is reached from the start.
    if (goal <= 0) return 1;
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. The
    // result is not capped, so 5 of 4 gives 1.25.
    return static_cast<float>(score) / static_cast<float>(goal);
}

void MRG_ObjectiveDescription::SetProgress(const MRG_HudObjective& entry) {
    if (Root::SkinableText* text = ProgressText.get()) text->setText(FormatProgress(entry.Score(), entry.Goal()));
    if (Root::SkinableSlider* bar = Slider.get()) bar->setValue(ProgressValue(entry.Score(), entry.Goal()));
}

// Without a rectangle the panel stays where it was. With an Offset of 10, a background 200 wide
// and an entry 80 wide, x is 10 + 100 + 40 = 150. A missing background counts as width 0.
void MRG_ObjectiveDescription::SetPosition(engine::RectTransform* rectTransform) {
    if (!rectTransform) return;
    gameObject().setParent(&rectTransform->gameObject(), false);
    const Root::SkinablePanel* panel = _skinablePanel.get();
    const Root::Image* background = panel ? panel->background.get() : nullptr;
    const engine::RectTransform* backgroundRect = background ? engine::rectTransformOf(*background) : nullptr;
    const float halfBackground = backgroundRect ? backgroundRect->width() / 2 : 0;
    // Beside the entry: the panel is the entry's child, so its place is measured from the entry.
    const float x = Offset + halfBackground + rectTransform->width() / 2;
    transform().setLocalPosition({x, 0, 0});
}

void MRG_ObjectiveDescription::SetDescription(const std::string& text) {
    if (Root::SkinableText* label = Description.get()) label->setText(text);
}

}  // namespace Merge
