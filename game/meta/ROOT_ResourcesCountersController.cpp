/*
 * Builds one set of resource counters when the economy reports that it is ready, then moves, shows
 * and hides those same objects to suit the current screen. _counters holds the set and serves the
 * operations on all of it, while two maps, by id and by name, serve single lookups. Placements
 * form a stack: the first push saves what the base and side containers show, and each push lays
 * the counters out anew. A pop lays out the entry below or, when none is left, the saved state.
 */
#include "game/meta/ROOT_ResourcesCountersController.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/UISkins.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcesCountersController, engine::Component)

namespace {

std::string IdText(ROOT_ResourceId id) { return std::to_string(id.Value()); }

ROOT_ResourcesCountersContainer* CopyContainer(const ROOT_ResourcesCountersContainer* original,
                                               engine::GameObject& parent, const std::string& name) {
    if (!original) return nullptr;
    engine::InstantiateOptions options;
    options.parent = &parent;
    ROOT_ResourcesCountersContainer* copy = engine::instantiate(*original, options);
    if (copy) copy->gameObject().setName(name);
    return copy;
}

}  // namespace

void ROOT_ResourcesCountersController::fields(engine::Fields& f) {
    f("baseContainer", baseContainer)("leftSideContainer", leftSideContainer)("rightSideContainer", rightSideContainer);
    f("basicResourceCounterTemplate", basicResourceCounterTemplate)("onTopContainersContainer", onTopContainersContainer);
}

// Without an event manager nothing is subscribed, and the counters are built only if
// OnResourceManagerInitialized is called directly. _canvas may stay null, which Show and Hide
// allow for.
void ROOT_ResourcesCountersController::awake() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->ConnectResourcesCountersController(this);
    _canvas = getComponent<engine::Canvas>();
    CreateOnTopContainers();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _resourceManagerInitialized = events->ResourceManagerInitialized.subscribe(
            this, &ROOT_ResourcesCountersController::OnResourceManagerInitialized);
    }
}

// Runs in awake, so the copies are already children of onTopContainersContainer when start moves
// that parent, and they travel with it.
void ROOT_ResourcesCountersController::CreateOnTopContainers() {
    if (!onTopContainersContainer) return;
    engine::GameObject& parent = *onTopContainersContainer;
    _baseOnTopContainer = CopyContainer(baseContainer.get(), parent, "BaseOnTopContainer");
    _leftSideOnTopContainer = CopyContainer(leftSideContainer.get(), parent, "LeftSideOnTopContainer");
    _rightSideOnTopContainer = CopyContainer(rightSideContainer.get(), parent, "RightSideOnTopContainer");
}

// The on-top containers are drawn above every popup.
void ROOT_ResourcesCountersController::start() {
    const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    engine::GameObject* onTop = canvases ? canvases->OnTopCanvas() : nullptr;
    if (onTopContainersContainer && onTop) onTopContainersContainer->setParent(onTop, true);
    gameObject().setAsLastSibling();
}

// Ends the subscription, so that the event cannot call into a destroyed controller.
void ROOT_ResourcesCountersController::onDestroy() { _resourceManagerInitialized.reset(); }

ROOT_ResourceId ROOT_ResourcesCountersController::GetResourceId(const std::string& resourceName) const {
    return ROOT_ResourcesIds::ResourceNameToId(resourceName);
}

std::string ROOT_ResourcesCountersController::GetResourceName(ROOT_ResourceId resourceId) const {
    return ROOT_ResourcesIds::ResourceIdToName(resourceId);
}

// Counters are built once: a second initialisation of the economy keeps them.
void ROOT_ResourcesCountersController::OnResourceManagerInitialized() {
    if (_built) return;
    // Set before the work starts, so an event raised again during the build returns at the check
    // above.
    _built = true;
    // Specialised counters go first: AddBasicCounters silently passes over ids already in the map,
    // while AddSpecialisedCounters warns about them.
    AddSpecialisedCounters();
    AddBasicCounters();
    // The loops over _counters dereference each entry without a null check, so null pointers are
    // dropped here, along with counters that have no proper id.
    std::erase_if(_counters, [](const auto& counter) {
        return !counter || !ROOT_ResourcesIds::IsProperResourceId(counter->ResourceId());
    });
    for (const auto& counter : _counters) counter->Init();
    for (const auto& counter : _counters) counter->Hide();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnResourceCountersControllerInitialised();
}

