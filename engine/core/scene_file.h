#pragma once

#include <memory>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Reads the format scene files and prefabs share:
//   { "objects": [ { "name", "active", "tag", "layer" (index or name),
//                    "transform": { "type", "position", "rotation" or "euler" (z, or [x, y, z]), "scale", ... },
//                    "components": [ { "type", "enabled", "fields": { ... } } ], "children": [ ... ] } ] }
// A reference field is { "ref": "Path/To/Object", "component": "engine.Type" } (without "component": the
// object). Every object and component is created first, then every field is read. Problems are logged with
// `where` (the file) and the object's path; the rest still loads.
class SceneFile {
public:
    // Adds the objects as roots of the scene, which is loading: lifecycle calls are the caller's.
    // False when the text is no scene at all.
    static bool build(Scene& scene, std::string_view text, std::string_view where);
    // The first object of the file, outside every scene (a template for instantiate); nullptr on failure.
    static std::unique_ptr<GameObject> buildPrefab(std::string_view text, std::string_view where);
};

}  // namespace engine
