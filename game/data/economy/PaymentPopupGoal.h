#pragma once

namespace Root {

// A goal the payment popup reports as reached or not when a level is failed; the popup names it Goal.
enum class PaymentPopupGoal { None = 0, Critter = 1, Objective = 2 };

}  // namespace Root
