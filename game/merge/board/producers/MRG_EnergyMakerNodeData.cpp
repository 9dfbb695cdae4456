/*
 * Adds lives to a producer's description and plays harvest triggers on its view. When it makes a
 * piece, it refreshes the shown description and, if the piece is an energy orb, has it fly out of
 * this producer's view.
 */
#include "game/merge/board/producers/MRG_EnergyMakerNodeData.h"

#include "game/core/managers/Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"

namespace Merge {

std::string MRG_EnergyMakerNodeData::PieceDescription() const {
    return MRG_ProductablePieceNodeData::PieceDescription() + " Lifes: " + std::to_string(Lives());
}

void MRG_EnergyMakerNodeData::SetHarvestTrigger(const char* trigger) {
    MRG_ClickableNode* view = ClickableNode();
    if (!view) return;
    // Both triggers are cleared first, so a start and a stop never wait on the controller
    // together.
    view->ResetTriggerToController(START_HARVEST, AnimatorControllerEnum::CUSTOM);
    view->ResetTriggerToController(STOP_HARVEST, AnimatorControllerEnum::CUSTOM);
    view->SetTriggerToController(trigger, AnimatorControllerEnum::CUSTOM);
}

void MRG_EnergyMakerNodeData::VisualiseStartProduceOnProductableItem() { SetHarvestTrigger(START_HARVEST); }

void MRG_EnergyMakerNodeData::VisualiseStopProduceOnProductableItem() { SetHarvestTrigger(STOP_HARVEST); }

MRG_NodeData* MRG_EnergyMakerNodeData::CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index) {
    MRG_NodeData* piece = MRG_ProductablePieceNodeData::CreateNewNodeOnBoard(item, index);
    // Runs after the base call, so the text is built from the state which that call leaves behind.
    if (MRG_ItemDescriptionView* description = Root::Managers::Lookup<MRG_ItemDescriptionView>()) {
        description->SetItemDescription(*this);
    }
    // The cast gives null for other kinds of piece and for a null piece, which are returned
    // without a flight.
    auto* orb = dynamic_cast<MRG_EnergyOrbNodeData*>(piece);
    if (orb && ClickableNode()) orb->FlyOutOf(*ClickableNode(), index);
    return piece;
}

}  // namespace Merge
