/*
 * Turns a level layout into a grid of nodes, keeps that grid as pieces come and go, and converts
 * between positions and cells. Init copies the layout's records into elements, InitBoard sizes
 * _cells, and InstantiateBoard fills the cells from those records, so the three must run in that
 * order. Nodes are held by shared pointers in _cells or, while they have no cell, in _outOfBoard;
 * views and _itemsInBubble refer to them without owning them. Removal takes two steps: the view is
 * destroyed at once, and the node stays until a routine replaces it at the end of the frame.
 */
#include "game/merge/board/grid/MRG_BoardManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/media/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/BoardLevelSheetData.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_EnergyOrbWatch.h"
#include "game/merge/board/grid/MRG_LevelLayout.h"
#include "game/merge/board/grid/MRG_ObjectivesReset.h"
#include "game/merge/board/grid/MRG_PieceLook.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/pieces/MRG_PiecesFactory.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_BoardManager, Mechanics::BoardManager)

MRG_BoardManager* MRG_Managers::BoardManager() { return Find<MRG_BoardManager>(); }

namespace {

// Halves go to the even neighbour, whatever the floating-point rounding mode is.
int RoundHalfToEven(float value) {
    // Floor rounds down for negatives too, so fraction is never below 0 and one pair of tests
    // serves both signs: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0 and -1.5 gives -2.
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction < 0.5F) return static_cast<int>(lower);
    if (fraction > 0.5F) return static_cast<int>(lower) + 1;
    const auto low = static_cast<int>(lower);
    return low % 2 == 0 ? low : low + 1;
}

// Empty text counts as blank, since all_of is true for an empty range. The range from tab to
// carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

float Distance(engine::Vector2Int a, engine::Vector2Int b) {
    const auto dx = static_cast<float>(a.x - b.x);
    const auto dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Accepts null: the cast then yields null and the record gets an empty name. A cell that is not a
// merge record keeps its name and takes 0 and false for the other two values.
MergeLevelDataSheetObjectData RecordOf(const Root::BoardLevelSheetObjectData* cell) {
    if (const auto* merge = dynamic_cast<const MergeLevelDataSheetObjectData*>(cell)) return merge->Clone();
    return MergeLevelDataSheetObjectData(cell ? cell->name : std::string(), 0, false);
}

void DescriptionForgets(const MRG_NodeData& node) {
    if (auto* description = Root::Managers::Lookup<MRG_ItemDescriptionView>()) description->ResetDescription(node);
}

}  // namespace

void MRG_BoardManager::start() {
    Mechanics::BoardManager::start();
    startRoutine(WaitForBoardArea());
}

// Checks once a frame until the parent exists and has a positive width, then records its size.
// Init puts that size back before each build.
engine::Routine MRG_BoardManager::WaitForBoardArea() {
    while (!BoardParent() || BoardParent()->sizeDelta().x <= 0) co_await engine::NextFrame{};
    startBoardSize = BoardParent()->sizeDelta();
}

bool MRG_BoardManager::Init() {
    const auto* level = Root::Managers::Lookup<MRG_LevelLayout>();
    const Root::BoardLevelSheetData* layout = level ? level->MergeLevelLayout() : nullptr;
    if (!layout) {
        Root::ROOT_DebugManager::Error("Merge board: the level has no layout to build the board from");
        return false;
    }
    return Init(*layout);
}

bool MRG_BoardManager::Init(const Root::BoardLevelSheetData& layout) {
    // Clearing comes first, while _cells still holds the previous board's nodes, so the
    // description view can be told about each of them.
    ClearBoard();
    elements.clear();
    // Rows are the outer loop so that push_back yields the y * width + x order that Offset
    // computes. Note that At takes the row first.
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) elements.push_back(RecordOf(layout.At(y, x)));
    }
    // Each build starts from the recorded size and not from whatever size the previous board left
    // on the area.
    if (BoardParent() && startBoardSize.x > 0) BoardParent()->setSizeDelta(startBoardSize);
    // When the size is refused, the previous board is already gone: its cells are null and
    // elements holds the new layout's records.
    if (!Mechanics::BoardManager::Init(layout.width, layout.height)) return false;
    SetBoardSize();
    SetBoardOnCenter();
    return true;
}

