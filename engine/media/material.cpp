/*
 * Holds the values of a material and the program-wide table that shares materials by name. Scene
 * data reads a name through Materials::find, so everything naming the same material gets the same
 * object, until add replaces the entry or clear empties the table.
 */
#include "engine/media/material.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& byName() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}

template <class Map>
auto valueOr0(const Map& map, std::string_view name) {
    // Looks up with find, as operator[] would insert the missing name and could not run on a const
    // map.
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

float Material::getFloat(std::string_view name) const { return valueOr0(m_floats, name); }

int Material::getInt(std::string_view name) const { return valueOr0(m_ints, name); }

// The copy is not entered in Materials: find with its name still gives the table's entry.
std::shared_ptr<Material> Material::copy() const {
    auto made = std::make_shared<Material>(m_shader);
    made->setName(name());
    made->color = color;
    made->m_floats = m_floats;
    made->m_ints = m_ints;
    return made;
}

void Materials::add(std::string name, std::shared_ptr<Material> material) {
    // Must come before the next line, which moves the name away.
    if (material) material->setName(name);
    byName()[std::move(name)] = std::move(material);
}

std::shared_ptr<Material> Materials::find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto found = byName().find(name); found != byName().end()) return found->second;
    auto made = std::make_shared<Material>();
    add(std::string(name), made);
    return made;
}

void Materials::clear() { byName().clear(); }

}  // namespace engine
