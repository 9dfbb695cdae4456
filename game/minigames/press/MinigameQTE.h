#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/press/EndRoutine.h"

namespace engine {
class Image;
}

namespace Root {
class ROOT_Actor;
class SkinableButton;
class SkinableSlider;
}  // namespace Root

namespace Minigames {

// A quick-time run without the minigame popup: press the highlighted digit buttons of the run's
// sequence to fill a bar against a steady drain; won when the bar reaches 1. Each won run moves on to
// the next sequence. It ticks itself every frame, whoever else ticks it.
class MinigameQTE : public Root::ROOT_Minigame {
public:
    // Of the bar's 0 to 1 range, the share the right presses of one whole sequence bring.
    static constexpr float SEQUENCE_FILL_SHARE = 0.7f;

    float secondsToCompleteFall = 60;  // seconds the bar needs to fall by 1; 0 or less: no drain
    float minimalValue = 0.2f;         // the bar starts there and never goes below
    float increment = 0.1f;            // bar gain per right press, recomputed at each start
    engine::Ptr<Root::SkinableSlider> progressBar;
    std::vector<engine::Ptr<Root::SkinableButton>> buttons;  // button i stands for the digit "0" + i
    std::vector<engine::Ptr<engine::Image>> buttonHints;
    Root::ButtonSkinType rightButtonSkin = Root::ButtonSkinType::buttonGreen;
    Root::ButtonSkinType wrongButtonSkin = Root::ButtonSkinType::buttonBrown;
    std::vector<std::string> sequences;  // one per run, in turn
    std::string currentSequence = "0";
    int currentSequenceIx = 0;
    int currentSegmentIx = 0;
    int previousSegmentIx = 0;
    std::vector<engine::Ptr<Root::ROOT_Actor>> actors;  // play animName, faster as the bar fills
    std::string animName;
    float maximumAnimationSpeed = 1;
    bool complete = false;

    MinigameQTE();

    void fields(engine::Fields& f) override;

    using ROOT_Minigame::Init;
    // The base Init, the named spawned actors and the animation; started here when nothing nested it.
    void Init(const MinigameParameters& parameters) override;
    void OnStart() override;

    // Shows the buttons of the sequence's digits, the one to press now in the right skin.
    void UpdateButtons();
    void UpdateProgress(float value);
    void PressRightButton();
    void PressWrongButton() {}
    engine::Routine FinishMinigame();

    // The bar's value: the run's own truth, shown by progressBar.
    float Progress() const { return _progress; }

private:
    // Its own tick, independent of the level manager.
    void update() override;
    void AddSpawnedActors(const std::vector<std::string>& names);
    void SetBar(float value);
    void SetActorsSpeed();

    float _progress = 0;
    bool _autoplayed = false;  // the debug autoplay's finish was started for this run
};

}  // namespace Minigames
