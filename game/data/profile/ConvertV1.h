/*
 * Declares the converter whose Convert works on the given slot in place.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/profile/BaseConverter.h"

namespace Root {

class ROOT_Level;

// Brings a slot to version "0.1".
class ConvertV1 : public BaseConverter {
public:
    std::string Version() const override;
    void Convert(ROOT_Slot& save) override;

private:
    void UnlockNewLevels(ROOT_Slot& save);
    bool GetLastPlayerLevel(ROOT_Level*& lastPlayerLevel) const;
    // Expects levels in episode order: the first is listed if not completed, a later one if its
    // predecessor is completed and it is still locked.
    std::vector<std::string> GetLevelsToUnlockInEpisode(const std::vector<ROOT_Level*>& levels) const;
    void CountObtainedCrowns(ROOT_Slot& save);
};

}  // namespace Root
