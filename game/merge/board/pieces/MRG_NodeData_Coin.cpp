/*
 * Collects a coin piece when it is tapped on the board. Init copies the coin's sheet row, and the
 * tap reads the amount from that copy, announces it, adds it to the score and has the board empty
 * the cell. The view is destroyed last, because the score takes it as its source.
 */
#include "game/merge/board/pieces/MRG_NodeData_Coin.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/board/pieces/MRG_ScoreSink.h"

namespace Merge {

void MRG_NodeData_Coin::Init() {
    MRG_NodeData::Init();
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_CoinSheet* coins = config ? config->CoinSheet() : nullptr;
    // The row is found by the layout record's name, so the record must be set before Init runs.
    // Without a row the amount stays 0.
    const MRG_CoinSheetData* row = coins ? coins->GetPieceById(_mergeObjectData.name) : nullptr;
    if (row) _coinData = row->Clone();
}

uint32_t MRG_NodeData_Coin::Amount() const { return _coinData ? _coinData->amount : 0; }

void MRG_NodeData_Coin::OnInsideBoardItemTap() {
    if (!IsMovable()) return;
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    // The board keeps this node until the frame ends; the share keeps it through the handlers too.
    const std::shared_ptr<MRG_NodeData> self = MRG_BoardManager::Share(this);
    // Announced before the cell is reset, while the piece still has its id and view.
    if (MRG_EventManager* events = MRG_Managers::EventManager()) {
        events->OnCollectCoin(Amount());
        events->OnCollectPiece(this);
    }
    MRG_ClickableNode* view = ClickableNode();
    if (auto* score = Root::Managers::Lookup<MRG_ScoreSink>()) {
        score->AddScore(static_cast<int>(Amount()), view ? &view->gameObject() : nullptr);
    }
    if (auto* description = Root::Managers::Lookup<MRG_ItemDescriptionView>()) description->ResetDescription(*this);
    if (board) board->WaitAndResetNode(*this);
    OnInteractableItemActionEnd();
    if (view) engine::destroy(view->gameObject());
}

}  // namespace Merge
