/*
 * Stocks, hands out and recycles board pieces, with one list per kind in _nodePiecePool. A piece's
 * active flag is the only record of its use: inactive means free, active means taken. Init sets
 * the parent, recovers the pieces already pooled and tops up each kind, while GetPieceByType takes
 * a free piece or grows the list. Both make new pieces through CreateInstance, from the templates
 * in nodePiecesTemplates.
 */
#include "game/match3/duel/board/M3_TilesManager.h"

#include <algorithm>
#include <set>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_TilesManager, engine::Component)

M3_TilesManager* M3_Managers::TilesManager() { return Find<M3_TilesManager>(); }

namespace {

constexpr int kTilesPoolStart = 20;

}  // namespace

void M3_TilesManager::fields(engine::Fields& f) { f("nodePiecesTemplates", nodePiecesTemplates); }

void M3_TilesManager::Init(engine::Transform* parent) {
    // Stored before the early return below, so pieces that GetPieceByType makes later hang under
    // this parent.
    _parent = parent;
    if (nodePiecesTemplates.empty()) {
        Root::ROOT_DebugManager::Error(
            "M3_TilesManager: the list of piece templates is empty; the board may not be able to initialise.");
        return;
    }
    // Runs before the top-up so that recovered pieces count towards the 20: a list left with 13
    // pieces gets 7 new ones, and a list of 25 stays at 25.
    ReturnPiecesToPool(parent);
    std::set<M3_NodeTypeEnum> filled;
    for (const engine::Ptr<M3_NodePiece>& pieceTemplate : nodePiecesTemplates) {
        // The null test must come first, since Value() is called on the template. A second
        // template of a kind is skipped because the set already holds that kind.
        if (!pieceTemplate || !filled.insert(pieceTemplate->Value()).second) continue;
        std::vector<engine::Ptr<M3_NodePiece>>& pool = _nodePiecePool[pieceTemplate->Value()];
        while (pool.size() < static_cast<size_t>(kTilesPoolStart)) {
            M3_NodePiece* piece = CreateInstance(*pieceTemplate);
            // Without this break a failed instantiation would loop forever, as the list would
            // never reach its size.
            if (!piece) break;
            piece->gameObject().setActive(false);
            pool.emplace_back(piece);
        }
    }
}

// A new level reuses the last one's pieces: those under the board layer go back to the pool, those under
// another layer (a board that went) are destroyed rather than left behind.
void M3_TilesManager::ReturnPiecesToPool(const engine::Transform* parent) {
    for (auto& [kind, pool] : _nodePiecePool) {
        std::erase_if(pool, [parent](const engine::Ptr<M3_NodePiece>& piece) {
            // Empty pointers are dropped before the parent is read through them.
            if (!piece) return true;
            if (piece->transform().parent() != parent) {
                engine::destroy(piece->gameObject());
                return true;
            }
            piece->gameObject().setActive(false);
            return false;
        });
    }
}

M3_NodePiece* M3_TilesManager::GetPieceByType(M3_NodeTypeEnum type) {
    std::vector<engine::Ptr<M3_NodePiece>>& pool = _nodePiecePool[type];
    // Empty entries go first because the search below dereferences each entry unchecked.
    std::erase_if(pool, [](const engine::Ptr<M3_NodePiece>& piece) { return !piece; });
    M3_NodePiece* found = nullptr;
    for (const engine::Ptr<M3_NodePiece>& piece : pool) {
        if (!piece->gameObject().activeSelf()) {
            found = piece.get();
            break;
        }
    }
    if (!found) {
        const M3_NodePiece* pieceTemplate = GetPieceTemplateByType(type);
        found = pieceTemplate ? CreateInstance(*pieceTemplate) : nullptr;
        if (!found) return nullptr;
        // The new piece joins the list at once, so it can be reused after it is deactivated; the
        // list has no upper limit.
        pool.emplace_back(found);
    }
    // Activation marks the piece as taken: without it the next call would return the same piece.
    found->gameObject().setActive(true);
    return found;
}

bool M3_TilesManager::HasTemplate(M3_NodeTypeEnum type) const {
    return std::any_of(nodePiecesTemplates.begin(), nodePiecesTemplates.end(),
                       [type](const engine::Ptr<M3_NodePiece>& piece) { return piece && piece->Value() == type; });
}

// A miss is logged as an error here; HasTemplate asks the same question silently.
M3_NodePiece* M3_TilesManager::GetPieceTemplateByType(M3_NodeTypeEnum type) const {
    for (const engine::Ptr<M3_NodePiece>& piece : nodePiecesTemplates) {
        if (piece && piece->Value() == type) return piece.get();
    }
    Root::ROOT_DebugManager::Error("M3_TilesManager: no piece template of the kind " + std::string(NodeTypeName(type)));
    return nullptr;
}

std::shared_ptr<engine::Sprite> M3_TilesManager::GetManaImageByType(M3_ManaType manaType) const {
    // None stands for a mana type outside the four below, and returns null without the
    // missing-template error.
    M3_NodeTypeEnum kind = M3_NodeTypeEnum::None;
    switch (manaType) {
        case M3_ManaType::ManaChaos: kind = M3_NodeTypeEnum::ChaosMana; break;
        case M3_ManaType::ManaSun: kind = M3_NodeTypeEnum::SunMana; break;
        case M3_ManaType::ManaMoon: kind = M3_NodeTypeEnum::MoonMana; break;
        case M3_ManaType::ManaStar: kind = M3_NodeTypeEnum::StarMana; break;
    }
    if (kind == M3_NodeTypeEnum::None) return nullptr;
    M3_NodePiece* pieceTemplate = GetPieceTemplateByType(kind);
    return pieceTemplate ? pieceTemplate->TileSprite() : nullptr;
}

M3_NodePiece* M3_TilesManager::CreateInstance(const M3_NodePiece& pieceTemplate) {
    engine::GameObject* parent = _parent ? &_parent->gameObject() : nullptr;
    engine::InstantiateOptions options;
    options.parent = parent;
    M3_NodePiece* piece = engine::instantiate(pieceTemplate, options);
    if (piece) piece->Init();
    return piece;
}

}  // namespace Match3
