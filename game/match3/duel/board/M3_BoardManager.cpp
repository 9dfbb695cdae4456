/*
 * Builds a match-3 board from a level sheet, keeps it filled during play and empties cells when
 * pieces are destroyed. Init and UpdatePiecesSpawnProbability supply size, weights and queued
 * pieces. InitBoard then makes the cells and backgrounds, and InstantiateBoard fills them, removes
 * starting runs and draws the outline. In play, destruction turns cells Empty and
 * FillEmptyNodesDown pulls pieces down or spawns new ones for the movement manager to animate. A
 * cell's value is what the rules read, while its piece is the picture and may lag behind or be
 * missing. Row 0 is the top and y grows downwards.
 */
#include "game/match3/duel/board/M3_BoardManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/regex.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/modes/BoardCONSTANTS.h"
#include "game/data/modes/BoardLevelDataSheet.h"
#include "game/data/modes/BoardLevelSheetData.h"
#include "game/data/modes/BoardLevelSheetObjectData.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/board/BoardPlaceholderData.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/base/M3_TilesFactory.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/board/M3_RunScanner.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_EndOfDuel.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_BoardManager, Mechanics::BoardManager)

M3_BoardManager* M3_Managers::BoardManager() { return Find<M3_BoardManager>(); }

namespace {

using engine::Vector2Int;

// The weight keys of the level settings, in the order they are read.
constexpr std::pair<const char*, M3_NodeTypeEnum> kBoardWeightKeys[] = {
    {"chaosMana", M3_NodeTypeEnum::ChaosMana},
    {"moonMana", M3_NodeTypeEnum::MoonMana},
    {"sunMana", M3_NodeTypeEnum::SunMana},
    {"starMana", M3_NodeTypeEnum::StarMana},
    {"skull", M3_NodeTypeEnum::Skull},
    {"fire", M3_NodeTypeEnum::Fire},
    {"ice", M3_NodeTypeEnum::Ice},
    {"coin", M3_NodeTypeEnum::Coin},
    {"diamond", M3_NodeTypeEnum::Diamond},
};
// The ordinary kinds are walked by number from Skull to StarMana, so the order of the enum matters
// here. A kind placed outside this range is not drawn when the bag is empty.
constexpr int kBoardFirstSpawnable = static_cast<int>(M3_NodeTypeEnum::Skull);
constexpr int kBoardLastSpawnable = static_cast<int>(M3_NodeTypeEnum::StarMana);
// More queued pieces of one entry than the largest board holds is a typo; it would exhaust memory.
constexpr int kBoardMaxPredeterminedCount = Root::BoardCONSTANTS::MAX_BOARD_SIDE * Root::BoardCONSTANTS::MAX_BOARD_SIDE;
// New pieces start this many rows above the board, plus the column's count of pieces on the way.
constexpr int kBoardSpawnRowsAbove = 4;

// Pieces do not fall through these two kinds, so a hole right below one can only be filled
// diagonally.
bool BoardBlocksFall(M3_NodeTypeEnum kind) { return kind == M3_NodeTypeEnum::Abyss || kind == M3_NodeTypeEnum::Growth; }

Vector2Int BoardStep(Vector2Int cell, Vector2Int step, int times) {
    return {cell.x + step.x * times, cell.y + step.y * times};
}

M3_PieceMovementManager* BoardMovement() { return M3_Managers::PieceMovementManager(); }

// A cell without a piece, or a game without a movement manager, counts as settled.
bool BoardIsInMovementList(const M3_Node& node) {
    const M3_NodePiece* piece = node.GetPiece();
    M3_PieceMovementManager* movement = BoardMovement();
    return piece && movement && movement->IsInMovementList(*piece);
}

}  // namespace

void M3_BoardManager::fields(engine::Fields& f) {
    Mechanics::BoardManager::fields(f);
    f("chessBackgroundOneTemplate", chessBackgroundOneTemplate)(
        "chessBackgroundTwoTemplate", chessBackgroundTwoTemplate)("_boardBorderLineTemplate", _boardBorderLineTemplate)(
        "_boardBorderCornerTemplate", _boardBorderCornerTemplate)("_defaultPieceSpawnProbability",
                                                                  _defaultPieceSpawnProbability);
}

// Has to run before InitBoard, which reads the board size set here. Without a sheet or layout the
// size stays as it was.
void M3_BoardManager::Init(M3_GameplayCore* gameplayCore, const Root::BoardLevelDataSheet* levelDataSheet) {
    _gameplayCore = gameplayCore;
    _m3LevelDataSheet = levelDataSheet;
    _randomBagEmptyLogged = false;
    const Root::BoardLevelSheetData* layout = levelDataSheet ? levelDataSheet->BoardLevelData.get() : nullptr;
    if (layout) {
        if (Root::BoardBordersController* borders = BoardBordersController())
            borders->Init(layout->width, layout->height);
        SetBoardSize(layout->width, layout->height);
    }
    if (M3_TilesManager* tiles = M3_Managers::TilesManager()) {
        tiles->Init(boardParent ? &boardParent->transform() : nullptr);
    }
    if (const M3_MainConfig* config = M3_MainConfig::Current()) {
        // A template already set on this component wins, and the config only fills the gaps.
        if (!_boardBorderLineTemplate) _boardBorderLineTemplate = config->DefaultBorderLinePf();
        if (!_boardBorderCornerTemplate) _boardBorderCornerTemplate = config->DefaultBorderCornerPf();
    }
}

// ---- spawn weights and the predetermined queue ----

void M3_BoardManager::UpdatePiecesSpawnProbability(const Root::ROOT_LevelSettings& settings,
                                                   const std::vector<M3_NodeTypeEnum>& tileKinds) {
    UpdatePiecesSpawnProbability(settings.Rows(), tileKinds);
}

