#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/field_codecs.h"

namespace engine {

// What a graphic is drawn with: a shader, a colour and shader values by name ("_Power"). Headless runs
// draw nothing; the values are kept for the game to read back.
class Material : public Object {
public:
    static constexpr std::string_view defaultShader = "Sprites/Default";

    explicit Material(std::string shader = std::string(defaultShader)) : m_shader(std::move(shader)) {}

    const std::string& shader() const { return m_shader; }
    Color color{1, 1, 1, 1};

    // An unset value reads 0.
    void setFloat(const std::string& name, float value) { m_floats[name] = value; }
    float getFloat(std::string_view name) const;
    void setInt(const std::string& name, int value) { m_ints[name] = value; }
    int getInt(std::string_view name) const;

    // A new material with the same name, shader, colour and values.
    std::shared_ptr<Material> copy() const;

private:
    std::string m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, int, std::less<>> m_ints;
};

// Materials by name, what scene data names them by. Materials are not files: a name asked for the first
// time gets a new material on the default shader, shared by every later ask.
class Materials {
public:
    // Replaces an entry of the same name and names the material after it.
    static void add(std::string name, std::shared_ptr<Material> material);
    // None for the empty name.
    static std::shared_ptr<Material> find(std::string_view name);
    // Forgets every entry (tests).
    static void clear();
};

// Scene data names a material; the empty name is none.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void write(const std::shared_ptr<Material>& value, JsonOut& out, FieldContext& ctx) {
        FieldCodec<std::string>::write(value ? value->name() : std::string(), out, ctx);
    }
    static bool read(const Json& value, std::shared_ptr<Material>& out, FieldContext& ctx) {
        std::string name;
        if (!FieldCodec<std::string>::read(value, name, ctx)) return false;
        out = Materials::find(name);
        return true;
    }
};

}  // namespace engine
