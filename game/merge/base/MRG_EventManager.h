#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Merge {

class MRG_NodeData;

// The notice board of a merge level: the board, pieces, producers, merge rule and flying objects raise
// what happened; objectives, the soft fail and tutorials listen. Handlers run in subscription order;
// a raise without handlers does nothing.
class MRG_EventManager : public engine::Component {
public:
    engine::Event<MRG_NodeData*> MergePieces;         // the dropped piece, before it merges
    engine::Event<MRG_NodeData*> Merge_5_Pieces;      // the same drop, when five or more merge
    engine::Event<MRG_NodeData*> UnlockPiece;
    engine::Event<MRG_NodeData*> DestroyRock;
    engine::Event<MRG_NodeData*> ProducePiece;        // the new piece
    engine::Event<MRG_NodeData*> HarvestFromPiece;    // the producer
    engine::Event<MRG_NodeData*> CatchFlyingObject;
    engine::Event<MRG_NodeData*> OpenCrate;
    engine::Event<MRG_NodeData*> CollectPiece;        // the coin piece, right after CollectCoin
    engine::Event<uint32_t> CollectCoin;              // the coin's worth
    engine::Event<MRG_NodeData*> ResetNode;           // the cell's previous piece, once the cell is empty
    engine::Event<MRG_NodeData*> ItemEndMoveOnBoard;
    engine::Event<MRG_NodeData*> FlyingObjectShown;

    void OnMergePieces(MRG_NodeData* node) { MergePieces.raise(node); }
    void OnMerge_5_Pieces(MRG_NodeData* node) { Merge_5_Pieces.raise(node); }
    void OnUnlockPiece(MRG_NodeData* node) { UnlockPiece.raise(node); }
    void OnDestroyRock(MRG_NodeData* node) { DestroyRock.raise(node); }
    void OnProducePiece(MRG_NodeData* node) { ProducePiece.raise(node); }
    void OnHarvestFromPiece(MRG_NodeData* node) { HarvestFromPiece.raise(node); }
    void OnCatchFlyingObject(MRG_NodeData* node) { CatchFlyingObject.raise(node); }
    void OnOpenCrate(MRG_NodeData* node) { OpenCrate.raise(node); }
    void OnCollectPiece(MRG_NodeData* node) { CollectPiece.raise(node); }
    void OnCollectCoin(uint32_t amount) { CollectCoin.raise(amount); }
    void OnResetNode(MRG_NodeData* item) { ResetNode.raise(item); }
    void OnItemEndMoveOnBoard(MRG_NodeData* item) { ItemEndMoveOnBoard.raise(item); }
    void OnFlyingObjectShown(MRG_NodeData* item) { FlyingObjectShown.raise(item); }

    // Hooks the coin handler: collected coins go to the wallet under "coin". Once per level load;
    // a second call replaces the first hook, so coins never count twice.
    void Init();

private:
    void AddCoinsToWallet(uint32_t amount);

    engine::Subscription _coinHandler;
};

}  // namespace Merge
