#pragma once

#include <string>

#include "engine/data/field_codecs.h"

namespace Root {

// A text setting that must never reach a log, a print-out or a copy: scene data sets it, but every
// written form (field prints, JSON, clones) shows only whether it is set, so copies do not carry it.
class SecretText {
public:
    static constexpr const char* Mask = "***";

    SecretText() = default;
    explicit SecretText(std::string value) : _value(std::move(value)) {}

    const std::string& Value() const { return _value; }
    bool Empty() const { return _value.empty(); }

private:
    std::string _value;
};

}  // namespace Root

template <>
struct engine::FieldCodec<Root::SecretText> {
    // The mask when set, null when empty: the value itself is never written.
    static Json write(const Root::SecretText& value, FieldContext&) {
        return value.Empty() ? Json(nullptr) : Json(Root::SecretText::Mask);
    }
    // The mask read back (from a copy) is no value: the target keeps what it holds.
    static bool read(const Json& value, Root::SecretText& out, FieldContext& ctx) {
        std::string text;
        if (!FieldCodec<std::string>::read(value, text, ctx)) return false;
        if (text != Root::SecretText::Mask) out = Root::SecretText(std::move(text));
        return true;
    }
};