void M3_BoardManager::UpdatePiecesSpawnProbability(const std::map<std::string, std::string>& settings,
                                                   const std::vector<M3_NodeTypeEnum>& tileKinds) {
    // Each known key gets an entry. A key missing from the settings reads as empty text, fails to
    // parse and takes the default weight, not 0. To keep a kind off the board the settings have to
    // give it 0 explicitly.
    ProbabiltyOfSpawningEachPiece.clear();
    for (const auto& [key, kind] : kBoardWeightKeys) {
        const auto found = settings.find(key);
        const std::string text = found == settings.end() ? std::string() : found->second;
        std::optional<int32_t> weight = engine::parseInt(text);
        if (!weight) {
            Root::ROOT_DebugManager::Error("Couln't parse int value from probability Key - " + text +
                                           ". Returning default value - 1");
            weight = _defaultPieceSpawnProbability;
        }
        ProbabiltyOfSpawningEachPiece[kind] = *weight;
    }
    _valueRandomList.clear();
    for (M3_NodeTypeEnum kind : tileKinds) {
        if (kind == M3_NodeTypeEnum::None) continue;
        // The bag holds each kind as many times as its weight, so an even draw becomes a weighted
        // one. With skull at 3 and coin at 1 the bag has four entries and a skull comes up three
        // times in four. A negative weight adds nothing, and a kind outside tileKinds is not in
        // the bag whatever its weight.
        _valueRandomList.insert(_valueRandomList.end(),
                                static_cast<size_t>(std::max(0, GetPieceSpawnProbabilityByType(kind))), kind);
    }
    _randomBagEmptyLogged = false;
    CheckSpawnableKinds();
    if (const auto found = settings.find("predeterminedSpawnValues"); found != settings.end()) {
        // The values are appended, so any still queued from before come out first.
        ReadPredeterminedSpawnValues(found->second);
    }
}

// This only reports. It looks at the weights read from the settings, not at the bag, and the board
// is built either way.
void M3_BoardManager::CheckSpawnableKinds() const {
    const auto count = std::count_if(ProbabiltyOfSpawningEachPiece.begin(), ProbabiltyOfSpawningEachPiece.end(),
                                     [](const auto& entry) { return entry.second > 0; });
    if (count >= 3) return;
    Root::ROOT_DebugManager::Error("There is only " + std::to_string(count) +
                                   " available node types to spawn, according to probability values from sheets. "
                                   "It's too few.");
}

void M3_BoardManager::ReadPredeterminedSpawnValues(const std::string& text) {
    static const engine::Regex pieceType(PIECE_TYPE_PAT, engine::RegexOptions::IgnoreCase);
    // Matches are read from left to right, and that is the order in which the pieces will appear.
    // Group 1 is the count and group 2 the kind. An entry with an unknown kind is logged and
    // skipped without losing the ones after it.
    for (const engine::RegexMatch& match : pieceType.searchAll(text)) {
        const std::string& name = match.group(2).text;
        const std::optional<M3_NodeTypeEnum> kind = ParseNodeType(name);
        if (!kind) {
            Root::ROOT_DebugManager::Error(M3_TilesFactory::NodeTypeError(name));
            continue;
        }
        // A count that does not parse or is negative becomes 0, so the entry adds no pieces. The
        // limit below applies to each entry, not to the whole queue.
        int count = std::max(0, engine::parseIntOr0(match.group(1).text));
        if (count > kBoardMaxPredeterminedCount) {
            Root::ROOT_DebugManager::Error("predeterminedSpawnValues: the count of \"" + match.text() +
                                           "\" is more than " + std::to_string(kBoardMaxPredeterminedCount) +
                                           " and is cut to it");
            count = kBoardMaxPredeterminedCount;
        }
        _predeterminedSpawnValues.insert(_predeterminedSpawnValues.end(), static_cast<size_t>(count), *kind);
    }
}

// The kinds in the switch get 0 before the table is consulted, which keeps them out of both the
// bag and the repair of the starting board. They can still come from a sheet cell or the
// predetermined queue. A kind without a table entry gives 0 as well.
int32_t M3_BoardManager::GetPieceSpawnProbabilityByType(M3_NodeTypeEnum type) const {
    switch (type) {
        case M3_NodeTypeEnum::Empty:
        case M3_NodeTypeEnum::Abyss:
        case M3_NodeTypeEnum::DestroyHorizontalLine:
        case M3_NodeTypeEnum::DestroyVerticalLine:
        case M3_NodeTypeEnum::Destroy8:
        case M3_NodeTypeEnum::Destroy24: return 0;
        default: break;
    }
    const auto found = ProbabiltyOfSpawningEachPiece.find(type);
    return found == ProbabiltyOfSpawningEachPiece.end() ? 0 : found->second;
}

// Predetermined pieces go first, in the order they were read. Building the board already uses them
// up, since each cell the sheet leaves open takes its kind from here.
M3_NodeTypeEnum M3_BoardManager::GetNextPiece() {
    if (_predeterminedSpawnValues.empty()) return GetRandomPiece();
    const M3_NodeTypeEnum next = _predeterminedSpawnValues.front();
    _predeterminedSpawnValues.pop_front();
    return next;
}

