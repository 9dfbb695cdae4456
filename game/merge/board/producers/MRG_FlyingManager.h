#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Merge {

class MRG_FlyingNodeData;

// Releases a level's flying pieces in batches at random intervals of real time, from beyond the screen's
// top-left corner towards beyond its bottom-right one, and removes those that left the screen uncaught.
// Off in a level whose settings lack "flyingObjectType". One per merge scene, found through MRG_Managers.
class MRG_FlyingManager : public engine::Component {
public:
    // Clears what a previous level left and, in a flying level, starts releasing once the merge managers
    // are loaded.
    void Init();
    // The level's settings hold "flyingObjectType".
    bool IsFlyingAvailable() const;

    // One batch of amount objects (0: as many as the settings' amount draws), started on their flight.
    void ReleaseObjects(int amount);
    std::vector<MRG_FlyingNodeData*> CreateNewFlyingObjects(int amount);
    void FlyObjects(const std::vector<MRG_FlyingNodeData*>& objects);
    // Takes the object out of the list and destroys it; ends the drag that holds it.
    void RemoveFlyingObject(MRG_FlyingNodeData* object);
    // Takes a caught object out of the list, keeping it alive: the board owns it once it lands.
    std::unique_ptr<MRG_FlyingNodeData> TakeFlyingObject(MRG_FlyingNodeData* object);
    // Destroys every object in flight and stops the releases.
    void ClearFlyingObjects();

    void StartFlyingRoutine();
    void StopFlyingRoutine();
    // Allow and forbid new batches; a wait already running goes on.
    void StartNewObjectsFlying() { _isFlyingEnabled = true; }
    void StopNewObjectsFlying() { _isFlyingEnabled = false; }
    // Debug switch: on (and the releases restarted) when off, else off.
    void ToggleFlying();

    // The objects in flight, in release order.
    const std::vector<MRG_FlyingNodeData*>& FlyingObjects() const { return _flyingObjectsView; }
    bool IsFlyingEnabled() const { return _isFlyingEnabled; }
    engine::Vector2 TargetPosition() const { return _targetPosition; }

protected:
    // Removes the objects that came onto the screen and have left it.
    void update() override;

private:
    // The level's flying settings, as Init read them.
    struct FlyingData {
        std::string id;
        std::string amount;
        int velocity = 0;
        std::string frequency;
    };

    engine::Routine WaitForManagersAndStart();
    engine::Routine FlyRoutine();
    engine::Routine AppearsOnScreenRoutine(MRG_FlyingNodeData* object);
    void SyncView();

    FlyingData _flyingData;
    engine::RoutineHandle _flyRoutine;
    engine::RoutineHandle _waitingStart;
    std::vector<std::unique_ptr<MRG_FlyingNodeData>> _flyingObjects;
    std::vector<MRG_FlyingNodeData*> _flyingObjectsView;
    engine::Vector2 _targetPosition;
    bool _isFlyingEnabled = true;
};

}  // namespace Merge
