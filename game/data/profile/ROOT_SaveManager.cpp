/*
 * Upgrades a save slot's data by running a chain of converters sorted by version. Init fills the
 * chain and then the list of versions taken from it, so it has to run before a slot is converted.
 * A conversion finds the slot's place in the chain, runs each converter from there to the end and
 * finally writes the current version into the slot.
 */
#include "game/data/profile/ROOT_SaveManager.h"

#include "game/core/managers/Managers.h"
#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/ROOT_Slot.h"

namespace Root {

std::string ROOT_SaveManager::DefaultVersion() { return CONSTANTS::defaultSaveVersion; }

std::string ROOT_SaveManager::CurrentVersion() const {
    return saveVersions.empty() ? DefaultVersion() : saveVersions.back();
}

// Both steps append to their lists, so a second call would put each converter and version in
// twice.
void ROOT_SaveManager::Init() {
    CreateConverters();
    PrepareConverters();
}

void ROOT_SaveManager::ConvertToCurrentVersion(ROOT_Slot& save) {
    Convert(save);
    SetCurrentVersion(save);
}

void ROOT_SaveManager::CreateConverters() {
    for (const engine::TypeInfo* type : FUNCTIONS::GetSubclasses<BaseConverter>()) {
        std::unique_ptr<BaseConverter> converter = engine::TypeRegistry::createAs<BaseConverter>(type->fullName);
        if (!converter) throw std::runtime_error("Save converter " + type->fullName + " cannot be made.");
        Converters.push_back(std::move(converter));
    }
}

void ROOT_SaveManager::PrepareConverters() {
    // Sorting has to come before the versions are copied: CurrentVersion takes the last entry as
    // the newest. Converters with equal versions keep the order they were created in.
    std::stable_sort(Converters.begin(), Converters.end(), [](const auto& first, const auto& second) {
        return BaseConverter::CompareByVersion(*first, *second) < 0;
    });
    for (const auto& converter : Converters) saveVersions.push_back(converter->Version());
}

void ROOT_SaveManager::Convert(ROOT_Slot& save) {
    // With converters "0.1", "0.2" and "0.3", a slot at "0.2" starts at the second one and ends at
    // "0.3". A slot at the default version starts at the first converter, whether or not one
    // carries that version.
    const auto found = std::find_if(Converters.begin(), Converters.end(),
                                    [&](const auto& converter) { return converter->Version() == save.saveVersion; });
    const bool isDefault = save.saveVersion == DefaultVersion();
    if (found == Converters.end() && !isDefault) {
        ROOT_DebugManager::Info("There is no converter for this version: " + save.saveVersion);
        return;
    }
    // The converter of the slot's own version runs again: its step is repeatable.
    for (auto step = isDefault ? Converters.begin() : found; step != Converters.end(); ++step) {
        // Set before the step runs, so the converter sees its own version on the slot.
        save.saveVersion = (*step)->Version();
        (*step)->Convert(save);
    }
}

void ROOT_SaveManager::SetCurrentVersion(ROOT_Slot& save) { save.saveVersion = CurrentVersion(); }

ENGINE_REGISTER(Root, ROOT_SaveManager, engine::Component)

ROOT_SaveManager* Managers::SaveManager() {
    return Managers::Lookup<ROOT_SaveManager>();
}

}  // namespace Root
