#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/reflected.h"
#include "game/core/util/ROOT_Resource.h"

namespace Root {

// The resources of one save slot by code name, with an index from each tag to the names that carry it.
// Names and tags compare exactly. Resources are shared: a change through any holder is seen by all.
class ROOT_Resources : public engine::Reflected {
public:
    using ResourcePtr = std::shared_ptr<ROOT_Resource>;

    // Every resource, in name order.
    std::vector<ResourcePtr> AllResources() const;
    // Every tag of the index, in tag order.
    std::vector<std::string> AllTags() const;

    // The stored resource; otherwise false and a fresh, unstored resource with no name and 0.
    bool TryGetFromName(const std::string& name, ResourcePtr& resource) const;
    // The stored resources named in the tag's index entry; false and no list for an empty or unknown tag.
    bool TryGetFromTag(const std::string& tag, std::vector<ResourcePtr>& resourcesList) const;
    bool Contains(const std::string& name) const;
    // A copy of the resource's tags; empty when it is missing.
    std::vector<std::string> GetResourceTags(const std::string& resourceCodeName) const;

    // An existing resource with overwriteIfExists only gets the new value; otherwise a new resource
    // (carrying tags itself, or a new empty set) is stored in its place and its tags are indexed.
    void AddResource(const std::string& name, uint32_t initialValue, ROOT_TagsSet tags, bool overwriteIfExists);
    void AddResource(const std::string& name, bool overwriteIfExists, uint32_t initialValue);
    void AddResource(const ROOT_Resource& resource, bool overwriteIfExists);
    void AddResource(const std::string& name, ROOT_TagsSet tags, uint32_t initialValue);

    // Grows the amount, held at the 32-bit maximum; a missing resource is created only on request.
    void AddToResource(const std::string& name, uint32_t value, bool createIfNotExists);
    // Shrinks the amount, wrapping below 0; a missing resource is created holding value, on request.
    void SubFromResource(const std::string& name, uint32_t value, bool createIfNotExists);

    void AddTagToResource(const std::string& tag, const std::string& resourceName);
    void AddTagToResources(const std::string& tag, const std::set<std::string>& resources);
    void RemoveTagFromResource(const std::string& name, const std::string& tag);
    void RemoveTag(const std::string& tag);
    void RemoveResource(const std::string& name);

    // Saved as "_resources" and "_tagsSets"; the index is read as stored, not rebuilt.
    void fields(engine::Fields& f) override;

private:
    ResourcePtr Find(const std::string& name) const;
    void IndexTag(const std::string& tag, const std::string& name);
    // Takes the name out of the tag's entry, dropping the entry when the name was its only one.
    void UnindexTag(const std::string& tag, const std::string& name);
    void StoreNew(const std::string& name, uint32_t value);

    std::map<std::string, ResourcePtr> _resources;
    std::map<std::string, std::set<std::string>> _tagsSets;
};

}  // namespace Root
