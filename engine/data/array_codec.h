#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/data/field_codecs.h"

namespace engine {

// A fixed-size array as a JSON array; a shorter array leaves the rest at their defaults, a longer one
// is an error. Null reads as all defaults.
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void write(const std::array<T, N>& value, JsonOut& out, FieldContext& ctx) {
        detail::writeArray(value, out, ctx);
    }
    static bool read(const Json& value, std::array<T, N>& out, FieldContext& ctx) {
        if (value.is_array() && value.size() > N) {
            ctx.error("expected at most " + std::to_string(N) + " elements, got " + std::to_string(value.size()));
            return false;
        }
        std::array<T, N> fresh{};
        std::size_t next = 0;
        bool ok = detail::readArray(value, ctx, [&](const Json& element) {
            return FieldCodec<T>::read(element, fresh[next++], ctx);
        });
        if (ok) out = std::move(fresh);
        return ok;
    }
};

}  // namespace engine
