/*
 * Carries out every change to the player's resources on the slot taken from the profile. Sources
 * define which resources exist and fill the map that turns a display name or code name into the
 * code name. Earning and spending resolve the name, change the slot, raise the change event and
 * then save the profile, in that order. The slot is shared with the profile, and Init or
 * ResetResourceManager must have taken it before the const lookups can find anything. Events are
 * skipped when there is no event manager.
 */
#include "game/data/economy/ROOT_ResourcesManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcesManager, engine::Component)

namespace {

// The change as the events carry it: a signed 32-bit number, held at its range.
int SignedChange(int64_t change) {
    // Amounts are unsigned, so a change can exceed an int: a gain of 3000000000 goes out as
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RaiseResourceChanged(const std::string& codeName, int64_t change) {
    if (auto* events = Managers::EventManager()) events->OnResourceChanged(codeName, SignedChange(change));
}

}  // namespace

void ROOT_ResourcesManager::Init() {
    // After a completed Init further calls end here, so the initialized event is not repeated;
    // another slot is taken with ResetResourceManager.
    if (_initialized) return;
    ResetResourceManager();
    if (auto* events = Managers::EventManager()) events->OnResourceManagerInitialized();
    _initialized = true;
}

void ROOT_ResourcesManager::ResetResourceManager() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Until this runs again, changes go to the slot taken before. Without a profile the slot is
    // null, yet the sources still fill the name maps below.
    _resources = profile ? profile->PlayersResources() : nullptr;
    InitiateResources();
}

// Every source is applied to each slot taken, so a slot selected later also gets the resources it lacks.
void ROOT_ResourcesManager::InitiateResources() {
    for (const auto& source : _resourcesSources) PrepareResourcesFromSource(*source);
}

void ROOT_ResourcesManager::PrepareResourcesFromSource(ROOT_ResourcesSource& source) {
    for (const auto& entry : source.Entries()) {
        // A copy of the entry's tags, so that two slots never share one tag set.
        if (_resources && !_resources->Contains(entry.CodeName())) {
            // Reached only for a name the slot lacks, so a saved amount wins over the source's
            // initial value.
            _resources->AddResource(entry.CodeName(), entry.InitialValue(),
                                    std::make_shared<std::set<std::string>>(*entry.Tags()), false);
        }
        // Both spellings lead to the code name: an entry named "Gold" with code name "gold"
        // answers to either. When a later entry uses the same name, the later one wins.
        _resourcesCodeNames[entry.CodeName()] = entry.CodeName();
        _resourcesCodeNames[entry.Name()] = entry.CodeName();
        _resourcesAdditionalData[entry.CodeName()] =
            ROOT_ResourceAdditionalData(entry.Name(), entry.CodeName(), entry.InitialValue());
    }
    source.MarkAsAdded();
}

void ROOT_ResourcesManager::AddResourcesSource(std::shared_ptr<ROOT_ResourcesSource> resourcesSource) {
    if (!resourcesSource) return;
    // Compared by pointer: the same source object is taken once, but two objects with equal
    // content both count.
    if (std::ranges::find(_resourcesSources, resourcesSource) != _resourcesSources.end()) return;
    _resourcesSources.push_back(resourcesSource);
    // Before Init the source is only kept, and InitiateResources applies it when the slot is
    // taken.
    if (_initialized) PrepareResourcesFromSource(*resourcesSource);
}

void ROOT_ResourcesManager::AddResourceLimiter(const ROOT_ResourceLimiter& resourceLimiter, bool replaceIfExists) {
    // try_emplace leaves a limiter already there untouched. The key must be the code name, because
    // LimitEarning looks limiters up by it.
    const auto [found, added] = _limiters.try_emplace(resourceLimiter.ResourceName(), resourceLimiter);
    if (!added && replaceIfExists) found->second = resourceLimiter;
}

ROOT_Resources* ROOT_ResourcesManager::Resources() {
    // Init does nothing once it has completed, so if no profile was there at that time this still
    // returns null, and callers must check.
    if (!_resources) Init();
    return _resources.get();
}

