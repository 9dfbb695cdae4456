#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/media/material.h"

namespace engine {

// Named sorting layers, drawn in the order they were added; "Default" is always first.
class SortingLayers {
public:
    // Adds a layer after the others; a known name keeps its place. Returns the layer's place.
    static int add(std::string name);
    // The layer's place, -1 for an unknown name.
    static int indexOf(std::string_view name);
    static const std::vector<std::string>& names();
    // Only "Default" again (tests).
    static void reset();
};

// Where a renderer falls in the drawing order: sorting layer place and order (its group's, if any), then
// its own place and order within the group, then farther first.
struct SortKey {
    int layer = 0;
    int order = 0;
    int ownLayer = 0;
    int ownOrder = 0;
    float depth = 0;  // world z of the bounds' centre; larger z is farther from the usual camera
};

// Something drawn in the world: its bounds decide visibility (the became-visible and became-invisible
// notices to the object's components) and it sorts by sorting layer, then order, then depth.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The material it draws with, maybe shared with other renderers; none draws as the default sprite
    // material does (untinted). Scene data, and so copies of the object, name it ("material").
    std::shared_ptr<Material> sharedMaterial;

    // Its own material: the first call replaces the shared one by a copy of it (a new one on the default
    // shader when there is none), so changing it changes this renderer only.
    Material& material();
    // The material's colour; white without one.
    Color materialColor() const { return sharedMaterial ? sharedMaterial->color : Color::white(); }

    // World-space box; z extent 0 for flat renderers.
    virtual Bounds bounds() const = 0;
    // Seen by at least one enabled camera at the last visibility pass.
    bool isVisible() const { return m_visible; }

    // Its own layer and order, or those of the nearest enabled SortingGroup above it (itself included).
    // An unknown layer name sorts as "Default".
    SortKey sortKey() const;
    // Drawn before (under) other.
    static bool drawsBefore(const Renderer& a, const Renderer& b);

    // Per-renderer shader values by name ("_UseHighlight"); an unset one reads 0.
    void setInt(const std::string& name, int value) { m_ints[name] = value; }
    int getInt(const std::string& name) const;
    void setFloat(const std::string& name, float value) { m_floats[name] = value; }
    float getFloat(const std::string& name) const;

    // Enabled renderers on active objects, in creation order.
    static const std::vector<Renderer*>& enabledRenderers();

    void fields(Fields& fields) override;

private:
    friend class RendererVisibility;
    bool m_visible = false;
    std::shared_ptr<Material> m_ownMaterial;  // what material() made, while it is still the one in use
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    detail::ListedWhileEnabled<Renderer, detail::InstanceOrder::Created> m_listed{*this};
};

// Makes every renderer on its object and below sort as one: with this layer and order, keeping their own
// order among themselves.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void fields(Fields& fields) override;
};

}  // namespace engine