// Makes a counter for each UI data entry that asks for a custom one and supplies it. The first
// failing check logs its reason and skips that entry alone. For example, data named "Coins" whose
// counter has an id that translates to "Gems" fails the name comparison and gets no counter.
void ROOT_ResourcesCountersController::AddSpecialisedCounters() {
    const ROOT_UIConfig* config = UISkins::GameSkin();
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    if (!config || !resources) return;
    for (const auto& data : config->AllResourceUIData()) {
        if (!data || !data->WithCustomResourceCounter() || !data->ResourceCounter()) continue;
        const ROOT_ResourceCounter& original = *data->ResourceCounter();
        const ROOT_ResourceId id = original.ResourceId();
        const std::string name = GetResourceName(id);
        ROOT_ResourcesManager::ResourcePtr resource;
        if (!ROOT_ResourcesIds::IsProperResourceId(id)) {
            ROOT_DebugManager::Warn("Resource counter name:" + original.name() + " doesn't have a proper id set! Skipping...");
        } else if (data->Name() != name) {
            ROOT_DebugManager::Warn("Resource name in UIData and resource name from counter doesn't match! uiData:" +
                                       data->Name() + " counter:" + name);
        } else if (engine::trim(data->Name()).empty()) {
            ROOT_DebugManager::Warn("Resource name not set for resource with id:" + IdText(id));
        } else if (_resourceIdToResourceCounter.contains(id)) {
            ROOT_DebugManager::Warn("Resource with name:" + name + " and id:" + IdText(id) + " already added! Skipping...");
        } else if (!resources->TryGetResourceByName(data->Name(), resource)) {
            ROOT_DebugManager::Warn("Couldn't find resource for resource counter - " + original.name() + "! Skipping...");
        } else if (ROOT_ResourceCounter* counter = CreateCounter(original, data->Name())) {
            counter->Init(data->Name(), resource->value, std::nullopt);
            AddCounterToDictionary(data->Name(), *counter);
        }
    }
}

// Covers the resources left after the specialised pass with copies of one shared template.
// CreateCounter returns the base type; the static_cast below relies on the copied object being a
// ROOT_AmountResourceCounter.
void ROOT_ResourcesCountersController::AddBasicCounters() {
    if (!basicResourceCounterTemplate) {
        ROOT_DebugManager::Error("Basic resource counter template is not assigned! No basic counters are made.");
        return;
    }
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    const ROOT_UIConfig* config = UISkins::GameSkin();
    if (!resources) return;
    for (const auto& resource : resources->AllResources()) {
        const std::string& name = resource->name;
        const ROOT_ResourceId id = GetResourceId(name);
        std::shared_ptr<ROOT_ResourceUIData> data;
        if (!ROOT_ResourcesIds::IsProperResourceId(id)) {
            ROOT_DebugManager::Warn("Resource with name:" + name + " doesn't have a proper id set! Skipping...");
        } else if (_resourceIdToResourceCounter.contains(id)) {
            continue;
        } else if (!config || !config->TryGetResourceUIData(name, data) || !data) {
            ROOT_DebugManager::Warn("Couldn't find ResourceUIData for resource name - " + name + "! Skipping...");
        } else if (data->WithCustomResourceCounter()) {
            // Asked for a counter of its own that it does not have: said once, and the resource shows none.
            if (!data->ResourceCounter()) ReportMissing(name);
        } else if (auto* counter = static_cast<ROOT_AmountResourceCounter*>(CreateCounter(*basicResourceCounterTemplate, name))) {
            // Init comes before AddCounterToDictionary, which reads the id back from the counter
            // to use as its key.
            counter->Init(name, id, resource->value, data->Icon());
            counter->SetAmount(resource->value);
            AddCounterToDictionary(name, *counter);
        }
    }
}

// Clones the original into the base container and records the clone in _counters at once, before
// either map knows it. Returns null without a base container or when the copy fails.
ROOT_ResourceCounter* ROOT_ResourcesCountersController::CreateCounter(const ROOT_ResourceCounter& original,
                                                                      const std::string& name) {
    if (!baseContainer) return nullptr;
    engine::InstantiateOptions options;
    options.parent = &baseContainer->RectArea();
    ROOT_ResourceCounter* counter = engine::instantiate(original, options);
    if (!counter) return nullptr;
    counter->gameObject().setName(name + "_counter");
    counter->gameObject().setActive(true);
    _counters.emplace_back(counter);
    return counter;
}

