#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"
#include "game/match3/duel/board/M3_TilesManager.h"

namespace Match3::testing_support {

// What a piece's prefab carries: its rectangle, animators, picture and collider, so that pieces travel
// to their cells as in the game.
inline engine::GameObject& PiecePrefab(engine::GameObject& templates) {
    engine::GameObject& piece =
        engine::GameObject::create("Piece", &templates, std::make_unique<engine::RectTransform>());
    piece.addComponent<engine::Animator>();
    piece.addComponent<engine::SpriteRenderer>();
    piece.addComponent<engine::BoxCollider2D>();
    engine::GameObject::create("Hint", &piece).addComponent<engine::Animator>();
    return piece;
}

// One template of each kind in the pool, their prefabs under templates.
template <class... Pieces>
void AddPieceTemplates(M3_TilesManager& tiles, engine::GameObject& templates) {
    (tiles.nodePiecesTemplates.emplace_back(PiecePrefab(templates).template addComponent<Pieces>()), ...);
}

}  // namespace Match3::testing_support
