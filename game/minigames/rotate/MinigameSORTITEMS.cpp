/*
 * Turns clicks on items into flights to their slots and judges the order only after a landing.
 * Init pairs items with slots, OnButtonUp marks and launches one item, and the end of its flight
 * leads to CheckButtons, which frees the input, sends everything home or starts the win.
 * inputLocked ties these steps together: while it is set, clicks are ignored and autoplay waits.
 */
#include "game/minigames/rotate/MinigameSORTITEMS.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/minigames/rotate/TileMinigame.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSORTITEMS, Root::ROOT_Minigame)
ENGINE_METHOD(MinigameSORTITEMS, CheckButtons)
ENGINE_METHOD(MinigameSORTITEMS, OnItemReset)

void MinigameSORTITEMS::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("elementButtons", elementButtons)("slots", slots)("inputLocked", inputLocked);
}

void MinigameSORTITEMS::Init(const MinigameParameters& parameters) {
    ROOT_Minigame::Init(parameters);
    elements.clear();
    // Items without a slot have nowhere to go; the set-up pairs them one to one.
    const size_t count = std::min(elementButtons.size(), slots.size());
    if (count != elementButtons.size() || count != slots.size()) {
        LogError("elementButtons and slots must have the same length; the extra entries are left out");
    }
    for (size_t i = 0; i < count; ++i) {
        Root::MinigameElementButton* button = elementButtons[i].get();
        engine::GameObject* slot = slots[i].get();
        if (!button || !slot) continue;
        const engine::Vector3 target = slot->transform().position();
        // The item's position at this moment becomes its home, so a restart takes over wherever
        // the items stand. A slot at z 0 gives a target z of -0.01.
        elements.push_back({button, button->transform().position(), {target.x, target.y, target.z - 0.01f}, false});
    }
    inputLocked = false;
}

void MinigameSORTITEMS::OnButtonUp(Root::MinigameElement* button) {
    if (!button || inputLocked) return;
    auto found = std::find_if(elements.begin(), elements.end(),
                              [button](const Element& element) { return element.button.get() == button; });
    if (found == elements.end() || found->placed) return;
    // Marked at launch rather than at landing, because CheckButtons reads the flag when the flight
    // completes.
    found->placed = true;
    inputLocked = true;
    Fly(*found, found->targetPosition, "CheckButtons");
}

void MinigameSORTITEMS::Fly(Element& element, engine::Vector3 to, const char* onComplete) {
    Root::MinigameElementButton* button = element.button.get();
    if (!button) return;
    engine::Tween::move(button->gameObject(), to, FlyTime).setOnCompleteTarget(*this, onComplete);
}

// One pass in list order looks for a placed item behind an unplaced one. With items 0 and 2
// placed, item 1 sets gap and item 2 triggers the reset; with only item 0 placed, input opens
// again for the next click.
void MinigameSORTITEMS::CheckButtons() {
    bool gap = false;
    size_t placed = 0;
    for (const Element& element : elements) {
        if (!element.placed) {
            gap = true;
            continue;
        }
        if (gap) {
            ResetGame();
            return;
        }
        ++placed;
    }
    // The win returns with inputLocked still set, so clicks stay ignored during the wait before
    // the finish.
    if (placed == elements.size()) {
        startRoutine(FinishAfterWin(engine::Ptr<Root::ROOT_Minigame>(this)));
        return;
    }
    inputLocked = false;
}

void MinigameSORTITEMS::ResetGame() {
    for (Element& element : elements) {
        inputLocked = true;
        // Older tweens of the item end first, so that none competes with the flight home.
        if (Root::MinigameElementButton* button = element.button.get()) engine::Tween::stopAll(button->gameObject());
        Fly(element, element.originPosition, "OnItemReset");
        element.placed = false;
    }
}

void MinigameSORTITEMS::OnItemReset() { inputLocked = false; }

engine::Routine MinigameSORTITEMS::AutoPlayToFinish() {
    for (const Element& element : elements) {
        while (inputLocked && !finished) co_await engine::NextFrame{};
        if (finished) co_return;
        OnButtonUp(element.button.get());
    }
}

}  // namespace Minigames