M3_NodeTypeEnum M3_BoardManager::GetRandomPiece() {
    engine::Random& random = engine::Random::shared();
    if (!_valueRandomList.empty()) {
        // The upper bound of range is exclusive, so the size of the list can be passed as it is.
        return _valueRandomList[static_cast<size_t>(random.range(0, static_cast<int>(_valueRandomList.size())))];
    }
    // An empty bag would leave holes the cascade never fills: any ordinary kind that can be made.
    if (!_randomBagEmptyLogged) {
        Root::ROOT_DebugManager::Error(
            "The bag of pieces to spawn is empty (every weight is 0 or the Tiles sheet has no rows): pieces are "
            "drawn evenly from the ordinary kinds.");
        _randomBagEmptyLogged = true;
    }
    std::vector<M3_NodeTypeEnum> kinds;
    const M3_TilesManager* tiles = M3_Managers::TilesManager();
    for (int kind = kBoardFirstSpawnable; kind <= kBoardLastSpawnable; ++kind) {
        const auto type = static_cast<M3_NodeTypeEnum>(kind);
        // Without a tiles manager no template can be checked, and the whole range qualifies.
        if (!tiles || tiles->HasTemplate(type)) kinds.push_back(type);
    }
    // With no template at all the cell still gets a kind that counts as filled, so refilling does
    // not come back to it again and again.
    if (kinds.empty()) return M3_NodeTypeEnum::Skull;
    return kinds[static_cast<size_t>(random.range(0, static_cast<int>(kinds.size())))];
}

// ---- building the board ----

std::unique_ptr<Mechanics::NodeData> M3_BoardManager::CreateNode() { return std::make_unique<M3_Node>(); }

void M3_BoardManager::InitBoard() {
    // The base class goes first because the loop below reads the finished nodes.
    Mechanics::BoardManager::InitBoard();
    // One counter per column. SpawnAbove indexes this by x without a check, so it has to match the
    // board's width before any piece is spawned from above.
    _spawnedIndexArray.assign(static_cast<size_t>(std::max(0, boardSizeHorizontally)), 0);
    _markedForDestruction.Clear();
    // Without both patterns the nodes get no background. The outline is then missing too, since
    // its parts hang on the backgrounds.
    if (!chessBackgroundOneTemplate || !chessBackgroundTwoTemplate) return;
    const float size = PieceSize();
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            M3_Node* node = GetNodeAt(x, y);
            // Cells alternate like a chessboard: (0, 0) takes the first pattern, (1, 0) the second
            // and (1, 1) the first again.
            const engine::GameObject& pattern =
                (x + y) % 2 == 0 ? *chessBackgroundOneTemplate : *chessBackgroundTwoTemplate;
            engine::GameObject* background =
                engine::instantiate(pattern, backgroundParent ? &backgroundParent->gameObject() : nullptr);
            auto* rect = background ? background->getComponent<engine::RectTransform>() : nullptr;
            if (!rect) continue;
            rect->transform().setLocalScale({size, size, 1});
            rect->setAnchoredPosition(node->AnchoredPosition());
            node->AssignBackground(rect);
        }
    }
}

void M3_BoardManager::InstantiateBoard() {
    _predeterminedBoardValues.clear();
    // Cells are filled left to right from the top row down, so the first predetermined piece lands
    // in the topmost, leftmost cell the sheet leaves open.
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            M3_Node* node = GetNodeAt(x, y);
            const M3_NodeTypeEnum kind = SheetKindAt(x, y);
            if (static_cast<int>(kind) <= 0) {
                // Left without a piece: it reads as waiting to be filled.
                node->value = M3_NodeTypeEnum::Empty;
                continue;
            }
            if (kind == M3_NodeTypeEnum::Abyss) node->ToggleBackground(false);
            SpawnNewPiece(kind, *node);
        }
    }
    SetBoardSize();
    SetBoardOnCenter();
    // Runs are removed while the sheet's cells are still on record, so that those are changed
    // last. The list is then cleared, and a later refill may change any cell.
    VerifyBoard();
    _predeterminedBoardValues.clear();
    DrawBoardOutline();
}

M3_NodeTypeEnum M3_BoardManager::SheetKindAt(int x, int y) {
    const Root::BoardLevelSheetData* layout = _m3LevelDataSheet ? _m3LevelDataSheet->BoardLevelData.get() : nullptr;
    // The sheet is addressed by row first, unlike the board's x and y.
    const Root::BoardLevelSheetObjectData* cell = layout ? layout->At(y, x) : nullptr;
    if (!cell || cell->name.empty()) return GetNextPiece();
    // The cell is recorded before its name is parsed, so a cell with an unknown kind also counts
    // as fixed by the sheet.
    _predeterminedBoardValues.push_back({x, y});
    if (const std::optional<M3_NodeTypeEnum> kind = ParseNodeType(cell->name)) return *kind;
    Root::ROOT_DebugManager::Error(M3_TilesFactory::NodeTypeError(cell->name));
    return M3_NodeTypeEnum::None;
}

// Gives 0 when there are no borders or no placeholder data. Backgrounds and flying pieces then get
// size 0.
float M3_BoardManager::PieceSize() const {
    const Root::BoardBordersController* borders = BoardBordersController();
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    return data ? data->SizeOfPiece : 0.f;
}

// ---- the starting board without runs ----

void M3_BoardManager::VerifyBoard() {
    // Takes cells in runs at random and tries to give each another kind. After a success the runs
    // are scanned anew, because one change can free several cells: altering the middle of three
    // clears all of them. This comes to an end, since a cell that cannot be repaired leaves the
    // candidates, and a repaired one is in no run, so it cannot have created a new one.
    M3_CellSet candidates = GetAllConnectedPiecesVer2();
    if (candidates.empty()) return;
    engine::Random& random = engine::Random::shared();
    KeepSheetCells(candidates);
    while (!candidates.empty()) {
        const Vector2Int point = candidates[static_cast<size_t>(random.range(0, static_cast<int>(candidates.size())))];
        candidates.Remove(point);
        if (!RepairCell(point)) continue;
        candidates = GetAllConnectedPiecesVer2();
        if (candidates.empty()) return;
        KeepSheetCells(candidates);
    }
    Root::ROOT_DebugManager::Error(
        "Match3 board manager was not able to generate a board without existing connections");
}

