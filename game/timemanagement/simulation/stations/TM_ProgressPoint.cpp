#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ProgressPoint, TimeManagement::OperativeTarget)

void TM_ProgressPoint::Init() {
    progress = 0;
    Show(false);
}

void TM_ProgressPoint::Reset() {
    progress = 0;
    _currentStageIndex = 0;
    Show(false);
}

void TM_ProgressPoint::Show(bool show) { gameObject().setActive(show); }

void TM_ProgressPoint::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    f("progress", progress)("progressSpeed", progressSpeed);
}

}  // namespace TimeManagement
