/*
 * Runs a level's flying pieces as a loop of batches and tracks those in flight by weak handles.
 * Init copies the settings and waits for the managers; FlyRoutine then calls ReleaseObjects, which
 * creates the pieces, lists them and sends their views to one shared target. A routine per piece
 * sets AppearsOnScreen once the piece is on the screen, and update removes only pieces with that
 * flag, so one still waiting beyond the start corner is not taken for one that has left. The id,
 * speed and target come from Init, so it has to run before a release.
 */
#include "game/merge/board/producers/MRG_FlyingManager.h"

#include <cmath>
#include <string>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/producers/MRG_FlyingLevel.h"
#include "game/merge/board/producers/MRG_FlyingNodeData.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_FlyingManager, engine::Component)

MRG_FlyingManager* MRG_Managers::FlyingManager() { return Find<MRG_FlyingManager>(); }

namespace {

// Null means no settings or no such key; a key with an empty text still gives a pointer, so
// callers can tell a missing setting from a blank one. The pointer leads into the settings' own
// rows and must not outlive them.
const std::string* FlyingSettingOf(const Root::ROOT_LevelSettings* settings, const char* key) {
    if (!settings) return nullptr;
    const auto found = settings->Rows().find(key);
    return found == settings->Rows().end() ? nullptr : &found->second;
}

// A missing key reads as empty text, which needs no null check at the call.
std::string FlyingSettingText(const Root::ROOT_LevelSettings* settings, const char* key) {
    const std::string* value = FlyingSettingOf(settings, key);
    return value ? *value : std::string();
}

// Tested each frame without holding the object between frames.
bool IsStillOutOfScreen(const std::weak_ptr<MRG_FlyingNodeData>& object) {
    const std::shared_ptr<MRG_FlyingNodeData> alive = object.lock();
    return alive && alive->IsItemOutOfScreen();
}

// Gives 0 when the borders or the placeholder are missing. The target is then the corner itself,
// and the start area shrinks to a point.
float FlyingPieceSize(const MRG_BoardManager& board) {
    const Root::BoardBordersController* borders = board.BoardBordersController();
    const Root::BoardPlaceholderData* placeholder = borders ? borders->CurrentBoardData() : nullptr;
    return placeholder ? placeholder->SizeOfPiece : 0;
}

}  // namespace

void MRG_FlyingManager::Init() {
    const MRG_FlyingLevel* level = Root::Managers::Lookup<MRG_FlyingLevel>();
    // Without a level manager this passes null, which still clears the pieces and routines of the
    // level before.
    Init(level ? level->FlyingLevelSettings() : nullptr);
}

void MRG_FlyingManager::Init(const Root::ROOT_LevelSettings* settings) {
    ClearFlyingObjects();
    // ClearFlyingObjects stops only the release loop. A start still waiting from an earlier Init
    // has its own handle and would otherwise begin releasing in the new level as well.
    stopRoutine(_waitingStart);
    // Only the presence of the key counts here, not its text.
    _isFlyingAvailable = FlyingSettingOf(settings, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_TYPE) != nullptr;
    _flyingData = {};
    if (const MRG_BoardManager* board = MRG_Managers::BoardManager()) {
        const float size = FlyingPieceSize(*board);
        const Root::BoardBordersController* borders = board->BoardBordersController();
        const engine::Vector2 corner = borders ? borders->BottomRightScreen() : engine::Vector2{};
        // The y axis points up: a corner at (5, -3) with a piece size of 1 gives the target (6,
        // -4). The extra size carries a piece strictly past the corner, which IsItemOutOfScreen
        // needs to report it as gone.
        _targetPosition = {corner.x + size, corner.y - size};
    }
    if (!IsFlyingAvailable()) return;
    _flyingData.id = FlyingSettingText(settings, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_TYPE);
    _flyingData.amount = FlyingSettingText(settings, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT);
    // Text that is not a whole number becomes 0, which HasUsableFlyingSettings then refuses.
    _flyingData.velocity = engine::parseIntOr0(FlyingSettingText(settings, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED));
    _flyingData.frequency = FlyingSettingText(settings, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY);
    // A level without speed, amount or frequency would release empty batches, or motionless ones that
    // never come on screen and so are never removed: it stays without releases, the data error reported.
    if (!HasUsableFlyingSettings(*settings)) return;
    _waitingStart = startRoutine(WaitForManagersAndStart());
}

