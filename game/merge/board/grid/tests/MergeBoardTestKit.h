/*
 * Sets up a whole merge board without scene files and gives tests the means to drive it. The
 * constructor puts the event hub, wallet, sheets and piece template in place and adds the board
 * last, since the board is switched on as it is made. A test then calls Build with rows of text,
 * reads cells back with At and ViewAt, and plays the pointer with Press, MoveTo and Release. Two
 * times run apart from each other: Frames and Settle tick the loop, while Advance shifts the wall
 * clock that MRG_PieceClock reads.
 */
#pragma once

// A small merge board built in code for the board's tests and its neighbours' (merge rule, producers,
// hints): a 5 x 5 board on a 5 x 5 placeholder (pieces of 1, cells at (0.5 + x, -0.5 - y)), a piece
// template, the Pieces, Coin, Productable and EnergyOrb sheets below, the event hub and the wallet, a
// fake wall clock and a 0.25 s frame.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/BoardLevelSheetData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/base/MRG_ResourcesManager.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/grid/MRG_PieceLook.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_MergeRule.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/pieces/MRG_PieceClock.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Merge::testing_support {

// Pieces rows (id, type, hierarchy, level, exceptional merge) as the demo's kinds name them.
inline const char* const KIT_PIECES = R"({"values": [
["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"],
["flower1", "Seedling", "A small flower.", "Normal", "flower", "1", "", ""],
["flower2", "Bud", "", "Normal", "flower", "2", "", ""],
["flower3", "Daisy", "", "Normal", "flower", "3", "", ""],
["flower4", "Rose", "", "Normal", "flower", "4", "coin3", ""],
["bush1", "Sprout", "", "normal", "bush", "1", "", ""],
["coin1", "Coin", "", "Coin", "coin", "1", "", ""],
["coin2", "Coins", "", "Coin", "coin", "2", "", ""],
["coin3", "Purse", "", "Coin", "coin", "3", "", ""],
["seedbag", "Seed bag", "", "Pile", "seedbag", "1", "", ""],
["basket", "Basket", "", "Collectable", "basket", "1", "", ""],
["crate", "Crate", "", "CRATE", "crate", "1", "", ""],
["well", "Well", "", "EnergyMaker", "well", "1", "", ""],
["dew", "Dew drop", "", "EnergyOrb", "dew", "1", "", ""],
["butterfly", "Butterfly", "", "Flying", "butterfly", "1", "", ""],
["hole", "Hole", "", "Abyss", "hole", "0", "", ""],
["gadget", "Gadget", "", "Gizmo", "gadget", "1", "", ""]
]})";
// The producers and the items they name all have rows in KIT_PIECES. LoadSheets can swap the
// Pieces sheet but keeps these rows, so a replacement sheet needs the same ids if its test uses
// producers.
inline const char* const KIT_PRODUCTABLE = R"({"values": [
["#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"],
["seedbag", "flower1(3) bush1", "0", "1", ""],
["basket", "flower1", "0", "1", "3"],
["crate", "flower2 flower1", "0", "2-3", "1"],
["well", "dew", "0", "1", "3"]
]})";
inline const char* const KIT_ENERGY_ORBS = R"({"values": [["#id", "#amount"], ["dew", "2"]]})";
inline const char* const KIT_COINS =
    R"({"values": [["#id", "#amount"], ["coin1", "1"], ["coin2", "5"], ["coin3", "20"]]})";
// Flower, bush and coin have rows here; the other hierarchies of KIT_PIECES, such as seedbag, have
// none.
inline const char* const KIT_HIERARCHIES = R"({"values": [["#hierarchy", "#displayName", "#labelColor", "#art"],
["flower", "Flowers", "#ff8800", ""], ["bush", "Bushes", "#00aa00", ""], ["coin", "Coins", "#ffdd00", ""]]})";
// A header row alone: the sheet exists but lists no objectives.
inline const char* const KIT_OBJECTIVES = R"({"values": [["#name", "#display_name", "#description_without_param",
"#description_with_param"]]})";

// The piece template and the background frames the board draws with.
class KitPieceLook : public engine::Component, public MRG_PieceLook {
public:
    // Set by the fixture before the board is added. Views are copied from it during Build, so a
    // test that needs another component on its pieces, such as a collider, adds it here first.
    engine::Ptr<MRG_ClickableNode> pieceTemplate;
    // Empty unless a test fills it, which leaves each piece with the default template.
    std::vector<MRG_SpecialTemplate> specials;
    // Built with the same values as the invisible sprite but as a separate object, so a test can
    // tell by pointer which of the two a cell was given.
    std::shared_ptr<engine::Sprite> border =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1}, engine::Vector2{0.5F, 0.5F}, 1.0F);
    std::shared_ptr<engine::Sprite> invisible =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1}, engine::Vector2{0.5F, 0.5F}, 1.0F);

    MRG_ClickableNode* DefaultTemplate() const override { return pieceTemplate.get(); }
    const std::vector<MRG_SpecialTemplate>& SpecialTemplates() const override { return specials; }
    std::shared_ptr<engine::Sprite> BorderSprite() const override { return border; }
    std::shared_ptr<engine::Sprite> InvisibleSprite() const override { return invisible; }
};

