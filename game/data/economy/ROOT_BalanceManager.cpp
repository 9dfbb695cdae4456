/*
 * Builds the current mode's parameter store for a level and works out values from it at query
 * time. A reset writes parameter texts in layers, each overwriting the one before, then hands over
 * the level's modifiers and drops the temporary ones. A query takes the stored number and runs it
 * through the modifiers without changing the store, so adding or removing a modifier shows in the
 * next query. The store and the level modifiers are reached through the connected mode on each
 * call, while the temporary modifiers are this component's own state.
 */
#include "game/data/economy/ROOT_BalanceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/BalanceSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BalanceManager, engine::Component)

namespace {

// A field's value as a parameter text; none for values that are no plain number, flag or text.
std::optional<std::string> FieldText(const engine::Json& value) {
    // Floats come before the general number check, which would accept them too. Reading the value
    // as a float first keeps the text short: 0.1f widened to double would print as
    // 0.10000000149011612.
    if (value.is_number_float()) return engine::formatShortest(value.get<float>());
    if (value.is_number()) return engine::dumpJson(value);
    if (value.is_boolean()) return engine::formatBool(value.get<bool>());
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

// Truncates toward 0 into [low, high]; NaN gives 0.
template <class T>
T TruncateWithin(float value) {
    // NaN would pass through the clamp, and converting it to an integer is undefined behaviour.
    if (std::isnan(value)) return 0;
    // The limits are compared as double because float cannot hold them exactly: 2147483647 would
    // round up to 2147483648, which no longer fits an int. With int, -2.7 gives -2 and 3000000000
    // gives 2147483647; with unsigned, -2.7 gives 0.
    const double truncated = std::trunc(static_cast<double>(value));
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(truncated, low, high));
}

}  // namespace

// Looked up on every call instead of being stored, so a change of mode is picked up at once. Null
// when no mode is connected, which callers must check.
Mechanics::IBalanceManager* ROOT_BalanceManager::ModeBalanceManager() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->BalanceManager() : nullptr;
}

void ROOT_BalanceManager::ResetParameters(const BalanceSources& sources) {
    // The order sets the priority: a default of "5" is overwritten by a sheet cell of "7".
    // Modifiers stay out of the stored texts and are applied by the queries.
    ResetToDefaultValues(sources.defaultMechanicValues, sources.restOfMasterValues);
    ApplyBalanceSheetValues(sources.balanceSheet);
    ResetLevelModifiers();
    ClearTemporaryModifiersList();
}

void ROOT_BalanceManager::SetParameter(const std::string& name, const std::string& value) {
    Mechanics::IBalanceManager* mode = ModeBalanceManager();
    // Without a mode there is no store to write to, so the value is dropped silently.
    if (!mode) return;
    auto& parameters = mode->BalanceParameters();
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        parameters.emplace(name, BalanceParameter(name, value));
        return;
    }
    found->second.SetValue(value);
}

void ROOT_BalanceManager::ResetToDefaultValues(engine::Reflected* defaultMechanicValues,
                                               const std::map<std::string, std::string>* restOfMasterValues) {
    if (defaultMechanicValues) {
        engine::FieldContext context;
        for (const std::string& name : engine::fieldNames(*defaultMechanicValues)) {
            const std::optional<engine::Json> value = engine::getField(*defaultMechanicValues, name, context);
            // A field without a value, or with one that has no text form, is skipped and leaves
            // any earlier value of that parameter in place.
            if (!value) continue;
            if (const std::optional<std::string> text = FieldText(*value)) SetParameter(name, *text);
        }
    }
    if (!restOfMasterValues) return;
    for (const auto& [name, text] : *restOfMasterValues) SetParameter(name, text);
}

void ROOT_BalanceManager::ApplyBalanceSheetValues(const BalanceSheet* balanceSheet) {
    if (!balanceSheet) return;
    // The cell is picked by the difficulty at this moment and stored, so a later change of
    // difficulty has no effect on the parameters until the sheet is applied again.
    for (const auto& [name, row] : balanceSheet->Rows())
        SetParameter(name, GetParameterFromBalanceSheet(name, *balanceSheet));
}

