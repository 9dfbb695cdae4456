#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/data/economy/ROOT_ResourceAdditionalData.h"
#include "game/data/economy/ROOT_ResourceLimiter.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/economy/ROOT_ResourcesSource.h"

namespace Root {

class ROOT_PlayerProfile;

// The writer of the player's resources. Works on the selected slot's ROOT_Resources object itself,
// learns from the registered sources which resources exist and their display names, and saves the whole
// profile after every earn, spend and reset. Names given to it may be code names or display names; a
// name no source defined is refused.
class ROOT_ResourcesManager : public engine::Component {
public:
    using ResourcePtr = ROOT_Resources::ResourcePtr;

    // Once per run: resets to the selected slot, then raises the initialised event.
    void Init();
    // Takes the selected slot's resources and adds to them whatever a registered source defines and
    // they lack. Selecting a slot calls it.
    void ResetResourceManager();
    // A source already registered is ignored; once initialised a new one is applied at once.
    void AddResourcesSource(std::shared_ptr<ROOT_ResourcesSource> resourcesSource);
    // An existing limiter of the same resource is replaced only on request.
    void AddResourceLimiter(const ROOT_ResourceLimiter& resourceLimiter, bool replaceIfExists);

    // The selected slot's resources (none without a profile); runs Init when there are none yet.
    ROOT_Resources* Resources();
    std::vector<ResourcePtr> AllResources();
    std::vector<std::string> AllTags();
    // Of every resource a source defined, in code-name order.
    std::vector<ROOT_ResourceAdditionalData> AllResourcesAdditionalData() const;

    // The code name of a code or display name; empty when no source defined the name.
    std::string GetProperResourceName(const std::string& resourceName) const;
    bool TryGetResourceByName(const std::string& resourceName, ResourcePtr& resource) const;
    // The tag is taken as given.
    bool TryGetResourcesByTag(const std::string& tag, std::vector<ResourcePtr>& resources) const;
    // defaultValue, with a logged error, when the resource is not found.
    uint32_t GetResourceValueByName(const std::string& resourceName, uint32_t defaultValue) const;
    bool ResourceHasTag(const std::string& resourceName, const std::string& tagName) const;
    // A copy of the tags of a resource by its code name; empty when it is missing.
    std::vector<std::string> GetResourceTags(const std::string& resourceCodeName) const;
    bool CanSpendResource(const std::string& resourceName, uint32_t value) const;
    // The smaller of value and the amount held (0, logged, for a resource not found).
    uint32_t ClampResourceSpending(const std::string& resourceName, uint32_t value) const;

    // Adds value, held at the resource's limit (the excess raised as ResourceLimitPassed) and at the 32-bit
    // maximum; creates the resource when the slot lacks it.
    void EarnResource(const std::string& resourceName, uint32_t value);
    // Also raises the resource's own earned event with value when the name is itself a code name.
    void EarnResource(const std::string& resourceName, uint32_t value, const std::string& sourceType,
                      const std::string& source);
    // Without allowPartially: false, with nothing changed, when less than value is held. With it: spends
    // what is held up to value. False when the resource does not exist.
    bool TrySpendingResource(const std::string& resourceName, uint32_t value, bool allowPartially);
    bool TrySpendingResource(const std::string& resourceName, uint32_t value, const std::string& sourceType,
                             const std::string& source, bool allowPartially);
    // Spends without asking first, never below 0; a resource the slot lacks is not created.
    void SpendResource(const std::string& resourceName, uint32_t value);
    // Also raises the resource's own spent event when the name is itself a code name.
    void SpendResource(const std::string& resourceName, uint32_t value, const std::string& sourceType,
                       const std::string& source);
    // Does not save.
    void AddTagToResource(const std::string& tagToAdd, const std::string& resourceName);
    // Sets the value to 0, keeping the tags; adds the resource at 0 when the slot lacks it. No event.
    void ResetResource(const std::string& resourceName);
    void ResetResources(const std::vector<std::string>& resourcesNames);
    void ResetAllResources();
    // Hands the resources back to the profile as the selected slot's.
    void SaveResourcesToPlayerProfile();

    bool IsInitialized() const { return _initialized; }

private:
    // Whether a spend took place and how much it took.
    struct Spend {
        bool spent = false;
        uint32_t amount = 0;
    };

    void PrepareResourcesFromSource(ROOT_ResourcesSource& source);
    void InitiateResources();
    // The code name of a name a source defined; empty, with a logged error, otherwise.
    std::string CodeNameForChange(const std::string& resourceName) const;
    // None, logged, while there are no resources.
    ROOT_Resources* ResourcesForChange();
    // The amount held, 0 for a missing resource, without logging.
    uint32_t HeldValue(const std::string& codeName) const;
    // The part of value that the resource's limiter lets through; raises the excess.
    uint32_t LimitEarning(const std::string& codeName, uint32_t value);
    bool Earn(const std::string& resourceName, uint32_t value);
    Spend SpendByName(const std::string& resourceName, uint32_t value);
    Spend SpendChecked(const std::string& resourceName, uint32_t value, bool allowPartially);
    void ResetByCodeName(ROOT_Resources& resources, const std::string& codeName);
    // Back to the profile, then the profile's save; a failed save is logged.
    void SaveProfile();
    // The given name is itself a code name that the slot holds.
    bool HoldsExactly(const std::string& resourceName) const;

    std::shared_ptr<ROOT_Resources> _resources;
    std::vector<std::shared_ptr<ROOT_ResourcesSource>> _resourcesSources;
    std::map<std::string, ROOT_ResourceLimiter> _limiters;
    std::map<std::string, std::string> _resourcesCodeNames;
    std::map<std::string, ROOT_ResourceAdditionalData> _resourcesAdditionalData;
    bool _initialized = false;
};

}  // namespace Root