std::vector<ROOT_ResourcesManager::ResourcePtr> ROOT_ResourcesManager::AllResources() {
    ROOT_Resources* resources = Resources();
    return resources ? resources->AllResources() : std::vector<ResourcePtr>{};
}

std::vector<std::string> ROOT_ResourcesManager::AllTags() {
    ROOT_Resources* resources = Resources();
    return resources ? resources->AllTags() : std::vector<std::string>{};
}

std::vector<ROOT_ResourceAdditionalData> ROOT_ResourcesManager::AllResourcesAdditionalData() const {
    std::vector<ROOT_ResourceAdditionalData> all;
    for (const auto& [codeName, data] : _resourcesAdditionalData) all.push_back(data);
    return all;
}

// An unknown name gives an empty string, which TryGetFromName in turn treats as not found.
std::string ROOT_ResourcesManager::GetProperResourceName(const std::string& resourceName) const {
    const auto found = _resourcesCodeNames.find(resourceName);
    return found == _resourcesCodeNames.end() ? std::string() : found->second;
}

bool ROOT_ResourcesManager::TryGetResourceByName(const std::string& resourceName, ResourcePtr& resource) const {
    if (_resources) return _resources->TryGetFromName(GetProperResourceName(resourceName), resource);
    // An empty temporary supplies the usual unstored placeholder, so the out pointer is set even
    // without a slot.
    return ROOT_Resources().TryGetFromName("", resource);
}

bool ROOT_ResourcesManager::TryGetResourcesByTag(const std::string& tag, std::vector<ResourcePtr>& resources) const {
    return _resources && _resources->TryGetFromTag(tag, resources);
}

uint32_t ROOT_ResourcesManager::GetResourceValueByName(const std::string& resourceName, uint32_t defaultValue) const {
    ResourcePtr resource;
    if (TryGetResourceByName(resourceName, resource)) return resource->value;
    ROOT_DebugManager::Error("Resources: " + resourceName + " was not found. Returning " + std::to_string(defaultValue));
    return defaultValue;
}

bool ROOT_ResourcesManager::ResourceHasTag(const std::string& resourceName, const std::string& tagName) const {
    ResourcePtr resource;
    return TryGetResourceByName(resourceName, resource) && resource->HasTag(tagName);
}

std::vector<std::string> ROOT_ResourcesManager::GetResourceTags(const std::string& resourceCodeName) const {
    // The name goes to the slot as given; display names are not translated here.
    return _resources ? _resources->GetResourceTags(resourceCodeName) : std::vector<std::string>{};
}

bool ROOT_ResourcesManager::CanSpendResource(const std::string& resourceName, uint32_t value) const {
    ResourcePtr resource;
    // A missing resource cannot be spent, not even for a value of 0.
    return TryGetResourceByName(resourceName, resource) && resource->value >= value;
}

uint32_t ROOT_ResourcesManager::ClampResourceSpending(const std::string& resourceName, uint32_t value) const {
    // With 30 held, 50 becomes 30 and 20 stays 20; a missing resource gives 0 and logs an error.
    return std::min(value, GetResourceValueByName(resourceName, 0));
}

// For changes only: unlike GetProperResourceName it logs an unknown name, and an empty result
// tells the caller to stop.
std::string ROOT_ResourcesManager::CodeNameForChange(const std::string& resourceName) const {
    std::string codeName = GetProperResourceName(resourceName);
    if (codeName.empty()) {
        ROOT_DebugManager::Error("Resources: " + resourceName + " is not defined by any resource source. Nothing changed.");
    }
    return codeName;
}

ROOT_Resources* ROOT_ResourcesManager::ResourcesForChange() {
    ROOT_Resources* resources = Resources();
    if (!resources) ROOT_DebugManager::Error("Resources: there are no player resources to change.");
    return resources;
}

// Expects a code name and logs nothing, since a resource that is missing before its first earning
// simply counts as 0.
uint32_t ROOT_ResourcesManager::HeldValue(const std::string& codeName) const {
    ResourcePtr resource;
    return _resources && _resources->TryGetFromName(codeName, resource) ? resource->value : 0;
}