void ROOT_BalanceManager::ResetLevelModifiers() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (!model || !model->BalanceManager()) return;
    Mechanics::ILevelManager* levelManager = model->LevelManager();
    // Without a level manager null is set, so that no earlier level's modifiers stay in force.
    model->BalanceManager()->SetObjectsParametersModifiers(levelManager ? levelManager->LevelModifiers() : nullptr);
}

Root::Difficulty ROOT_BalanceManager::Difficulty() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->CurrentDifficulty() : Root::Difficulty::Easy;
}

std::string ROOT_BalanceManager::GetParameterFromBalanceSheet(const std::string& parameterName,
                                                              const BalanceSheet& balanceSheet) const {
    const auto found = balanceSheet.Rows().find(parameterName);
    if (found == balanceSheet.Rows().end()) return "";
    switch (Difficulty()) {
        case Root::Difficulty::Easy: return found->second.easy;
        case Root::Difficulty::Hard: return found->second.hard;
        case Root::Difficulty::Medium: break;
    }
    return found->second.medium;
}

// On success the caller gets its own copy to read; on false its parameter is left as it was.
bool ROOT_BalanceManager::TryGetParameter(const std::string& parameterName, BalanceParameter& balanceParameter) const {
    Mechanics::IBalanceManager* mode = ModeBalanceManager();
    if (!mode) return false;
    const auto& parameters = mode->BalanceParameters();
    const auto found = parameters.find(parameterName);
    if (found == parameters.end()) return false;
    balanceParameter = found->second;
    return true;
}

float ROOT_BalanceManager::ParameterNumber(const std::string& paramName, float fallback) const {
    BalanceParameter parameter;
    return TryGetParameter(paramName, parameter) ? parameter.ValueF() : fallback;
}

// The result points into the modifiers map the mode refers to, so use it at once and don't keep it
// across a level reset. The target "" is looked up like any other name and finds the all-objects
// entry.
const BalanceParameterModifier* ROOT_BalanceManager::LevelModifier(const std::string& paramName,
                                                                   const std::string& target) {
    Mechanics::IBalanceManager* mode = ModeBalanceManager();
    const Mechanics::BalanceParameterModifiers* modifiers = mode ? mode->ObjectsParametersModifiers() : nullptr;
    if (!modifiers) return nullptr;
    const auto targets = modifiers->find(paramName);
    if (targets == modifiers->end()) return nullptr;
    const auto found = targets->second.find(target);
    return found == targets->second.end() ? nullptr : &found->second;
}

// With a stored 10, a level modifier "*1.5" and a temporary "+2", the result is 10 * 1.5 + 2 = 17;
// the other order would give 18. A missing parameter doesn't end the query: the modifiers then
// work on defaultValue.
float ROOT_BalanceManager::GetValueFloat(const std::string& paramName, float defaultValue) const {
    float value = ParameterNumber(paramName, defaultValue);
    if (const BalanceParameterModifier* level = LevelModifier(paramName, ""))
        value = level->ApplyBalanceParameterModifier(value);
    // Only the all-objects temporaries: their target "" is the one asked for.
    return ApplyTemporaryModifiers(paramName, "", value);
}

int ROOT_BalanceManager::GetValueInt(const std::string& paramName, int defaultValue) const {
    // The default passes through float, which holds whole numbers exactly only up to 16777216;
    // 16777217 would come back as 16777216.
    return TruncateWithin<int>(GetValueFloat(paramName, static_cast<float>(defaultValue)));
}

unsigned ROOT_BalanceManager::GetValueUnsignedInt(const std::string& paramName, unsigned defaultValue) const {
    return TruncateWithin<unsigned>(GetValueFloat(paramName, static_cast<float>(defaultValue)));
}

bool ROOT_BalanceManager::GetValueBool(const std::string& paramName, bool defaultValue) const {
    BalanceParameter parameter;
    return TryGetParameter(paramName, parameter) ? parameter.ValueB() : defaultValue;
}