// Stands in for the merge rule: records each merge asked for (dropped piece, node under the drop).
class KitMergeRecorder : public engine::Component, public MRG_MergeRule {
public:
    // In call order. Merge only appends here and changes neither node, so both pieces stay as the
    // drop left them. The fixture creates no recorder; a test that wants one adds it to an object.
    std::vector<std::pair<MRG_NodeData*, MRG_NodeData*>> merges;
    void Merge(MRG_NodeData& dropped, MRG_NodeData& underDrop) override { merges.emplace_back(&dropped, &underDrop); }
};

class MergeBoardTest : public ::testing::Test {
protected:
    // Side of the placeholder areas. A layout passed to Build may have fewer rows or cells.
    static constexpr int SIZE = 5;
    // Seconds per tick. A quarter is exact in binary, so four frames add up to exactly 1 s.
    static constexpr double FRAME = 0.25;

    // The connector is static state, so it is reset before anything else in case an earlier test
    // left a model in it.
    MergeBoardTest() {
        ::Mechanics::MechanicsConnector::ResetForTests();
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        engine::GameObject::create("Debug").addComponent<Root::ROOT_DebugManager>();
        events = engine::GameObject::create("Events").addComponent<MRG_EventManager>();
        events->Init();
        wallet = engine::GameObject::create("Wallet").addComponent<MRG_ResourcesManager>();
        LoadSheets(KIT_PIECES);
        look = engine::GameObject::create("Look").addComponent<KitPieceLook>();
        look->pieceTemplate = &MakeTemplate("PieceTemplate");
        board = AddBoard();
        // The lambda captures this fixture, so the destructor has to take it out again; a clock
        // read after that would otherwise use a dead object.
        MRG_PieceClock::SetForTests([this] { return now; });
    }
    // The body runs before the members are destroyed, so the connector is reset while the
    // spreadsheet it was given still exists.
    ~MergeBoardTest() override {
        MRG_PieceClock::SetForTests({});
        ::Mechanics::MechanicsConnector::ResetForTests();
    }

