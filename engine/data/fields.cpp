/*
 * Reads, writes and queries an object by running its own fields() list in one of several modes.
 * FieldsAccess sets up a Fields with the JSON, output or target name that the mode needs, then
 * hands it to the object. Both readFields and readObject end in readMembers, which compares the
 * names the list asked for with those in the JSON and judges success by whether ctx.errors grew.
 * Writing goes through writeInto, with the caller supplying the braces, so that "$type" can come
 * first.
 */
#include "engine/data/fields.h"

#include <algorithm>

#include "engine/data/save_json.h"
#include "engine/data/type_registry.h"

namespace engine {

namespace detail {

// Runs a field list in one mode; the only way a Fields is made.
struct FieldsAccess {
    static Fields make(Fields::Mode mode, FieldContext& ctx) { return Fields(mode, &ctx); }
    static void writeInto(Reflected& object, JsonOut& out, FieldContext& ctx) {
        Fields fields = make(Fields::Mode::Write, ctx);
        fields.m_out = &out;
        object.fields(fields);
    }
    // False when a record's kind did not read, so that what its other members are is unknown.
    static bool read(Reflected& object, const Json& members, std::vector<std::string>* known, FieldContext& ctx) {
        Fields fields = make(Fields::Mode::Read, ctx);
        fields.m_in = &members;
        fields.m_names = known;
        // Marks where this object's own errors start, so that check() ignores those recorded
        // earlier in the same context.
        fields.m_errorsBefore = ctx.errors.size();
        object.fields(fields);
        return !fields.m_kindFailed;
    }
    static std::vector<std::string> names(Reflected& object) {
        // A local context: errors raised while listing names are dropped with it.
        FieldContext ctx;
        std::vector<std::string> names;
        Fields fields = make(Fields::Mode::Names, ctx);
        fields.m_names = &names;
        object.fields(fields);
        return names;
    }
    static bool setFloat(Reflected& object, std::string_view name, float value) {
        FieldContext ctx;
        Fields fields = make(Fields::Mode::SetFloat, ctx);
        fields.m_target = name;
        fields.m_value = value;
        object.fields(fields);
        return fields.m_found;
    }
    static Json get(Reflected& object, std::string_view name, FieldContext& ctx) {
        return toJson([&](JsonOut& out) {
            // The result is an object even when nothing matches the name; getField tells the two
            // cases apart by its emptiness.
            out.beginObject();
            Fields fields = make(Fields::Mode::Get, ctx);
            fields.m_out = &out;
            fields.m_target = name;
            object.fields(fields);
            out.endObject();
        });
    }
};

std::string_view savedClassName(std::string_view savedType) {
    // Without a comma find() gives npos and substr() takes the whole text, so a bare class name
    // works too.
    return trimBlanks(savedType.substr(0, savedType.find(',')));
}

namespace {

// The registered class a "$type" names, if it may stand where `declared` is expected.
const TypeInfo* acceptedType(const Json& savedType, std::type_index declared, FieldContext& ctx) {
    FieldContext::Member member(ctx, "$type");
    if (!savedType.is_string()) {
        typeError(ctx, "a class name", savedType);
        return nullptr;
    }
    const std::string& text = savedType.get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::findFullName(savedClassName(text));
    if (!info) {
        ctx.error("unknown class \"" + text + "\"");
        return nullptr;
    }
    // The declared class itself is accepted as well as its subclasses, so a redundant "$type" is
    // no error.
    if (info->type != declared && !TypeRegistry::isSubclassOf(*info, declared)) {
        ctx.error("class \"" + text + "\" is not a " + TypeRegistry::nameOf(declared));
        return nullptr;
    }
    return info;
}

// Scene data warns of them; closed data files refuse them, "$type" too unless it named the class read.
void reportUnknownMembers(Reflected& object, const Json& members, const std::vector<std::string>& known, bool typed,
                          FieldContext& ctx) {
    for (const auto& [name, value] : members.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        // Reached when the object's list did not ask for "$type" itself. It is an error just when
        // unknown members are refused and the caller came through readFields, where it chose no
        // class.
        if (name == "$type" && (typed || !ctx.refuseUnknown)) continue;
        if (!ctx.refuseUnknown) {
            ctx.warning("unknown member \"" + name + "\" of " + TypeRegistry::nameOf(typeid(object)));
            continue;
        }
        std::string names;
        for (const std::string& member : known) names += (names.empty() ? "" : ", ") + member;
        // Puts the name into the path, which is why the message does not repeat it; the warning
        // above stays at the object's path and names the member in its text.
        FieldContext::Member scope(ctx, name);
        ctx.error("unknown member (known: " + names + ")");
    }
}

std::unique_ptr<Reflected> construct(const TypeInfo* info, std::type_index declared, const Factory& makeDeclared,
                                     FieldContext& ctx) {
    // makeDeclared can build the declared class and nothing else, so a "$type" naming a subclass
    // must go through that class's registered factory. The declared class falls back to the
    // registry when makeDeclared is empty.
    if ((!info || info->type == declared) && makeDeclared) return makeDeclared();
    if (!info) info = TypeRegistry::find(declared);
    if (info && info->factory) return info->factory();
    ctx.error("cannot construct " + TypeRegistry::nameOf(info ? info->type : declared) +
              " (abstract, or its constructor takes arguments)");
    return nullptr;
}

}  // namespace

void writeObject(Reflected& object, std::type_index declared, JsonOut& out, FieldContext& ctx) {
    out.beginObject();
    std::type_index actual = typeid(object);
    // Nothing is written for the declared class, because readObject builds that one when "$type"
    // is absent.
    if (actual != declared) {
        if (const TypeInfo* info = TypeRegistry::find(actual)) {
            out.key("$type");
            // The comma form is what savedClassName cuts apart again on reading.
            out.text(info->fullName + ", " + SaveJson::moduleName());
        } else {
            // The members are still written after this error, so the caller must look at
            // ctx.errors to learn that the output lacks its class.
            ctx.error("class " + TypeRegistry::nameOf(actual) + " is not registered, so its \"$type\" is not written");
        }
    }
    FieldsAccess::writeInto(object, out, ctx);
    out.endObject();
}

std::unique_ptr<Reflected> readObject(const Json& value, std::type_index declared, const Factory& makeDeclared,
                                      FieldContext& ctx) {
    if (!value.is_object()) {
        typeError(ctx, "an object", value);
        return nullptr;
    }
    const TypeInfo* info = nullptr;
    if (auto savedType = value.find("$type"); savedType != value.end()) {
        info = acceptedType(*savedType, declared, ctx);
        // acceptedType has already recorded the reason.
        if (!info) return nullptr;
    }
    std::unique_ptr<Reflected> made = construct(info, declared, makeDeclared, ctx);
    // An object whose members failed is destroyed here, so callers never get a half-read one.
    // Passing ctx.reportUnknown on keeps the outer record's setting for nested objects.
    if (!made || !readMembers(*made, value, ctx, ctx.reportUnknown, true)) return nullptr;
    return made;
}

// On failure the object is not rolled back: members set before or after the error keep their new
// values.
bool readMembers(Reflected& object, const Json& members, FieldContext& ctx, bool reportUnknown, bool typed) {
    if (!members.is_object()) {
        typeError(ctx, "an object of members", members);
        return false;
    }
    // Success is measured from here, so a context that already holds two errors still gives true
    // if it holds two at the end.
    size_t errorsBefore = ctx.errors.size();
    // Set on the context so that nested records see it, and put back below for the record around
    // this one.
    bool outerReportUnknown = std::exchange(ctx.reportUnknown, reportUnknown);
    const bool track = reportUnknown || ctx.refuseUnknown;
    std::vector<std::string> known;
    // Names are collected just when they will be compared; with a null pointer memberToRead skips
    // that work.
    const bool kindRead = FieldsAccess::read(object, members, track ? &known : nullptr, ctx);
    // If the kind did not read, the known names may be incomplete and valid members would be
    // reported as unknown.
    if (track && kindRead) reportUnknownMembers(object, members, known, typed, ctx);
    ctx.reportUnknown = outerReportUnknown;
    return ctx.errors.size() == errorsBefore;
}

}  // namespace detail

Fields& Fields::check(bool holds, std::string_view message, std::string_view member) {
    // Skipped once this object has an error, since a member that failed to read kept its old value
    // and would set off misleading follow-up messages. For the same reason the first failed check
    // silences the later ones.
    if (m_mode == Mode::Read && !holds && m_ctx->errors.size() == m_errorsBefore) m_ctx->errorAt(member, message);
    return *this;
}

const Json* Fields::memberToRead(std::string_view name) {
    // Recorded before the lookup, so a member absent from the JSON still appears in the list of
    // known names.
    if (m_names) m_names->emplace_back(name);
    auto found = m_in->find(name);
    // Points into the JSON being read, which must outlive its use. A member that is present but
    // null gives a pointer to a null value, not nullptr.
    return found == m_in->end() ? nullptr : &*found;
}

void writeFields(Reflected& object, JsonOut& out, FieldContext& ctx) {
    out.beginObject();
    detail::FieldsAccess::writeInto(object, out, ctx);
    out.endObject();
}

Json writeFields(Reflected& object, FieldContext& ctx) {
    return toJson([&](JsonOut& out) { writeFields(object, out, ctx); });
}

bool readFields(Reflected& object, const Json& members, FieldContext& ctx, bool reportUnknown) {
    // No class was chosen from "$type" here, hence typed is false.
    return detail::readMembers(object, members, ctx, reportUnknown, false);
}

bool setFloatField(Reflected& object, std::string_view name, float value) {
    return detail::FieldsAccess::setFloat(object, name, value);
}

std::string printFields(Reflected& object) {
    // Errors from writing stay in this local context and are not shown in the text.
    FieldContext ctx;
    std::string text;
    const Json members = writeFields(object, ctx);
    for (const auto& [name, value] : members.items()) {
        // The separator follows the last member too: null members a and b give "a: (null), b:
        // (null), ".
        text += name + ": " + (value.is_null() ? std::string("(null)") : cellText(value)) + ", ";
    }
    return text;
}

std::vector<std::string> fieldNames(Reflected& object) { return detail::FieldsAccess::names(object); }

std::optional<Json> getField(Reflected& object, std::string_view name, FieldContext& ctx) {
    Json out = detail::FieldsAccess::get(object, name, ctx);
    // Empty means that nothing was written under that name; a member whose value is null comes
    // back as a null Json instead.
    if (out.empty()) return std::nullopt;
    return out.front();
}

}  // namespace engine
