#pragma once

#include <optional>
#include <string>

#include "engine/data/field_codecs.h"

namespace Root {

// Stand-in for an engine sprite until the engine draws images: the path of an image in the built-in
// resources, without its ".png" extension.
struct Sprite {
    std::string path;

    // The sprite whose image file "<built-in resources>/<path>.png" exists; none for a missing file or
    // a path that would leave the resources folder.
    static std::optional<Sprite> Load(const std::string& path);

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Root

namespace engine {

// Scene data names a sprite by its path.
template <>
struct FieldCodec<Root::Sprite> {
    static void write(const Root::Sprite& value, JsonOut& out, FieldContext& ctx) {
        FieldCodec<std::string>::write(value.path, out, ctx);
    }
    static bool read(const Json& value, Root::Sprite& out, FieldContext& ctx) {
        return FieldCodec<std::string>::read(value, out.path, ctx);
    }
};

}  // namespace engine
