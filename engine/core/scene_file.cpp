/*
 * Turns the JSON text of a scene or prefab into game objects, with one Reader carrying the state
 * between two passes. The first pass walks the tree depth first, creates objects, transforms and
 * components, and queues their field JSON in m_pending. The second goes through that queue with a
 * FileRefs over the roots, so a reference may name an object that comes later in the file. A
 * Create function passed in decides who owns a root: the scene, or a local unique_ptr for a
 * prefab. Faults gather in a FieldContext and are logged, and a bad entry costs only itself and
 * what hangs below it.
 */
#include "engine/core/scene_file.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

// References inside one file: an object path from one of its roots, plus an optional component type.
class FileRefs : public RefResolver {
public:
    explicit FileRefs(std::vector<GameObject*> roots) : m_roots(std::move(roots)) {}

    // Yields the object itself, or one of its components when "component" is given. Each failure
    // records an error in ctx and gives nullptr.
    Reflected* resolve(const Json& ref, std::string_view, FieldContext& ctx) override {
        if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string()) {
            ctx.error("a reference is {\"ref\": \"Path/To/Object\", \"component\": \"Type\"}");
            return nullptr;
        }
        const std::string path = ref["ref"].get<std::string>();
        GameObject* object = find(path);
        if (!object) {
            ctx.error("no object at \"" + path + "\"");
            return nullptr;
        }
        if (!ref.contains("component")) return object;
        if (!ref["component"].is_string()) {
            ctx.error("\"component\" of a reference is a type name");
            return nullptr;
        }
        return componentOf(*object, ref["component"].get<std::string>(), ctx);
    }

    // Scene data is only read here.
    Json describe(const Reflected*) override { return nullptr; }

private:
    // Matches the first path segment against the root names and leaves the rest to findPath:
    // "A/B/C" splits into "A" and "B/C".
    GameObject* find(std::string_view path) const {
        const auto cut = path.find('/');
        const std::string_view first = path.substr(0, cut);
        // Without a slash, cut is npos and cut + 1 would wrap to 0, making rest the whole path
        // again; hence the explicit empty view.
        const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        for (GameObject* root : m_roots) {
            if (root->name() != first) continue;
            // Root names may repeat, so a miss goes on to the next root: with two roots "A" of
            // which only the second has a child "B", "A/B" finds that one.
            if (GameObject* found = root->findPath(rest)) return found;
        }
        return nullptr;
    }

    // Takes the first component, in the object's order, whose type is the wanted one or derives
    // from it, so a reference may name a base type.
    static Component* componentOf(GameObject& object, const std::string& type, FieldContext& ctx) {
        const TypeInfo* wanted = TypeRegistry::find(type);
        if (!wanted) {
            ctx.error("unknown component type \"" + type + "\" in a reference");
            return nullptr;
        }
        for (int i = 0; i < object.componentCount(); ++i) {
            Component* component = object.componentAt(i);
            // typeid on the dereferenced pointer gives the dynamic type. A component whose type is
            // not registered has no info and is passed over.
            const TypeInfo* info = TypeRegistry::find(std::type_index(typeid(*component)));
            if (info && (info == wanted || TypeRegistry::isSubclassOf(*info, wanted->type))) return component;
        }
        ctx.error("object \"" + object.path() + "\" has no " + type);
        return nullptr;
    }

    // Not owned: the roots must outlive the resolver, which exists only during readFieldsOfAll.
    std::vector<GameObject*> m_roots;
};

using Create = std::function<GameObject&(std::string name, std::unique_ptr<Transform> transform)>;

// Two passes: objects and components first, then their fields, so that references find every object.
// Faults are logged in the one form of data errors: "file, object \"Path\": member: what was expected".
class Reader {
public:
    explicit Reader(std::string_view file) : m_file(file) {}

    // The "objects" array of the text, or nullptr after logging why there is none.
    const Json* objects(std::string_view text) {
        FieldContext ctx = context(nullptr);
        std::string error;
        m_document = parseJson(text, &error);
        // The order of the tests matters: each one relies on those before it, and only the first
        // fault is recorded.
        if (!m_document) ctx.error("malformed JSON: " + error);
        else if (!m_document->is_object()) detail::typeError(ctx, "an object", *m_document);
        else if (!m_document->contains("objects")) ctx.errorAt("objects", "missing");
        else if (!(*m_document)["objects"].is_array()) badMember(ctx, "objects", "an array", (*m_document)["objects"]);
        if (!ctx.ok()) {
            logFaults(ctx);
            return nullptr;
        }
        // Points into m_document, so it is valid only while this Reader lives and objects() is not
        // called again.
        return &(*m_document)["objects"];
    }