// Checks the name untranslated. The events that carry a source type depend on it, so they are
// raised when the caller passes the code name, not for a display name that differs from it.
bool ROOT_ResourcesManager::HoldsExactly(const std::string& resourceName) const {
    return _resources && _resources->Contains(resourceName);
}

uint32_t ROOT_ResourcesManager::LimitEarning(const std::string& codeName, uint32_t value) {
    const auto limiter = _limiters.find(codeName);
    if (limiter == _limiters.end() || !limiter->second.IsLimited()) return value;
    // With a limit of 100, 80 held and 50 earned, the sum 130 passes by 30 and 20 gets through.
    // With 150 already held, earning 20 reports an overflow of 70 and lets 0 through. The
    // saturating sum cannot wrap round to below the limit.
    const uint32_t overflow = limiter->second.CheckLimit(SaturatingAdd(HeldValue(codeName), value));
    if (overflow == 0) return value;
    if (auto* events = Managers::EventManager()) events->OnResourceLimitPassed(codeName, overflow);
    // A value saved above the limit lets nothing through, rather than wrapping.
    return value - std::min(value, overflow);
}

bool ROOT_ResourcesManager::Earn(const std::string& resourceName, uint32_t value) {
    const std::string codeName = CodeNameForChange(resourceName);
    if (codeName.empty()) return false;
    ROOT_Resources* resources = ResourcesForChange();
    if (!resources) return false;
    const uint32_t allowed = LimitEarning(codeName, value);
    const uint32_t before = HeldValue(codeName);
    // A resource that is defined but missing from the slot is created with the allowed amount.
    resources->AddToResource(codeName, allowed, true);
    // Taken from the amounts before and after, so the event carries what was really added once the
    // limit and the 32-bit maximum have cut it.
    RaiseResourceChanged(codeName, int64_t{HeldValue(codeName)} - before);
    SaveProfile();
    return true;
}

void ROOT_ResourcesManager::EarnResource(const std::string& resourceName, uint32_t value) { Earn(resourceName, value); }

void ROOT_ResourcesManager::EarnResource(const std::string& resourceName, uint32_t value, const std::string& sourceType,
                                         const std::string& source) {
    if (!Earn(resourceName, value) || !HoldsExactly(resourceName)) return;
    // Carries the value asked for, while the change event raised in Earn carries the amount
    // actually added.
    if (auto* events = Managers::EventManager()) events->OnSpecificResourceEarned(resourceName, value, sourceType, source);
}

// Takes no more than is held and reports how much that was, so success can mean less than value.
// Whether a short amount is acceptable is decided earlier, in SpendChecked.
ROOT_ResourcesManager::Spend ROOT_ResourcesManager::SpendByName(const std::string& resourceName, uint32_t value) {
    const std::string codeName = CodeNameForChange(resourceName);
    if (codeName.empty()) return {};
    ROOT_Resources* resources = ResourcesForChange();
    if (!resources) return {};
    if (!resources->Contains(codeName)) {
        ROOT_DebugManager::Error("Resources: " + resourceName + " was not found. Nothing spent.");
        return {};
    }
    // With 30 held and 50 asked, 30 is spent; this bound also keeps SubFromResource from wrapping.
    const uint32_t amount = std::min(value, HeldValue(codeName));
    resources->SubFromResource(codeName, amount, false);
    RaiseResourceChanged(codeName, -int64_t{amount});
    SaveProfile();
    return {true, amount};
}

ROOT_ResourcesManager::Spend ROOT_ResourcesManager::SpendChecked(const std::string& resourceName, uint32_t value,
                                                                 bool allowPartially) {
    if (allowPartially) {
        // Partial spending lowers the request to what is held; otherwise it is all or nothing, so
        // 50 asked of 30 spends nothing.
        value = std::min(value, GetResourceValueByName(resourceName, 0));
    } else if (!CanSpendResource(resourceName, value)) {
        return {};
    }
    return SpendByName(resourceName, value);
}

