/*
 * Times two searches on a nearly full 12 x 12 merge board, the group around a held piece and the
 * nearest empty cell, next to a hand-written breadth-first search as a reference. FullBoard builds
 * the real board from small in-memory worksheets, and its configuration stays registered with the
 * mechanics model for as long as it lives. RunAllocationFree drives all three benchmarks and turns
 * any allocation after the first run into an error.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"
#include "game/data/modes/BoardLevelSheetData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/grid/MRG_PieceLook.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "CountingAllocator.h"

namespace {

using namespace Merge;

constexpr int SIDE = 12;

// Both pieces belong to one hierarchy, at levels 1 and 2, so the flower1 that fills the board has
// a next level.
const char* const PIECES = R"({"values": [
["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"],
["flower1", "", "", "Normal", "flower", "1", "", ""],
["flower2", "", "", "Normal", "flower", "2", "", ""]
]})";
// The other worksheets, headers only.
const char* const PRODUCTABLE = R"({"values": [["#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"]]})";
// Serves for two worksheets, EnergyOrb and Coin, which is why it is passed twice to BuildSheets.
const char* const AMOUNTS = R"({"values": [["#id", "#amount"]]})";
const char* const HIERARCHIES = R"({"values": [["#hierarchy", "#displayName", "#labelColor", "#art"]]})";
const char* const OBJECTIVES =
    R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"]]})";

// The default template and nothing else.
class BenchLook : public engine::Component, public MRG_PieceLook {
public:
    // Null until FullBoard assigns it, and DefaultTemplate returns null up to then, so the
    // assignment comes before the board's Init.
    engine::Ptr<MRG_ClickableNode> pieceTemplate;
    std::vector<MRG_SpecialTemplate> specials;

    MRG_ClickableNode* DefaultTemplate() const override { return pieceTemplate.get(); }
    const std::vector<MRG_SpecialTemplate>& SpecialTemplates() const override { return specials; }
    std::shared_ptr<engine::Sprite> BorderSprite() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> InvisibleSprite() const override { return nullptr; }
};

engine::RectTransform& Area(const std::string& name, float side) {
    auto& object = engine::GameObject::create(name, nullptr, std::make_unique<engine::RectTransform>());
    // The cast holds because the object was created just above with a RectTransform as its
    // transform.
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.setSizeDelta({side, side});
    return rect;
}

// A 12 x 12 merge board full of one piece but for its last cell, with views, on a 12 x 12 placeholder
// (pieces of 1): the drag preview's worst case, a group of every piece, and the nearest-empty scan's,
// a cell found only at the end.
class FullBoard {
public:
    FullBoard() {
        // Names and texts pair up by position, so both lists must keep the same length and order.
        config.BuildSheets({"Pieces", "Productable", "EnergyOrb", "Coin", "Hierarchies", "Objectives"},
                           {PIECES, PRODUCTABLE, AMOUNTS, AMOUNTS, HIERARCHIES, OBJECTIVES});
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MERGE)
            ->SetConfigSpreadsheet(&config);
        // A side of 1 matches one cell: the areas are 12 wide for 12 columns.
        engine::RectTransform& templateRect = Area("PieceTemplate", 1);
        templateRect.gameObject().setActive(false);
        auto* view = templateRect.gameObject().addComponent<MRG_ClickableNode>();
        view->rect = &templateRect;
        engine::GameObject::create("Look").addComponent<BenchLook>()->pieceTemplate = view;

        engine::GameObject& bordersObject = engine::GameObject::create("Borders");
        // Kept inactive while the component is added and its fields are filled, so that it goes
        // active only with both areas in place. The board object below follows the same pattern.
        bordersObject.setActive(false);
        auto* borders = bordersObject.addComponent<Root::BoardBordersController>();
        borders->boardVertical = &Area("Vertical", SIDE);
        borders->boardHorizontal = &Area("Horizontal", SIDE);
        bordersObject.setActive(true);
        borders->SetCurrentBoard(Root::BoardType::VERTICAL);
        engine::GameObject& boardObject = engine::GameObject::create("Board");
        boardObject.setActive(false);
        board = boardObject.addComponent<MRG_BoardManager>();
        board->_boardBordersController = borders;
        board->boardParent = &Area("Pieces", SIDE);
        board->outsideBoardParent = &Area("Outside", SIDE);
        board->backgroundParent = &Area("Background", SIDE);
        board->flyingObjectsParent = &Area("Flying", SIDE);
        boardObject.setActive(true);

        Root::BoardLevelSheetData layout(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Only x = 11, y = 11 gets the empty text; the other 143 cells get flower1.
                const bool last = x == SIDE - 1 && y == SIDE - 1;
                // Set takes the row first, then the column.
                layout.Set(y, x, std::make_unique<MergeLevelDataSheetObjectData>(
                                     MRG_LevelDataSheet::ParseLevelObjectData(last ? "" : "flower1")));
            }
        }
        // Comes last of the board's steps, after the configuration is registered and the look,
        // borders and parent areas exist.
        board->Init(layout);
        rule = engine::GameObject::create("Merge").addComponent<MRG_MergeManager>();
    }
    // The model was given the address of the config member. Clearing it here, before the members
    // are destroyed, keeps it from pointing at a config that is gone.
    ~FullBoard() {
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MERGE)
            ->SetConfigSpreadsheet(nullptr);
    }

    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the config.
    engine::Loop loop;
    MRG_ConfigSpreadsheet config{"bench"};
    MRG_BoardManager* board = nullptr;
    MRG_MergeManager* rule = nullptr;
};

// Runs body once to warm up, then in the timed loop, and reports the loop's allocations per iteration;
// a loop that allocates is an error.
template <class Body>
void RunAllocationFree(benchmark::State& state, Body body) {
    // Lets buffers that the body reuses grow before the counter is read; otherwise their first
    // growth would count as an allocation of the loop.
    body();
    const int64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) body();
    const int64_t allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    // The check follows the loop, so one allocation in any iteration is enough to fail the run,
    // even where the average per iteration rounds to zero.
    if (allocated > 0) state.SkipWithError("the loop allocates after its warm-up");
}

// One frame of the drag preview: the group the held piece forms at its cell.
void PreviewGroupSearch(benchmark::State& state) {
    FullBoard full;
    // Dereferenced without a check, which relies on the layout putting a piece at (0,0).
    MRG_NodeData& held = *full.board->GetMergeNodeAtPoint({0, 0});
    // Lives outside the body, so one object is passed to every call and storage it has grown can
    // be used again.
    MRG_MergeManager::Group group;
    RunAllocationFree(state, [&] {
        full.rule->FindMergeGroupByNode(held, nullptr, 0, group);
        benchmark::DoNotOptimize(group.data());
    });
    state.counters["members"] = static_cast<double>(group.size());
}
BENCHMARK(PreviewGroupSearch)->Name("merge/preview_group_search/full_12x12");

// The scan a merge's results, a producer and a push make: the empty cell nearest a point.
void NearestEmptyScan(benchmark::State& state) {
    FullBoard full;
    bool found = false;
    RunAllocationFree(state, [&] {
        // From (0,0) the only empty cell is (11,11), in the opposite corner. The call reports
        // through found whether there was one; the value of the last call is checked after the
        // loop.
        benchmark::DoNotOptimize(full.board->FindNearestEmptyNodeByIndex({0, 0}, found));
    });
    if (!found) state.SkipWithError("the board's empty cell was not found");
}
BENCHMARK(NearestEmptyScan)->Name("merge/nearest_empty_scan/full_12x12");

// The yardstick: a plain breadth-first search of the same grid, kinds in an array and the queue in a
// fixed buffer.
void RawBreadthFirstSearch(benchmark::State& state) {
    std::array<uint8_t, SIDE * SIDE> kinds{};
    kinds.fill(1);
    // Mirrors the full board's empty last cell: kinds[0] is 1, so this cell never joins the group.
    kinds.back() = 0;
    // One slot per cell is enough, because a cell is marked visited when it is queued and so
    // enters at most once. Indices end at 143, well within int16_t.
    std::array<int16_t, SIDE * SIDE> queue{};
    std::array<bool, SIDE * SIDE> visited{};
    int members = 0;
    RunAllocationFree(state, [&] {
        // Only the marks need clearing between runs; old queue entries are never read, since head
        // stays below tail.
        visited.fill(false);
        int head = 0;
        int tail = 0;
        queue[tail++] = 0;
        visited[0] = true;
        while (head < tail) {
            const int cell = queue[head++];
            const int x = cell % SIDE;
            const int y = cell / SIDE;
            // Neighbours are above, below, left and right, with -1 for those off the grid. Cell 23
            // is x = 11, y = 1 and gives 11, 35, 22 and -1; without the column test, 23 + 1 would
            // wrap to cell 24 at the start of the next row.
            const int neighbours[4] = {y > 0 ? cell - SIDE : -1, y < SIDE - 1 ? cell + SIDE : -1,
                                       x > 0 ? cell - 1 : -1, x < SIDE - 1 ? cell + 1 : -1};
            for (const int next : neighbours) {
                // The test for -1 must come first, as next indexes both arrays after it.
                if (next < 0 || visited[next] || kinds[next] != kinds[0]) continue;
                visited[next] = true;
                queue[tail++] = static_cast<int16_t>(next);
            }
        }
        // Nothing is removed from the queue, so tail is the number of cells reached: 143 here.
        members = tail;
        benchmark::DoNotOptimize(members);
    });
    state.counters["members"] = members;
}
BENCHMARK(RawBreadthFirstSearch)->Name("merge/raw_breadth_first_search/full_12x12");

}  // namespace
