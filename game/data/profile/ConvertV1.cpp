#include "game/data/profile/ConvertV1.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_Chapter.h"
#include "game/data/levels/ROOT_Episode.h"
#include "game/data/levels/ROOT_Level.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/SaveVersions.h"

namespace Root {

namespace {

bool IsCompleted(const ROOT_Level* level) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->IsLevelCompleted(level->id);
}

bool IsUnlocked(const ROOT_Level* level) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->IsLevelUnlocked(level->id);
}

}  // namespace

std::string ConvertV1::Version() const { return SaveVersions::SAVE_VERSION_0_1; }

void ConvertV1::Convert(ROOT_Slot& save) {
    UnlockNewLevels(save);
    CountObtainedCrowns(save);
}

// Unlocks what a player of the first save version had earned but not yet unlocked. The completion and
// unlock tests read the profile's selected slot, while the unlocking writes into the converted one.
void ConvertV1::UnlockNewLevels(ROOT_Slot& save) {
    ROOT_Level* lastPlayerLevel = nullptr;
    const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
    if (!hierarchy || !GetLastPlayerLevel(lastPlayerLevel)) return;
    std::vector<std::string> levelsToUnlock;
    for (const auto& chapter : hierarchy->Chapters()) {
        for (const ROOT_Episode* episode : chapter->episodes) {
            const std::vector<ROOT_Level*>& levels = episode->levels;
            if (!levels.empty() && std::none_of(levels.begin(), levels.end(), IsCompleted)) {
                levelsToUnlock.push_back(levels.front()->id);
                continue;
            }
            const auto found = std::find(levels.begin(), levels.end(), lastPlayerLevel);
            const auto toUnlock = GetLevelsToUnlockInEpisode({levels.begin(), found});
            levelsToUnlock.insert(levelsToUnlock.end(), toUnlock.begin(), toUnlock.end());
            if (found == levels.end()) continue;
            if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
                profile->UnlockLevelsFromList(levelsToUnlock, &save);
            }
            return;
        }
    }
}

bool ConvertV1::GetLastPlayerLevel(ROOT_Level*& lastPlayerLevel) const {
    lastPlayerLevel = nullptr;
    const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
    const auto& levels = hierarchy->Levels();
    const auto found =
        std::find_if(levels.rbegin(), levels.rend(), [](const auto& level) { return IsUnlocked(level.get()); });
    ROOT_Level* lastUnlocked = found == levels.rend() ? nullptr : found->get();
    // The first save version's step tests its cleared out-value instead of the level it found, so it always
    // refuses and the unlocking pass never runs. Kept so on purpose: every save ever converted went through
    // this no-op, and enabling it now would unlock levels in players' saves at their next start, judged by
    // another slot's progress whenever a slot other than the selected one is converted.
    const ROOT_Level* tested = lastPlayerLevel;
    if (!tested || tested == hierarchy->FirstLevel()) return false;
    lastPlayerLevel = lastUnlocked;
    return true;
}

std::vector<std::string> ConvertV1::GetLevelsToUnlockInEpisode(const std::vector<ROOT_Level*>& levels) const {
    std::vector<std::string> toUnlock;
    if (levels.empty()) return toUnlock;
    if (!IsCompleted(levels.front())) toUnlock.push_back(levels.front()->id);
    for (size_t i = 1; i < levels.size(); ++i) {
        if (IsCompleted(levels[i - 1]) && !IsUnlocked(levels[i])) toUnlock.push_back(levels[i]->id);
    }
    return toUnlock;
}

void ConvertV1::CountObtainedCrowns(ROOT_Slot&) {}

ENGINE_REGISTER(Root, ConvertV1, BaseConverter)

}  // namespace Root