// The clear here matters when no layout is found: Init then returns before its own ClearBoard, and
// the board would otherwise keep its old pieces. The objectives are reset whether or not Init
// succeeds.
void MRG_BoardManager::ResetBoard() {
    ClearBoard();
    Init();
    if (auto* objectives = Root::Managers::Lookup<MRG_ObjectivesReset>()) objectives->ResetObjectives();
}

void MRG_BoardManager::ClearBoard() {
    // No cells means InitBoard has not yet sized a board, so there is nothing to release.
    if (_cells.empty()) return;
    for (const std::shared_ptr<MRG_NodeData>& node : _cells) {
        if (node) DescriptionForgets(*node);
    }
    // Drops the board's shares but keeps the array's size, so lookups return null until
    // InstantiateBoard fills the cells again. A pending end-of-frame routine still holds its own
    // share.
    std::fill(_cells.begin(), _cells.end(), nullptr);
    _outOfBoard.clear();
    // These are plain pointers to nodes whose shares were just dropped, so they must go together
    // with them.
    _itemsInBubble.clear();
    for (engine::RectTransform* area :
         {backgroundParent.get(), boardParent.get(), flyingObjectsParent.get(), outsideBoardParent.get()}) {
        DestroyViewsUnder(area);
    }
}

void MRG_BoardManager::DestroyViewsUnder(engine::RectTransform* area) {
    if (!area) return;
    for (MRG_ClickableNode* view : area->gameObject().getComponentsInChildren<MRG_ClickableNode>(true)) {
        // The board has already released its share of the node, so the view must not go on
        // pointing at it.
        view->SetParentNode(nullptr);
        engine::destroy(view->gameObject());
    }
}

void MRG_BoardManager::InitBoard() {
    Mechanics::BoardManager::InitBoard();
    // Runs after the base call and replaces the old array, so its length matches the current board
    // size. Contains also compares against this length.
    _cells.assign(static_cast<size_t>(boardSizeHorizontally * boardSizeVertically), nullptr);
}

// Works in passes. The first gives every cell a plain node, with a view only where the name has a
// Pieces row; LayOutPieces then swaps the nodes that have views for real pieces. LayOutBackground
// comes last because it reads the type of the finished pieces and dereferences every cell.
void MRG_BoardManager::InstantiateBoard() {
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            // Must be owned by a shared_ptr, or Share could not hand out a share of it later.
            auto node = std::make_shared<MRG_NodeData>();
            node->Init({x, y}, GetPositionFromPoint(x, y));
            const std::string& name = elements[Offset({x, y})].name;
            if (IsBlank(name)) {
                _cells[Offset({x, y})] = std::move(node);
                continue;
            }
            if (!HasPieceRow(name)) {
                Root::ROOT_DebugManager::Warn("Merge board: no Pieces row for \"" + name + "\" at [" +
                                              std::to_string(x) + "," + std::to_string(y) + "]; the cell stays empty");
            } else {
                MakeNewClickableNode(*node, name, MRG_ObjectLocationEnum::BOARD);
            }
            _cells[Offset({x, y})] = std::move(node);
        }
    }
    LayOutPieces();
    LayOutBackground();
}

void MRG_BoardManager::LayOutPieces() {
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            std::shared_ptr<MRG_NodeData>& cell = _cells[Offset({x, y})];
            // A view is the mark of a piece here: blank cells, unknown names and failed view
            // creation have none and keep their plain empty node.
            if (!cell->ClickableNode()) continue;
            std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(elements[Offset({x, y})], *cell);
            // The piece is initialised before it is stored, so a lookup of this cell during Init
            // still finds the plain node. That node has to live until the assignment below, as the
            // piece was created from it.
            piece->Init();
            cell = std::move(piece);
        }
    }
}

