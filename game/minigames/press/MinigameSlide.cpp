/*
 * Counts slider strokes by the ends they reach and finishes the run when the count is used up.
 * Both slider callbacks go through CountEnd, which lowers requiredSlides when the end differs from
 * the last one counted and then refreshes the label. OnStart first takes the popup canvas and the
 * dim out of view.
 */
#include "game/minigames/press/MinigameSlide.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSlide, Root::ROOT_Minigame)

void MinigameSlide::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("requiredSlides", requiredSlides)("previousExtremumIsMax", previousExtremumIsMax)("counterDisplay", counterDisplay);
}

void MinigameSlide::OnStart() {
    ROOT_Minigame::OnStart();
    HidePopupCanvas();
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) {
        if (engine::GameObject* dim = ui->StoryPopupDim()) dim->setActive(false);
    }
    UpdateDisplay();
}

void MinigameSlide::HidePopupCanvas() {
    // The popup's next opening shows its canvas again.
    Root::MinigamePopup* popup = MinigamePopup.get();
    engine::Canvas* canvas = popup ? popup->getComponent<engine::Canvas>() : nullptr;
    // Only the canvas component is disabled; the popup's object itself is not deactivated here.
    if (canvas) canvas->setEnabled(false);
}

void MinigameSlide::OnSliderMaxValue(Root::MinigameElement* /*slider*/) { CountEnd(true); }
void MinigameSlide::OnSliderMinValue(Root::MinigameElement* /*slider*/) { CountEnd(false); }

void MinigameSlide::CountEnd(bool isMax) {
    // The same end twice in a row counts once; the first end to count is the maximum.
    if (previousExtremumIsMax == isMax) return;
    // With 3 slides required and the flag false, the ends max, max, min, max leave 2, 2, 1, 0, and
    // the last one finishes the run.
    previousExtremumIsMax = isMax;
    --requiredSlides;
    if (requiredSlides <= 0) OnMinigameFinish(false);
    UpdateDisplay();
}

void MinigameSlide::UpdateDisplay() {
    if (engine::Text* label = counterDisplay.get()) label->setText("x " + std::to_string(requiredSlides));
}

void MinigameSlide::CheckCounter() {
    if (requiredSlides <= 0) OnMinigameFinish(false);
}

}  // namespace Minigames
