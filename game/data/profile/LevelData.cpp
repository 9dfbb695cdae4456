/*
 * Stores a level's record as a pair: the common data in Item1 and the mode's own data in Item2.
 * The codec treats the halves differently on reading: a bad Item1 fails the whole pair, while a
 * bad Item2 is replaced by the mode's defaults.
 */
#include "game/data/profile/LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Root {

LevelData::LevelData(Pair levelData) : _levelData(std::move(levelData)) {}

LevelData::LevelData(ROOT_LevelData rootData, std::unique_ptr<Mechanics::MechanicLevelData> mechanicData)
    : _levelData(std::move(rootData), std::move(mechanicData)) {}

void LevelData::fields(engine::Fields& f) { f("_levelData", _levelData); }

ENGINE_REGISTER(Root, LevelData, engine::Reflected)

}  // namespace Root

namespace engine {

namespace {

using ModePart = std::unique_ptr<Mechanics::MechanicLevelData>;

// The mode part as stored; on failure the error goes to the prompt, not to the slot's reading, and the
// part is the mode's default for the record's mechanic key.
ModePart readModePart(const Json& item, const std::string& levelType, const std::string& where) {
    // A separate context keeps the errors out of the caller's, yet starts from its path so that
    // the message still names the place.
    FieldContext own;
    own.where = where;
    ModePart part;
    if (FieldCodec<ModePart>::read(item, part, own) && own.ok()) return part;
    Root::ROOT_DebugManager::ErrorPrompt("Level data of a save slot couldn't be read, its defaults are used: " +
                                         own.errorText());
    // May be null, when the key is unknown or its mode has no level data class.
    return Mechanics::MechanicsConnector::CreateMechanicLevelData(levelType);
}

}  // namespace

void FieldCodec<Root::LevelData::Pair>::write(const Root::LevelData::Pair& value, JsonOut& out, FieldContext& ctx) {
    detail::writePair(value.first, value.second, out, ctx);
}

bool FieldCodec<Root::LevelData::Pair>::read(const Json& value, Root::LevelData::Pair& out, FieldContext& ctx) {
    if (!value.is_object()) {
        detail::typeError(ctx, "an object with Item1 and Item2", value);
        return false;
    }
    // Filled aside and moved out at the end, so a failed read leaves the caller's value untouched.
    // A missing item keeps its default, for Item2 a null part.
    Root::LevelData::Pair fresh;
    if (auto first = value.find("Item1"); first != value.end()) {
        FieldContext::Member member(ctx, "Item1");
        if (!FieldCodec<Root::ROOT_LevelData>::read(*first, fresh.first, ctx)) return false;
    }
    if (auto second = value.find("Item2"); second != value.end()) {
        // Must follow Item1, whose levelType picks the fallback's mode.
        fresh.second = readModePart(*second, fresh.first.levelType, ctx.where);
    }
    out = std::move(fresh);
    return true;
}

}  // namespace engine