// With a stored 10, a level "+5" for this object, a temporary "*2" for all objects and an extra
// "r4", the value goes 15, 30, 4. The extra modifier comes last, so a replacing one overrides
// everything before it. The level's all-objects modifier takes no part here, unlike the
// all-objects temporaries.
float ROOT_BalanceManager::GetValueForObject(const std::string& paramName, const std::string& objectName,
                                             const BalanceParameterModifier* additionalBalanceParameterModifier) const {
    float value = ParameterNumber(paramName, 0);
    if (const BalanceParameterModifier* level = LevelModifier(paramName, objectName))
        value = level->ApplyBalanceParameterModifier(value);
    value = ApplyTemporaryModifiers(paramName, objectName, value);
    if (additionalBalanceParameterModifier)
        value = additionalBalanceParameterModifier->ApplyBalanceParameterModifier(value);
    return value;
}

float ROOT_BalanceManager::GetValueForObject(const std::string& paramName,
                                             const engine::GameObject& sceneObject) const {
    // Objects are told apart by name alone, so two objects with the same name share their
    // modifiers.
    return GetValueForObject(paramName, sceneObject.name(), nullptr);
}

float ROOT_BalanceManager::GetValueForObject(const std::string& paramName, const std::string& objectName, float value,
                                             bool multiply, bool replace) const {
    const std::string number = engine::formatShortest(value);
    // Writes the number as a modifier text so that it goes through the same parser as the others:
    // 3 becomes "r3", "*3" or plain "3", which adds. Replace wins when both flags are set.
    const std::string text = replace ? "r" + number : multiply ? "*" + number : number;
    BalanceParameterModifier extra(paramName, objectName);
    const bool parsed = extra.ParseValue(text);
    // A text that can't be parsed means no extra modifier, and the value is still worked out from
    // the rest. The pointer to the local is fine because the call doesn't keep it.
    return GetValueForObject(paramName, objectName, parsed ? &extra : nullptr);
}

bool ROOT_BalanceManager::HasModifierForObject(const std::string& paramName, const std::string& objectName) const {
    // Temporary modifiers don't count here, and neither does a level modifier for all objects
    // unless objectName is empty.
    return LevelModifier(paramName, objectName) != nullptr;
}

std::shared_ptr<BalanceParameterModifier> ROOT_BalanceManager::AddTemporaryModifier(const std::string& modifier,
                                                                                    const std::string& paramName,
                                                                                    const std::string& targetName) {
    auto created = std::make_shared<BalanceParameterModifier>(paramName, targetName);
    if (!created->ParseValue(modifier)) {
        ROOT_DebugManager::Error("Was not able to create value modificator for " + paramName + ", " + targetName +
                                 ", modification: " + modifier);
        return nullptr;
    }
    // The list and the caller share the modifier. The caller can pass its pointer to
    // RemoveTemporaryModifier later, and its own copy stays valid after a reset clears the list.
    _temporaryModifiers.push_back(created);
    return created;
}

void ROOT_BalanceManager::RemoveTemporaryModifier(const BalanceParameterModifier* parameterModifierToRemove) {
    // Compares addresses, not contents, so of two equal modifiers only the one passed in goes. A
    // null or already removed pointer matches nothing.
    const auto found = std::find_if(_temporaryModifiers.begin(), _temporaryModifiers.end(),
                                    [&](const auto& held) { return held.get() == parameterModifierToRemove; });
    if (found != _temporaryModifiers.end()) _temporaryModifiers.erase(found);
}

void ROOT_BalanceManager::RemoveTemporaryModifer(const std::string& paramName, const std::string& targetName) {
    // The target must match exactly: an empty targetName removes the all-objects modifiers and
    // leaves those for named objects.
    std::erase_if(_temporaryModifiers,
                  [&](const auto& held) { return held->param == paramName && held->target == targetName; });
}

float ROOT_BalanceManager::ApplyTemporaryModifiers(const std::string& paramName, const std::string& objectName,
                                                   float initialValue) const {
    float value = initialValue;
    // Runs in the order added, and that order counts: on 10, "+2" and then "*3" gives 36, while
    // "*3" and then "+2" gives 32.
    for (const auto& modifier : _temporaryModifiers) {
        if (modifier->param != paramName) continue;
        if (modifier->target == objectName || modifier->target.empty())
            value = modifier->ApplyBalanceParameterModifier(value);
    }
    return value;
}

ROOT_BalanceManager* Managers::BalanceManager() {
    return Managers::Lookup<ROOT_BalanceManager>();
}

}  // namespace Root