// Assignment through operator[] means that a later counter with the same id or name replaces the
// earlier one in the maps, though both remain in _counters.
void ROOT_ResourcesCountersController::AddCounterToDictionary(const std::string& name, ROOT_ResourceCounter& counter) {
    if (counter.ResourceId() == ROOT_ResourcesIds::None) {
        ROOT_DebugManager::Error("Tried to add counter with not properly set resourceId : " + counter.name());
        return;
    }
    if (name.empty()) {
        ROOT_DebugManager::Error("Tried to add counter with empty resource name : " + counter.name());
        return;
    }
    _resourceIdToResourceCounter[counter.ResourceId()] = &counter;
    _resourceNameToResourceCounter[name] = &counter;
}

// Logs each distinct text once, since insert reports false for a repeat. A lookup by id passes
// "resource id 5" and one by name passes the plain name, so a resource can be reported once in
// each form.
void ROOT_ResourcesCountersController::ReportMissing(const std::string& what) const {
    if (!_reportedMissing.insert(what).second) return;
    ROOT_DebugManager::Warn("No resource counter for " + what + "! Nothing is shown for it.");
}

ROOT_ResourceCounter* ROOT_ResourcesCountersController::CounterFor(ROOT_ResourceId resourceId) const {
    const auto found = _resourceIdToResourceCounter.find(resourceId);
    if (found != _resourceIdToResourceCounter.end() && found->second) return found->second.get();
    if (ROOT_ResourcesIds::IsProperResourceId(resourceId)) ReportMissing("resource id " + IdText(resourceId));
    return nullptr;
}

// The name is resolved to an id only after a miss, to decide whether to warn; a name without a
// proper id gives null quietly.
ROOT_ResourceCounter* ROOT_ResourcesCountersController::CounterFor(const std::string& resourceName) const {
    const auto found = _resourceNameToResourceCounter.find(resourceName);
    if (found != _resourceNameToResourceCounter.end() && found->second) return found->second.get();
    if (ROOT_ResourcesIds::IsProperResourceId(GetResourceId(resourceName))) ReportMissing(resourceName);
    return nullptr;
}

// The quiet counterpart of CounterFor: a miss logs nothing, and counter is set to null, not left
// as it was.
bool ROOT_ResourcesCountersController::TryGetCounter(ROOT_ResourceId resourceId, ROOT_ResourceCounter*& counter) const {
    const auto found = _resourceIdToResourceCounter.find(resourceId);
    counter = found != _resourceIdToResourceCounter.end() ? found->second.get() : nullptr;
    return counter != nullptr;
}

engine::Vector3 ROOT_ResourcesCountersController::GetCounterPosition(const std::string& resourceName) const {
    const ROOT_ResourceCounter* counter = CounterFor(resourceName);
    return counter ? counter->Position() : engine::Vector3{};
}

engine::Vector3 ROOT_ResourcesCountersController::GetCounterPosition(ROOT_ResourceId resourceId) const {
    const ROOT_ResourceCounter* counter = CounterFor(resourceId);
    return counter ? counter->Position() : engine::Vector3{};
}

void ROOT_ResourcesCountersController::AnimateCounterFor(const std::string& resourceName) {
    if (ROOT_ResourceCounter* counter = CounterFor(resourceName)) counter->Animate();
}

void ROOT_ResourcesCountersController::AnimateCounterFor(ROOT_ResourceId resourceId) {
    if (ROOT_ResourceCounter* counter = CounterFor(resourceId)) counter->Animate();
}

void ROOT_ResourcesCountersController::AnimateCountersFor(const std::vector<ROOT_ResourceId>& resourceIds) {
    for (ROOT_ResourceId id : resourceIds) AnimateCounterFor(id);
}

void ROOT_ResourcesCountersController::RefreshCounterFor(ROOT_ResourceId resourceId) {
    // The id becomes a bit map so that it can be tested against All, which refreshes the whole set
    // without any lookup.
    if (ROOT_ResourcesIdsBitMap(resourceId) & ROOT_ResourcesIds::All) {
        for (const auto& counter : _counters) counter->Refresh();
        return;
    }
    if (ROOT_ResourceCounter* counter = CounterFor(resourceId)) counter->Refresh();
}

