#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/fields.h"

namespace engine {

// Settings of the save form.
class SaveJson {
public:
    // Module part of every written "$type" ("Namespace.Class, Module"); default "Game".
    static void setModuleName(std::string name);
    static const std::string& moduleName();
};

// Compact save text of object declared as `declared`: "$type" first only when the run-time class differs.
std::string toSaveJson(Reflected& object, std::type_index declared);
template <class T>
std::string toSaveJson(T& object) {
    return toSaveJson(object, typeid(T));
}

// Reads save text into an object the caller built (a "$type" must name its own class); members present
// replace their values whole, missing ones keep them, unknown ones are ignored. False with the reason in
// `error` when the text is malformed or a value has the wrong type; `into` may then be partly read.
bool fromSaveJson(std::string_view text, Reflected& into, std::string* error = nullptr);

// Builds the class a JSON object names by "$type" (only a registered subclass of Base, or Base itself
// when absent) and reads it. nullptr for null, and nullptr after ctx.error when refused or wrong.
template <class Base>
std::unique_ptr<Base> readPolymorphic(const Json& value, FieldContext& ctx) {
    bool ok = false;
    return detail::readOwned<Base>(value, ok, ctx);
}

// Save text parsed and read through readPolymorphic; nullptr with the reason in `error`.
template <class Base>
std::unique_ptr<Base> fromSaveJsonAs(std::string_view text, std::string* error = nullptr) {
    std::optional<Json> parsed = parseJson(text, error);
    if (!parsed) return nullptr;
    FieldContext ctx;
    std::unique_ptr<Base> made = readPolymorphic<Base>(*parsed, ctx);
    if (!made || !ctx.ok()) {
        if (error) *error = ctx.ok() ? "the save holds null" : ctx.errorText();
        return nullptr;
    }
    return made;
}

}  // namespace engine
