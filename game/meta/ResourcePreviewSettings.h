#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Root {

// The kinds of resource preview presets, named after the screens that show costs; Default is the
// fallback of every kind a presets component lacks.
enum class ResourcePreviewSettings : std::int32_t {
    Default = 0,
    Shop = 1,
    Collectibles = 2,
    Briefing = 3,
    Summary = 4,
    Inventory = 5,
    Rewards = 6,
    Purchase = 7,
    DailyTasks = 8,
    Production = 9,
    Upgrade = 10,
    Achievements = 11,
    Diary = 12,
    Map = 13,
};

ENGINE_ENUM(ResourcePreviewSettings,
            {"Default", ResourcePreviewSettings::Default},
            {"Shop", ResourcePreviewSettings::Shop},
            {"Collectibles", ResourcePreviewSettings::Collectibles},
            {"Briefing", ResourcePreviewSettings::Briefing},
            {"Summary", ResourcePreviewSettings::Summary},
            {"Inventory", ResourcePreviewSettings::Inventory},
            {"Rewards", ResourcePreviewSettings::Rewards},
            {"Purchase", ResourcePreviewSettings::Purchase},
            {"DailyTasks", ResourcePreviewSettings::DailyTasks},
            {"Production", ResourcePreviewSettings::Production},
            {"Upgrade", ResourcePreviewSettings::Upgrade},
            {"Achievements", ResourcePreviewSettings::Achievements},
            {"Diary", ResourcePreviewSettings::Diary},
            {"Map", ResourcePreviewSettings::Map})

}  // namespace Root
