/*
 * Keeps a slot's resources by code name and, beside them, the names listed under each tag. Adding
 * or removing a tag touches both the resource's own tag set and the index. Lookups by name go
 * through Find, which gives null for an unknown name and for one stored with null alike. Amounts
 * are changed on the shared object itself, so pointers handed out earlier see the new value.
 */
#include "game/data/economy/ROOT_Resources.h"

#include <utility>

#include "engine/data/fields.h"

namespace Root {

std::vector<ROOT_Resources::ResourcePtr> ROOT_Resources::AllResources() const {
    std::vector<ResourcePtr> all;
    for (const auto& [name, resource] : _resources) {
        // A stored null is left out, so callers can use the pointers unchecked.
        if (resource) all.push_back(resource);
    }
    return all;
}

std::vector<std::string> ROOT_Resources::AllTags() const {
    std::vector<std::string> tags;
    for (const auto& [tag, names] : _tagsSets) tags.push_back(tag);
    return tags;
}

ROOT_Resources::ResourcePtr ROOT_Resources::Find(const std::string& name) const {
    const auto found = _resources.find(name);
    return found == _resources.end() ? nullptr : found->second;
}

bool ROOT_Resources::TryGetFromName(const std::string& name, ResourcePtr& resource) const {
    resource = name.empty() ? nullptr : Find(name);
    if (resource) return true;
    // The placeholder keeps the out pointer usable after a failure; writing to it does not reach
    // the slot.
    resource = std::make_shared<ROOT_Resource>("", 0);
    return false;
}

bool ROOT_Resources::TryGetFromTag(const std::string& tag, std::vector<ResourcePtr>& resourcesList) const {
    const auto entry = tag.empty() ? _tagsSets.end() : _tagsSets.find(tag);
    if (entry == _tagsSets.end()) return false;
    // Cleared only once the tag is known, so after false the caller's list still has its old
    // content.
    resourcesList.clear();
    for (const std::string& name : entry->second) {
        // Names without a stored resource are passed over, so a known tag can give true with an
        // empty list.
        if (ResourcePtr resource = Find(name)) resourcesList.push_back(std::move(resource));
    }
    return true;
}

// A save may hold null for a resource: it counts as missing.
bool ROOT_Resources::Contains(const std::string& name) const { return Find(name) != nullptr; }

std::vector<std::string> ROOT_Resources::GetResourceTags(const std::string& resourceCodeName) const {
    const ResourcePtr resource = Find(resourceCodeName);
    return resource ? resource->TagList() : std::vector<std::string>{};
}

void ROOT_Resources::AddResource(const std::string& name, uint32_t initialValue, ROOT_TagsSet tags,
                                 bool overwriteIfExists) {
    if (const ResourcePtr existing = Find(name); existing && overwriteIfExists) {
        // Writing into the existing object, not replacing it, keeps other holders of the pointer
        // up to date; the tags argument is ignored here.
        existing->value = initialValue;
        return;
    }
    // A replaced resource's index entries stay: the index only ever grows here.
    auto resource = std::make_shared<ROOT_Resource>(name, initialValue, std::move(tags));
    _resources[name] = resource;
    for (const std::string& tag : *resource->tags) IndexTag(tag, name);
}

void ROOT_Resources::AddResource(const std::string& name, bool overwriteIfExists, uint32_t initialValue) {
    AddResource(name, initialValue, nullptr, overwriteIfExists);
}

void ROOT_Resources::AddResource(const ROOT_Resource& resource, bool overwriteIfExists) {
    // When stored as new, the entry shares the tag set of the resource passed in, so a tag added
    // to one shows on both.
    AddResource(resource.name, resource.value, resource.tags, overwriteIfExists);
}

void ROOT_Resources::AddResource(const std::string& name, ROOT_TagsSet tags, uint32_t initialValue) {
    // With false, a resource already under this name is replaced by a new object, not updated.
    AddResource(name, initialValue, std::move(tags), false);
}

void ROOT_Resources::StoreNew(const std::string& name, uint32_t value) {
    _resources[name] = std::make_shared<ROOT_Resource>(name, value);
}

void ROOT_Resources::AddToResource(const std::string& name, uint32_t value, bool createIfNotExists) {
    if (const ResourcePtr resource = Find(name)) {
        resource->value = SaturatingAdd(resource->value, value);
        return;
    }
    if (createIfNotExists) StoreNew(name, value);
}

void ROOT_Resources::SubFromResource(const std::string& name, uint32_t value, bool createIfNotExists) {
    if (const ResourcePtr resource = Find(name)) {
        // Unsigned: 3 minus 5 gives 4294967294. Callers hold value to the amount present first, as
        // the manager's SpendByName does.
        resource->value -= value;
        return;
    }
    if (createIfNotExists) StoreNew(name, value);
}

void ROOT_Resources::IndexTag(const std::string& tag, const std::string& name) { _tagsSets[tag].insert(name); }

void ROOT_Resources::UnindexTag(const std::string& tag, const std::string& name) {
    const auto entry = _tagsSets.find(tag);
    if (entry == _tagsSets.end()) return;
    if (entry->second.size() == 1) {
        _tagsSets.erase(entry);
        return;
    }
    entry->second.erase(name);
}

void ROOT_Resources::AddTagToResource(const std::string& tag, const std::string& resourceName) {
    const ResourcePtr resource = Find(resourceName);
    if (!resource) return;
    // insert needs a set, and a stored resource may have none.
    if (!resource->tags) resource->tags = std::make_shared<std::set<std::string>>();
    resource->tags->insert(tag);
    IndexTag(tag, resourceName);
}

void ROOT_Resources::AddTagToResources(const std::string& tag, const std::set<std::string>& resources) {
    for (const std::string& name : resources) AddTagToResource(tag, name);
}

void ROOT_Resources::RemoveTagFromResource(const std::string& name, const std::string& tag) {
    const ResourcePtr resource = Find(name);
    if (!resource) return;
    if (resource->tags) resource->tags->erase(tag);
    UnindexTag(tag, name);
}

void ROOT_Resources::RemoveTag(const std::string& tag) {
    if (!_tagsSets.contains(tag)) return;
    // Goes through all resources, not just the names in the index entry, so a carrier the index
    // does not list loses the tag too. A tag unknown to the index returns before this and touches
    // nothing.
    for (const auto& [name, resource] : _resources) {
        if (resource && resource->tags) resource->tags->erase(tag);
    }
    _tagsSets.erase(tag);
}

void ROOT_Resources::RemoveResource(const std::string& name) {
    const ResourcePtr resource = Find(name);
    if (!resource) return;
    // Done before the erase, while the resource's own tag list still tells which index entries
    // name it.
    for (const std::string& tag : resource->TagList()) UnindexTag(tag, name);
    _resources.erase(name);
}

void ROOT_Resources::fields(engine::Fields& f) { f("_resources", _resources)("_tagsSets", _tagsSets); }

}  // namespace Root
