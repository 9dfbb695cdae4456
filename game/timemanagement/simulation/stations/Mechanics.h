#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace TimeManagement {

class TM_Operative;

// Station logic on the object of an operative target: the target's work asks it at the start whether
// the work can succeed and runs it when the work time is over.
class Mechanics : public engine::Component {
public:
    // Set by a minigame launcher when its minigame ends.
    bool actionFinished = false;

    virtual bool TryActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                                std::function<void()> onFail);
    virtual void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                               std::function<void()> onFail);
    virtual void OnActionEnd(TM_Operative* operative);
    virtual bool PredictSuccess();
    virtual OperativeInteractionType GetFailInteractionType();
    virtual OperativeInteractionType GetSuccessInteractionType();
    virtual bool ActionIsFinished();
    // The minigame launcher station, which lives in a layer above, answers true.
    virtual bool IsMinigameLauncher() const { return false; }

    // The success type when the work is predicted to succeed, else the fail type.
    OperativeInteractionType GetInteractionType();

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
