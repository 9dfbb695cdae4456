#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/util/ROOT_ResourceId.h"
#include "game/data/economy/ROOT_ResourceCounter.h"
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"
#include "game/meta/ROOT_AmountResourceCounter.h"
#include "game/meta/ROOT_ResourcesCountersContainer.h"
#include "game/meta/ROOT_ResourcesCountersPlacements.h"
#include "game/ui/manager/IResourcesCountersController.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Root {

// Owns every resource counter: builds them once the economy is ready, keeps them by id and by name, and
// places them. They sit in the base container; a screen may push a placement (which counters in which
// container, on top of a popup for one) and pop it when it closes, which restores what was shown before.
class ROOT_ResourcesCountersController : public engine::Component, public IResourcesCountersController {
public:
    using Entry = std::shared_ptr<ROOT_ResourcesCountersPlacements>;
    using Placement = ROOT_ResourcesCountersPlacements::Placement;

    engine::Ptr<ROOT_ResourcesCountersContainer> baseContainer;
    engine::Ptr<ROOT_ResourcesCountersContainer> leftSideContainer;
    engine::Ptr<ROOT_ResourcesCountersContainer> rightSideContainer;
    engine::Ptr<ROOT_AmountResourceCounter> basicResourceCounterTemplate;
    engine::Ptr<engine::GameObject> onTopContainersContainer;

    void fields(engine::Fields& f) override;

    virtual ROOT_ResourceId GetResourceId(const std::string& resourceName) const;
    virtual std::string GetResourceName(ROOT_ResourceId resourceId) const;
    bool TryGetCounter(ROOT_ResourceId resourceId, ROOT_ResourceCounter*& counter) const;
    template <class T>
    bool TryGetCounter(ROOT_ResourceId resourceId, T*& counter) const {
        ROOT_ResourceCounter* found = nullptr;
        counter = TryGetCounter(resourceId, found) ? dynamic_cast<T*>(found) : nullptr;
        return counter != nullptr;
    }
    const std::vector<engine::Ptr<ROOT_ResourceCounter>>& Counters() const { return _counters; }

    engine::Vector3 GetCounterPosition(const std::string& resourceName) const override;
    engine::Vector3 GetCounterPosition(ROOT_ResourceId resourceId) const;
    ROOT_ResourcesCountersContainer* BaseContainer() const { return baseContainer.get(); }
    ROOT_ResourcesCountersContainer* LeftSideContainer() const { return leftSideContainer.get(); }
    ROOT_ResourcesCountersContainer* RightSideContainer() const { return rightSideContainer.get(); }
    engine::GameObject* OnTopContainersContainer() const { return onTopContainersContainer.get(); }
    ROOT_ResourcesCountersContainer* BaseOnTopContainer() const { return _baseOnTopContainer.get(); }
    ROOT_ResourcesCountersContainer* LeftSideOnTopContainer() const { return _leftSideOnTopContainer.get(); }
    ROOT_ResourcesCountersContainer* RightSideOnTopContainer() const { return _rightSideOnTopContainer.get(); }
    bool AnyPlacementInStack() const { return !_resourcesPlacementStack.empty(); }

    void AnimateCounterFor(const std::string& resourceName) override;
    void AnimateCounterFor(ROOT_ResourceId resourceId);
    void AnimateCountersFor(const std::vector<ROOT_ResourceId>& resourceIds);
    // All refreshes every counter.
    void RefreshCounterFor(ROOT_ResourceId resourceId);
    void RefreshCountersFor(const std::vector<ROOT_ResourceId>& resourceIds);
    void SetCounterText(ROOT_ResourceId resourceId, const std::string& text);
    // Every counter of exactly that id.
    void AnimateFlyingObjects(ROOT_ResourceId resourceId);
    void AddBlocker(std::function<bool()> blocker);
    bool IsRefreshBlocked() const;

    // Every counter hidden in the base container, which is active, and the canvas on.
    virtual void Show();
    // Every counter hidden in the base container and the canvas off; the placements stay.
    void Hide() override;
    void ShowResourcesInBase(const std::vector<ROOT_ResourceId>& resources) override;
    // Clears the placements; shows the matching counters in the base container.
    void ShowResourcesInBase(ROOT_ResourcesIdsBitMap bitMap, ROOT_ResourcesIdsBitMap sideBitMap);
    void ShowInBaseWithDelay(float delay, ROOT_ResourcesIdsBitMap bitMap, ROOT_ResourcesIdsBitMap sideBitMap = {});

