/*
 * Checks key naming in both directions: keyName turns a key into text, and keyFromName turns text
 * into a key or into nothing. Each test walks a table, so a new key or alias is covered by adding
 * a row. The first test ties the two functions together, the second covers spellings that keyName
 * does not print, and the third covers text that must give no key.
 */
#include <gtest/gtest.h>

#include "engine/input/key_code.h"

namespace engine {
namespace {

struct NamedKey {
    KeyCode key;
    const char* name;
};

TEST(KeyCodeTest, NamesPrintAsWrittenAndReadBack) {
    const NamedKey cases[] = {
        {KeyCode::A, "A"},           {KeyCode::Z, "Z"},           {KeyCode::Alpha0, "Alpha0"},
        {KeyCode::Alpha9, "Alpha9"}, {KeyCode::F1, "F1"},         {KeyCode::F8, "F8"},
        {KeyCode::F12, "F12"},       {KeyCode::BackQuote, "BackQuote"}, {KeyCode::Comma, "Comma"},
        {KeyCode::Period, "Period"}, {KeyCode::Space, "Space"},   {KeyCode::Tab, "Tab"},
        {KeyCode::Backspace, "Backspace"}, {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"},
        {KeyCode::KeypadEnter, "KeypadEnter"}, {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::LeftArrow, "LeftArrow"}, {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightShift, "RightShift"}, {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightControl, "RightControl"}, {KeyCode::Delete, "Delete"}, {KeyCode::Home, "Home"},
        {KeyCode::End, "End"},       {KeyCode::None, "None"},
    };
    for (const NamedKey& c : cases) {
        EXPECT_EQ(keyName(c.key), c.name);
        // None prints as "None", yet that text reads back as no key at all, so the round trip is
        // left out for it.
        if (c.key != KeyCode::None) {
            EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
        }
    }
}

TEST(KeyCodeTest, LookupIgnoresCaseAndKnowsAliases) {
    const NamedKey cases[] = {
        {KeyCode::Return, "enter"},   {KeyCode::Return, "return"}, {KeyCode::Return, "RETURN"},
        {KeyCode::Escape, "esc"},     {KeyCode::Escape, "escape"}, {KeyCode::UpArrow, "up"},
        {KeyCode::DownArrow, "Down"}, {KeyCode::LeftArrow, "left"}, {KeyCode::RightArrow, "right"},
        {KeyCode::BackQuote, "backquote"}, {KeyCode::Alpha0, "0"}, {KeyCode::Alpha7, "7"},
        {KeyCode::F10, "f10"},        {KeyCode::A, "a"},           {KeyCode::KeypadEnter, "keypadenter"},
    };
    for (const NamedKey& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

TEST(KeyCodeTest, UnknownTextNamesNoKey) {
    // A lone digit such as "7" is an alias, but "10" is not. " A" shows that spaces are not
    // trimmed, and "Enter key" that the whole text has to match.
    for (const char* text : {"", "None", "none", "10", "42", "F13", "Alpha10", " A", "Enter key"}) {
        EXPECT_EQ(keyFromName(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace engine
