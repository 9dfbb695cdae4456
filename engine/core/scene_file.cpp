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
    GameObject* find(std::string_view path) const {
        const auto cut = path.find('/');
        const std::string_view first = path.substr(0, cut);
        const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        for (GameObject* root : m_roots) {
            if (root->name() != first) continue;
            if (GameObject* found = root->findPath(rest)) return found;
        }
        return nullptr;
    }

    static Component* componentOf(GameObject& object, const std::string& type, FieldContext& ctx) {
        const TypeInfo* wanted = TypeRegistry::find(type);
        if (!wanted) {
            ctx.error("unknown component type \"" + type + "\" in a reference");
            return nullptr;
        }
        for (int i = 0; i < object.componentCount(); ++i) {
            Component* component = object.componentAt(i);
            const TypeInfo* info = TypeRegistry::find(std::type_index(typeid(*component)));
            if (info && (info == wanted || TypeRegistry::isSubclassOf(*info, wanted->type))) return component;
        }
        ctx.error("object \"" + object.path() + "\" has no " + type);
        return nullptr;
    }

    std::vector<GameObject*> m_roots;
};

using Create = std::function<GameObject&(std::string name, std::unique_ptr<Transform> transform)>;

// Two passes: objects and components first, then their fields, so that references find every object.
class Reader {
public:
    explicit Reader(std::string_view file) : m_file(file) {}

    // The "objects" array of the text, or nullptr after logging why there is none.
    const Json* objects(std::string_view text) {
        std::string error;
        m_document = parseJson(text, &error);
        if (!m_document) {
            log::error(m_file + ": malformed JSON: " + error);
            return nullptr;
        }
        if (!m_document->is_object() || !m_document->contains("objects") || !(*m_document)["objects"].is_array()) {
            log::error(m_file + ": a scene is an object with an \"objects\" array");
            return nullptr;
        }
        return &(*m_document)["objects"];
    }

    GameObject* readObject(const Json& desc, const Create& create) {
        if (!desc.is_object()) {
            log::error(m_file + ": an entry of \"objects\" or \"children\" is not an object; skipped");
            return nullptr;
        }
        const Json* transformDesc = member(desc, "transform");
        std::string name = "GameObject";
        if (const Json* value = member(desc, "name")) {
            if (value->is_string()) name = value->get<std::string>();
            else log::error(m_file + ": an object's \"name\" is not a text; named \"GameObject\"");
        }
        GameObject& object = create(std::move(name), makeTransform(transformDesc));
        readHeader(object, desc);
        if (transformDesc) queueTransform(object, *transformDesc);
        if (const Json* components = arrayMember(object, desc, "components")) {
            for (const Json& entry : *components) readComponent(object, entry);
        }
        if (const Json* children = arrayMember(object, desc, "children")) {
            const Create under = [&object](std::string childName, std::unique_ptr<Transform> transform) -> GameObject& {
                return GameObject::create(std::move(childName), &object, std::move(transform));
            };
            for (const Json& child : *children) readObject(child, under);
        }
        return &object;
    }

    void readFieldsOfAll(std::vector<GameObject*> roots) {
        FileRefs refs(std::move(roots));
        for (Pending& pending : m_pending) {
            Component* component = pending.component.get();
            if (!component) continue;
            FieldContext ctx;
            ctx.resolver = &refs;
            ctx.where = pending.where;
            readFields(*component, pending.fields, ctx, true);
            for (const std::string& message : ctx.errors) log::error(message);
            for (const std::string& message : ctx.warnings) log::error(message);
            if (pending.euler) static_cast<Transform*>(component)->setLocalRotation(*pending.euler);
        }
    }

private:
    struct Pending {
        Ptr<Component> component;
        Json fields;
        std::string where;
        std::optional<Quaternion> euler;  // transforms only
    };

    static const Json* member(const Json& desc, const char* key) {
        const auto it = desc.find(key);
        return it == desc.end() ? nullptr : &*it;
    }

    void error(const GameObject& object, const std::string& message) const {
        log::error(m_file + ": object \"" + object.path() + "\": " + message);
    }

    const Json* arrayMember(const GameObject& object, const Json& desc, const char* key) const {
        const Json* value = member(desc, key);
        if (value && !value->is_array()) {
            error(object, std::string("\"") + key + "\" is not an array; ignored");
            return nullptr;
        }
        return value;
    }

