/*
 * Fills a component's float fields by name from sheets of keys and texts. The sheets are applied
 * in order, the game's before the mode's, so a later value overwrites an earlier one. A key
 * without a matching float field is collected as text in the rest map.
 */
#include "game/levels/modes/MechanicValues.h"

#include <optional>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

namespace Common {

ENGINE_REGISTER_ABSTRACT(Common, MechanicValues, engine::Component)

namespace {

// The current value of a float field of that name; none when there is no such float field.
std::optional<float> floatField(MechanicValues& values, const std::string& name) {
    engine::FieldContext context;
    const std::optional<engine::Json> field = engine::getField(values, name, context);
    // A field of another type fails this test too, so its key goes to rest and the field stays
    // untouched.
    if (!field || !field->is_number_float()) return std::nullopt;
    return field->get<float>();
}

void applySheet(const Root::MasterValuesSheet& sheet, MechanicValues& values,
                MechanicValues::RestOfMasterValues& rest) {
    for (const auto& [key, text] : sheet.Rows()) {
        const std::optional<float> current = floatField(values, key);
        if (!current) {
            // Rest is never cleared here: entries the caller left in it survive, and a later sheet
            // replaces the text of the same key.
            rest[key] = text;
            continue;
        }
        float value = *current;
        // The fallback is the field's present value, not its declared default: with a default of
        // 1.0 and 2.0 from the game's sheet, an unreadable cell in the mode's sheet leaves 2.0.
        sheet.TryGetValue(key, value, *current);
        engine::setFloatField(values, key, value);
    }
}

const Root::MasterValuesSheet* modeMasterValues(const Mechanics::MechanicConfigSpreadsheet* config) {
    return config ? config->MasterValuesSheet() : nullptr;
}

const Root::MasterValuesSheet* gameMasterValues() {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->GameMasterValuesSheet() : nullptr;
}

}  // namespace

void MechanicValues::SetDefaultValuesFromMasterValues(Mechanics::MechanicsEnum mechanic, MechanicValues* values,
                                                      RestOfMasterValues* rest) {
    if (!values || !rest) return;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(mechanic);
    // A mode without a model or config passes a null sheet here and still gets the game's values.
    SetDefaultValuesFromSheets({gameMasterValues(), modeMasterValues(model ? model->ConfigSpreadsheet() : nullptr)},
                               *values, *rest);
}

void MechanicValues::SetDefaultValuesFromSheets(std::initializer_list<const Root::MasterValuesSheet*> sheets,
                                                MechanicValues& values, RestOfMasterValues& rest) {
    for (const Root::MasterValuesSheet* sheet : sheets) {
        if (sheet) applySheet(*sheet, values, rest);
    }
}

}  // namespace Common
