#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/json_out.h"
#include "engine/data/reflected.h"

namespace engine {

struct FieldContext;

// Turns reference fields into JSON and back; the scene and prefab reader supplies one.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // The object a written reference names, or nullptr (after ctx.error) when it names none.
    virtual Reflected* resolve(const Json& ref, std::string_view expectedType, FieldContext& ctx) = 0;
    // The JSON that names target; null for none.
    virtual Json describe(const Reflected* target) = 0;
};

// State of one read or write: where it happens, and what went wrong. Errors never throw.
struct FieldContext {
    RefResolver* resolver = nullptr;
    std::string where;                  // e.g. "scene main, object Canvas, component engine.Image"
    std::vector<std::string> errors;    // wrong types, out-of-range numbers, refused "$type"s
    std::vector<std::string> warnings;  // unknown members of scene data
    bool reportUnknown = false;         // set by readFields for the records it reads, nested ones too
    // Hand-written data files (readDataFile): null is no empty text, array or record, integers are written
    // without fraction or exponent, and the texts saves use for non-finite numbers are no numbers.
    bool strict = false;
    bool refuseUnknown = false;  // unknown members are errors, in nested records too

    // Records "where: member.path: message", the one form of every data error.
    void error(std::string_view message);
    // The same at a member below the path in scope; at the path itself when member is empty.
    void errorAt(std::string_view member, std::string_view message);
    void warning(std::string_view message);
    bool ok() const { return errors.empty(); }
    // Errors joined by "; ".
    std::string errorText() const;

    // Names the member being read or written while alive, for messages.
    class Member {
    public:
        Member(FieldContext& ctx, std::string_view name);
        // An element of an array: "[index]".
        Member(FieldContext& ctx, size_t index);
        ~Member();
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

    private:
        FieldContext& m_ctx;
    };

private:
    std::string describe(std::string_view message) const;
    std::vector<std::string> m_path;
};

// How one C++ type becomes JSON and back. read() leaves `out` untouched when it fails, after ctx.error.
// write(value, JsonOut&, ctx) writes the value; a codec may instead return it, Json write(value, ctx).
// Specialise for new member types: template <class T> struct FieldCodec<Ptr<T>> { ... };
template <class T, class = void>
struct FieldCodec;

// The value through its codec, in whichever of the two forms the codec writes.
template <class T>
void writeValue(const T& value, JsonOut& out, FieldContext& ctx) {
    if constexpr (requires { FieldCodec<T>::write(value, out, ctx); }) FieldCodec<T>::write(value, out, ctx);
    else out.json(FieldCodec<T>::write(value, ctx));
}

// The object's members, in declaration order, as a JSON object (no "$type").
void writeFields(Reflected& object, JsonOut& out, FieldContext& ctx);
Json writeFields(Reflected& object, FieldContext& ctx);
// Sets each member present in `members`; the others keep their values. Unknown members are errors when
// ctx.refuseUnknown, else warned about when reportUnknown (scene data), else ignored (saves). False when an
// error was recorded.
bool readFields(Reflected& object, const Json& members, FieldContext& ctx, bool reportUnknown);

namespace detail {
// The class part of a written "$type" ("Namespace.Class, Module" gives "Namespace.Class").
std::string_view savedClassName(std::string_view savedType);
// A member or root declared as `declared`: members, preceded by "$type" when the run-time class differs.
void writeObject(Reflected& object, std::type_index declared, JsonOut& out, FieldContext& ctx);
using Factory = std::function<std::unique_ptr<Reflected>()>;
// Builds the class "$type" names (a registered subclass of declared), or declared itself through
// makeDeclared when there is no "$type", and reads its members; nullptr after ctx.error on failure.
std::unique_ptr<Reflected> readObject(const Json& value, std::type_index declared, const Factory& makeDeclared,
                                      FieldContext& ctx);
// readFields; `typed` when a "$type" member named the class (readObject).
bool readMembers(Reflected& object, const Json& members, FieldContext& ctx, bool reportUnknown, bool typed);
}  // namespace detail

}  // namespace engine
