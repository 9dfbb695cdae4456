#pragma once

#include <optional>

#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// A coin piece: a tap collects its coins into the wallet and the level's score.
class MRG_NodeData_Coin : public MRG_NodeData {
public:
    // Also copies the coin's row of the Coin sheet.
    void Init() override;
    void OnInsideBoardItemTap() override;

    // 0 without a Coin row.
    uint32_t Amount() const;

private:
    std::optional<MRG_CoinSheetData> _coinData;
};

}  // namespace Merge