    // Pushes a placement; popping it restores what was shown before the first push.
    void ShowResourcesIn(Entry entry);
    Entry ShowResourcesIn(ROOT_ResourcesCountersContainer* container, ROOT_ResourcesIdsBitMap bitMap);
    Entry ShowResourcesOnTop(ROOT_ResourcesIdsBitMap bitMap) { return ShowResourcesIn(BaseOnTopContainer(), bitMap); }
    Entry ShowResourcesOnTopLeftSide(ROOT_ResourcesIdsBitMap bitMap) {
        return ShowResourcesIn(LeftSideOnTopContainer(), bitMap);
    }
    Entry ShowResourcesOnTopRightSide(ROOT_ResourcesIdsBitMap bitMap) {
        return ShowResourcesIn(RightSideOnTopContainer(), bitMap);
    }
    // Pops only when the top entry is a single placement in that container.
    void StopShowingResourcesIn(const ROOT_ResourcesCountersContainer* container);
    void StopShowingResourcesOnTop() { StopShowingResourcesIn(BaseOnTopContainer()); }
    void StopShowingResourcesOnTopLeftSide() { StopShowingResourcesIn(LeftSideOnTopContainer()); }
    void StopShowingResourcesOnTopRightSide() { StopShowingResourcesIn(RightSideOnTopContainer()); }
    // Pops only when the entry is the top one.
    void StopShowingResourcesIn(const Entry& entry);
    // Pops only when the top entry holds exactly that one placement.
    void StopShowingResourcesIn(const Placement& placement);
    void ShowResourcesInLatestPlacement();

    // Builds the counters (see the .cpp); the resources manager's initialised event calls it.
    void OnResourceManagerInitialized();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static bool Matches(const ROOT_ResourceCounter& counter, ROOT_ResourcesIdsBitMap bitMap);
    void CreateOnTopContainers();
    void AddSpecialisedCounters();
    void AddBasicCounters();
    ROOT_ResourceCounter* CreateCounter(const ROOT_ResourceCounter& original, const std::string& name);
    void AddCounterToDictionary(const std::string& name, ROOT_ResourceCounter& counter);
    // Null, with one warning per resource, for a resource without a counter.
    ROOT_ResourceCounter* CounterFor(ROOT_ResourceId resourceId) const;
    ROOT_ResourceCounter* CounterFor(const std::string& resourceName) const;
    void ReportMissing(const std::string& what) const;
    void AllBackToBase();
    void ShowMatching(ROOT_ResourcesIdsBitMap bitMap);
    void RestoreDefaultOrder();
    void SaveBaseMaps();
    ROOT_ResourcesIdsBitMap VisibleIn(const ROOT_ResourcesCountersContainer* container) const;
    void Apply(const ROOT_ResourcesCountersPlacements& entry);
    void PopAndShowPeek();

    engine::Ptr<engine::Canvas> _canvas;
    engine::Ptr<ROOT_ResourcesCountersContainer> _baseOnTopContainer;
    engine::Ptr<ROOT_ResourcesCountersContainer> _leftSideOnTopContainer;
    engine::Ptr<ROOT_ResourcesCountersContainer> _rightSideOnTopContainer;
    std::vector<engine::Ptr<ROOT_ResourceCounter>> _counters;
    std::unordered_map<ROOT_ResourceId, engine::Ptr<ROOT_ResourceCounter>> _resourceIdToResourceCounter;
    std::map<std::string, engine::Ptr<ROOT_ResourceCounter>> _resourceNameToResourceCounter;
    std::vector<std::function<bool()>> _refreshBlockers;
    ROOT_ResourcesIdsBitMap _resourcesBaseMap;
    ROOT_ResourcesIdsBitMap _resourcesBaseLeftSideMap;
    ROOT_ResourcesIdsBitMap _resourcesBaseRightSideMap;
    std::vector<Entry> _resourcesPlacementStack;
    mutable std::set<std::string> _reportedMissing;
    bool _built = false;
    engine::Subscription _resourceManagerInitialized;
};

}  // namespace Root