// Expects at least one candidate. If only cells fixed by the sheet are left, the sheet itself
// contains the run. Its cells then lose their protection for the rest of the repair, and the runs
// are scanned again so that there is something to work on.
void M3_BoardManager::KeepSheetCells(M3_CellSet& candidates) {
    for (Vector2Int cell : _predeterminedBoardValues) candidates.Remove(cell);
    if (!candidates.empty()) return;
    Root::ROOT_DebugManager::Error(
        "Predetermined board pieces for Match3 level generate connections, that should not happen, please check board "
        "sheet for level");
    candidates = GetAllConnectedPiecesVer2();
    _predeterminedBoardValues.clear();
}

// Tries each allowed kind once, in random order, until the cell is in no run. If skull, fire and
// ice have weights and the cell holds a skull, fire and ice are tried. If both still form a run,
// NewValue has nothing left, answers Empty, and the skull is put back. False means the board holds
// the same kinds as before.
bool M3_BoardManager::RepairCell(Vector2Int point) {
    const M3_NodeTypeEnum before = GetValueAtPoint(point);
    std::vector<M3_NodeTypeEnum> tried;
    while (true) {
        const M3_NodeTypeEnum current = GetValueAtPoint(point);
        if (std::find(tried.begin(), tried.end(), current) == tried.end()) tried.push_back(current);
        const M3_NodeTypeEnum next = NewValue(tried);
        if (next == M3_NodeTypeEnum::Empty) {
            ForceChangeValueAtPoint(point, before);
            return false;
        }
        // The kind is really placed in the cell, because IsPartOfRun reads it from the board.
        ForceChangeValueAtPoint(point, next);
        if (!IsPartOfRun(point)) return true;
    }
}

// A kind qualifies with any weight above 0, and the weights play no further part: 1 and 50 are
// equally likely here. Empty means that each allowed kind has been tried.
M3_NodeTypeEnum M3_BoardManager::NewValue(const std::vector<M3_NodeTypeEnum>& tried) {
    const M3_TilesManager* tiles = M3_Managers::TilesManager();
    const int last = tiles ? tiles->GetPieceListLength() - 1 : kBoardLastSpawnable;
    std::vector<M3_NodeTypeEnum> kinds;
    for (int kind = kBoardFirstSpawnable; kind <= last; ++kind) {
        const auto type = static_cast<M3_NodeTypeEnum>(kind);
        if (GetPieceSpawnProbabilityByType(type) > 0 && std::find(tried.begin(), tried.end(), type) == tried.end()) {
            kinds.push_back(type);
        }
    }
    if (kinds.empty()) return M3_NodeTypeEnum::Empty;
    return kinds[static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(kinds.size())))];
}

// ---- pieces in cells ----

M3_NodePiece* M3_BoardManager::SpawnNewPiece(M3_NodeTypeEnum nodeType, M3_Node& nodeToAssign) {
    // The piece stands in its cell at once. Falling pieces use the overload with a separate start
    // index instead.
    M3_NodePiece* piece = SpawnNewPiece(nodeType, nodeToAssign, nodeToAssign.Index);
    if (piece && piece->Rect()) piece->Rect()->setAnchoredPosition(nodeToAssign.AnchoredPosition());
    return piece;
}

M3_NodePiece* M3_BoardManager::SpawnNewPiece(M3_NodeTypeEnum nodeType, M3_Node& nodeToAssign, Vector2Int spawnIndex) {
    // The piece still held by the cell goes back to the pool. A caller that wants to keep that
    // piece on screen or move it elsewhere has to clear the node's pointer first, as EmptyCell,
    // ReassignNodePiece and EmptyAllCells do.
    if (M3_NodePiece* old = nodeToAssign._piece.get()) old->ReturnToPool();
    nodeToAssign._piece = nullptr;
    // Without a template the cell still takes the kind, so the board's rules hold.
    nodeToAssign.value = nodeType;
    nodeToAssign._isPieceEmpty = false;
    M3_TilesManager* tiles = M3_Managers::TilesManager();
    M3_NodePiece* piece = tiles ? tiles->GetPieceByType(nodeType) : nullptr;
    if (!piece) return nullptr;
    piece->SetIndex(spawnIndex);
    // The picture is moved to its start position before the cell takes the piece. With a start
    // index of (2, -4) it begins above column 2.
    if (piece->Rect()) piece->Rect()->setAnchoredPosition(piece->_position);
    // One falling in from above the board shows once it is on the board.
    piece->HideUntilInsideBoard(spawnIndex.y < 0);
    nodeToAssign.SetPiece(*piece, true);
    return piece;
}

void M3_BoardManager::EmptyCell(M3_Node& node) {
    // The piece that was there stays with its destroy animation; only the cell lets it go.
    node._piece = nullptr;
    SpawnNewPiece(M3_NodeTypeEnum::Empty, node);
}

// A point off the board reads as None, so scans may step over the edge without checking bounds.
M3_NodeTypeEnum M3_BoardManager::GetValueAtPoint(Vector2Int point) const {
    const M3_Node* node = GetMatch3NodeAtPoint(point);
    return node ? node->value : M3_NodeTypeEnum::None;
}

// Changes only the kind the rules read. The piece on screen stays as it is, and the same goes for
// SwapNodesValues, where a second call with the same points undoes the first.
void M3_BoardManager::SetValueAtPoint(Vector2Int point, M3_NodeTypeEnum value) {
    if (M3_Node* node = GetMatch3NodeAtPoint(point)) node->value = value;
}

