#pragma once

#include "engine/base/datetime.h"
#include "engine/data/field_context.h"

namespace engine {

// ISO 8601 text ("0001-01-01T00:00:00", "Z" or an offset by kind); read back with parseIso.
template <>
struct FieldCodec<DateTime> {
    static void write(const DateTime& value, JsonOut& out, FieldContext&) { out.text(value.toIsoString()); }
    static bool read(const Json& value, DateTime& out, FieldContext& ctx);
};

// A duration as its whole number of 100-ns ticks.
template <>
struct FieldCodec<TimeSpan> {
    static void write(const TimeSpan& value, JsonOut& out, FieldContext&) { out.integer(value.ticks()); }
    static bool read(const Json& value, TimeSpan& out, FieldContext& ctx);
};

}  // namespace engine