    // The entry at `index` of the parent's "children" (of the file's "objects" without a parent).
    GameObject* readObject(const Json& desc, const Create& create, const GameObject* parent, size_t index) {
        // The object does not exist yet and has no path, so faults up to its creation are placed
        // by parent and index: the third child of "A" is reported under object "A", "children",
        // index 2.
        FieldContext entry = context(parent);
        FieldContext::Member list(entry, parent ? "children" : "objects");
        FieldContext::Member at(entry, index);
        if (!desc.is_object()) {
            detail::typeError(entry, "an object", desc);
            logFaults(entry);
            // The entry's whole subtree is skipped with it; the callers go on with its siblings.
            return nullptr;
        }
        const Json* transformDesc = member(desc, "transform");
        std::string name = "GameObject";
        readMember(desc, "name", name, entry);
        // The transform is made first because create takes it over. It is null when the entry asks
        // for no special type or names an unknown one.
        GameObject& object = create(std::move(name), makeTransform(transformDesc, entry));
        logFaults(entry);
        // From here on the object has a path of its own, and faults are reported under it.
        FieldContext ctx = context(&object);
        readHeader(object, desc, ctx);
        if (transformDesc) queueTransform(object, *transformDesc, ctx);
        const Json* components = arrayMember(desc, "components", ctx);
        const Json* children = arrayMember(desc, "children", ctx);
        logFaults(ctx);
        // The null test sits in the loop condition, so a missing or malformed array means no
        // rounds. Components come before children, which puts a parent's entries in m_pending
        // ahead of its descendants'.
        for (size_t i = 0; components && i < components->size(); ++i) readComponent(object, (*components)[i], i);
        const Create under = [&object](std::string childName, std::unique_ptr<Transform> transform) -> GameObject& {
            return GameObject::create(std::move(childName), &object, std::move(transform));
        };
        // Recurses once per nesting level. The result can be ignored: a null child has already
        // logged its fault.
        for (size_t i = 0; children && i < children->size(); ++i) readObject((*children)[i], under, &object, i);
        return &object;
    }

    void readFieldsOfAll(std::vector<GameObject*> roots) {
        FileRefs refs(std::move(roots));
        for (Pending& pending : m_pending) {
            // The queue holds a Ptr rather than a raw pointer, so a component destroyed since it
            // was queued is skipped here.
            Component* component = pending.component.get();
            if (!component) continue;
            // A fresh context per component, without the strict flag that context() sets for the
            // objects' own members.
            FieldContext ctx;
            ctx.resolver = &refs;
            ctx.where = pending.where;
            readFields(*component, pending.fields, ctx, true);
            logFaults(ctx);
            // Warnings are logged as errors too, so that they are not lost with the context.
            for (const std::string& message : ctx.warnings) log::error(message);
            // Comes after readFields, so "euler" wins when the entry also has "rotation". The cast
            // holds because only queueTransform fills euler, and it queues the object's transform.
            if (pending.euler) static_cast<Transform*>(component)->setLocalRotation(*pending.euler);
        }
    }

    // Faults of the file as a whole ("objects" of a prefab).
    void fileError(std::string_view member, std::string_view message) const {
        FieldContext ctx = context(nullptr);
        ctx.errorAt(member, message);
        logFaults(ctx);
    }

private:
    // Work left for the second pass. It keeps its own copy of the JSON, which queueTransform
    // trims, and the fault prefix as it was when queued.
    struct Pending {
        Ptr<Component> component;
        Json fields;
        std::string where;
        std::optional<Quaternion> euler;  // transforms only
    };

    // The pointer leads into desc and lives no longer than it. Callers have already checked that
    // desc is an object.
    static const Json* member(const Json& desc, const char* key) {
        const auto it = desc.find(key);
        return it == desc.end() ? nullptr : &*it;
    }

    // The object's own members (not its components' fields) are read as strictly as data files.
    FieldContext context(const GameObject* object) const {
        FieldContext ctx;
        // For example, file "a.json" and path "A/B" give: a.json, object "A/B".
        ctx.where = object ? m_file + ", object \"" + object->path() + "\"" : m_file;
        ctx.strict = true;
        return ctx;
    }