void MRG_BoardManager::LayOutBackground() {
    const auto* look = Root::Managers::Lookup<MRG_PieceLook>();
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            auto node = std::make_unique<MRG_NodeData>();
            node->Init({x, y}, GetPositionFromPoint(x, y));
            if (MRG_ClickableNode* view = MakeNewClickableNode(*node, "", MRG_ObjectLocationEnum::BACKGROUND)) {
                // Reads the cell's type after LayOutPieces has put the final piece there. An Abyss
                // cell gets the invisible sprite, every other cell the border sprite.
                const bool hole = _cells[Offset({x, y})]->objectType == MRG_ObjectTypeEnum::Abyss;
                if (look) view->SetSprite(hole ? look->InvisibleSprite() : look->BorderSprite());
                view->isActive = false;
                // A press takes the first collider made among those under it: a frame made at set-up
                // would take every press meant for a piece made later (merges, producers, landings).
                for (engine::Collider2D* collider : view->gameObject().getComponentsInChildren<engine::Collider2D>()) {
                    collider->setEnabled(false);
                }
                view->SetLockedLevelImage(0);
                // Large enough for any two ints: 11 characters each, 3 for the brackets and comma,
                // and the terminator make 26.
                char name[32];
                std::snprintf(name, sizeof name, "[%d,%d]", x, y);
                view->gameObject().setName(name);
            }
            // The node is stored even when no view could be made, so every background cell has a
            // node.
            BackgroundNodes().Set({x, y}, std::move(node));
        }
    }
}

// The node must already have its index and position, since the view is initialised from them. Node
// and view end up pointing at each other, so the node has to stay at its address while the view
// uses it. On failure the result is null and the node is unchanged.
MRG_ClickableNode* MRG_BoardManager::MakeNewClickableNode(MRG_NodeData& nodeData, const std::string& name,
                                                          MRG_ObjectLocationEnum location) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_PiecesSheet* pieces = config ? config->PiecesSheet() : nullptr;
    const MRG_PiecesSheetData* row = pieces ? pieces->GetMergePiecesSheetDataById(name) : nullptr;
    const auto* look = Root::Managers::Lookup<MRG_PieceLook>();
    const MRG_ClickableNode* pieceTemplate = look ? look->GetClickableNode(row) : nullptr;
    engine::RectTransform* area = nullptr;
    switch (location) {
        case MRG_ObjectLocationEnum::OUTSIDE: area = outsideBoardParent.get(); break;
        case MRG_ObjectLocationEnum::FLYING: area = flyingObjectsParent.get(); break;
        case MRG_ObjectLocationEnum::BACKGROUND: area = backgroundParent.get(); break;
        // BOARD, BOARD_ORB_HEALING and ON_TOP all go under the board area; they differ only in
        // sorting order.
        default: area = boardParent.get(); break;
    }
    if (!pieceTemplate || !area) {
        Root::ROOT_DebugManager::Error("Merge board: no piece template or parent area for \"" + name + "\"");
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = &area->gameObject();
    MRG_ClickableNode* view = engine::instantiate(*pieceTemplate, options);
    if (!view) return nullptr;
    view->gameObject().setActive(true);
    nodeData.clickableNode = view;
    view->SetParentNode(&nodeData);
    view->Init(nodeData.Index, nodeData.AnchoredPosition());
    SetOrderInLayer(*view, location, true);
    return view;
}

int MRG_BoardManager::SortingOrderOf(MRG_ObjectLocationEnum location) {
    switch (location) {
        case MRG_ObjectLocationEnum::BOARD: return MRG_CONSTANTS::SORTING_ORDER_BOARD;
        case MRG_ObjectLocationEnum::BOARD_ORB_HEALING: return MRG_CONSTANTS::SORTING_ORDER_BOARD_HEALING_ORB;
        case MRG_ObjectLocationEnum::OUTSIDE: return MRG_CONSTANTS::SORTING_ORDER_OUTSIDE;
        case MRG_ObjectLocationEnum::FLYING: return MRG_CONSTANTS::SORTING_ORDER_FLYING;
        case MRG_ObjectLocationEnum::BACKGROUND: return MRG_CONSTANTS::SORTING_ORDER_BACKGROUND;
        // ON_TOP leaves the switch for the final return, which also covers a value outside the
        // enum.
        case MRG_ObjectLocationEnum::ON_TOP: break;
    }
    return MRG_CONSTANTS::SORTING_ORDER_ON_TOP;
}

