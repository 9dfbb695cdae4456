#include "engine/data/json_out.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Control characters, the quote and the backslash; every other byte of well-formed text stands as it is.
bool needsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// The length of the well-formed UTF-8 sequence at text[i] (no overlong forms, surrogates or code points
// past U+10FFFF), or 0.
size_t sequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const unsigned lead = byte(i);
    const auto inRange = [&](size_t at, unsigned low, unsigned high) { return byte(at) >= low && byte(at) <= high; };
    if (lead >= 0xC2 && lead <= 0xDF) return inRange(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(i + 1, low, high) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(i + 1, low, high) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool isWellFormed(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = sequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// The escape of an ASCII byte that cannot stand as it is in a JSON string.
void appendEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
    }
}

template <class Number>
void appendInteger(std::string& out, Number value) {
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

}  // namespace

void JsonText::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_separate.empty()) return;
    if (m_separate.back()) m_text += ',';
    m_separate.back() = true;
}

void JsonText::open(char bracket) {
    beforeValue();
    m_text += bracket;
    m_separate.push_back(false);
}

void JsonText::close(char bracket) {
    m_text += bracket;
    m_separate.pop_back();
}

void JsonText::null() {
    beforeValue();
    m_text += "null";
}

void JsonText::boolean(bool value) {
    beforeValue();
    m_text += value ? "true" : "false";
}

void JsonText::integer(std::int64_t value) {
    beforeValue();
    appendInteger(m_text, value);
}

void JsonText::unsignedInteger(std::uint64_t value) {
    beforeValue();
    appendInteger(m_text, value);
}

void JsonText::number(double value) {
    beforeValue();
    if (!std::isfinite(value)) {
        m_text += "null";
        return;
    }
    // The document's own shortest form ("1.0", "1e-07"), so that both writers agree.
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, end);
}

void JsonText::text(std::string_view value) {
    beforeValue();
    quoted(value);
}

void JsonText::json(const Json& value) {
    beforeValue();
    m_text += dumpJson(value);
}

void JsonText::key(std::string_view name) {
    beforeValue();
    quoted(name);
    m_text += ':';
    m_afterKey = true;
}

void JsonText::quoted(std::string_view value) {
    if (!isWellFormed(value)) {
        // Broken UTF-8 is rare: the document's replacement rules, whatever they are, apply.
        m_text += dumpJson(Json(value));
        return;
    }
    m_text += '"';
    size_t plainFrom = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (!needsEscape(c)) continue;
        m_text.append(value, plainFrom, i - plainFrom);
        appendEscape(m_text, c);
        plainFrom = i + 1;
    }
    m_text.append(value, plainFrom);
    m_text += '"';
}

Json& JsonTree::place(Json value) {
    if (m_open.empty()) {
        m_root = std::move(value);
        return m_root;
    }
    Json& container = *m_open.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        return container.back();
    }
    Json& member = container[m_key];
    member = std::move(value);
    return member;
}

}  // namespace engine
