/*
 * Parses a data file's text, fills a record from it in strict mode, and words the faults that
 * formats find afterwards. Parse errors, field errors and those later faults all go into the
 * caller's ctx.
 */
#include "engine/data/data_file.h"

#include <optional>
#include <string>

#include "engine/base/numbers.h"

namespace engine {

bool readDataFile(std::string_view text, Reflected& into, FieldContext& ctx) {
    std::string reason;
    std::optional<Json> json = parseJson(text, &reason);
    if (!json) {
        ctx.error("malformed JSON: " + reason);
        return false;
    }
    return readDataJson(*json, into, ctx);
}

bool readDataJson(const Json& json, Reflected& into, FieldContext& ctx) {
    // Not put back afterwards, so ctx stays strict for later reads through it.
    ctx.strict = true;
    readFields(into, json, ctx, false);
    return ctx.ok();
}

namespace {

// Dumping as JSON also escapes quotes and line breaks inside the name, so the message stays on one
// line.
std::string quoted(std::string_view name) { return dumpJson(Json(name)); }

}  // namespace

void duplicateNameError(FieldContext& ctx, std::string_view member, std::string_view name) {
    ctx.errorAt(member, "expected a unique name, got " + quoted(name) + " again");
}

void unknownNameError(FieldContext& ctx, std::string_view member, std::string_view what, std::string_view name) {
    ctx.errorAt(member, "expected the name of " + std::string(what) + ", got " + quoted(name));
}

void limitError(FieldContext& ctx, std::string_view member, const FieldRule& limits, double got) {
    ctx.errorAt(member, "expected " + detail::limitText(false, limits) + ", got " + formatShortest(got));
}

void emptyNameError(FieldContext& ctx) { ctx.error(detail::countError(true, {.minCount = 1}, 0)); }

}  // namespace engine
