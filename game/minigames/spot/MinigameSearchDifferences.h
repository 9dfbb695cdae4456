#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/spot/HiddenDifference.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Minigames {

// Spot the difference: every difference of the picture is to be clicked; a click anywhere else is a miss
// with a marker at the pointer. Won when every difference in play is found.
class MinigameSearchDifferences : public Root::ROOT_Minigame {
public:
    // Seconds between two presses of the autoplay.
    static constexpr double AutoPlayPressPause = 0.35;

    engine::UIEvent<> onMiss;
    engine::Ptr<engine::GameObject> FalseGameobject;  // the miss marker; none: no marker
    std::vector<engine::Ptr<HiddenDifference>> differencesToHide;
    bool useCounter = false;  // the popup's found/total counter
    engine::Ptr<HiddenDifference> activeDifference;  // found last
    bool ShowChecks = true;
    engine::Vector2 mousePositon;  // world position of the last miss
    engine::Ptr<engine::RectTransform> _popupImageRectTransform;

    void fields(engine::Fields& f) override;

    // Refused, after a prompted error, for an empty list or one with empty entries.
    void OnStart() override;
    // A press of a difference in play (or of its spot in the unchanged picture) finds it; any other is a miss.
    void OnButtonDown(Root::MinigameElement* button) override;
    // The differences of this launch back in play, counting from 0 again.
    engine::Routine OnMinigameRestart() override;
    // The counter goes and every found difference is put back in play for the next launch.
    void OnMinigameFinish(bool interrupted) override;
    // Presses every difference still in play, one every AutoPlayPressPause seconds.
    engine::Routine AutoPlayToFinish() override;

    virtual void AddPoint();
    virtual void TriggerAnimationOnActiveDifference(const std::string& trigger);
    // Scene events: the trigger on the miss marker's animator.
    void ShowFalseWithAnimationName(const std::string& trigger);

    int Points() const { return _points; }
    int DifferencesCount() const { return differencesCount; }
    // False when the last start was refused.
    bool Started() const { return _started; }
    // The differences in play this launch.
    const std::vector<engine::Ptr<HiddenDifference>>& InPlay() const { return _inPlay; }

protected:
    // Why the list cannot be played (" has ... in DifferencesToHide!"), or empty when it can.
    virtual std::string ListProblem() const;
    void ShowCounterText();
    void PutInPlay(HiddenDifference& difference);

    int _points = 0;
    int differencesCount = 0;
    std::vector<engine::Ptr<HiddenDifference>> _inPlay;

private:
    HiddenDifference* DifferenceOf(const Root::MinigameElement* button) const;
    void Find(HiddenDifference& difference);
    void Miss();
    // The pointer in the minigame's world, through the popup's picture and its camera; false without them.
    bool PointerInMinigame(engine::Vector2& world);
    void RestartDifferences();

    bool _started = false;
};

}  // namespace Minigames
