#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders2d.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/slider/CrushableObject.h"
#include "game/minigames/slider/GridBuilder.h"
#include "game/minigames/slider/MinigameSlider.h"
#include "game/minigames/slider/SliderScript.h"

namespace Minigames::testing_support {

// Where a grid cell is: column and row, one unit apart from the origin.
struct Cell {
    int column = 0;
    int row = 0;
};

// A slider board in the shared minigame popup: a Columns x Rows grid numbered column by column, walls on
// its border but for the gaps asked for, a piece, a target marker template with a collider and a
// crushable obstacle template, every collider on the popup's layer.
class SliderScene : public Root::testing_support::MinigameScene {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 5;
    static constexpr int PopupLayer = 9;
    static constexpr double Frame = 0.05;

    explicit SliderScene(const std::vector<Cell>& gaps = {}) {
        engine::Layers::setName(PopupLayer, "StoryPopup");
        minigame = &AddMinigame<MinigameSlider>("Slider");
        grid = minigame->gameObject().addComponent<GridBuilder>();
        grid->X = Columns;
        grid->Y = Rows;
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) AddCell({column, row}, IsBorder({column, row}) && !IsIn(gaps, {column, row}));
        }
        engine::GameObject& piece = engine::GameObject::create("Piece", &minigame->gameObject());
        piece.addComponent<SliderScript>();
        piece.addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});  // its own: the ray skips it
        piece.setLayer(PopupLayer);
        minigame->slider = &piece;
        minigame->TargetTemplate = &AddTemplate("Target");
        engine::GameObject& crushable = AddTemplate("Crushable");
        crushable.addComponent<CrushableObject>();
        minigame->CrushableObsticleTemplate = &crushable;
        minigame->PlayerSpawnPositionIndex = Index({1, 1});
        minigame->TargetPositionIndex = Index({3, 3});
        reward = &AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10);
    }

    static int Index(Cell cell) { return cell.column * Rows + cell.row; }
    static engine::Vector3 Position(Cell cell) {
        return {static_cast<float>(cell.column), static_cast<float>(cell.row), 0};
    }

    void Start() { MinigameScene::Start(*minigame, reward); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(Frame);
    }
    // Ticks until the piece stops (at most limit frames); false when it still moves.
    bool UntilStill(int limit = 400) {
        for (int i = 0; i < limit && Piece().Moving; ++i) loop.tick(Frame);
        return !Piece().Moving;
    }

    // Ticks until the win is handled (at most limit frames).
    bool UntilWon(int limit = 400) {
        for (int i = 0; i < limit && !minigame->onSuccesInitialized; ++i) loop.tick(Frame);
        return minigame->onSuccesInitialized;
    }

    SliderScript& Piece() const { return *minigame->sliderScript; }
    engine::Vector3 PiecePosition() const { return minigame->slider->transform().position(); }
    bool PieceOn(Cell cell) const { return SameXY(PiecePosition(), Position(cell)); }
    engine::GameObject& CellObject(Cell cell) const { return *grid->elements[static_cast<size_t>(Index(cell))].parentObj; }

    // Turns a floor cell into a wall.
    void MakeWall(Cell cell) {
        GridElement& element = grid->elements[static_cast<size_t>(Index(cell))];
        element.parentObj->addComponent<engine::BoxCollider2D>();
        element.parentObj->setLayer(PopupLayer);
        element.hasCollider = true;
    }

    // Objects below the minigame named like the copies of a template.
    int CopiesOf(const std::string& name) const {
        int copies = 0;
        const engine::GameObject& root = minigame->gameObject();
        for (int i = 0; i < root.childCount(); ++i) copies += root.child(i)->name() == name + "(Clone)";
        return copies;
    }

    MinigameSlider* minigame = nullptr;
    GridBuilder* grid = nullptr;
    Root::ROOT_CoinReward* reward = nullptr;

private:
    static bool IsBorder(Cell cell) {
        return cell.column == 0 || cell.row == 0 || cell.column == Columns - 1 || cell.row == Rows - 1;
    }
    static bool IsIn(const std::vector<Cell>& cells, Cell cell) {
        for (const Cell& c : cells) {
            if (c.column == cell.column && c.row == cell.row) return true;
        }
        return false;
    }
    void AddCell(Cell cell, bool wall) {
        engine::GameObject& object = engine::GameObject::create(
            "Cell" + std::to_string(Index(cell)), &minigame->gameObject());
        object.transform().setPosition(Position(cell));
        if (wall) {
            object.addComponent<engine::BoxCollider2D>();
            object.setLayer(PopupLayer);
        }
        GridElement element(&object);
        element.hasCollider = wall;
        element.ElementPosition = Position(cell);
        grid->elements.push_back(element);
    }
    engine::GameObject& AddTemplate(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        object.setLayer(PopupLayer);
        object.setActive(false);
        return object;
    }
};

}  // namespace Minigames::testing_support
