/*
 * Decides the drawing order of renderers and gives each one its own material on request. Layer
 * names become places in one program-wide list, and sortKey combines those places with the nearest
 * sorting group and the depth of the bounds. drawsBefore compares two such keys. Keys are computed
 * afresh each time, so changes to layers, groups or positions need no notice.
 */
#include "engine/media/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/core/instances.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER_ABSTRACT(engine, Renderer, Component)
ENGINE_REGISTER(engine, SortingGroup, Component)

namespace {

std::vector<std::string>& layerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

// An unknown name has index -1, which becomes 0, the place of "Default".
int placeOf(std::string_view layerName) { return std::max(SortingLayers::indexOf(layerName), 0); }

const SortingGroup* nearestGroup(const GameObject& from) {
    for (const GameObject* at = &from; at; at = at->parent()) {
        // A disabled group is passed over and the search goes on with the parents, so an enabled
        // group farther up still applies.
        if (const SortingGroup* group = at->getEnabledComponent<SortingGroup>()) return group;
    }
    return nullptr;
}

template <class Map>
auto valueOf(const Map& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

int SortingLayers::add(std::string name) {
    // Adding a known name returns its existing place: the first layer added after "Default" gets
    // 1, and adding it again gives 1 once more.
    if (const int known = indexOf(name); known >= 0) return known;
    if (name.empty()) {
        log::error("SortingLayers::add: a layer needs a name; nothing added");
        return -1;
    }
    layerNames().push_back(std::move(name));
    return static_cast<int>(layerNames().size()) - 1;
}

int SortingLayers::indexOf(std::string_view name) {
    const auto& names = layerNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::vector<std::string>& SortingLayers::names() { return layerNames(); }

void SortingLayers::reset() { layerNames() = {"Default"}; }

SortKey Renderer::sortKey() const {
    // Without a group the own layer and order fill both pairs. In a group at place 2 with order 5,
    // a renderer at place 0 with order 1 gets 2, 5, 0, 1 and its depth: the group's pair decides
    // against outsiders, its own pair inside the group.
    SortKey key{placeOf(sortingLayerName), sortingOrder, placeOf(sortingLayerName), sortingOrder, bounds().center.z};
    if (const SortingGroup* group = nearestGroup(gameObject())) {
        key.layer = placeOf(group->sortingLayerName);
        key.order = group->sortingOrder;
    }
    return key;
}

// Equal keys give false both ways, as a sort's comparison requires.
bool Renderer::drawsBefore(const Renderer& a, const Renderer& b) {
    const SortKey p = a.sortKey();
    const SortKey q = b.sortKey();
    // Farther first: a larger depth sorts earlier, hence the negation.
    return std::tuple(p.layer, p.order, p.ownLayer, p.ownOrder, -p.depth) <
           std::tuple(q.layer, q.order, q.ownLayer, q.ownOrder, -q.depth);
}

Material& Renderer::material() {
    // Once copied, the two pointers are equal and later calls return the same material. Assigning
    // another sharedMaterial, or none, makes them differ, so the next call makes a new one and
    // leaves the assigned material untouched.
    if (!m_ownMaterial || sharedMaterial != m_ownMaterial) {
        m_ownMaterial = sharedMaterial ? sharedMaterial->copy() : std::make_shared<Material>();
        sharedMaterial = m_ownMaterial;
    }
    return *sharedMaterial;
}

int Renderer::getInt(const std::string& name) const { return valueOf(m_ints, name); }
float Renderer::getFloat(const std::string& name) const { return valueOf(m_floats, name); }

const std::vector<Renderer*>& Renderer::enabledRenderers() { return detail::instancesOf<Renderer>(); }

void Renderer::fields(Fields& f) {
    f("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder)("material", sharedMaterial);
}

void SortingGroup::fields(Fields& f) { f("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder); }

}  // namespace engine
