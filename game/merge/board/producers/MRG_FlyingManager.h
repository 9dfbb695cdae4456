#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/merge/base/MRG_SheetData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Merge {

class MRG_FlyingNodeData;

// Releases a level's flying pieces in batches at random intervals of real time, from beyond the screen's
// top-left corner towards beyond its bottom-right one, and removes those that left the screen uncaught.
// Off in a level whose settings lack "flyingObjectType". One per merge scene, found through MRG_Managers;
// the board keeps the objects, this manager the list of those in flight.
class MRG_FlyingManager : public engine::Component {
public:
    // Init with the settings of the level that MRG_FlyingLevel names.
    void Init();
    // Clears what a previous level left and, in a flying level, starts releasing once the merge managers
    // are loaded. What it needs is copied; none switches flying off.
    void Init(const Root::ROOT_LevelSettings* settings);
    // The level's settings hold "flyingObjectType".
    bool IsFlyingAvailable() const { return _isFlyingAvailable; }

    // One batch of amount objects (0: as many as the settings' amount draws), started on their flight.
    void ReleaseObjects(int amount);
    std::vector<std::shared_ptr<MRG_FlyingNodeData>> CreateNewFlyingObjects(int amount);
    void FlyObjects(const std::vector<std::shared_ptr<MRG_FlyingNodeData>>& objects);
    // Takes the object out of the list and destroys it; ends the drag that holds it.
    void RemoveFlyingObject(MRG_FlyingNodeData& object);
    // Takes a caught object out of the list; it lives on as a board piece.
    void ForgetFlyingObject(const MRG_FlyingNodeData& object);
    // Destroys the view of every object in flight, empties the list and stops the releases.
    void ClearFlyingObjects();

    void StartFlyingRoutine();
    void StopFlyingRoutine();
    // Allow and forbid new batches; a wait already running goes on.
    void StartNewObjectsFlying() { _isFlyingEnabled = true; }
    void StopNewObjectsFlying() { _isFlyingEnabled = false; }
    // Debug switch: on (and the releases restarted) when off, else off.
    void ToggleFlying();

    // The objects in flight, in release order.
    std::vector<MRG_FlyingNodeData*> FlyingObjects() const;
    bool IsFlyingEnabled() const { return _isFlyingEnabled; }
    const MRG_FlyingSheetData& FlyingData() const { return _flyingData; }
    // Where every object flies to: one piece beyond the bottom-right screen corner.
    engine::Vector2 TargetPosition() const { return _targetPosition; }

protected:
    // Removes the objects that came onto the screen and have left it.
    void update() override;

private:
    engine::Routine WaitForManagersAndStart();
    engine::Routine FlyRoutine();
    engine::Routine AppearsOnScreenRoutine(std::weak_ptr<MRG_FlyingNodeData> object);
    // False (each fault logged) unless the speed, amount and frequency keys are all set and the speed
    // is above 0.
    bool HasUsableFlyingSettings(const Root::ROOT_LevelSettings& settings) const;

    bool _isFlyingAvailable = false;
    MRG_FlyingSheetData _flyingData;
    engine::RoutineHandle _flyRoutine;
    engine::RoutineHandle _waitingStart;
    std::vector<std::weak_ptr<MRG_FlyingNodeData>> _flyingObjects;
    engine::Vector2 _targetPosition;
    bool _isFlyingEnabled = true;
};

}  // namespace Merge
