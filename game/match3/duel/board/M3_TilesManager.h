#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace Match3 {

class M3_NodePiece;
enum class M3_ManaType : int32_t;

// The pool of piece instances, one list per kind of piece, made from the scene's templates. A piece
// goes back to the pool by being deactivated.
class M3_TilesManager : public engine::Component {
public:
    std::vector<engine::Ptr<M3_NodePiece>> nodePiecesTemplates;  // one per kind, set in the scene
    std::map<M3_NodeTypeEnum, std::vector<engine::Ptr<M3_NodePiece>>> _nodePiecePool;

    void fields(engine::Fields& f) override;

    // Fills the pool to 20 inactive instances of every template's kind under the parent (the board
    // layer); the previous level's pieces are reused, not made again.
    void Init(engine::Transform* parent);
    // An inactive instance of the kind, activated; a new one when all are in use; none without template.
    M3_NodePiece* GetPieceByType(M3_NodeTypeEnum type);
    // The first template of the kind; none, with an error, when there is none.
    M3_NodePiece* GetPieceTemplateByType(M3_NodeTypeEnum type) const;
    // The sprite of the mana's piece template; none for another mana type or a missing template.
    std::shared_ptr<engine::Sprite> GetManaImageByType(M3_ManaType manaType) const;
    bool HasTemplate(M3_NodeTypeEnum type) const;
    int GetPieceListLength() const { return static_cast<int>(nodePiecesTemplates.size()); }

private:
    void ReturnPiecesToPool(const engine::Transform* parent);
    M3_NodePiece* CreateInstance(const M3_NodePiece& pieceTemplate);
    engine::Ptr<engine::Transform> _parent;
};

}  // namespace Match3
