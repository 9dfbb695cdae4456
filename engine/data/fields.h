#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/datetime_codec.h"
#include "engine/data/field_codecs.h"
#include "engine/data/field_context.h"
#include "engine/data/field_rules.h"
#include "engine/data/json.h"
#include "engine/data/reflected.h"

namespace engine {

namespace detail {
struct FieldsAccess;
}

// The visitor a class's field list is declared against, once:
//   void fields(engine::Fields& f) override { Base::fields(f); f("a", a)("b", b); f.property("P", get, set); }
// The same list reads scene data and saves, copies objects, sets floats by name, prints and lists names.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& member);
    // A member of a data file with what it must hold: f("weight", weight, {.min = 0, .max = 1}).
    template <class T>
    Fields& operator()(std::string_view name, T& member, const FieldRule& rule);
    // A record of several kinds: the member naming its kind, then declare(fields) declares what that kind
    // holds. When reading, declare runs only once the kind has read cleanly.
    template <class T, class Declare>
    Fields& kinds(std::string_view name, T& kind, const FieldRule& rule, Declare declare);
    // A condition on the members read so far, as "expected ..." at the record (or at one member of it);
    // checked when reading, once the record's members have read cleanly.
    Fields& check(bool holds, std::string_view message, std::string_view member = {});
    // A value reached through functions: getter() returns it, setter(value) takes it.
    template <class Getter, class Setter>
    Fields& property(std::string_view name, Getter getter, Setter setter);
    // Written, never read.
    template <class Getter>
    Fields& property(std::string_view name, Getter getter);

private:
    friend struct detail::FieldsAccess;
    enum class Mode { Write, Read, Names, SetFloat, Get };

    Fields(Mode mode, FieldContext* ctx) : m_mode(mode), m_ctx(ctx) {}
    // The member's JSON when reading and present; records the name as known.
    const Json* memberToRead(std::string_view name);
    bool isTarget(std::string_view name) const { return name == m_target; }
    template <class T>
    void write(std::string_view name, const T& value);
    template <class T>
    void setFloat(std::string_view name, T& value);

    Mode m_mode;
    FieldContext* m_ctx;
    JsonOut* m_out = nullptr;
    const Json* m_in = nullptr;
    std::vector<std::string>* m_names = nullptr;  // names listed, or known while reading
    std::string_view m_target;                    // SetFloat and Get
    float m_value = 0;
    bool m_found = false;
    size_t m_errorsBefore = 0;  // Read: errors recorded before this record
    bool m_kindFailed = false;  // Read: kinds() could not read the kind
};

// True when the object has a float (or double) field or settable property of that name; sets it.
bool setFloatField(Reflected& object, std::string_view name, float value);
// "name: value, " for each member in order; none prints "(null)", bools "True"/"False".
std::string printFields(Reflected& object);
std::vector<std::string> fieldNames(Reflected& object);
// One member written as JSON; no value when the object has no such member.
[[nodiscard]] std::optional<Json> getField(Reflected& object, std::string_view name, FieldContext& ctx);

template <class T>
void Fields::write(std::string_view name, const T& value) {
    FieldContext::Member member(*m_ctx, name);
    m_out->key(name);
    writeValue(value, *m_out, *m_ctx);
}

template <class T>
void Fields::setFloat(std::string_view name, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!isTarget(name)) return;
        value = static_cast<T>(m_value);
        m_found = true;
    }
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& member) {
    switch (m_mode) {
    case Mode::Write: write(name, member); break;
    case Mode::Get:
        if (isTarget(name)) write(name, member);
        break;
    case Mode::Read:
        if (const Json* value = memberToRead(name)) {
            FieldContext::Member scope(*m_ctx, name);
            FieldCodec<T>::read(*value, member, *m_ctx);
        }
        break;
    case Mode::Names: m_names->emplace_back(name); break;
    case Mode::SetFloat: setFloat(name, member); break;
    }
    return *this;
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& member, const FieldRule& rule) {
    if (m_mode != Mode::Read) return (*this)(name, member);
    const Json* value = memberToRead(name);
    if (value && rule.nullable && value->is_null()) value = nullptr;
    FieldContext::Member scope(*m_ctx, name);
    if (value) detail::readChecked(*value, member, rule, *m_ctx);
    else if (rule.required) m_ctx->error("missing");
    return *this;
}

template <class T, class Declare>
Fields& Fields::kinds(std::string_view name, T& kind, const FieldRule& rule, Declare declare) {
    const size_t errorsBefore = m_ctx->errors.size();
    (*this)(name, kind, rule);
    if (m_mode == Mode::Read && m_ctx->errors.size() != errorsBefore) m_kindFailed = true;
    else declare(*this);
    return *this;
}

template <class Getter, class Setter>
Fields& Fields::property(std::string_view name, Getter getter, Setter setter) {
    using T = std::decay_t<decltype(getter())>;
    if (m_mode == Mode::Read) {
        if (const Json* value = memberToRead(name)) {
            FieldContext::Member scope(*m_ctx, name);
            T item = getter();
            if (FieldCodec<T>::read(*value, item, *m_ctx)) setter(std::move(item));
        }
        return *this;
    }
    if (m_mode == Mode::SetFloat) {
        if constexpr (std::is_floating_point_v<T>) {
            if (isTarget(name)) {
                setter(static_cast<T>(m_value));
                m_found = true;
            }
        }
        return *this;
    }
    return property(name, getter);
}

template <class Getter>
Fields& Fields::property(std::string_view name, Getter getter) {
    switch (m_mode) {
    case Mode::Write: write(name, getter()); break;
    case Mode::Get:
        if (isTarget(name)) write(name, getter());
        break;
    case Mode::Read: memberToRead(name); break;
    case Mode::Names: m_names->emplace_back(name); break;
    case Mode::SetFloat: break;
    }
    return *this;
}

}  // namespace engine
