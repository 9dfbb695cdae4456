#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/util/ROOT_Resource.h"
#include "game/data/economy/ROOT_ResourceLimiter.h"

namespace Root {

// The resources one sheet defines, handed to the resources manager, which adds the missing ones to the
// player's slot and learns their display names.
class ROOT_ResourcesSource {
public:
    // One resource of a source; read only once built.
    class ROOT_ResourcesSourceEntry {
    public:
        // No tag set gives a new empty one.
        ROOT_ResourcesSourceEntry(std::string codeName, std::string displayName, uint32_t initialValue,
                                  ROOT_TagsSet tags, std::optional<ROOT_ResourceLimiter> limiter);

        const std::string& CodeName() const { return _codeName; }
        // The display name (the sheet's project name).
        const std::string& Name() const { return _name; }
        uint32_t InitialValue() const { return _initialValue; }
        // A newly added resource takes this very set.
        const ROOT_TagsSet& Tags() const { return _tags; }
        // Carried along; the manager does not read it.
        const std::optional<ROOT_ResourceLimiter>& Limiter() const { return _limiter; }

    private:
        std::string _codeName;
        std::string _name;
        uint32_t _initialValue;
        ROOT_TagsSet _tags;
        std::optional<ROOT_ResourceLimiter> _limiter;
    };

    const std::vector<ROOT_ResourcesSourceEntry>& Entries() const { return _entries; }
    // Appends.
    void AddResource(ROOT_ResourcesSourceEntry entry);

    // Whether a resources manager has applied the source.
    bool AddedToResourceManager() const { return _addedToResourceManager; }
    void MarkAsAdded() { _addedToResourceManager = true; }

private:
    std::vector<ROOT_ResourcesSourceEntry> _entries;
    bool _addedToResourceManager = false;
};

}  // namespace Root
