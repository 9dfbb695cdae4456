#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/util/Difficulty.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/BalanceParameterModifier.h"
#include "game/data/economy/IBalanceManager.h"

namespace engine {
class GameObject;
class Reflected;
}  // namespace engine

namespace Root {

class BalanceSheet;

// Builds the current game mode's balance parameters for each level and answers value queries with the
// level's and the temporary modifiers applied. The stores belong to the mode's balance manager.
class ROOT_BalanceManager : public engine::Component {
public:
    // Where a level's parameter texts come from, lowest priority first; any of them may be none.
    struct BalanceSources {
        engine::Reflected* defaultMechanicValues = nullptr;                      // one field per parameter
        const std::map<std::string, std::string>* restOfMasterValues = nullptr;  // master values without a field
        const BalanceSheet* balanceSheet = nullptr;                              // the mode's balance sheet
    };

    void Init() { _initialized = true; }
    bool Initialized() const { return _initialized; }

    // The player profile's current difficulty, which picks the balance sheet column; Easy without a profile.
    Root::Difficulty Difficulty() const;

    // Per level, after the level's modifiers sheet was read: defaults, balance sheet, level modifiers,
    // no temporary modifiers. Parameters are only ever set, never removed.
    void ResetParameters(const BalanceSources& sources);
    void ResetToDefaultValues(engine::Reflected* defaultMechanicValues,
                              const std::map<std::string, std::string>* restOfMasterValues);
    void ApplyBalanceSheetValues(const BalanceSheet* balanceSheet);
    void ResetLevelModifiers();
    void ClearTemporaryModifiersList() { _temporaryModifiers.clear(); }

    // The row's cell for the current difficulty ("#medium" for anything but Easy and Hard).
    std::string GetParameterFromBalanceSheet(const std::string& parameterName, const BalanceSheet& balanceSheet) const;
    // False when no mode is connected or it has no such parameter.
    bool TryGetParameter(const std::string& parameterName, BalanceParameter& balanceParameter) const;

    // The parameter's number (defaultValue when missing), then the level's all-objects modifier, then the
    // all-objects temporary modifiers in the order added.
    virtual float GetValueFloat(const std::string& paramName, float defaultValue) const;
    // GetValueFloat truncated toward 0 and held within the int range.
    int GetValueInt(const std::string& paramName, int defaultValue) const;
    // GetValueFloat truncated toward 0; a negative value gives 0, a too large one the unsigned maximum.
    unsigned GetValueUnsignedInt(const std::string& paramName, unsigned defaultValue) const;
    // The parameter's flag, or defaultValue when missing; no modifiers apply.
    virtual bool GetValueBool(const std::string& paramName, bool defaultValue) const;

    // The parameter's number (0 when missing), then the level's modifier for exactly this object, then
    // the temporary modifiers for this object or all objects, then the extra modifier.
    virtual float GetValueForObject(const std::string& paramName, const std::string& objectName,
                                    const BalanceParameterModifier* additionalBalanceParameterModifier) const;
    float GetValueForObject(const std::string& paramName, const engine::GameObject& sceneObject) const;
    // The extra modifier replaces with value, or multiplies by it, or else adds it.
    float GetValueForObject(const std::string& paramName, const std::string& objectName, float value, bool multiply,
                            bool replace) const;

    bool HasModifierForObject(const std::string& paramName, const std::string& objectName) const;

    // None, after an error log, when the modifier text cannot be read.
    std::shared_ptr<BalanceParameterModifier> AddTemporaryModifier(const std::string& modifier,
                                                                   const std::string& paramName,
                                                                   const std::string& targetName);
    // Removes that very modifier.
    void RemoveTemporaryModifier(const BalanceParameterModifier* parameterModifierToRemove);
    // Removes every temporary modifier of that parameter and target.
    void RemoveTemporaryModifer(const std::string& paramName, const std::string& targetName);
    float ApplyTemporaryModifiers(const std::string& paramName, const std::string& objectName,
                                  float initialValue) const;

private:
    static Mechanics::IBalanceManager* ModeBalanceManager();
    // The level's modifier for the parameter and exactly that target; none without one.
    static const BalanceParameterModifier* LevelModifier(const std::string& paramName, const std::string& target);
    static void SetParameter(const std::string& name, const std::string& value);
    // The parameter's number, or fallback when it is missing.
    float ParameterNumber(const std::string& paramName, float fallback) const;

    bool _initialized = false;
    std::vector<std::shared_ptr<BalanceParameterModifier>> _temporaryModifiers;
};

}  // namespace Root