bool MRG_FlyingManager::HasUsableFlyingSettings(const Root::ROOT_LevelSettings& settings) const {
    bool complete = true;
    // The loop goes on after a missing key, so one load reports all the missing ones.
    for (const char* key : {MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED, MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT,
                            MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY}) {
        if (FlyingSettingOf(&settings, key)) continue;
        Root::ROOT_DebugManager::SheetError(settings.sheetName(), "Missing flying objects setting", key);
        complete = false;
    }
    // Tested only when no key is missing; otherwise an absent speed, read as 0, would be reported
    // twice.
    if (complete && _flyingData.velocity <= 0) {
        Root::ROOT_DebugManager::SheetError(settings.sheetName(), "Flying objects need a whole speed above 0",
                                            MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED);
        complete = false;
    }
    return complete;
}

engine::Routine MRG_FlyingManager::WaitForManagersAndStart() {
    co_await engine::WaitWhile{[] {
        const MRG_FlyingLevel* level = Root::Managers::Lookup<MRG_FlyingLevel>();
        // The level is looked up again at each test, so no pointer to it is held across frames.
        // With no level at all the wait ends at once.
        return level && !level->IsManagersLoaded();
    }};
    // The flag is set before the loop starts, or FlyRoutine would hold at its first wait if an
    // earlier call had switched new batches off.
    StartNewObjectsFlying();
    StartFlyingRoutine();
}

engine::Routine MRG_FlyingManager::FlyRoutine() {
    for (;;) {
        // The flag is read only here, once per round. Switched off during the pause below, it lets
        // the pause run out and then holds the loop; switched on again, it releases the next batch
        // at once.
        co_await engine::WaitUntil{[this] { return _isFlyingEnabled; }};
        ReleaseObjects(0);
        // Real time: batches keep coming while the game's time scale is 0.
        co_await engine::WaitRealSeconds{static_cast<double>(MRG_CONSTANTS::RandomizeRange(_flyingData.frequency))};
    }
}

void MRG_FlyingManager::StartFlyingRoutine() {
    // Two loops running together would double the batches, so the old one ends first.
    StopFlyingRoutine();
    _flyRoutine = startRoutine(FlyRoutine());
}

void MRG_FlyingManager::StopFlyingRoutine() { stopRoutine(_flyRoutine); }

void MRG_FlyingManager::ToggleFlying() {
    if (!IsFlyingAvailable()) return;
    if (!_isFlyingEnabled) {
        StartNewObjectsFlying();
        // A new loop starts with a batch, so switching on shows pieces at once instead of after
        // the rest of an old pause.
        StartFlyingRoutine();
        return;
    }
    StopNewObjectsFlying();
    StopFlyingRoutine();
}

void MRG_FlyingManager::ReleaseObjects(int amount) {
    if (!IsFlyingAvailable()) return;
    // This vector keeps the new pieces alive until their flight has started; the member list takes
    // only weak handles.
    const std::vector<std::shared_ptr<MRG_FlyingNodeData>> objects = CreateNewFlyingObjects(amount);
    for (const std::shared_ptr<MRG_FlyingNodeData>& object : objects) _flyingObjects.push_back(object);
    FlyObjects(objects);
}

std::vector<std::shared_ptr<MRG_FlyingNodeData>> MRG_FlyingManager::CreateNewFlyingObjects(int amount) {
    std::vector<std::shared_ptr<MRG_FlyingNodeData>> objects;
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    // Without borders there is no start corner, so the batch is empty, which the callers take as
    // nothing to do.
    if (!board || !board->BoardBordersController()) return objects;
    if (amount == 0) amount = MRG_CONSTANTS::RandomizeRange(_flyingData.amount);
    const float size = FlyingPieceSize(*board);
    // The square root lets the start area grow with the batch. For 9 pieces of size 2 the spread
    // is 6: x lies up to 6 left of the corner and y from 2 to 6 above it. For a single piece the
    // spread equals the size, so y has one value. The floor of 0 keeps a negative amount out of
    // the root.
    const float spread = std::sqrt(static_cast<float>(std::max(amount, 0))) * size;
    const engine::Vector2 corner = board->BoardBordersController()->TopLeftScreen();
    engine::Random& random = engine::Random::shared();
    for (int i = 0; i < amount; ++i) {
        const float x = random.range(corner.x - spread, corner.x);
        const float y = random.range(corner.y + size, corner.y + spread);
        auto object = std::dynamic_pointer_cast<MRG_FlyingNodeData>(
            MRG_NodeData::SetItemOutsideBoard({x, y, 0}, _flyingData.id, MRG_ObjectLocationEnum::FLYING));
        if (!object) {
            Root::ROOT_DebugManager::Error("Flying object " + _flyingData.id + " is not a piece of kind Flying");
            // The rest of the batch has the same id and would fail in the same way; pieces already
            // made are still returned.
            break;
        }
        // Started before the move below, which leaves object empty.
        startRoutine(AppearsOnScreenRoutine(object));
        objects.push_back(std::move(object));
    }
    return objects;
}

