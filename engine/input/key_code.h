#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/enums.h"
#include "engine/data/field_context.h"

namespace engine {

// A keyboard key. Values are small so a frame's held keys fit one bitset.
enum class KeyCode : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote, Comma, Period, Minus, Equals, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket,
    Space, Tab, Backspace, Escape, Return, KeypadEnter,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Insert, Delete, Home, End, PageUp, PageDown, CapsLock,
};

// Every value below this fits a frame's key set.
inline constexpr int keyCodeLimit = 256;

// Names exactly as written in the enum: "BackQuote", "Return", "F8"; an out-of-range value prints its number.
std::string keyName(KeyCode key);
// A key's name in any ASCII case, or an alias: "enter" and "return" (Return), "esc", "up", "down", "left",
// "right", "ctrl", "shift", "alt" (the left ones), digits "0".."9" (the Alpha keys). None for unknown text
// and for "None".
[[nodiscard]] std::optional<KeyCode> keyFromName(std::string_view name);

// Lets scene data and saves read and write KeyCode fields by name.
const EnumTable<KeyCode>& engineEnumTable(KeyCode);

// A key as input files name it (keyFromName), written by keyName; KeyCode members keep the enum's codec.
struct NamedKey {
    KeyCode key = KeyCode::None;
};

template <>
struct FieldCodec<NamedKey> {
    static Json write(const NamedKey& value, FieldContext&) { return keyName(value.key); }
    static bool read(const Json& value, NamedKey& out, FieldContext& ctx);
};

}  // namespace engine
