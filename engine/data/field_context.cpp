/*
 * Builds the text of errors and warnings from `where`, the stack of member names that Member
 * objects push and pop, and the message.
 */
#include "engine/data/field_context.h"

#include "engine/data/field_codecs.h"

namespace engine {

FieldContext::Member::Member(FieldContext& ctx, std::string_view name) : m_ctx(ctx) {
    m_ctx.m_path.emplace_back(name);
}

FieldContext::Member::Member(FieldContext& ctx, size_t index) : Member(ctx, detail::indexName(index)) {}

// Drops whatever part is last, so scopes on one context must end in the reverse order of their
// creation.
FieldContext::Member::~Member() { m_ctx.m_path.pop_back(); }

std::string FieldContext::describe(std::string_view message) const {
    std::string text = where;
    std::string path;
    for (const auto& part : m_path) {
        // An index follows its array without a dot: parts "items", "[2]", "name" give
        // "items[2].name".
        if (!path.empty() && !part.starts_with('[')) path += '.';
        path += part;
    }
    if (!path.empty()) text += (text.empty() ? "" : ": ") + path;
    if (!text.empty()) text += ": ";
    return text + std::string(message);
}

void FieldContext::error(std::string_view message) { errors.push_back(describe(message)); }

void FieldContext::errorAt(std::string_view member, std::string_view message) {
    if (member.empty()) {
        error(message);
        return;
    }
    // Must live until error() has run, because the path is read there.
    Member scope(*this, member);
    error(message);
}

void FieldContext::warning(std::string_view message) { warnings.push_back(describe(message)); }

std::string FieldContext::errorText() const {
    std::string text;
    for (const auto& line : errors) text += (text.empty() ? "" : "; ") + line;
    return text;
}

}  // namespace engine
