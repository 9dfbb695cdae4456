/*
 * Turns events raised on the merge hub into log lines. Hook subscribes one handler per event; a
 * handler formats the piece or the amount it is given and passes a message, the value names and
 * the values to the root event manager. Without that manager the line is silently dropped.
 */
#include "game/merge/board/rule/MRG_EventLog.h"

#include <string>

#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/rule/MRG_MergeManager.h"

namespace Merge {

namespace {

void LogGameplay(const std::string& message, const std::string& valueNames, const std::vector<std::string>& values) {
    if (Root::ROOT_EventManager* bus = Root::Managers::EventManager()) bus->LogLevelEvent(message, valueNames, values);
}

// A raise may come without a piece: an empty value then.
std::string Id(const MRG_NodeData* node) { return node ? node->Id() : ""; }

std::string Cell(const MRG_NodeData* node) {
    // The cell is one value although it holds a comma: Index.x 3 and Index.y 4 give "3,4".
    return node ? std::to_string(node->Index.x) + "," + std::to_string(node->Index.y) : "";
}

// The line of an event that names one piece on its cell.
void HookPieceWriter(engine::Event<MRG_NodeData*>& event, std::string message,
                     std::vector<engine::Subscription>& kept) {
    // The handler owns its message, as it runs long after this call has returned.
    kept.push_back(event.subscribe([message = std::move(message)](MRG_NodeData* node) {
        LogGameplay(message, "Piece / Cell", {Id(node), Cell(node)});
    }));
}

}  // namespace

void MRG_EventLog::Hook(MRG_EventManager& hub) {
    _writers.clear();
    _writers.push_back(hub.MergePieces.subscribe([](MRG_NodeData* node) {
        // The rule is looked up when the event fires, not when it is hooked. Merge stores its
        // count before raising the notice, so the number belongs to this merge.
        const MRG_MergeManager* rule = MRG_Managers::MergeManager();
        LogGameplay("Pieces merged.", "Piece / Cell / Count",
                    {Id(node), Cell(node), std::to_string(rule ? rule->MergingCount() : 0)});
    }));
    HookPieceWriter(hub.UnlockPiece, "Piece unlocked.", _writers);
    HookPieceWriter(hub.DestroyRock, "Rock destroyed.", _writers);
    HookPieceWriter(hub.ProducePiece, "Piece produced.", _writers);
    HookPieceWriter(hub.CatchFlyingObject, "Flying object caught.", _writers);
    _writers.push_back(hub.CollectCoin.subscribe(
        [](uint32_t amount) { LogGameplay("Coin collected.", "Amount", {std::to_string(amount)}); }));
}

}  // namespace Merge
