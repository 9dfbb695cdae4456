/*
 * Numbers the checkbox skins and pairs each number with its text name for the engine's enum
 * support.
 */
#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Root {

// The skins of checkboxes.
enum class CheckboxSkinType : std::int32_t {
    // Zero is the value a value-initialised variable holds, so it is kept for no skin.
    None = 0,
    Settings = 1,
    SettingsNotifications = 2,
    SettingsHints = 3,
    SettingsMusic = 4,
    SettingsSound = 5,
    SettingsTurnedOff = 6,
    SettingsTutorial = 7,
    SettingsCurrency = 8,
};

// This table is separate from the enum above: a new enumerator needs its own entry here to have a
// name.
ENGINE_ENUM(CheckboxSkinType,
            {"None", CheckboxSkinType::None},
            {"Settings", CheckboxSkinType::Settings},
            {"SettingsNotifications", CheckboxSkinType::SettingsNotifications},
            {"SettingsHints", CheckboxSkinType::SettingsHints},
            {"SettingsMusic", CheckboxSkinType::SettingsMusic},
            {"SettingsSound", CheckboxSkinType::SettingsSound},
            {"SettingsTurnedOff", CheckboxSkinType::SettingsTurnedOff},
            {"SettingsTutorial", CheckboxSkinType::SettingsTutorial},
            {"SettingsCurrency", CheckboxSkinType::SettingsCurrency})

}  // namespace Root
