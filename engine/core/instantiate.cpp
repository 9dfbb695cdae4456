/*
 * Copies an object tree in two passes: the first builds the objects and components and records
 * which copy stands for which original, the second carries field values over by writing each
 * original component to JSON and reading that into its copy. A field may refer to something later
 * in the tree, which has a copy to map to only once the first pass is over. The copy belongs to no
 * scene until both passes are done; placement comes next and the lifecycle last, so awake sees
 * filled fields and the final position.
 */
#include "engine/core/instantiate.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/core/lifecycle.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine::detail {
namespace {

// References while copying: a target inside the original maps to its copy, any other is kept. Both are
// written as entries of tables built for this one copy.
class CloneRefs : public RefResolver {
public:
    explicit CloneRefs(const std::unordered_map<const Reflected*, Reflected*>& copies) : m_copies(copies) {}

    Json describe(const Reflected* target) override {
        if (!target) return nullptr;
        if (const auto it = m_copies.find(target); it != m_copies.end()) return entry("copy", m_inside, it->second);
        // The const_cast lets resolve hand the same pointer back for a field to hold; nothing here
        // changes the target.
        return entry("keep", m_outside, const_cast<Reflected*>(target));
    }

    Reflected* resolve(const Json& ref, std::string_view, FieldContext& ctx) override {
        if (ref.contains("copy")) return lookup(m_inside, ref["copy"], ctx);
        if (ref.contains("keep")) return lookup(m_outside, ref["keep"], ctx);
        ctx.error("not a reference written while copying");
        return nullptr;
    }

private:
    // The JSON carries an index instead of a pointer: the first outside target gives {"keep": 0},
    // the next {"keep": 1}. A target described twice simply takes two entries.
    static Json entry(const char* key, std::vector<Reflected*>& table, Reflected* target) {
        table.push_back(target);
        return Json{{key, table.size() - 1}};
    }

    static Reflected* lookup(const std::vector<Reflected*>& table, const Json& index, FieldContext& ctx) {
        if (!index.is_number_unsigned() || index.get<size_t>() >= table.size()) {
            ctx.error("a copied reference points past its table");
            return nullptr;
        }
        return table[index.get<size_t>()];
    }

    // Held by reference, so the map must outlive the resolver; copyFields builds the resolver on
    // its stack from the Cloner's own map.
    const std::unordered_map<const Reflected*, Reflected*>& m_copies;
    std::vector<Reflected*> m_inside;
    std::vector<Reflected*> m_outside;
};

}  // namespace

// Builds copies outside every scene, then places them and starts their lifecycle.
class Cloner {
public:
    std::unique_ptr<GameObject> copy(const GameObject& original) {
        std::unique_ptr<GameObject> root = GameObject::createDetached(original.name() + "(Clone)", copyTransform(original));
        copyInto(original, *root);
        copyFields();
        return root;
    }

    static GameObject& place(std::unique_ptr<GameObject> copy, const GameObject& original, const InstantiateOptions& options) {
        // Taken before the move below, which empties the unique_ptr.
        GameObject& placed = *copy;
        Scene* scene = options.parent ? options.parent->m_scene : &World::get().activeOrDefault();
        placed.placeIn(std::move(copy), options.parent, scene, options.siblingIndex);
        Transform& transform = placed.transform();
        // World values depend on the parent, so they are set after placeIn. Position and rotation
        // follow the full placement and override it, which leaves only the scale from the
        // original.
        if (options.keepWorld || !options.parent) transform.setWorldPlacement(original.transform().worldPlacement());
        if (options.position) transform.setPosition(*options.position);
        if (options.rotation) transform.setRotation(*options.rotation);
        // Runs awake and onEnable, so it must stay behind the placement steps.
        Lifecycle::refresh(placed);
        return placed;
    }

private:
    static std::unique_ptr<Transform> copyTransform(const GameObject& original) {
        const Transform& transform = original.transform();
        // typeid of a reference gives the runtime type. nullptr stands for a plain Transform; a
        // subclass is made through the registry by its type name.
        if (typeid(transform) == typeid(Transform)) return nullptr;
        return TypeRegistry::createAs<Transform>(transform.typeName());
    }

    void copyInto(const GameObject& original, GameObject& copy) {
        copy.m_activeSelf = original.m_activeSelf;
        copy.m_tag = original.m_tag;
        copy.m_layer = original.m_layer;
        remember(original, copy);
        remember(original.transform(), copy.transform());
        // Starts at 1 because the transform is component 0; it came with the object and is
        // remembered above.
        for (int i = 1; i < original.componentCount(); ++i) {
            const Component& component = *original.componentAt(i);
            std::unique_ptr<Component> made = TypeRegistry::createAs<Component>(component.typeName());
            if (!made) {
                log::error("instantiate: " + component.toString() + " on \"" + original.path() +
                           "\" is not a registered type; left out of the copy");
                continue;
            }
            // Set while the copy is still detached, so a disabled original yields a copy that gets
            // awake but no onEnable.
            made->setEnabled(component.enabled());
            if (Component* attached = copy.attach(std::move(made))) remember(component, *attached);
        }
        for (int i = 0; i < original.childCount(); ++i) {
            const GameObject& child = *original.child(i);
            // Children keep their names; only the root gets the "(Clone)" suffix.
            copyInto(child, GameObject::create(child.name(), &copy, copyTransform(child)));
        }
    }

    // Game objects go into the map alone, as reference targets. Components, transforms included,
    // are also queued for copyFields.
    void remember(const Object& original, Object& copy) {
        m_copies[&original] = &copy;
        if (auto* component = dynamic_cast<const Component*>(&original)) {
            m_components.emplace_back(const_cast<Component*>(component), static_cast<Component*>(&copy));
        }
    }

    void copyFields() {
        // One resolver serves all components, so its tables keep growing and an index written for
        // one component stays valid.
        CloneRefs refs(m_copies);
        for (auto& [original, copy] : m_components) {
            // A fresh context per component gathers errors from both the write and the read under
            // one label, and a failure in one does not keep the next from being copied.
            FieldContext ctx;
            ctx.resolver = &refs;
            ctx.where = "instantiate, " + original->toString();
            const Json fields = writeFields(*original, ctx);
            readFields(*copy, fields, ctx, false);
            for (const std::string& message : ctx.errors) log::error(message);
        }
    }

    std::unordered_map<const Reflected*, Reflected*> m_copies;
    std::vector<std::pair<Component*, Component*>> m_components;
};

}  // namespace engine::detail

namespace engine {

// The other overloads end here. Both checks come before any copying, so a refused call leaves
// nothing half-built.
GameObject* instantiate(const GameObject& original, const InstantiateOptions& options) {
    if (!original.isAlive()) {
        log::error("instantiate: the original " + original.toString() + " is destroyed");
        return nullptr;
    }
    if (options.parent && !options.parent->isAlive()) {
        log::error("instantiate: the parent " + options.parent->toString() + " is destroyed");
        return nullptr;
    }
    detail::Cloner cloner;
    return &detail::Cloner::place(cloner.copy(original), original, options);
}

GameObject* instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    InstantiateOptions options;
    options.parent = parent;
    options.keepWorld = keepWorld;
    return instantiate(original, options);
}

GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return instantiate(original, options);
}

}  // namespace engine
