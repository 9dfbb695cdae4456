/*
 * Reads dates from ISO 8601 text and durations from whole tick counts; on failure the error is in
 * ctx and the output keeps its old value.
 */
#include "engine/data/datetime_codec.h"

#include "engine/data/field_codecs.h"

namespace engine {

bool FieldCodec<DateTime>::read(const Json& value, DateTime& out, FieldContext& ctx) {
    if (!value.is_string()) {
        detail::typeError(ctx, "a date text", value);
        return false;
    }
    auto parsed = DateTime::parseIso(value.get_ref<const std::string&>());
    if (!parsed) {
        ctx.error("\"" + value.get<std::string>() + "\" is not an ISO 8601 date");
        return false;
    }
    out = *parsed;
    return true;
}

bool FieldCodec<TimeSpan>::read(const Json& value, TimeSpan& out, FieldContext& ctx) {
    std::int64_t ticks = 0;
    // readInteger() has already recorded the error, so none is added here.
    if (!detail::readInteger(value, ticks, ctx)) return false;
    out = TimeSpan(ticks);
    return true;
}

}  // namespace engine