void ROOT_ResourcesCountersController::RefreshCountersFor(const std::vector<ROOT_ResourceId>& resourceIds) {
    for (ROOT_ResourceId id : resourceIds) RefreshCounterFor(id);
}

void ROOT_ResourcesCountersController::SetCounterText(ROOT_ResourceId resourceId, const std::string& text) {
    if (ROOT_ResourceCounter* counter = CounterFor(resourceId)) counter->SetText(text);
}

// Searches the whole set instead of the id map, so counters sharing an id all animate and a miss
// logs nothing.
void ROOT_ResourcesCountersController::AnimateFlyingObjects(ROOT_ResourceId resourceId) {
    for (const auto& counter : _counters) {
        if (counter->ResourceId().Value() == resourceId.Value()) counter->AnimateFlying();
    }
}

// Empty functions are refused because calling one throws, and IsRefreshBlocked calls them
// unchecked. Blockers are not removed again, so what they capture must stay valid.
void ROOT_ResourcesCountersController::AddBlocker(std::function<bool()> blocker) {
    if (blocker) _refreshBlockers.push_back(std::move(blocker));
}

bool ROOT_ResourcesCountersController::IsRefreshBlocked() const {
    bool blocked = false;
    // blocker() stands left of ||, so every blocker is called even after one has returned true.
    // For results true then false, blocked goes from false to true and stays true.
    for (const auto& blocker : _refreshBlockers) blocked = blocker() || blocked;
    return blocked;
}

bool ROOT_ResourcesCountersController::Matches(const ROOT_ResourceCounter& counter, ROOT_ResourcesIdsBitMap bitMap) {
    return bitMap.Check(ROOT_ResourcesIds::All) || bitMap.Check(counter.ResourceId());
}

void ROOT_ResourcesCountersController::AllBackToBase() {
    for (const auto& counter : _counters) {
        if (baseContainer) counter->MoveTo(baseContainer->RectArea(), false);
        counter->Hide();
    }
}

// Only adds: counters outside the map keep their state, so successive calls show the union of
// their maps. Callers hide everything first through AllBackToBase.
void ROOT_ResourcesCountersController::ShowMatching(ROOT_ResourcesIdsBitMap bitMap) {
    for (const auto& counter : _counters) {
        if (Matches(*counter, bitMap)) counter->Show();
    }
}

void ROOT_ResourcesCountersController::RestoreDefaultOrder() {
    for (const auto& counter : _counters) counter->RestoreDefaultOrder();
}

void ROOT_ResourcesCountersController::Show() {
    AllBackToBase();
    if (baseContainer) baseContainer->SetActive(true);
    if (_canvas) _canvas->setEnabled(true);
}

void ROOT_ResourcesCountersController::Hide() {
    AllBackToBase();
    if (_canvas) _canvas->setEnabled(false);
}

void ROOT_ResourcesCountersController::ShowResourcesInBase(const std::vector<ROOT_ResourceId>& resources) {
    ShowResourcesInBase(ROOT_ResourcesIdsBitMap(std::span<const ROOT_ResourceId>(resources)), {});
}

void ROOT_ResourcesCountersController::ShowResourcesInBase(ROOT_ResourcesIdsBitMap bitMap,
                                                           ROOT_ResourcesIdsBitMap sideBitMap) {
    // Show hides everything first, so just the union of both maps ends up visible. Once the stack
    // is cleared, entries handed out earlier no longer match its top and cannot pop anything.
    Show();
    _resourcesPlacementStack.clear();
    ShowMatching(sideBitMap);
    ShowMatching(bitMap);
    RestoreDefaultOrder();
}

// The maps are captured by copy because the lambda runs after this call has returned. It then also
// clears placements pushed during the delay.
void ROOT_ResourcesCountersController::ShowInBaseWithDelay(float delay, ROOT_ResourcesIdsBitMap bitMap,
                                                           ROOT_ResourcesIdsBitMap sideBitMap) {
    invokeAfter(delay, [this, bitMap, sideBitMap] { ShowResourcesInBase(bitMap, sideBitMap); });
}

// Collects the ids of counters that are both visible and inside the container, adding All when
// that holds for the whole set. Of three counters, three shown give their ids plus All, while two
// shown give just two ids. An empty set gives an empty map, without All.
ROOT_ResourcesIdsBitMap ROOT_ResourcesCountersController::VisibleIn(const ROOT_ResourcesCountersContainer* container) const {
    ROOT_ResourcesIdsBitMap map;
    if (!container) return map;
    bool every = !_counters.empty();
    for (const auto& counter : _counters) {
        const bool shown = counter->IsVisible() && counter->IsIn(&container->RectArea());
        if (shown) map.Set(counter->ResourceId());
        every = every && shown;
    }
    if (every) map.Set(ROOT_ResourcesIds::All);
    return map;
}

