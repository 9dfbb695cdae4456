#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/gears/Gear.h"

namespace Minigames {

// The gear-train puzzle: loose gears are dragged onto places between a fixed starting and finishing
// gear; Play turns the starting gear, and the puzzle is won when the rotation reaches every gear without
// two touching gears turning the same way. Otherwise the reached gears rock and stop.
class MinigameGears : public Root::ROOT_Minigame {
public:
    static constexpr float PlaceReach = 0.5f;  // a drop counts for a place this close in x and in y
    static constexpr double AutoplayPlacingSeconds = 0.2;

    engine::Ptr<Gear> startingGear;
    engine::Ptr<Gear> finishingGear;
    TargetPosition startingGearTargetPosition;
    TargetPosition finishingGearTargetPosition;
    std::vector<engine::Ptr<Gear>> gears;            // every gear that must turn, the fixed two included
    std::vector<TargetPosition> gearTargetPositions; // the places for loose gears
    float gearsRotationAngle = 0;                    // the starting gear's degrees per second
    float scaleToIncrease = 1;                       // a dragged gear's scale; the starting gear's reach
    bool ChangeObjScaleInGame = false;
    engine::UIEvent<> onGearRotateEvent;             // the whole train turns

    // Run-time.
    bool blockPlayButton = false;  // the autoplay is placing gears
    bool engineStarted = false;    // the train turns
    bool locked = false;
    bool isGear = false;           // a gear is held
    engine::Ptr<Gear> currentGear;
    float deltaX = 0;
    float deltaY = 0;
    engine::Vector3 mousePosition;
    std::vector<engine::Ptr<Gear>> activeGears;  // reached by the last Play, in discovery order

    void fields(engine::Fields& f) override;

    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    engine::Routine OnMinigameRestart() override;
    void OnPlayButtonMinigame() override;
    void OnRestartButtonMinigame() override;
    void OnButtonDown(Root::MinigameElement* button) override;
    void OnButtonUp(Root::MinigameElement* button) override;
    void OnButtonHold(Root::MinigameElement* button) override;

    void PlaceImportantGears();
    void ToggleGearTargetsColliders(bool enable);
    TargetPosition* GetTargetWithGear(const Gear& gear);
    bool IsNearTargetPosition() const;
    bool CheckIfWin() const;
    void ShowJammingAnimation();
    void RefreshGears();
    void FinishMiniGame();

private:
    void update() override;

    // Clears the places and puts every gear back; false while the train turns or the autoplay places.
    bool ResetBoard();
    void RestartTargetPositions();
    void RestartGears();
    // The first place within reach of the gear in x and y, or none (the index is then the places' count).
    size_t PlaceIndexNear(const Gear& gear) const;
    TargetPosition* PlaceNear(const Gear& gear);
    void SendBack(Gear& gear);
    void EndDrag();
    bool ScaledWhileDragged() const { return ChangeObjScaleInGame; }
};

}  // namespace Minigames