void M3_BoardManager::SwapNodesValues(Vector2Int one, Vector2Int two) {
    M3_Node* first = GetMatch3NodeAtPoint(one);
    M3_Node* second = GetMatch3NodeAtPoint(two);
    if (first && second) std::swap(first->value, second->value);
}

// Replaces both the kind and the piece, with no fall. A point off the board is ignored.
void M3_BoardManager::ForceChangeValueAtPoint(Vector2Int point, M3_NodeTypeEnum value) {
    M3_Node* node = GetMatch3NodeAtPoint(point);
    if (!node) return;
    node->RemovePiece();
    SpawnNewPiece(value, *node);
}

M3_Node* M3_BoardManager::GetNodeAt(int x, int y) const { return GetMatch3NodeAtPoint({x, y}); }

M3_Node* M3_BoardManager::GetMatch3NodeAtPoint(Vector2Int point) const {
    // The cast holds because CreateNode makes each cell of this board an M3_Node.
    return static_cast<M3_Node*>(GetNodeAtPoint(point));
}

int M3_BoardManager::CountNumberOfNodesOfSelectedType(M3_NodeTypeEnum type) const {
    return static_cast<int>(GetAllNodesOfType(type).size());
}

M3_CellSet M3_BoardManager::GetAllNodesOfType(M3_NodeTypeEnum type) const {
    M3_CellSet cells;
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            if (GetValueAtPoint({x, y}) == type) cells.Add({x, y});
        }
    }
    return cells;
}

// Compares squared distances, which gives the same order without a root. From (2, 2) the cell (3,
// 3) at 2 beats (2, 0) at 4. On a tie the cell met first wins, row by row from the top, so (1, 2)
// comes before (3, 2). The starting cell counts as well. Without a match the start index is
// returned, so success has to be checked.
Vector2Int M3_BoardManager::FindNearestNodeByPredicate(Vector2Int index,
                                                       const std::function<bool(const M3_Node&)>& predicate,
                                                       bool& success) const {
    success = false;
    Vector2Int nearest = index;
    long best = 0;
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            const M3_Node* node = GetNodeAt(x, y);
            if (!node || !predicate(*node)) continue;
            const long dx = x - index.x;
            const long dy = y - index.y;
            const long distance = dx * dx + dy * dy;
            if (success && distance >= best) continue;
            success = true;
            best = distance;
            nearest = {x, y};
        }
    }
    return nearest;
}

// ---- refilling ----

bool M3_BoardManager::FillEmptyNodesDown() {
    bool filled = false;
    // Rows go from the bottom up. A piece that drops leaves its hole in a higher row, which is
    // handled later in the same pass.
    for (int y = boardSizeVertically - 1; y >= 0; --y) {
        _refillVertical.clear();
        _refillDiagonal.clear();
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            // The whole row is sorted before anything in it moves, because a fill changes the
            // cells above that the check reads.
            if (GetValueAtPoint({x, y}) != M3_NodeTypeEnum::Empty) continue;
            (CheckIfCanBeFilledVertically({x, y}) ? _refillVertical : _refillDiagonal).push_back(x);
        }
        // Columns go first, so a piece drops straight down before a neighbouring hole can take it
        // sideways. The fill call stands on the left of the "or", since on the right it would be
        // skipped once something had been filled.
        for (int x : _refillVertical) filled = FillVertically({x, y}) || filled;
        for (int x : _refillDiagonal) filled = FillDiagonally({x, y}) || filled;
    }
    M3_PieceMovementManager* movement = BoardMovement();
    // A movement routine that is already running is not started a second time.
    if (movement && !movement->IsBoardMoving) movement->startRoutine(movement->MovePiecesOnBoardRoutine());
    return filled;
}

bool M3_BoardManager::FillVertically(Vector2Int point) {
    // Takes the nearest piece above, however far up it is. With fire in row 0 and holes in rows 1
    // and 2, the hole in row 2 gets the fire. Rows 1 and 0 then have nothing above them and
    // receive new pieces. The caller has already checked that nothing blocks the way.
    for (int y = point.y - 1; y >= 0; --y) {
        const M3_NodeTypeEnum kind = GetValueAtPoint({point.x, y});
        if (kind == M3_NodeTypeEnum::Empty || BoardBlocksFall(kind)) continue;
        ReassignNodePiece(point, {point.x, y});
        return true;
    }
    M3_NodePiece* piece = SpawnAbove(*GetMatch3NodeAtPoint(point));
    M3_PieceMovementManager* movement = BoardMovement();
    if (piece && movement) movement->ResetPiece(*piece);
    return true;
}

// New pieces for one column are stacked above the board so that they do not overlap. With the
// counter at 0 they start at rows -4, -5 and -6. Callers fill lower cells first, so the lowest
// cell gets the piece nearest to the board. The counter only rises here.
M3_NodePiece* M3_BoardManager::SpawnAbove(M3_Node& node) {
    int32_t& onTheWay = _spawnedIndexArray[static_cast<size_t>(node.Index.x)];
    const Vector2Int start{node.Index.x, -onTheWay - kBoardSpawnRowsAbove};
    ++onTheWay;
    return SpawnNewPiece(GetNextPiece(), node, start);
}

