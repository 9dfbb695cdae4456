#pragma once

namespace Root {
class BoardLevelSheetData;
}

namespace Merge {

// Where the board takes the current level's layout from. The merge level manager implements it; the
// board finds it with Root::Managers::Lookup.
class MRG_LevelLayout {
public:
    virtual ~MRG_LevelLayout() = default;
    // None while no level layout is loaded or the layout has no grid.
    virtual const Root::BoardLevelSheetData* MergeLevelLayout() const = 0;
};

}  // namespace Merge
