#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace engine {

// Where a writer's values go, in order: a key before each member of an object. Two kinds: the compact
// text itself (saves) and a document (copies, lookups, prints).
class JsonOut {
public:
    virtual ~JsonOut() = default;
    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;
    virtual void unsignedInteger(std::uint64_t value) = 0;
    // A non-finite number writes null, as JSON has none.
    virtual void number(double value) = 0;
    virtual void text(std::string_view value) = 0;
    // A value already built as a document.
    virtual void json(const Json& value) = 0;
    virtual void beginObject() = 0;
    virtual void key(std::string_view name) = 0;
    virtual void endObject() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;
};

// Compact text, byte for byte what dumpJson makes of the same document as long as no object repeats a key
// (field lists name each member once).
class JsonText final : public JsonOut {
public:
    void null() override;
    void boolean(bool value) override;
    void integer(std::int64_t value) override;
    void unsignedInteger(std::uint64_t value) override;
    void number(double value) override;
    void text(std::string_view value) override;
    void json(const Json& value) override;
    void beginObject() override { open('{'); }
    void key(std::string_view name) override;
    void endObject() override { close('}'); }
    void beginArray() override { open('['); }
    void endArray() override { close(']'); }

    std::string take() { return std::move(m_text); }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void quoted(std::string_view value);

    std::string m_text;
    // One entry per open array or object: whether a comma comes before its next element.
    std::vector<bool> m_separate;
    bool m_afterKey = false;
};

// A document; a key written twice keeps its first place and its last value.
class JsonTree final : public JsonOut {
public:
    void null() override { place(nullptr); }
    void boolean(bool value) override { place(value); }
    void integer(std::int64_t value) override { place(value); }
    void unsignedInteger(std::uint64_t value) override { place(value); }
    void number(double value) override { place(value); }
    void text(std::string_view value) override { place(value); }
    void json(const Json& value) override { place(value); }
    void beginObject() override { m_open.push_back(&place(Json::object())); }
    void key(std::string_view name) override { m_key = name; }
    void endObject() override { m_open.pop_back(); }
    void beginArray() override { m_open.push_back(&place(Json::array())); }
    void endArray() override { m_open.pop_back(); }

    Json take() { return std::move(m_root); }

private:
    Json& place(Json value);

    Json m_root;
    std::vector<Json*> m_open;
    std::string m_key;
};

// What write(out) writes, as a document.
template <class Write>
Json toJson(Write&& write) {
    JsonTree tree;
    write(static_cast<JsonOut&>(tree));
    return tree.take();
}

}  // namespace engine
