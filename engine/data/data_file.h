#pragma once

#include <string_view>
#include <vector>

#include "engine/data/fields.h"

namespace engine {

// Reads a hand-written data file (controllers, skeletons, mappings, scripts) into a record through its field
// list, strictly (FieldContext::strict). The caller sets ctx.where to the file, and ctx.refuseUnknown for a
// closed format. False when the text is malformed or a member is wrong, with each fault in ctx.errors as
// "file: member.path: what was expected"; `into` is then partly read, to be dropped.
bool readDataFile(std::string_view text, Reflected& into, FieldContext& ctx);
// The same for JSON already parsed.
bool readDataJson(const Json& json, Reflected& into, FieldContext& ctx);

// Faults a format finds once read (names other members must match, limits other members set), in the same
// form, at a member of the record whose path is in scope.
// "expected a unique name, got \"A\" again"
void duplicateNameError(FieldContext& ctx, std::string_view member, std::string_view name);
// "expected the name of a state, got \"Z\""
void unknownNameError(FieldContext& ctx, std::string_view member, std::string_view what, std::string_view name);
// "expected a number from 0 to 0.3, got 0.5"
void limitError(FieldContext& ctx, std::string_view member, const FieldRule& limits, double got);
// "expected a non-empty text", at the path in scope (a name listed in an array).
void emptyNameError(FieldContext& ctx);

// Visits each element of an array member with its path ("member[i]") in scope, for those checks.
template <class T, class Visit>
void eachElement(FieldContext& ctx, std::string_view member, const std::vector<T>& list, Visit visit) {
    FieldContext::Member scope(ctx, member);
    for (size_t i = 0; i < list.size(); ++i) {
        FieldContext::Member element(ctx, i);
        visit(list[i]);
    }
}

}  // namespace engine