    std::unique_ptr<Transform> makeTransform(const Json* desc) const {
        if (!desc || !desc->is_object() || !desc->contains("type")) return nullptr;
        const Json& type = (*desc)["type"];
        if (!type.is_string() || type.get<std::string>() == "engine.Transform") return nullptr;
        std::unique_ptr<Transform> made = TypeRegistry::createAs<Transform>(type.get<std::string>());
        if (!made) log::error(m_file + ": \"" + type.get<std::string>() + "\" is not a transform type; a plain one is used");
        return made;
    }

    void readHeader(GameObject& object, const Json& desc) const {
        if (const Json* active = member(desc, "active")) {
            if (active->is_boolean()) object.setActive(active->get<bool>());
            else error(object, "\"active\" is not true or false");
        }
        if (const Json* tag = member(desc, "tag")) {
            if (tag->is_string()) object.setTag(tag->get<std::string>());
            else error(object, "\"tag\" is not a text");
        }
        if (const Json* layer = member(desc, "layer")) readLayer(object, *layer);
    }

    void readLayer(GameObject& object, const Json& layer) const {
        int index = -1;
        if (layer.is_number_integer()) index = layer.get<int>();
        else if (layer.is_string()) index = Layers::indexOf(layer.get<std::string>());
        if (!Layers::isValid(index)) {
            error(object, "\"layer\" " + dumpJson(layer) + " is no layer index 0..31 or layer name");
            return;
        }
        object.setLayer(index);
    }

    void queueTransform(GameObject& object, const Json& desc) {
        if (!desc.is_object()) {
            error(object, "\"transform\" is not an object; ignored");
            return;
        }
        Json fields = desc;
        fields.erase("type");
        std::optional<Quaternion> euler;
        if (const Json* angles = member(desc, "euler")) {
            euler = readEuler(object, *angles);
            fields.erase("euler");
        }
        m_pending.push_back({&object.transform(), std::move(fields), where(object, object.transform()), euler});
    }

    std::optional<Quaternion> readEuler(const GameObject& object, const Json& angles) const {
        if (angles.is_number()) return Quaternion::aboutZ(angles.get<float>());
        if (angles.is_array() && angles.size() == 3 && angles[0].is_number() && angles[1].is_number() &&
            angles[2].is_number()) {
            return Quaternion::euler(angles[0].get<float>(), angles[1].get<float>(), angles[2].get<float>());
        }
        error(object, "\"euler\" is neither a z angle nor [x, y, z] degrees; ignored");
        return std::nullopt;
    }

    void readComponent(GameObject& object, const Json& entry) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error(object, "a component entry needs a \"type\" text; skipped");
            return;
        }
        const std::string type = entry["type"].get<std::string>();
        std::unique_ptr<Component> made = TypeRegistry::createAs<Component>(type);
        if (!made) {
            error(object, "unknown component type \"" + type + "\"; skipped");
            return;
        }
        if (const Json* enabled = member(entry, "enabled")) {
            if (enabled->is_boolean()) made->setEnabled(enabled->get<bool>());
            else error(object, type + ": \"enabled\" is not true or false");
        }
        Component* component = object.attach(std::move(made));
        if (!component) return;
        const Json* fields = member(entry, "fields");
        if (!fields) return;
        if (!fields->is_object()) {
            error(object, type + ": \"fields\" is not an object; ignored");
            return;
        }
        m_pending.push_back({component, *fields, where(object, *component), std::nullopt});
    }

    std::string where(const GameObject& object, const Component& component) const {
        return m_file + ", object \"" + object.path() + "\", component " + component.typeName();
    }

    std::string m_file;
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
    std::vector<GameObject*> roots;
    for (const Json& desc : *objects) {
        if (GameObject* root = reader.readObject(desc, asRoot)) roots.push_back(root);
    }
    reader.readFieldsOfAll(std::move(roots));
    return true;
}

std::unique_ptr<GameObject> SceneFile::buildPrefab(std::string_view text, std::string_view where) {
    Reader reader(where);
    const Json* objects = reader.objects(text);
    if (!objects) return nullptr;
    if (objects->empty()) {
        log::error(std::string(where) + ": a prefab needs one object in \"objects\"");
        return nullptr;
    }
    if (objects->size() > 1) log::error(std::string(where) + ": a prefab has one root; the objects after the first are ignored");
    std::unique_ptr<GameObject> root;
    const Create detached = [&root](std::string name, std::unique_ptr<Transform> transform) -> GameObject& {
        root = GameObject::createDetached(std::move(name), std::move(transform));
        return *root;
    };
    if (!reader.readObject((*objects)[0], detached)) return nullptr;
    reader.readFieldsOfAll({root.get()});
    return root;
}

}  // namespace engine