bool ROOT_ResourcesManager::TrySpendingResource(const std::string& resourceName, uint32_t value, bool allowPartially) {
    return SpendChecked(resourceName, value, allowPartially).spent;
}

bool ROOT_ResourcesManager::TrySpendingResource(const std::string& resourceName, uint32_t value,
                                                const std::string& sourceType, const std::string& source,
                                                bool allowPartially) {
    const Spend spend = SpendChecked(resourceName, value, allowPartially);
    if (spend.spent && HoldsExactly(resourceName)) {
        if (auto* events = Managers::EventManager()) {
            // Reports the amount taken, which after partial spending can be less than value.
            events->OnSpecificResourceSpend(resourceName, spend.amount, sourceType, source);
        }
    }
    return spend.spent;
}

void ROOT_ResourcesManager::SpendResource(const std::string& resourceName, uint32_t value) {
    // No check comes first: asking for 50 with 30 held takes 30, and the caller is not told.
    SpendByName(resourceName, value);
}

void ROOT_ResourcesManager::SpendResource(const std::string& resourceName, uint32_t value,
                                          const std::string& sourceType, const std::string& source) {
    const Spend spend = SpendByName(resourceName, value);
    if (!spend.spent || !HoldsExactly(resourceName)) return;
    if (auto* events = Managers::EventManager()) events->OnSpecificResourceSpend(resourceName, spend.amount, sourceType, source);
}

void ROOT_ResourcesManager::AddTagToResource(const std::string& tagToAdd, const std::string& resourceName) {
    // The slot comes first because fetching it may run Init, which fills the names that
    // CodeNameForChange reads.
    ROOT_Resources* resources = ResourcesForChange();
    const std::string codeName = CodeNameForChange(resourceName);
    if (resources && !codeName.empty()) resources->AddTagToResource(tagToAdd, codeName);
}

void ROOT_ResourcesManager::ResetByCodeName(ROOT_Resources& resources, const std::string& codeName) {
    ResourcePtr resource;
    // An existing resource is set to 0 in place and keeps its tags; a missing one is created with
    // 0 and no tags. Neither way raises the change event, and saving is left to the caller.
    if (resources.TryGetFromName(codeName, resource)) resources.AddResource(codeName, 0, resource->tags, true);
    else resources.AddResource(codeName, 0, nullptr, false);
}

void ROOT_ResourcesManager::ResetResource(const std::string& resourceName) { ResetResources({resourceName}); }

void ROOT_ResourcesManager::ResetResources(const std::vector<std::string>& resourcesNames) {
    ROOT_Resources* resources = ResourcesForChange();
    if (!resources) return;
    bool changed = false;
    for (const std::string& name : resourcesNames) {
        const std::string codeName = CodeNameForChange(name);
        if (codeName.empty()) continue;
        ResetByCodeName(*resources, codeName);
        changed = true;
    }
    // One save covers the whole list, and none is made when no name could be resolved.
    if (changed) SaveProfile();
}

void ROOT_ResourcesManager::ResetAllResources() {
    ROOT_Resources* resources = ResourcesForChange();
    if (!resources) return;
    // AllResources returns a separate list, so the loop does not depend on the map that
    // ResetByCodeName writes to.
    for (const ResourcePtr& resource : resources->AllResources()) ResetByCodeName(*resources, resource->name);
    SaveProfile();
}

// Only hands the slot to the profile; SaveProfile follows it with SaveChanges.
void ROOT_ResourcesManager::SaveResourcesToPlayerProfile() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (profile && _resources) profile->SetPlayersResources(_resources);
}

void ROOT_ResourcesManager::SaveProfile() {
    SaveResourcesToPlayerProfile();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) {
        ROOT_DebugManager::Error("Resources: there is no player profile to save the resources to.");
        return;
    }
    // A failed save is logged and nothing is rolled back: the changed amounts stay in memory.
    if (!profile->SaveChanges()) ROOT_DebugManager::Error("Resources: the player profile could not be saved.");
}

ROOT_ResourcesManager* Managers::ResourcesManager() {
    return Managers::Lookup<ROOT_ResourcesManager>();
}

}  // namespace Root
