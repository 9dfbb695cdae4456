#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_StoryCustomer, TM_Customer)

void TM_StoryCustomer::Init() {}
void TM_StoryCustomer::Init(float) {}
bool TM_StoryCustomer::CanDeleteCustomer() const { return false; }
void TM_StoryCustomer::PerformNextAction() {}
void TM_StoryCustomer::InstantLeave() {}
void TM_StoryCustomer::OnUpdate() { TM_Customer::OnUpdate(); }
engine::Routine TM_StoryCustomer::FinishOrder() { co_return; }

}  // namespace TimeManagement
