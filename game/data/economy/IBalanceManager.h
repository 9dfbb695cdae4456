#pragma once

#include <map>
#include <string>

namespace Root {
class BalanceParameter;
class BalanceParameterModifier;
}  // namespace Root

namespace Mechanics {

// Parameter name -> target object name -> the modifier of that parameter for that target.
using BalanceParameterModifiers = std::map<std::string, std::map<std::string, Root::BalanceParameterModifier>>;

// A mode's balance values, filled by the framework's balance manager.
class IBalanceManager {
public:
    virtual ~IBalanceManager() = default;

    // Parameter name -> value; created by the mode.
    virtual std::map<std::string, Root::BalanceParameter>& BalanceParameters() = 0;
    // None when the level has no modifiers.
    virtual BalanceParameterModifiers* ObjectsParametersModifiers() = 0;
    virtual void SetObjectsParametersModifiers(BalanceParameterModifiers* modifiers) = 0;
};

}  // namespace Mechanics
