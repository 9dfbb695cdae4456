/*
 * Builds the node for a layout record. The record's name finds a Pieces row, the row's type text
 * gives the kind, the kind picks the class, and SetNode then moves the base node's view and index
 * into the new node. A missing row or an unreadable type ends in an Empty node, so callers get a
 * node either way.
 */
#include "game/merge/board/pieces/MRG_PiecesFactory.h"

#include <string>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/board/pieces/MRG_NodeData_Abyss.h"
#include "game/merge/board/pieces/MRG_NodeData_Coin.h"
#include "game/merge/board/pieces/MRG_NodeData_Empty.h"
#include "game/merge/board/pieces/MRG_NodeData_Normal.h"
#include "game/merge/board/producers/MRG_EnergyMakerNodeData.h"
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"
#include "game/merge/board/producers/MRG_FlyingNodeData.h"
#include "game/merge/board/producers/MRG_NodeData_Collectable.h"
#include "game/merge/board/producers/MRG_NodeData_Crate.h"
#include "game/merge/board/producers/MRG_NodeData_Pile.h"

namespace Merge {

namespace {

// U+FFFD, as the sheet tools wrote these two messages.
constexpr const char* TYPE_PARSE_ERROR =
    "B\xEF\xBF\xBD\xEF\xBF\xBD"
    "d podczas parsowania typu obiektu Merge: ";
// A hex escape runs on while hex digits follow, so the text above is split before its "d". Here a
// "y" follows and ends the escape by itself.
constexpr const char* WRONG_TYPE = "Z\xEF\xBF\xBDy typ obiektu Merge w sheecie! Typ: ";

// None when there is no current config, no Pieces sheet or no row with this id.
const MRG_PiecesSheetData* FindPieceRow(const std::string& id) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_PiecesSheet* pieces = config ? config->PiecesSheet() : nullptr;
    return pieces ? pieces->GetMergePiecesSheetDataById(id) : nullptr;
}

}  // namespace

MRG_ObjectTypeEnum MRG_PiecesFactory::GetObjectTypeEnum(std::string_view text) {
    if (const std::optional<MRG_ObjectTypeEnum> kind = ParseObjectType(text)) return *kind;
    const std::string reason = "'" + std::string(text) + "' names no piece kind";
    Root::ROOT_DebugManager::Error(std::string(TYPE_PARSE_ERROR) + WRONG_TYPE + std::string(text) + "\n" + reason);
    return MRG_ObjectTypeEnum::Empty;
}

// The switch has no default, so a value outside the list, such as 12 from a numeric type text,
// drops through to the Empty class as well.
std::shared_ptr<MRG_NodeData> MRG_PiecesFactory::MakeNodeOfKind(MRG_ObjectTypeEnum kind) {
    switch (kind) {
        case MRG_ObjectTypeEnum::Pile: return std::make_shared<MRG_NodeData_Pile>();
        case MRG_ObjectTypeEnum::EnergyMaker: return std::make_shared<MRG_EnergyMakerNodeData>();
        case MRG_ObjectTypeEnum::EnergyOrb: return std::make_shared<MRG_EnergyOrbNodeData>();
        case MRG_ObjectTypeEnum::Flying: return std::make_shared<MRG_FlyingNodeData>();
        case MRG_ObjectTypeEnum::Crate: return std::make_shared<MRG_NodeData_Crate>();
        case MRG_ObjectTypeEnum::Coin: return std::make_shared<MRG_NodeData_Coin>();
        case MRG_ObjectTypeEnum::Collectable: return std::make_shared<MRG_NodeData_Collectable>();
        case MRG_ObjectTypeEnum::Abyss: return std::make_shared<MRG_NodeData_Abyss>();
        case MRG_ObjectTypeEnum::Normal: return std::make_shared<MRG_NodeData_Normal>();
        case MRG_ObjectTypeEnum::Empty: break;
    }
    return std::make_shared<MRG_NodeData_Empty>();
}

std::shared_ptr<MRG_NodeData> MRG_PiecesFactory::CreatePiece(const MergeLevelDataSheetObjectData& layoutRecord,
                                                             MRG_NodeData& baseNode) {
    const MRG_PiecesSheetData* row = FindPieceRow(layoutRecord.name);
    // Without a row there is no type text to parse, so the parse error is not logged for an
    // unknown name.
    const MRG_ObjectTypeEnum kind = row ? GetObjectTypeEnum(row->type) : MRG_ObjectTypeEnum::Empty;
    std::shared_ptr<MRG_NodeData> piece = MakeNodeOfKind(kind);
    // The kind is passed on because the class does not settle it: a type of "12" makes an Empty
    // node whose objectType is 12.
    piece->SetNode(baseNode, row, layoutRecord, kind);
    return piece;
}

}  // namespace Merge