void MRG_BoardManager::SetOrderInLayer(MRG_ClickableNode& view, MRG_ObjectLocationEnum location, bool changeDefault) {
    const int order = SortingOrderOf(location);
    if (engine::SortingGroup* group = view.SortingGroup()) group->sortingOrder = order;
    const engine::Vector3 at = view.transform().position();
    // Depth mirrors the order with the sign flipped, so order 5 gives z = -5 and a higher order
    // gets a lower z. x and y are kept. Sorting group and depth are set together so that they
    // agree.
    view.transform().setPosition({at.x, at.y, -static_cast<float>(order)});
    if (changeDefault) view.DefaultOrderInLayer = order;
}

// Row-major index: on a board 7 wide, (2, 3) gives 3 * 7 + 2 = 23. It does no range check, and a
// negative coordinate becomes a huge size_t, so check the point first.
size_t MRG_BoardManager::Offset(engine::Vector2Int point) const {
    return static_cast<size_t>(point.y) * static_cast<size_t>(boardSizeHorizontally) + static_cast<size_t>(point.x);
}

bool MRG_BoardManager::Contains(engine::Vector2Int point) const {
    // The sign tests must precede Offset, which cannot take negatives. OutOfBoardIndex fails at
    // the first one, which is how nodes without a cell are told apart. The last test covers a
    // board size that _cells does not match yet.
    return point.x >= 0 && point.y >= 0 && point.x < boardSizeHorizontally && point.y < boardSizeVertically &&
           Offset(point) < _cells.size();
}

// Scans the whole grid. From (2, 2) with matches at (3, 1), (1, 2) and (3, 2), the first sets best
// to about 1.41, the second replaces it with 1, and the third only equals that and loses. Without
// a match the result is the point passed in, so callers must look at found.
template <class Test>
engine::Vector2Int MRG_BoardManager::FindNearestNodeByPredicate(engine::Vector2Int point, bool& found,
                                                                Test test) const {
    found = false;
    engine::Vector2Int result = point;
    float best = std::numeric_limits<float>::max();
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            const MRG_NodeData* node = GetMergeNodeAtPoint({x, y});
            if (!node || !test(*node)) continue;
            const float distance = Distance(point, {x, y});
            if (distance < best) {
                best = distance;
                result = {x, y};
                found = true;
            }
        }
    }
    return result;
}

engine::Vector2Int MRG_BoardManager::FindNearestEmptyNodeByIndex(engine::Vector2Int point, bool& found) const {
    return FindNearestNodeByPredicate(point, found, [](const MRG_NodeData& node) { return node.IsEmpty(); });
}

engine::Vector2Int MRG_BoardManager::FindNearestLockedNodeByIndex(engine::Vector2Int point, bool& found) const {
    const auto* orbs = Root::Managers::Lookup<MRG_EnergyOrbWatch>();
    return FindNearestNodeByPredicate(point, found, [orbs](const MRG_NodeData& node) {
        // Without an orb watch every locked node qualifies. With one, cells already targeted by an
        // orb are skipped, so a second orb picks another.
        return node.IsLocked() && !(orbs && orbs->IsItemLockedByEnergyOrb(node));
    });
}

engine::Vector2Int MRG_BoardManager::FindNearestEmptyNodeByPosition(engine::Vector2 position, bool& found) const {
    found = false;
    // (0, 0) is also a real cell, so only found tells a failed search from a hit there.
    engine::Vector2Int result{0, 0};
    float best = std::numeric_limits<float>::max();
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            const MRG_NodeData* node = GetMergeNodeAtPoint({x, y});
            if (!node || !node->IsEmpty()) continue;
            const float distance = (position - GetPositionFromPoint(x, y)).length();
            if (distance < best) {
                best = distance;
                result = {x, y};
                found = true;
            }
        }
    }
    return result;
}

int MRG_BoardManager::GetEmptyNodesAmount() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](const std::shared_ptr<MRG_NodeData>& node) {
        return node && node->IsEmpty();
    }));
}

// The node stays in its cell until the frame ends, so lookups still return it in the meantime. A
// node that no shared_ptr owns loses its view but gets no reset.
void MRG_BoardManager::DestroyPiece(MRG_NodeData& nodeData) {
    DescriptionForgets(nodeData);
    if (MRG_ClickableNode* view = nodeData.ClickableNode()) engine::destroy(view->gameObject());
    WaitAndResetNode(nodeData);
}