    // Replaces the Pieces sheet (the other sheets stay the kit's).
    void LoadSheets(const char* pieces) {
        // The fixture owns the spreadsheet and the merge model gets a bare pointer. A second call
        // frees the previous one here, so pointers into it that a test took earlier must not be
        // used afterwards.
        config = std::make_unique<MRG_ConfigSpreadsheet>("kit");
        const MRG_ConfigSpreadsheet::Tabs worksheets{"Pieces", "Productable", "EnergyOrb",
                                                     "Coin",   "Hierarchies", "Objectives"};
        // Texts and tab names pair up by position, so a new tab needs its text at the same place
        // in both lists. EnergyOrb comes before Coin in each.
        config->BuildSheets(worksheets,
                            {pieces, KIT_PRODUCTABLE, KIT_ENERGY_ORBS, KIT_COINS, KIT_HIERARCHIES, KIT_OBJECTIVES});
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MERGE)
            ->SetConfigSpreadsheet(config.get());
    }

    static engine::RectTransform& Rect(const std::string& name, engine::Vector2 size,
                                       engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        // The cast holds because the object was created with a RectTransform as its transform just
        // above.
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        return rect;
    }

    // An inactive piece template: sprite, lock sprite and text, hourglass and bubble.
    static MRG_ClickableNode& MakeTemplate(const std::string& name) {
        engine::RectTransform& rect = Rect(name, {1, 1});
        engine::GameObject& object = rect.gameObject();
        // The template itself stays switched off; the copies made from it are the ones shown.
        object.setActive(false);
        auto* view = object.addComponent<MRG_ClickableNode>();
        view->rect = &rect;
        view->clickCallback = object.addComponent<Root::ROOT_ClickCallback>();
        view->sortingGroup = object.addComponent<engine::SortingGroup>();
        view->spriteRenderer = object.addComponent<engine::SpriteRenderer>();
        // Lock, text, hourglass and bubble sit on child objects, so each can be switched on or off
        // without hiding the piece.
        view->lockedObjectSprite = Rect("Lock", {1, 1}, &object).gameObject().addComponent<engine::SpriteRenderer>();
        view->lockedObjectText = Rect("LockText", {1, 1}, &object).gameObject().addComponent<engine::Text>();
        view->hourglassSprite = Rect("Hourglass", {1, 1}, &object).gameObject().addComponent<engine::SpriteRenderer>();
        view->bubbleSprite = Rect("Bubble", {1, 1}, &object).gameObject().addComponent<engine::SpriteRenderer>();
        return *view;
    }

    // Both objects are inactive while their references are filled in and are switched on
    // afterwards, so whatever runs on activation finds the areas already set.
    MRG_BoardManager* AddBoard() {
        engine::GameObject& bordersObject = engine::GameObject::create("Borders");
        bordersObject.setActive(false);
        auto* borders = bordersObject.addComponent<Root::BoardBordersController>();
        // Both orientations have the same size, so cell positions do not depend on which one is
        // current.
        borders->boardVertical = &Rect("Vertical", {SIZE, SIZE});
        borders->boardHorizontal = &Rect("Horizontal", {SIZE, SIZE});
        bordersObject.setActive(true);
        engine::GameObject& object = engine::GameObject::create("Board");
        object.setActive(false);
        auto* made = object.addComponent<MRG_BoardManager>();
        made->_boardBordersController = borders;
        made->boardParent = &Rect("Pieces", {SIZE, SIZE});
        made->outsideBoardParent = &Rect("Outside", {SIZE, SIZE});
        made->backgroundParent = &Rect("Background", {SIZE, SIZE});
        made->flyingObjectsParent = &Rect("Flying", {SIZE, SIZE});
        object.setActive(true);
        borders->SetCurrentBoard(Root::BoardType::VERTICAL);
        return made;
    }

    // rows[y][x] are layout cells as a sheet writes them ("flower1", "flower1(2)", "crate(Rock)", "").
    static Root::BoardLevelSheetData Layout(const std::vector<std::vector<std::string>>& rows) {
        const int height = static_cast<int>(rows.size());
        // The first row sets the width. With rows of 3 and 2 cells the width is 3 and cell (2, 1)
        // is never set; with rows of 2 and 3 cells the third cell of the second row is dropped.
        const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
        Root::BoardLevelSheetData layout(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width && x < static_cast<int>(rows[y].size()); ++x) {
                // Set takes the row before the column, the reverse of At(x, y). A blank text is
                // parsed and stored too, so its cell holds an object and not null.
                layout.Set(y, x,
                           std::make_unique<MergeLevelDataSheetObjectData>(
                               MRG_LevelDataSheet::ParseLevelObjectData(rows[y][x])));
            }
        }
        return layout;
    }

    // May be called again in one test to replace the board. False means that the board refused the
    // layout.
    bool Build(const std::vector<std::vector<std::string>>& rows) { return board->Init(Layout(rows)); }

    MRG_NodeData* At(int x, int y) const { return board->GetMergeNodeAtPoint({x, y}); }
    // Null for a missing cell as well as for a cell without a view; a test that must tell the two
    // apart checks At first.
    MRG_ClickableNode* ViewAt(int x, int y) const { return At(x, y) ? At(x, y)->ClickableNode() : nullptr; }
    // The centre of a cell, with y running down the rows: (1, 2) lies at (1.5, -2.5).
    static engine::Vector2 CellPosition(int x, int y) {
        return {0.5F + static_cast<float>(x), -0.5F - static_cast<float>(y)};
    }

    // The fake wall clock stands still here, so a test that needs both times to pass also calls
    // Advance.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(FRAME);
    }
    // Runs frames until no view moves on the board (at most 40).
    void Settle() {
        // Forty frames are 10 s of loop time. One more frame follows in any case, even when
        // nothing moved, so work left for a frame's end gets done. A view still moving after that
        // raises no failure here.
        for (int i = 0; i < 40 && AnyMoving(); ++i) Frames();
        Frames();
    }
    bool AnyMoving() const {
        // Looks under the pieces' area alone; a view under the outside or flying parent does not
        // keep Settle running.
        for (MRG_ClickableNode* view : board->boardParent->gameObject().getComponentsInChildren<MRG_ClickableNode>()) {
            if (view->IsMovingOnBoard()) return true;
        }
        return false;
    }

    // The player's pointer on a view: press, drag the view to an anchored position, release.
    static void Press(MRG_ClickableNode& view) { view.OnButtonDown(); }
    // Places the view directly and sends no event, so it stands for a drag only between Press and
    // Release.
    static void MoveTo(MRG_ClickableNode& view, engine::Vector2 anchored) {
        view.Rect()->setAnchoredPosition(anchored);
    }
    static void Release(MRG_ClickableNode& view) { view.OnButtonUp(); }
    // Runs no frame: code that reads the clock on a tick notices the change at the next Frames
    // call.
    void Advance(int64_t milliseconds) { now += milliseconds; }

    // Declared first, so it is set up before the other members and the constructor body, and torn
    // down after them.
    Root::testing_support::ScopedGameState state{"merge-board"};
    engine::Loop loop;
    int64_t now = 1'000'000;  // the fake wall clock, ms
    std::unique_ptr<MRG_ConfigSpreadsheet> config;
    // Plain pointers to components on game objects; the fixture deletes none of them.
    MRG_EventManager* events = nullptr;
    MRG_ResourcesManager* wallet = nullptr;
    KitPieceLook* look = nullptr;
    MRG_BoardManager* board = nullptr;
};

}  // namespace Merge::testing_support
