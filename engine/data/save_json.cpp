#include "engine/data/save_json.h"

#include "engine/base/log.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

std::string& moduleNameSetting() {
    static std::string name = "Game";
    return name;
}

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

void SaveJson::setModuleName(std::string name) { moduleNameSetting() = std::move(name); }

const std::string& SaveJson::moduleName() { return moduleNameSetting(); }

std::string toSaveJson(Reflected& object, std::type_index declared) {
    FieldContext ctx;
    ctx.where = "save of " + TypeRegistry::nameOf(typeid(object));
    JsonText text;
    detail::writeObject(object, declared, text, ctx);
    for (const auto& line : ctx.errors) log::error(line);
    return text.take();
}

bool fromSaveJson(std::string_view text, Reflected& into, std::string* error) {
    std::optional<Json> parsed = parseJson(text, error);
    if (!parsed) return false;
    if (!parsed->is_object()) return fail(error, "a save is a JSON object");
    FieldContext ctx;
    if (auto savedType = parsed->find("$type"); savedType != parsed->end()) {
        std::string expected = TypeRegistry::nameOf(typeid(into));
        std::string named = savedType->is_string() ? savedType->get<std::string>() : dumpJson(*savedType);
        if (detail::savedClassName(named) != expected) {
            return fail(error, "the save holds " + named + ", not " + expected);
        }
    }
    if (!readFields(into, *parsed, ctx, false)) return fail(error, ctx.errorText());
    return true;
}

}  // namespace engine