void MRG_BoardManager::WaitAndResetNode(MRG_NodeData& nodeData) {
    // The routine holds this share across the wait, so the node survives even if its cell is
    // overwritten or the board is cleared first.
    std::shared_ptr<MRG_NodeData> node = Share(&nodeData);
    if (!node) return;
    startRoutine(ResetAtEndOfFrame(std::move(node)));
}

// The share is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle after the wait. The event comes after the reset, so listeners find the
// cell already updated, and it carries the old node, not the replacement.
engine::Routine MRG_BoardManager::ResetAtEndOfFrame(std::shared_ptr<MRG_NodeData> node) {
    co_await engine::EndOfFrame{};
    ResetNode(*node);
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnResetNode(node.get());
}

MRG_NodeData* MRG_BoardManager::ResetNode(MRG_NodeData& nodeData) {
    // This can drop the board's last share, and nodeData is still read below. For a node kept out
    // of the board the caller must therefore hold its own share, as ResetAtEndOfFrame does.
    std::erase_if(_outOfBoard,
                  [&nodeData](const std::shared_ptr<MRG_NodeData>& kept) { return kept.get() == &nodeData; });
    RemoveItemFromBubble(nodeData);
    // A node without a cell leaves nothing to empty, so the work ends with the two lists.
    if (!Contains(nodeData.Index)) return nullptr;
    // A cell another piece has taken since (a merge result, a pushed piece) keeps that piece.
    std::shared_ptr<MRG_NodeData>& cell = _cells[Offset(nodeData.Index)];
    // The occupant is returned unchanged. If the cell is null, holds this node or holds another
    // empty one, it gets a fresh empty node.
    if (cell && cell.get() != &nodeData && !cell->IsEmpty()) return cell.get();
    auto empty = std::make_shared<MRG_NodeData>();
    empty->Init(nodeData.Index, GetPositionFromPoint(nodeData.Index));
    empty->oldIndex = nodeData.Index;
    cell = std::move(empty);
    return cell.get();
}

// Replaces whatever the cell held and releases the board's share of it. The cell the node came
// from is not touched.
MRG_NodeData* MRG_BoardManager::SetBoardPiece(std::shared_ptr<MRG_NodeData> node) {
    if (!node) return nullptr;
    if (!Contains(node->Index)) return KeepOutOfBoard(std::move(node));
    // Has to run before the move below, which leaves node null. A landed piece would otherwise
    // stay listed as out of the board too.
    std::erase_if(_outOfBoard, [&node](const std::shared_ptr<MRG_NodeData>& kept) { return kept == node; });
    std::shared_ptr<MRG_NodeData>& cell = _cells[Offset(node->Index)];
    cell = std::move(node);
    return cell.get();
}

MRG_NodeData* MRG_BoardManager::KeepOutOfBoard(std::shared_ptr<MRG_NodeData> node) {
    if (!node) return nullptr;
    // Taken before the move, after which node no longer points at anything. Adding the same node
    // twice leaves a single entry.
    MRG_NodeData* kept = node.get();
    if (std::find(_outOfBoard.begin(), _outOfBoard.end(), node) == _outOfBoard.end()) {
        _outOfBoard.push_back(std::move(node));
    }
    return kept;
}

// For a node that no shared_ptr owns, lock returns null, where shared_from_this would throw.
std::shared_ptr<MRG_NodeData> MRG_BoardManager::Share(MRG_NodeData* node) {
    return node ? node->weak_from_this().lock() : nullptr;
}

// A missing config or sheet counts as no row, in which case InstantiateBoard warns about each
// named cell and leaves it empty.
bool MRG_BoardManager::HasPieceRow(const std::string& id) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_PiecesSheet* pieces = config ? config->PiecesSheet() : nullptr;
    return pieces && pieces->GetMergePiecesSheetDataById(id);
}