bool M3_BoardManager::FillDiagonally(Vector2Int point) {
    // A piece slides sideways only onto settled ground. If the cell below is empty or its piece
    // still moves, the hole waits and false is returned. The bottom row has nothing below it to
    // wait for.
    if (point.y != boardSizeVertically - 1) {
        const M3_Node* below = GetMatch3NodeAtPoint({point.x, point.y + 1});
        if (below->_isPieceEmpty || below->value == M3_NodeTypeEnum::Empty || BoardIsInMovementList(*below))
            return false;
    }
    Vector2Int sources[2];
    int count = 0;
    // The candidates are the upper left and upper right neighbours: for a hole at (3, 4) these are
    // (2, 3) and (4, 3). Cells off the board, kinds that cannot form runs and pieces still moving
    // are passed over. If both remain, chance decides.
    for (int dx : {-1, 1}) {
        const Vector2Int source{point.x + dx, point.y - 1};
        const M3_Node* node = GetMatch3NodeAtPoint(source);
        if (!node || node->value == M3_NodeTypeEnum::None || M3_NeverInRun(node->value)) continue;
        if (node->_isPieceEmpty || BoardIsInMovementList(*node)) continue;
        sources[count++] = source;
    }
    if (count == 0) return false;
    const int pick = count == 1 ? 0 : engine::Random::shared().range(0, 2);
    ReassignNodePiece(point, sources[pick]);
    return true;
}

// The first cell above that is not Empty decides. A hole under an Empty cell under an Abyss gives
// false, because the Abyss blocks. A column that is empty up to the top gives true, since a new
// piece can drop in, and so does a hole in row 0.
bool M3_BoardManager::CheckIfCanBeFilledVertically(Vector2Int point) const {
    for (int y = point.y - 1; y >= 0; --y) {
        const M3_NodeTypeEnum kind = GetValueAtPoint({point.x, y});
        if (kind == M3_NodeTypeEnum::Empty) continue;
        return !BoardBlocksFall(kind);
    }
    return true;
}

void M3_BoardManager::ReassignNodePiece(Vector2Int assignToPoint, Vector2Int assignFromPoint) {
    M3_Node* to = GetMatch3NodeAtPoint(assignToPoint);
    M3_Node* from = GetMatch3NodeAtPoint(assignFromPoint);
    if (!to || !from) return;
    if (M3_NodePiece* old = to->_piece.get()) old->ReturnToPool();
    to->_piece = nullptr;
    M3_NodePiece* piece = from->_piece.get();
    // The kind arrives in the new cell at once, while the picture still has to travel there
    // through the movement list.
    to->value = from->value;
    to->_isPieceEmpty = from->_isPieceEmpty;
    // Has to be cleared before the last line. SpawnNewPiece would otherwise send the piece that
    // has just moved back to the pool.
    from->_piece = nullptr;
    if (piece) {
        to->SetPiece(*piece, true);
        if (M3_PieceMovementManager* movement = BoardMovement()) movement->AddPieceToMovementList(*piece);
    }
    SpawnNewPiece(M3_NodeTypeEnum::Empty, *from);
}

// ---- emptying and refilling the whole board ----

engine::Routine M3_BoardManager::EmptyBoard(bool forceDestroy) {
    // With forceDestroy the pieces vanish at once and nothing is waited for. Otherwise they fall
    // off the board and the routine ends when the last one is gone. The cells are Empty from the
    // start in both cases, apart from Abyss, which stays.
    std::vector<engine::Ptr<M3_NodePiece>> leaving;
    EmptyAllCells(forceDestroy ? nullptr : &leaving);
    while (!leaving.empty()) {
        co_await engine::EndOfFrame{};
        std::erase_if(leaving, [](const engine::Ptr<M3_NodePiece>& piece) {
            // A piece may be destroyed or switched off by something else on its way, and is then
            // simply dropped from the list. One that has stopped moving goes back to the pool
            // here.
            if (!piece || !piece->gameObject().activeSelf()) return true;
            if (piece->UpdateStateOfPiece()) return false;
            piece->ReturnToPool();
            return true;
        });
    }
}

void M3_BoardManager::EmptyAllCells(std::vector<engine::Ptr<M3_NodePiece>>* leaving) {
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = boardSizeVertically - 1; y >= 0; --y) {
            M3_Node* node = GetNodeAt(x, y);
            if (node->value == M3_NodeTypeEnum::Abyss) continue;
            if (M3_NodePiece* piece = node->_piece.get()) {
                if (leaving) {
                    // The target lies below the last row. On a board 8 cells high the rows end at
                    // 7 and the pieces head for row 11.
                    piece->SetIndex({x, boardSizeVertically + 3});
                    leaving->emplace_back(piece);
                } else {
                    piece->ReturnToPool();
                }
            }
            // Cleared before the spawn, so that a piece still falling is not pulled back into the
            // pool.
            node->_piece = nullptr;
            SpawnNewPiece(M3_NodeTypeEnum::Empty, *node);
        }
    }
}

void M3_BoardManager::RefillBoard() {
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        // Bottom up, so that the pieces enter in the order of their cells. In a column three high
        // with its counter at 0, row 2 starts at -4 and row 0 at -6.
        for (int y = boardSizeVertically - 1; y >= 0; --y) {
            M3_Node* node = GetNodeAt(x, y);
            if (node->value != M3_NodeTypeEnum::Abyss) SpawnAbove(*node);
        }
    }
    // The repair can replace pieces that were just spawned. They are handed to the movement
    // manager only afterwards, so that it gets those that are really on the board.
    VerifyBoard();
    M3_PieceMovementManager* movement = BoardMovement();
    if (!movement) return;
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            if (M3_NodePiece* piece = GetNodeAt(x, y)->GetPiece()) movement->ResetPiece(*piece);
        }
    }
}

void M3_BoardManager::ResetBoard() {
    EmptyAllCells(nullptr);
    RefillBoard();
}

