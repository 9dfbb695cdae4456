#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace engine {
class GameObject;
}

namespace Root {
class MinigameElementButton;
}

namespace Minigames {

// Items clicked in list order fly to their slots; an item clicked out of order flies too and then sends
// every item home.
class MinigameSORTITEMS : public Root::ROOT_Minigame {
public:
    // One item of the run, rebuilt at every start.
    struct Element {
        engine::Ptr<Root::MinigameElementButton> button;
        engine::Vector3 originPosition;
        engine::Vector3 targetPosition;  // the slot, a little in front of it
        bool placed = false;
    };

    std::vector<engine::Ptr<Root::MinigameElementButton>> elementButtons;  // in the order to click
    std::vector<engine::Ptr<engine::GameObject>> slots;  // slots[i] takes elementButtons[i]
    bool inputLocked = false;
    std::vector<Element> elements;

    static constexpr float FlyTime = 0.4f;

    void fields(engine::Fields& f) override;

    using ROOT_Minigame::Init;
    void Init(const MinigameParameters& parameters) override;
    void OnButtonUp(Root::MinigameElement* button) override;
    // Clicks the items in order, each once the one before has landed.
    engine::Routine AutoPlayToFinish() override;

    // Completion of an item's flight to its slot.
    void CheckButtons();
    // Completion of an item's flight home.
    void OnItemReset();
    void ResetGame();
    void LockInput(bool locked) { inputLocked = locked; }

private:
    void Fly(Element& element, engine::Vector3 to, const char* onComplete);
};

}  // namespace Minigames
