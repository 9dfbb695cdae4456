#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace TimeManagement {

// The balance values the mode reads, 0 while no balance manager runs (tests and tools without one).
namespace TM_Balance {

float Value(const std::string& name);
// The value for the named scene object, or the plain value when it has none of its own.
float ForObject(const std::string& name, const std::string& objectName);
float ForObject(const std::string& name, const engine::GameObject& object);

}  // namespace TM_Balance

}  // namespace TimeManagement