void M3_BoardManager::ClearBoard() {
    // The children are listed first, because destroying them while walking the parent could change
    // the list underneath the loop.
    auto children = [](engine::RectTransform* layer) {
        std::vector<engine::GameObject*> objects;
        if (!layer) return objects;
        const engine::GameObject& parent = layer->gameObject();
        for (int i = 0; i < parent.childCount(); ++i) objects.push_back(parent.child(i));
        return objects;
    };
    // Pieces are only switched off, while backgrounds are destroyed and take their outline parts
    // with them. InitBoard creates new backgrounds.
    for (engine::GameObject* object : children(boardParent.get())) object->setActive(false);
    for (engine::GameObject* object : children(backgroundParent.get())) engine::destroy(*object);
}

// ---- the outline ----

void M3_BoardManager::DrawBoardOutline() {
    const engine::RectTransform* lineRect =
        _boardBorderLineTemplate ? _boardBorderLineTemplate->getComponent<engine::RectTransform>() : nullptr;
    // Half the width of a line, used to push lines and corners outwards from the cell's edge. A
    // template 10 wide gives a shift of 5.
    const float h = lineRect ? lineRect->sizeDelta().x / 2 : 0.f;
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            M3_Node& node = *GetNodeAt(x, y);
            const bool upOutside = y == 0;
            auto open = [&](Vector2Int cell) {
                const M3_Node* neighbour = GetMatch3NodeAtPoint(cell);
                return !neighbour || neighbour->value == M3_NodeTypeEnum::Abyss;
            };
            const bool l = open({x - 1, y});
            const bool r = open({x + 1, y});
            const bool d = open({x, y + 1});
            // The top row gets no line along its upper edge, though its corners are still drawn
            // there. For the other rows only an Abyss above counts as open.
            const bool u = open({x, y - 1}) && !upOutside;
            if (node.value != M3_NodeTypeEnum::Abyss) {
                // Anchors count upwards while rows count downwards, so y = 1 is the cell's upper
                // edge. The bottom left cell of a full board gets a left line, a lower line and
                // the corner between them.
                if (l) DrawBorderLine(node, {0, 0.5f}, {-h, 0}, false);
                if (r) DrawBorderLine(node, {1, 0.5f}, {h, 0}, false);
                if (u) DrawBorderLine(node, {0.5f, 1}, {0, h}, true);
                if (d) DrawBorderLine(node, {0.5f, 0}, {0, -h}, true);
                if (l && d) DrawBorderCorner(node, {0, 0}, {-h, -h});
                if (r && d) DrawBorderCorner(node, {1, 0}, {h, -h});
                if (r && (u || upOutside)) DrawBorderCorner(node, {1, 1}, {h, h});
                if (l && (u || upOutside)) DrawBorderCorner(node, {0, 1}, {-h, h});
                continue;
            }
            // A hole draws the inner corners where two real neighbours meet.
            const bool gU = !open({x, y - 1}) && !upOutside;
            // The offsets point the other way than above, because these corners lie inside the
            // hole. A hole at the left edge of the board is open on that side and draws no left
            // corners.
            if (!l && !d) DrawBorderCorner(node, {0, 0}, {h, h});
            if (!r && !d) DrawBorderCorner(node, {1, 0}, {-h, h});
            if (!r && gU) DrawBorderCorner(node, {1, 1}, {-h, -h});
            if (!l && gU) DrawBorderCorner(node, {0, 1}, {h, -h});
        }
    }
}

engine::RectTransform* M3_BoardManager::PlaceOutlinePiece(M3_Node& node, const engine::GameObject* pattern,
                                                          engine::Vector2 anchor, engine::Vector2 offset) {
    engine::RectTransform* background = node.NodeBackground();
    if (!pattern || !background) return nullptr;
    engine::GameObject* piece = engine::instantiate(*pattern, &background->gameObject());
    auto* rect = piece ? piece->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return nullptr;
    // Equal anchors pin the part to one point of the background, so it does not stretch with the
    // cell.
    rect->setAnchorMin(anchor);
    rect->setAnchorMax(anchor);
    rect->setAnchoredPosition(offset);
    return rect;
}

void M3_BoardManager::DrawBorderLine(M3_Node& node, engine::Vector2 anchor, engine::Vector2 offset, bool turned) {
    engine::RectTransform* rect = PlaceOutlinePiece(node, _boardBorderLineTemplate.get(), anchor, offset);
    // The template stands upright, as the left and right edges need it. Upper and lower edges turn
    // it by 90 degrees.
    if (rect && turned) rect->transform().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
}

void M3_BoardManager::DrawBorderCorner(M3_Node& node, engine::Vector2 anchor, engine::Vector2 offset) {
    engine::RectTransform* rect = PlaceOutlinePiece(node, _boardBorderCornerTemplate.get(), anchor, offset);
    if (!rect) return;
    // Corners lie over the lines of their neighbours.
    auto* canvas = rect->gameObject().getComponent<engine::Canvas>();
    if (!canvas) canvas = rect->gameObject().addComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 1;
}

// ---- the fly-away of a destroyed piece ----

