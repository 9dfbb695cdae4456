#pragma once

#include <string>
#include <utility>

#include "engine/data/fields.h"
#include "engine/data/reflected.h"

namespace Root {

// What one cell of a board layout sheet holds; the board modes derive their own cell data from it.
class BoardLevelSheetObjectData : public engine::Reflected {
public:
    BoardLevelSheetObjectData() = default;
    explicit BoardLevelSheetObjectData(std::string objectName) : name(std::move(objectName)) {}
    BoardLevelSheetObjectData(const BoardLevelSheetObjectData&) = default;
    BoardLevelSheetObjectData& operator=(const BoardLevelSheetObjectData&) = default;
    ~BoardLevelSheetObjectData() override = default;

    void fields(engine::Fields& f) override { f("name", name); }
    virtual std::string ToString() const { return "name: " + name; }

    std::string name;
};

}  // namespace Root
