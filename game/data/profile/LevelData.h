#pragma once

#include <memory>
#include <utility>

#include "engine/data/field_codecs.h"
#include "engine/data/reflected.h"
#include "game/data/profile/MechanicLevelData.h"
#include "game/data/profile/ROOT_LevelData.h"

namespace Root {

// The saved record of one level: the framework's part and the game mode's part (none when no mode knows
// the level's mechanic key). Saved by its field "_levelData" as {"Item1": ..., "Item2": ...}.
class LevelData : public engine::Reflected {
public:
    using Pair = std::pair<ROOT_LevelData, std::unique_ptr<Mechanics::MechanicLevelData>>;

    LevelData() = default;
    explicit LevelData(Pair levelData);
    LevelData(ROOT_LevelData rootData, std::unique_ptr<Mechanics::MechanicLevelData> mechanicData);

    ROOT_LevelData& RootData() { return _levelData.first; }
    const ROOT_LevelData& RootData() const { return _levelData.first; }
    // None when the level's mode has no level data.
    Mechanics::MechanicLevelData* MechanicData() const { return _levelData.second.get(); }

    void fields(engine::Fields& f) override;

private:
    Pair _levelData;
};

}  // namespace Root

namespace engine {

// A record's pair. The mode part is read on its own: when it cannot be read (no "$type", an unknown or
// unrelated class, wrong values), the error is prompted and the record gets its mode's default data, so
// one bad record never costs the rest of the slot.
template <>
struct FieldCodec<Root::LevelData::Pair> {
    static void write(const Root::LevelData::Pair& value, JsonOut& out, FieldContext& ctx);
    static bool read(const Json& value, Root::LevelData::Pair& out, FieldContext& ctx);
};

}  // namespace engine