void M3_BoardManager::DestroyPieceAnimate(Vector2Int point, engine::RectTransform* target) {
    // The duel is over: nothing flies to the panels any more.
    if (M3_IsEndOfDuelInProgress()) return;
    // Has to be called before the cell is emptied, since it reads the sprite and position of the
    // piece still in it. The piece itself is left alone and only its picture flies. If the piece,
    // the target or the canvas is missing, nothing happens.
    M3_Node* node = GetMatch3NodeAtPoint(point);
    M3_NodePiece* piece = node ? node->_piece.get() : nullptr;
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_FlyingCanvas* canvas = ui ? ui->FlyingCanvas() : nullptr;
    if (!piece || !target || !canvas || !canvas->Template()) return;
    Root::ROOT_FlyingCanvas::FlightOptions options;
    // Without a sprite the error is logged, but the flight still starts.
    if (std::shared_ptr<engine::Sprite> sprite = piece->TileSprite()) {
        options.sprites.push_back(std::move(sprite));
    } else {
        Root::ROOT_DebugManager::Error("Error on retrieving tile sprite returning null! \n");
    }
    const float size = 100 * PieceSize();
    options.imageSizeDelta = {size, size};
    options.target = &target->gameObject();
    canvas->FlyItem(*canvas->Template(), Root::FlyingObjectType::Item,
                    Root::ROOT_FlyingCanvas::WorldPointOf(piece->transform()),
                    Root::ROOT_FlyingCanvas::WorldPointOf(target->transform()), std::move(options));
}

// ---- highlights ----

void M3_BoardManager::HighlightPotentialMoves() {
    // The cells are collected first and then each piece is switched on or off. Highlights of
    // earlier moves therefore go out in the same pass, and without a gameplay core all of them do.
    M3_CellSet movable;
    if (M3_GameplayCore* core = _gameplayCore.get()) {
        for (const CharacterMove& move : core->FindAllPossibleMoves()) {
            if (move.PieceToMove) movable.Add(*move.PieceToMove);
        }
    }
    PotentialMoves.clear();
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            M3_NodePiece* piece = GetNodeAt(x, y)->GetPiece();
            if (!piece) continue;
            const bool on = movable.Contains({x, y});
            piece->ToggleMovableHightlight(on);
            if (on) PotentialMoves.emplace_back(piece);
        }
    }
}

void M3_BoardManager::HidePotentialMoves() {
    // Walks the whole board and not just PotentialMoves, so pieces that came in after the list was
    // made are reset too.
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            if (M3_NodePiece* piece = GetNodeAt(x, y)->GetPiece()) piece->ToggleMovableHightlight(false);
        }
    }
    PotentialMoves.clear();
}

// ---- runs ----

M3_CellSet M3_BoardManager::GetAllConnectedPiecesVer2() const {
    M3_CellSet connected;
    GetAllConnectedPiecesVer2(connected);
    return connected;
}

void M3_BoardManager::GetAllConnectedPiecesVer2(M3_CellSet& connected) const {
    // The caller's set is emptied first, so one set can be used for scan after scan.
    connected.Clear();
    M3_ScanRuns(
        boardSizeHorizontally, boardSizeVertically, [this](Vector2Int cell) { return GetValueAtPoint(cell); },
        [&connected](Vector2Int cell) { connected.Add(cell); });
}

bool M3_BoardManager::IsPartOfRun(Vector2Int point) const {
    const M3_NodeTypeEnum kind = GetValueAtPoint(point);
    // Also keeps the walk below finite: cells off the board read as None, so a search for None
    // would run past the edge without end.
    if (kind == M3_NodeTypeEnum::None || M3_NeverInRun(kind)) return false;
    auto stretch = [&](Vector2Int step) {
        int count = 0;
        for (Vector2Int cell = BoardStep(point, step, 1); GetValueAtPoint(cell) == kind;
             cell = BoardStep(cell, step, 1)) {
            ++count;
        }
        return count;
    };
    // Each direction counts on its own. A skull with one on its left and one on its right makes 1
    // + 1 + 1 = 3 and is a run. One on the left and one above gives 2 and 2, which is none.
    return 1 + stretch({-1, 0}) + stretch({1, 0}) >= 3 || 1 + stretch({0, -1}) + stretch({0, 1}) >= 3;
}

// ---- destruction ----

void M3_BoardManager::DestroyPieceAtPoint(Vector2Int point, int groupSize) {
    M3_Node* node = GetMatch3NodeAtPoint(point);
    if (!node) return;
    // Marked before the action runs. If that action destroys a line or an area that includes this
    // cell, the cell is passed over, and two such pieces cannot set each other off endlessly.
    _markedForDestruction.Add(point);
    bool removed = false;
    M3_NodePiece* piece = node->GetPiece(removed);
    // A piece already reported as removed triggers no second action, but its cell is emptied all
    // the same.
    if (piece && !removed) {
        if (M3_GameplayCore* core = _gameplayCore.get())
            core->TakeActionAccordingToNode(piece->Value(), point, node, groupSize);
    }
    // Only now, because the action receives the node with its piece still in place. The mark goes
    // last, so the cell can be destroyed again once it has a new piece.
    EmptyCell(*node);
    _markedForDestruction.Remove(point);
}

void M3_BoardManager::DestroyPieceLine(Vector2Int point, bool horizontal) {
    const int length = horizontal ? boardSizeHorizontally : boardSizeVertically;
    for (int i = 0; i < length; ++i) {
        const Vector2Int cell = horizontal ? Vector2Int{i, point.y} : Vector2Int{point.x, i};
        // These pieces belong to no matched group, hence the size 0.
        if (!_markedForDestruction.Contains(cell)) DestroyPieceAtPoint(cell, 0);
    }
}

void M3_BoardManager::DestroySurroundingPieces(Vector2Int point, int radius) {
    // The square is cut off at the board's edges. Radius 1 covers nine cells in the middle of the
    // board but only four around (0, 0). The centre is spared while it is marked.
    for (int x = std::max(0, point.x - radius); x <= std::min(boardSizeHorizontally - 1, point.x + radius); ++x) {
        for (int y = std::max(0, point.y - radius); y <= std::min(boardSizeVertically - 1, point.y + radius); ++y) {
            if (!_markedForDestruction.Contains({x, y})) DestroyPieceAtPoint({x, y}, 0);
        }
    }
}

}  // namespace Match3
