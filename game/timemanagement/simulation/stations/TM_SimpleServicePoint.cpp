#include "game/timemanagement/simulation/stations/TM_SimpleServicePoint.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_SimpleServicePoint, TimeManagement::TM_ServicePoint)

engine::Routine TM_SimpleServicePoint::Interaction(engine::Ptr<TM_Operative>, std::function<void()> onFinish,
                                                   engine::Ptr<Mechanics>) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_SimpleServicePoint::UnlockNextTarget() { co_return; }

}  // namespace TimeManagement
