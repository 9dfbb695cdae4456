#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/minigames/spot/GrowingObject.h"
#include "game/minigames/spot/MinigameSearchDifferences.h"

namespace engine {
class Animator;
}

namespace Minigames {

// Growing objects: a random subset of the objects grows through its states (or is shown grown at once)
// and takes clicks once fully grown; each grown one clicked counts. Every difference is a GrowingObject.
class MinigameChoose : public MinigameSearchDifferences {
public:
    bool allGrowingObjectsShownMode = false;  // the chosen objects are grown from the start
    bool blockReturningToIdle = false;        // no goToIdleTriggerName after an animation of the found one
    std::string goToIdleTriggerName;
    std::string growingAnimationTrigger;      // the animators' state parameter
    std::string shineAnimationName;
    int shownDifferencesCount = 0;            // objects that grow
    int differenceRandomizationCount = 0;     // chosen so far
    float timeToGrow = 0;                     // seconds, for every chosen object
    int ammountOfStatesToGrow = 1;            // for every chosen object
    engine::UIEvent<> onGrowEvent;            // a chosen object is fully grown
    engine::Ptr<engine::Animator> feedbackAnimator;  // "Feedback" on every find

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void AddPoint() override;
    void TriggerAnimationOnActiveDifference(const std::string& trigger) override;
    // Scene events and grown objects: raises onGrowEvent.
    void InvokeEvent();

protected:
    std::string ListProblem() const override;

private:
    std::vector<GrowingObject*> GrowingObjects() const;
    void ChooseObjects(const std::vector<GrowingObject*>& objects);
    void StartChosen();
    // The debug autoplay's clicks at the start: three at random on the background, then one on every
    // object a click reaches now.
    void AutoplayClicks();
    void ClickBackgroundAtRandom();
};

}  // namespace Minigames
