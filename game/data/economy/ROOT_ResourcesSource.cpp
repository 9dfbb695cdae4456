/*
 * Builds the entries that a sheet hands to the resources manager and keeps them in the order they
 * were added.
 */
#include "game/data/economy/ROOT_ResourcesSource.h"

#include <memory>
#include <set>
#include <utility>

namespace Root {

// A null tag set is swapped for an empty one, so Tags() can be dereferenced without a check.
ROOT_ResourcesSource::ROOT_ResourcesSourceEntry::ROOT_ResourcesSourceEntry(std::string codeName,
                                                                           std::string displayName,
                                                                           uint32_t initialValue, ROOT_TagsSet tags,
                                                                           std::optional<ROOT_ResourceLimiter> limiter)
    : _codeName(std::move(codeName)),
      _name(std::move(displayName)),
      _initialValue(initialValue),
      _tags(tags ? std::move(tags) : std::make_shared<std::set<std::string>>()),
      _limiter(std::move(limiter)) {}

// Entries with the same code name are all kept.
void ROOT_ResourcesSource::AddResource(ROOT_ResourcesSourceEntry entry) { _entries.push_back(std::move(entry)); }

}  // namespace Root