void ROOT_ResourcesCountersController::SaveBaseMaps() {
    _resourcesBaseMap = VisibleIn(baseContainer.get());
    _resourcesBaseLeftSideMap = VisibleIn(leftSideContainer.get());
    _resourcesBaseRightSideMap = VisibleIn(rightSideContainer.get());
}

// Puts each counter into the first placement that matches it, so the order of entry.Data decides
// ties. Given a left placement for id 1 and then a base one for ids 1 and 2, counter 1 goes left,
// 2 goes to the base and 3 is hidden.
void ROOT_ResourcesCountersController::Apply(const ROOT_ResourcesCountersPlacements& entry) {
    for (const auto& counter : _counters) {
        const auto placement = std::ranges::find_if(entry.Data, [&counter](const Placement& candidate) {
            return candidate && candidate->Container && Matches(*counter, candidate->BitMap);
        });
        if (placement == entry.Data.end()) {
            counter->Hide();
            continue;
        }
        counter->MoveTo((*placement)->Container->RectArea(), false);
        counter->Show();
    }
}

void ROOT_ResourcesCountersController::ShowResourcesIn(Entry entry) {
    if (!entry) return;
    // The base state must be saved before Show hides it, and only on the first push. After pushing
    // A and then B the maps still hold what was visible before A, so popping B lays out A and
    // popping A restores the base.
    if (_resourcesPlacementStack.empty()) SaveBaseMaps();
    _resourcesPlacementStack.push_back(entry);
    Show();
    Apply(*entry);
    RestoreDefaultOrder();
}

ROOT_ResourcesCountersController::Entry ROOT_ResourcesCountersController::ShowResourcesIn(
    ROOT_ResourcesCountersContainer* container, ROOT_ResourcesIdsBitMap bitMap) {
    auto entry = std::make_shared<ROOT_ResourcesCountersPlacements>(container, bitMap);
    ShowResourcesIn(entry);
    return entry;
}

// Looks at the top entry alone: an entry for this container lying under one for another container
// stays on the stack.
void ROOT_ResourcesCountersController::StopShowingResourcesIn(const ROOT_ResourcesCountersContainer* container) {
    if (_resourcesPlacementStack.empty() || !container) return;
    // A reference into the top entry, which the pop may destroy, so data must not be read after
    // PopAndShowPeek.
    const auto& data = _resourcesPlacementStack.back()->Data;
    if (data.size() == 1 && data.front() && data.front()->Container.get() == container) PopAndShowPeek();
}

// Compares shared_ptr identity: a different entry with equal contents does not pop.
void ROOT_ResourcesCountersController::StopShowingResourcesIn(const Entry& entry) {
    if (!_resourcesPlacementStack.empty() && entry && _resourcesPlacementStack.back() == entry) PopAndShowPeek();
}

void ROOT_ResourcesCountersController::StopShowingResourcesIn(const Placement& placement) {
    if (_resourcesPlacementStack.empty() || !placement) return;
    const auto& data = _resourcesPlacementStack.back()->Data;
    if (data.size() == 1 && data.front() == placement) PopAndShowPeek();
}

void ROOT_ResourcesCountersController::ShowResourcesInLatestPlacement() {
    if (_resourcesPlacementStack.empty()) return;
    Show();
    Apply(*_resourcesPlacementStack.back());
    RestoreDefaultOrder();
}

// Callers must make sure the stack is not empty, since pop_back on an empty vector is undefined.
// Apply shows or hides each counter itself and needs no reset; ShowMatching only adds, so the
// other branch calls AllBackToBase first.
void ROOT_ResourcesCountersController::PopAndShowPeek() {
    _resourcesPlacementStack.pop_back();
    if (!_resourcesPlacementStack.empty()) {
        Apply(*_resourcesPlacementStack.back());
    } else {
        AllBackToBase();
        ShowMatching(_resourcesBaseLeftSideMap);
        ShowMatching(_resourcesBaseRightSideMap);
        ShowMatching(_resourcesBaseMap);
    }
    RestoreDefaultOrder();
}

}  // namespace Root
