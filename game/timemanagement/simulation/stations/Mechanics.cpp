/*
 * Gives a station action its default course: starting it clears the operative's virtual item and
 * succeeds at once, and the predicted outcome picks the interaction type. TryActionStart forwards
 * to the virtual OnActionStart, so a subclass can change the start by overriding the latter alone.
 * The defaults call neither callback, so a subclass that wants to report an outcome has to keep
 * them and call them itself.
 */
#include "game/timemanagement/simulation/stations/Mechanics.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Mechanics, engine::Component)

bool Mechanics::TryActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                               std::function<void()> onFail) {
    OnActionStart(operative, std::move(onSuccess), std::move(onFail));
    return true;
}

void Mechanics::OnActionStart(TM_Operative* operative, std::function<void()>, std::function<void()>) {
    if (operative) operative->SetVirtualItem(nullptr);
}

void Mechanics::OnActionEnd(TM_Operative*) {}

bool Mechanics::PredictSuccess() { return true; }

OperativeInteractionType Mechanics::GetFailInteractionType() { return OperativeInteractionType::NoNo; }

OperativeInteractionType Mechanics::GetSuccessInteractionType() { return OperativeInteractionType::Default; }

bool Mechanics::ActionIsFinished() { return actionFinished; }

OperativeInteractionType Mechanics::GetInteractionType() {
    // The calls are virtual, so overriding one of them is enough to change the answer; with the
    // defaults it is Default.
    return PredictSuccess() ? GetSuccessInteractionType() : GetFailInteractionType();
}

void Mechanics::fields(engine::Fields& f) { f("actionFinished", actionFinished); }

}  // namespace TimeManagement