    // Does not clear the errors: logging the same context twice would repeat its lines, so do it
    // once, after the last read.
    static void logFaults(const FieldContext& ctx) {
        for (const std::string& message : ctx.errors) log::error(message);
    }

    static void badMember(FieldContext& ctx, const char* key, std::string_view expected, const Json& value) {
        FieldContext::Member scope(ctx, key);
        detail::typeError(ctx, expected, value);
    }

    // A present member read through its codec; a wrong one is a fault and leaves out as it was.
    template <class T>
    static bool readMember(const Json& desc, const char* key, T& out, FieldContext& ctx) {
        const Json* value = member(desc, key);
        // An absent member is no fault. The caller's preset value stands, such as "GameObject" for
        // a missing name.
        if (!value) return false;
        FieldContext::Member scope(ctx, key);
        return FieldCodec<T>::read(*value, out, ctx);
    }

    // Null for both a missing and a wrong member, but only the wrong one leaves a fault.
    static const Json* arrayMember(const Json& desc, const char* key, FieldContext& ctx) {
        const Json* value = member(desc, key);
        if (value && !value->is_array()) {
            badMember(ctx, key, "an array", *value);
            return nullptr;
        }
        return value;
    }

    static std::unique_ptr<Transform> makeTransform(const Json* desc, FieldContext& ctx) {
        // A "transform" that is not an object passes silently here because queueTransform reports
        // it later; reporting it in both places would log it twice.
        if (!desc || !desc->is_object() || !desc->contains("type")) return nullptr;
        const Json& type = (*desc)["type"];
        if (!type.is_string() || type.get<std::string>() == "engine.Transform") return nullptr;
        std::unique_ptr<Transform> made = TypeRegistry::createAs<Transform>(type.get<std::string>());
        // An unknown type is a fault, yet the object is still created, with a null transform
        // handed to create.
        if (!made) {
            FieldContext::Member transform(ctx, "transform");
            FieldContext::Member scope(ctx, "type");
            detail::valueError(ctx, "a transform type", type);
        }
        return made;
    }

    // Calls a setter only for a member that is present and readable; otherwise the object keeps
    // the state it was created with.
    static void readHeader(GameObject& object, const Json& desc, FieldContext& ctx) {
        bool active = true;
        if (readMember(desc, "active", active, ctx)) object.setActive(active);
        std::string tag;
        if (readMember(desc, "tag", tag, ctx)) object.setTag(tag);
        if (const Json* layer = member(desc, "layer")) readLayer(object, *layer, ctx);
    }

    static void readLayer(GameObject& object, const Json& layer, FieldContext& ctx) {
        // Stays -1 for a value that is neither integer nor string, such as true or 2.5, so that it
        // ends in the same fault as an index out of range.
        int index = -1;
        if (layer.is_number_integer()) index = layer.get<int>();
        else if (layer.is_string()) index = Layers::indexOf(layer.get<std::string>());
        if (!Layers::isValid(index)) {
            FieldContext::Member scope(ctx, "layer");
            detail::valueError(ctx, "a layer index 0..31 or a layer name", layer);
            return;
        }
        object.setLayer(index);
    }

    void queueTransform(GameObject& object, const Json& desc, FieldContext& ctx) {
        if (!desc.is_object()) {
            badMember(ctx, "transform", "an object", desc);
            return;
        }
        // Works on a copy because "type" and "euler" are not fields: makeTransform has dealt with
        // the first, and the second is converted below.
        Json fields = desc;
        fields.erase("type");
        std::optional<Quaternion> euler;
        if (const Json* angles = member(desc, "euler")) {
            FieldContext::Member transform(ctx, "transform");
            euler = readEuler(*angles, ctx);
            // Removed even when malformed, so it is reported once and a "rotation" beside it still
            // applies.
            fields.erase("euler");
        }
        m_pending.push_back({&object.transform(), std::move(fields), where(object, object.transform()), euler});
    }

    // Accepts 90 as a turn about z, or three numbers such as [0, 0, 90]. An array of any other
    // length, or one with a non-number, is a fault and gives no rotation.
    static std::optional<Quaternion> readEuler(const Json& angles, FieldContext& ctx) {
        if (angles.is_number()) return Quaternion::aboutZ(angles.get<float>());
        if (angles.is_array() && angles.size() == 3 && angles[0].is_number() && angles[1].is_number() &&
            angles[2].is_number()) {
            return Quaternion::euler(angles[0].get<float>(), angles[1].get<float>(), angles[2].get<float>());
        }
        FieldContext::Member scope(ctx, "euler");
        detail::valueError(ctx, "a z angle or [x, y, z] degrees", angles);
        return std::nullopt;
    }

