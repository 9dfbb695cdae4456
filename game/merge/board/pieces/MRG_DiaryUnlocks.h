#pragma once

#include <string>

namespace Merge {

// What the board tells the diary: a piece has been seen on the board. The diary manager implements
// it; pieces find it with Root::Managers::Lookup.
class MRG_DiaryUnlocks {
public:
    virtual ~MRG_DiaryUnlocks() = default;
    virtual void UnlockDiaryItem(const std::string& id, const std::string& hierarchy) = 0;
};

}  // namespace Merge