engine::Vector2Int MRG_BoardManager::GetPointFromPosition(engine::Vector2 position) const {
    const Root::BoardBordersController* borders = BoardBordersController();
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    // Also guards the divisions below against a zero piece size.
    if (!data || data->SizeOfPiece <= 0) return {0, 0};
    const float s = data->SizeOfPiece;
    const float d = data->DistanceBetweenPieces;
    // y is divided by -s because rows count downwards while positions fall. With s = 100 and d =
    // 10, position (260, -130) gives 2.5 and 1.2, hence cell (2, 1). The result is not clamped and
    // can lie off the board, so pass it through a checked lookup such as GetMergeNodeAtPoint.
    return {RoundHalfToEven((position.x - d) / s), RoundHalfToEven((position.y + d) / -s)};
}

// Snaps by going to a cell index and back. It ignores whether the cell is occupied or even on the
// board.
engine::Vector2 MRG_BoardManager::FindNearestNode(engine::Vector2 position) const {
    return GetPositionFromPoint(GetPointFromPosition(position));
}

engine::Vector3 MRG_BoardManager::GetRandomPositionOutsideBoard() const {
    const Root::BoardBordersController* borders = BoardBordersController();
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    if (!data) return {};
    engine::Random& random = engine::Random::shared();
    // x and y are drawn independently, each between its own pair of borders.
    return {random.range(data->LeftBorder, data->RightBorder), random.range(data->BottomBorder, data->TopBorder), 0};
}

// Scales by the ratio of screen width to reference width and rounds down: 100 on a 1440 screen
// with reference 1080 gives 133. Without a positive reference the width is only rounded down.
int MRG_BoardManager::GetWidthRelativeToResolution(float width) const {
    const Root::ROOT_CameraManager* camera = Root::Managers::CameraManager();
    const float reference = camera ? camera->ReferenceWidth() : 0;
    if (reference <= 0) return static_cast<int>(std::floor(width));
    return static_cast<int>(std::floor(width * static_cast<float>(engine::Screen::width()) / reference));
}

// Uses the height ratio alone, so a square scaled through both methods stays square only if the
// two ratios match.
int MRG_BoardManager::GetHeightRelativeToResolution(float height) const {
    const Root::ROOT_CameraManager* camera = Root::Managers::CameraManager();
    const float reference = camera ? camera->ReferenceHeight() : 0;
    if (reference <= 0) return static_cast<int>(std::floor(height));
    return static_cast<int>(std::floor(height * static_cast<float>(engine::Screen::height()) / reference));
}

// Null means off the board or a cell not filled yet. The pointer is borrowed, so do not keep it
// past the end of a frame in which the cell may be reset.
MRG_NodeData* MRG_BoardManager::GetMergeNodeAtPoint(engine::Vector2Int point) const {
    return Contains(point) ? _cells[Offset(point)].get() : nullptr;
}

MRG_NodeData* MRG_BoardManager::GetMergeBackgroundNodeAtPoint(engine::Vector2Int point) const {
    // The unchecked cast relies on the background holding MRG_NodeData objects, which is what
    // LayOutBackground stores.
    return static_cast<MRG_NodeData*>(Mechanics::BoardManager::GetBackgroundNodeAtPoint(point));
}

// Lets callers that know only the base class read the nodes in _cells.
Mechanics::NodeData* MRG_BoardManager::GetNodeAtPoint(engine::Vector2Int point) const {
    return GetMergeNodeAtPoint(point);
}

// Gives what the layout placed on the cell, not what is there now, since elements changes only in
// Init. The range is tested against elements and not through Contains, so records can be read
// before _cells is sized.
const MergeLevelDataSheetObjectData* MRG_BoardManager::Element(engine::Vector2Int point) const {
    if (point.x < 0 || point.y < 0 || point.x >= boardSizeHorizontally || point.y >= boardSizeVertically)
        return nullptr;
    const size_t offset = Offset(point);
    return offset < elements.size() ? &elements[offset] : nullptr;
}

// Stores a plain pointer once per node. ResetNode and ClearBoard take it out again, so the list
// does not outlive the nodes they release.
void MRG_BoardManager::AddItemToBubble(MRG_NodeData& node) {
    if (std::find(_itemsInBubble.begin(), _itemsInBubble.end(), &node) == _itemsInBubble.end()) {
        _itemsInBubble.push_back(&node);
    }
}

// Does nothing if the node is not listed, so ResetNode can call it for any node.
void MRG_BoardManager::RemoveItemFromBubble(MRG_NodeData& node) { std::erase(_itemsInBubble, &node); }

}  // namespace Merge
