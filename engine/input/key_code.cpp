/*
 * Translates between KeyCode values and their text. One table, built from the enumerators' own
 * spelling, serves both directions, so keyName() output reads back through keyFromName() for each
 * listed key but None. Reading also takes single digits and a short list of aliases, and the
 * NamedKey codec puts that wider reading behind data fields.
 */
#include "engine/input/key_code.h"

#include <array>
#include <utility>

#include "engine/base/text.h"
#include "engine/data/field_codecs.h"

namespace engine {

// Each entry's text is exactly its enumerator's name.
#define ENGINE_KEY(name) {#name, KeyCode::name}

// The argument only selects this overload by its type; its value is not used. A new enumerator
// needs an entry here too, or keyFromName() will not find it.
const EnumTable<KeyCode>& engineEnumTable(KeyCode) {
    static const EnumTable<KeyCode> table{
        ENGINE_KEY(None),
        ENGINE_KEY(A), ENGINE_KEY(B), ENGINE_KEY(C), ENGINE_KEY(D), ENGINE_KEY(E), ENGINE_KEY(F), ENGINE_KEY(G),
        ENGINE_KEY(H), ENGINE_KEY(I), ENGINE_KEY(J), ENGINE_KEY(K), ENGINE_KEY(L), ENGINE_KEY(M), ENGINE_KEY(N),
        ENGINE_KEY(O), ENGINE_KEY(P), ENGINE_KEY(Q), ENGINE_KEY(R), ENGINE_KEY(S), ENGINE_KEY(T), ENGINE_KEY(U),
        ENGINE_KEY(V), ENGINE_KEY(W), ENGINE_KEY(X), ENGINE_KEY(Y), ENGINE_KEY(Z),
        ENGINE_KEY(Alpha0), ENGINE_KEY(Alpha1), ENGINE_KEY(Alpha2), ENGINE_KEY(Alpha3), ENGINE_KEY(Alpha4),
        ENGINE_KEY(Alpha5), ENGINE_KEY(Alpha6), ENGINE_KEY(Alpha7), ENGINE_KEY(Alpha8), ENGINE_KEY(Alpha9),
        ENGINE_KEY(Keypad0), ENGINE_KEY(Keypad1), ENGINE_KEY(Keypad2), ENGINE_KEY(Keypad3), ENGINE_KEY(Keypad4),
        ENGINE_KEY(Keypad5), ENGINE_KEY(Keypad6), ENGINE_KEY(Keypad7), ENGINE_KEY(Keypad8), ENGINE_KEY(Keypad9),
        ENGINE_KEY(F1), ENGINE_KEY(F2), ENGINE_KEY(F3), ENGINE_KEY(F4), ENGINE_KEY(F5), ENGINE_KEY(F6),
        ENGINE_KEY(F7), ENGINE_KEY(F8), ENGINE_KEY(F9), ENGINE_KEY(F10), ENGINE_KEY(F11), ENGINE_KEY(F12),
        ENGINE_KEY(BackQuote), ENGINE_KEY(Comma), ENGINE_KEY(Period), ENGINE_KEY(Minus), ENGINE_KEY(Equals),
        ENGINE_KEY(Slash), ENGINE_KEY(Backslash), ENGINE_KEY(Semicolon), ENGINE_KEY(Quote),
        ENGINE_KEY(LeftBracket), ENGINE_KEY(RightBracket),
        ENGINE_KEY(Space), ENGINE_KEY(Tab), ENGINE_KEY(Backspace), ENGINE_KEY(Escape), ENGINE_KEY(Return),
        ENGINE_KEY(KeypadEnter),
        ENGINE_KEY(UpArrow), ENGINE_KEY(DownArrow), ENGINE_KEY(LeftArrow), ENGINE_KEY(RightArrow),
        ENGINE_KEY(LeftShift), ENGINE_KEY(RightShift), ENGINE_KEY(LeftControl), ENGINE_KEY(RightControl),
        ENGINE_KEY(LeftAlt), ENGINE_KEY(RightAlt),
        ENGINE_KEY(Insert), ENGINE_KEY(Delete), ENGINE_KEY(Home), ENGINE_KEY(End), ENGINE_KEY(PageUp),
        ENGINE_KEY(PageDown), ENGINE_KEY(CapsLock),
    };
    return table;
}

#undef ENGINE_KEY

namespace {

// The array's size is written out, so adding an alias means raising the 9 as well. "return" needs
// no entry because it matches the enumerator's name when case is ignored.
constexpr std::array<std::pair<std::string_view, KeyCode>, 9> aliases{{
    {"enter", KeyCode::Return},
    {"esc", KeyCode::Escape},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"ctrl", KeyCode::LeftControl},
    {"shift", KeyCode::LeftShift},
    {"alt", KeyCode::LeftAlt},
}};

std::optional<KeyCode> digitKey(std::string_view name) {
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
    // Relies on Alpha0 to Alpha9 being consecutive in the enum: "7" gives Alpha0 + 7, which is
    // Alpha7. The keypad digits need their full names, such as "Keypad7".
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
}

}  // namespace

std::string keyName(KeyCode key) { return enumToName(key); }

std::optional<KeyCode> keyFromName(std::string_view name) {
    if (auto digit = digitKey(name)) return digit;
    // Aliases are tried before the table, so an alias spelt like an enumerator would hide it; none
    // does at present.
    for (const auto& [alias, key] : aliases) {
        if (equalsIgnoreCase(alias, name)) return key;
    }
    for (const auto& entry : engineEnumTable(KeyCode{}).entries()) {
        // None is skipped so that a result always means a real key, and callers need no second
        // test for it.
        if (entry.value != KeyCode::None && equalsIgnoreCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

// Text that is no key and a value that is no text are reported as different errors. On both, out
// keeps what it held, since it is assigned only after the lookup succeeds.
bool FieldCodec<NamedKey>::read(const Json& value, NamedKey& out, FieldContext& ctx) {
    if (!value.is_string()) {
        detail::typeError(ctx, "a key name", value);
        return false;
    }
    const std::optional<KeyCode> key = keyFromName(value.get_ref<const std::string&>());
    if (!key) {
        detail::valueError(ctx, "a key name", value);
        return false;
    }
    out.key = *key;
    return true;
}

}  // namespace engine