void MRG_FlyingManager::FlyObjects(const std::vector<std::shared_ptr<MRG_FlyingNodeData>>& objects) {
    for (const std::shared_ptr<MRG_FlyingNodeData>& object : objects) {
        MRG_ClickableNode* view = object->ClickableNode();
        if (!view) continue;
        // The setting is a factor on the view's own speed: 3 makes it three times as fast. The
        // pieces start apart but share one target, so their paths draw together.
        view->MovePieceOnScreen(_targetPosition, {}, view->screenVelocity * static_cast<float>(_flyingData.velocity));
    }
}

engine::Routine MRG_FlyingManager::AppearsOnScreenRoutine(std::weak_ptr<MRG_FlyingNodeData> object) {
    while (IsStillOutOfScreen(object)) co_await engine::NextFrame{};
    // The wait also ends when the piece or its view is gone, so both are checked again before the
    // piece counts as shown.
    const std::shared_ptr<MRG_FlyingNodeData> alive = object.lock();
    if (!alive || !alive->ClickableNode()) co_return;
    alive->AppearsOnScreen = true;
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnFlyingObjectShown(alive.get());
    alive->SetFlyingTrigger(MRG_FlyingNodeData::START_FLYING);
}

void MRG_FlyingManager::update() {
    // Walks a copy, because RemoveFlyingObject erases from the member list and would invalidate
    // the iterators of a loop over it.
    for (const std::weak_ptr<MRG_FlyingNodeData>& listed : std::vector(_flyingObjects)) {
        const std::shared_ptr<MRG_FlyingNodeData> object = listed.lock();
        if (object && object->AppearsOnScreen && object->IsItemOutOfScreen()) RemoveFlyingObject(*object);
    }
    // Drops the handles of pieces that were destroyed elsewhere.
    std::erase_if(_flyingObjects, [](const std::weak_ptr<MRG_FlyingNodeData>& listed) { return listed.expired(); });
}

void MRG_FlyingManager::ForgetFlyingObject(const MRG_FlyingNodeData& object) {
    std::erase_if(_flyingObjects, [&object](const std::weak_ptr<MRG_FlyingNodeData>& listed) {
        const std::shared_ptr<MRG_FlyingNodeData> alive = listed.lock();
        // Compares addresses, not ids, as the pieces of a batch share one id. Expired handles go
        // in the same pass.
        return !alive || alive.get() == &object;
    });
}

void MRG_FlyingManager::RemoveFlyingObject(MRG_FlyingNodeData& object) {
    ForgetFlyingObject(object);
    const MRG_ClickableNode* view = object.ClickableNode();
    // The drag ends while the piece still has its view, before the board destroys it.
    if (view && view->IsMovingByMouse) object.EndDraggingByCursor();
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->DestroyPiece(object);
}

void MRG_FlyingManager::ClearFlyingObjects() {
    for (const std::weak_ptr<MRG_FlyingNodeData>& listed : _flyingObjects) {
        const std::shared_ptr<MRG_FlyingNodeData> object = listed.lock();
        // Destroys the view directly, so clearing also works when there is no board manager.
        if (object && object->ClickableNode()) engine::destroy(object->ClickableNode()->gameObject());
    }
    _flyingObjects.clear();
    StopFlyingRoutine();
}

// The pointers own nothing: use them at once and do not keep them across frames. Expired entries
// are left out.
std::vector<MRG_FlyingNodeData*> MRG_FlyingManager::FlyingObjects() const {
    std::vector<MRG_FlyingNodeData*> objects;
    for (const std::weak_ptr<MRG_FlyingNodeData>& listed : _flyingObjects) {
        if (const std::shared_ptr<MRG_FlyingNodeData> object = listed.lock()) objects.push_back(object.get());
    }
    return objects;
}

}  // namespace Merge