    void readComponent(GameObject& object, const Json& entry, size_t index) {
        // One context per entry, placed by index, since a component that could not be made has no
        // type name to report.
        FieldContext ctx = context(&object);
        FieldContext::Member list(ctx, "components");
        FieldContext::Member at(ctx, index);
        attachComponent(object, entry, ctx);
        logFaults(ctx);
    }

    void attachComponent(GameObject& object, const Json& entry, FieldContext& ctx) {
        std::unique_ptr<Component> made = makeComponent(entry, ctx);
        if (!made) return;
        bool enabled = true;
        // Set before attach, so the component already has its enabled state when the object
        // receives it.
        if (readMember(entry, "enabled", enabled, ctx)) made->setEnabled(enabled);
        Component* component = object.attach(std::move(made));
        const Json* fields = member(entry, "fields");
        // attach took ownership and may return null; then nothing is queued. A component without
        // "fields" needs no second pass.
        if (!component || !fields) return;
        if (!fields->is_object()) {
            badMember(ctx, "fields", "an object", *fields);
            // The component stays attached, with the field values it was constructed with.
            return;
        }
        m_pending.push_back({component, *fields, where(object, *component), std::nullopt});
    }

    // The component an entry names by "type"; none after a fault.
    static std::unique_ptr<Component> makeComponent(const Json& entry, FieldContext& ctx) {
        if (!entry.is_object()) {
            detail::typeError(ctx, "an object", entry);
            return nullptr;
        }
        std::string type;
        if (!member(entry, "type")) ctx.errorAt("type", "missing");
        // Also false for the missing type reported just above, without adding a second fault.
        if (!readMember(entry, "type", type, ctx)) return nullptr;
        std::unique_ptr<Component> made = TypeRegistry::createAs<Component>(type);
        if (!made) {
            FieldContext::Member scope(ctx, "type");
            detail::valueError(ctx, "a component type", entry["type"]);
        }
        return made;
    }

    std::string where(const GameObject& object, const Component& component) const {
        return context(&object).where + ", component " + component.typeName();
    }

    std::string m_file;
    // Keeps the parsed tree alive during the first pass, which reads it through pointers and
    // references.
    std::optional<Json> m_document;
    std::vector<Pending> m_pending;
};

}  // namespace

bool SceneFile::build(Scene& scene, std::string_view text, std::string_view where) {
    Reader reader(where);
    const Json* objects = reader.objects(text);
    if (!objects) return false;
    const Create asRoot = [&scene](std::string name, std::unique_ptr<Transform> transform) -> GameObject& {
        return GameObject::create(std::move(name), scene, std::move(transform));
    };
    // Only for resolving references; the scene owns the objects.
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < objects->size(); ++i) {
        // An unusable entry adds no root, but i still counts it, so later faults show the position
        // in the file.
        if (GameObject* root = reader.readObject((*objects)[i], asRoot, nullptr, i)) roots.push_back(root);
    }
    reader.readFieldsOfAll(std::move(roots));
    // True even when entries had faults: those are only logged.
    return true;
}

std::unique_ptr<GameObject> SceneFile::buildPrefab(std::string_view text, std::string_view where) {
    Reader reader(where);
    const Json* objects = reader.objects(text);
    if (!objects) return nullptr;
    // Zero objects is logged and then fails below; with two or more, the message is logged and the
    // first is still built.
    if (objects->size() != 1) {
        reader.fileError("objects", "expected one object (the prefab's root), got " + std::to_string(objects->size()) +
                                        (objects->empty() ? "" : "; the objects after the first are ignored"));
    }
    if (objects->empty()) return nullptr;
    std::unique_ptr<GameObject> root;
    const Create detached = [&root](std::string name, std::unique_ptr<Transform> transform) -> GameObject& {
        // The local root owns the object, and children attach beneath it through readObject.
        root = GameObject::createDetached(std::move(name), std::move(transform));
        return *root;
    };
    if (!reader.readObject((*objects)[0], detached, nullptr, 0)) return nullptr;
    // The only root is the prefab's own, so its references must start with that root's name and
    // cannot reach outside the prefab.
    reader.readFieldsOfAll({root.get()});
    return root;
}

}  // namespace engine
