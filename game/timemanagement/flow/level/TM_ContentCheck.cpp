#include "game/timemanagement/flow/level/TM_ContentCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/sheets/SheetReader.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_GameplaySheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_LevelSheetsLoader.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

namespace {

using Tabs = TM_LevelSheetsLoader;
constexpr const char* OrdersTab = Tabs::OrdersTab;
constexpr const char* OrderTargetsTab = Tabs::OrderTargetsTab;
constexpr const char* CustomersTab = Tabs::CustomersTab;
constexpr const char* CritterTab = Tabs::CritterTab;
constexpr const char* OrderSeparator = "&";

// The components of a kind in the scene by object name, inactive ones included; the first of a name wins.
template <class T>
std::map<std::string, T*> ByName() {
    std::map<std::string, T*> named;
    for (T* component : engine::findObjectsOfType<T>(true)) {
        named.try_emplace(component->gameObject().name(), component);
    }
    return named;
}

std::string Joined(const std::vector<std::string>& names, std::string_view separator) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : std::string(separator)) + name;
    return joined;
}

// Items that orders may ask for although no station makes them: services and minigame items are served
// by other means.
bool NeedsStation(const Item& item) {
    const ItemType type = item.Type();
    return type != ItemType::Service && type != ItemType::Minigame && type != ItemType::Minigame_ServeItem;
}

// Every item some recipe of the scene's stations can make, starting from dispensers: a recipe counts
// once its input can be made.
std::set<const Item*> MakeableItems() {
    std::vector<std::pair<const Item*, const Item*>> recipes;  // input (none: a dispenser), output
    for (const ItemMaker* maker : engine::findObjectsOfType<ItemMaker>()) {
        for (const ItemMaker::Recipe& recipe : maker->recipes) {
            recipes.emplace_back(recipe.input.get(), recipe.output.get());
        }
        if (const auto* cooker = dynamic_cast<const ItemCooker*>(maker)) {
            for (const ItemCookerRecipe& recipe : cooker->cookerRecipes) {
                recipes.emplace_back(recipe.input.get(), recipe.output.get());
            }
        }
    }
    std::set<const Item*> makeable;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [input, output] : recipes) {
            if (!output || makeable.contains(output) || (input && !makeable.contains(input))) continue;
            makeable.insert(output);
            grew = true;
        }
    }
    return makeable;
}

// The next item of a chain of one-recipe items, or none where the chain ends.
const Item* NextInChain(const Item& item) {
    const ItemMaker* maker = item.getComponent<ItemMaker>();
    if (!maker || !maker->getLastOutputOfOutput || maker->recipes.size() != 1) return nullptr;
    const Item* next = maker->recipes.front().output.get();
    return next == &item ? nullptr : next;
}

// Reports the faults of one level, each once, and counts them.
class Checker {
public:
    Checker(TM_LevelManager& level, const TM_ContentCheck::Source& source)
        : _level(level),
          _source(source),
          _items(ByName<Item>()),
          _targets(ByName<TM_OrderTarget>()),
          _stockers(ByName<TM_Stocker>()),
          _critters(ByName<Critter>()) {}

    int Run() {
        CheckOrdersSheet();
        CheckObjects(_level.OrderTargetsSheet.get(), OrderTargetsTab, _targets,
                     "no order target of that name in the scene, the row is ignored");
        CheckObjects(_level.CritterSheet.get(), CritterTab, _critters,
                     "no critter of that name in the scene, it never shows there");
        if (const TM_CustomerSheet* customers = _level.CustomerSheet.get()) {
            ReportCellFaults(customers->Notes(), CustomersTab);
        }
        CheckTimeline();
        CheckOrderedItemsAreMade();
        CheckRecipeChains();
        CheckQueues();
        return static_cast<int>(_reported.size());
    }

private:
    // "<document>(<level>)/<sheet>": where a level's own sheet is reported.
    std::string Label(const std::string& sheet) const {
        return Root::SheetReader::LevelSheetName(_source.document, _source.levelID, sheet);
    }

    void Fault(const std::string& where, const std::string& problem, const std::string& value) {
        const std::string message = Root::ROOT_DebugManager::SheetMessage(where, problem, value);
        if (!_reported.insert(message).second) return;
        Root::ROOT_DebugManager::SheetError(where, problem, value);
    }

    void CellFault(const std::string& sheet, int row, const std::string& column, const std::string& problem,
                   const std::string& value) {
        Fault(Label(sheet), "row " + std::to_string(row) + ", column " + column + ": " + problem, value);
    }

    void SceneFault(const engine::GameObject& object, const std::string& problem, const std::string& value) {
        Fault("Scene object " + object.path(), problem, value);
    }

    void ReportCellFaults(const TM_SheetNotes& notes, const std::string& sheet) {
        for (const TM_SheetNotes::Fault& fault : notes.Faults()) {
            CellFault(sheet, fault.row, fault.column, fault.problem, fault.value);
        }
    }

    // --- Orders ---

    void CheckOrdersSheet() {
        // Without the sheets loaded (a level prepared without its content) there is nothing to check.
        const TM_OrdersSheet* orders = _level.OrderSheet.get();
        if (!orders) return;
        if (orders->Notes().Objects().empty()) {
            Fault(Label(OrdersTab), "no item rows: the orders' item groups are read as item names", "");
            return;
        }
        ReportCellFaults(orders->Notes(), OrdersTab);
        int enabled = 0;
        for (const TM_SheetNotes::Object& row : orders->Notes().Objects()) {
            if (orders->Disabled().contains(row.name)) continue;
            ++enabled;
            if (!_items.contains(row.name)) {
                CellFault(OrdersTab, row.row, "#object",
                          "no item of that name in the scene, orders drawing it get no item", row.name);
            }
        }
        if (enabled == 0) {
            Fault(Label(OrdersTab), "no item is enabled for the level, its orders get no items", _source.levelID);
        }
    }

    // Rows naming what the scene must hold; rows that leave their object out of this level need nothing.
    template <class Sheet, class T>
    void CheckObjects(const Sheet* sheet, const std::string& tab, const std::map<std::string, T*>& inScene,
                      const std::string& problem) {
        if (!sheet) return;
        for (const TM_SheetNotes::Object& row : sheet->Notes().Objects()) {
            if (IsDisabled(*sheet, row.name) || inScene.contains(row.name)) continue;
            CellFault(tab, row.row, "#object", problem, row.name);
        }
    }

    static bool IsDisabled(const TM_OrderTargetsSheet& sheet, const std::string& name) {
        return sheet.Disabled().contains(name);
    }
    static bool IsDisabled(const TM_CritterSheet& /*sheet*/, const std::string& /*name*/) { return false; }

    // --- Gameplay timeline ---

    void CheckTimeline() {
        const Root::ROOT_TimelineSheet* timeline = _level.GameplaySheet.get();
        if (!timeline) return;
        const auto* noted = dynamic_cast<const TM_GameplaySheet*>(timeline);
        if (noted) ReportCellFaults(noted->Notes(), _source.timelineSheet);
        const std::vector<Root::TimelineSheetData>& rows = timeline->Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool hasRow = noted && i < noted->Notes().Objects().size();
            _row = hasRow ? noted->Notes().Objects()[i].row : static_cast<int>(i) + 2;
            CheckTimelineRow(rows[i]);
        }
    }

    void CheckTimelineRow(const Root::TimelineSheetData& row) {
        const std::string keyword = row.EventName();
        if (keyword == "ORDER" || keyword.empty()) {
            if (keyword == "ORDER") CheckCustomer(row);
            CheckOrderPlaces(row, keyword == "ORDER");
            for (const std::string& entry : row.args) {
                if (entry != OrderSeparator) CheckOrderItem(entry);
            }
        } else if (keyword == "STOCKER") {
            CheckStocker(row);
        } else if (keyword == "INVENTORY") {
            CheckInventory(row);
        } else if (keyword == "CRITTER") {
            CheckCritters(row);
        }
    }

    void TimelineFault(const std::string& column, const std::string& problem, const std::string& value) {
        CellFault(_source.timelineSheet, _row, column, problem, value);
    }

    // The customer and its followers, each a Customers group or an actor; a row with a customer id
    // continues a customer that is already there.
    void CheckCustomer(const Root::TimelineSheetData& row) {
        const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
        const bool hasId =
            std::ranges::any_of(row.actors, [](const std::string& a) { return engine::startsWith(a, "#"); });
        if (!launcher || hasId) return;
        if (row.actors.empty()) {
            TimelineFault("#actor", "no customer, the order is dropped", "");
            return;
        }
        for (const std::string& entry : row.actors) {
            const std::string group = engine::startsWith(entry, "@") ? entry.substr(1) : entry;
            const TM_CustomerSheet* customers = _level.CustomerSheet.get();
            for (const std::string& actor : customers ? customers->GetAll(group) : std::vector<std::string>{group}) {
                if (launcher->IsActorTemplate(actor) || engine::findObject(actor)) continue;
                TimelineFault("#actor", "no actor of that name in the level, that customer does not come", actor);
            }
        }
    }

    // Each "&"-separated place expression: an order target of the scene or a category with targets.
    void CheckOrderPlaces(const Root::TimelineSheetData& row, bool needsPlace) {
        std::string joined;
        for (const std::string& place : row.places) joined += place;
        if (joined.empty()) {
            if (needsPlace) TimelineFault("#place", "no order target category, the order is dropped", "");
            return;
        }
        for (const std::string& expression : engine::split(joined, '&', engine::SplitOptions::RemoveEmpty)) {
            const Root::FUNCTIONS::TimelineParams params = Root::FUNCTIONS::GetTimelineParams(expression, "place");
            const auto place = params.find("place");
            CheckOrderPlace(place == params.end() ? std::string() : engine::trim(place->second));
            if (const auto key = params.find("key"); key != params.end()) CheckKey(engine::trim(key->second));
        }
    }

    // The item a customer holds as its key: a scene object carrying an item.
    void CheckKey(const std::string& name) {
        if (name.empty() || _items.contains(name)) return;
        TimelineFault("#place", "the key is no item of the scene, the customer holds no key", name);
    }

    void CheckOrderPlace(const std::string& category) {
        if (category.empty()) {
            TimelineFault("#place", "no order target category, the order is dropped", "");
            return;
        }
        const TM_OrderTargetsSheet* targets = _level.OrderTargetsSheet.get();
        if (_targets.contains(category)) {
            if (targets && targets->Disabled().contains(category)) {
                TimelineFault("#place",
                              "the order target is disabled in this level (OrderTargets), the order is dropped",
                              category);
            }
            return;
        }
        if (!TimelineEventORDER::GetTargetsInCategory(category).empty()) return;
        TimelineFault("#place", "no order target of that name or category in the scene, the order is dropped",
                      category);
    }

    // An item group of the Orders sheet (its members are checked at their rows) or an item of the level.
    void CheckOrderItem(const std::string& name) {
        const TM_OrdersSheet* orders = _level.OrderSheet.get();
        if (orders && orders->Macro(name)) {
            for (const std::string& member : orders->GetAll(name)) NoteOrdered(member);
            return;
        }
        if (_level.availableItems.contains(name)) {
            NoteOrdered(name);
        } else if (_items.contains(name)) {
            TimelineFault("#arg", "the item is disabled in this level (Orders), the order leaves it out", name);
        } else {
            TimelineFault("#arg", "no item group or item of that name, the order leaves it out", name);
        }
    }

    void NoteOrdered(const std::string& name) {
        const auto found = _items.find(name);
        if (found != _items.end()) _ordered.insert(found->second);
    }

    void CheckStocker(const Root::TimelineSheetData& row) {
        const std::string name = row.actors.empty() ? std::string() : row.actors.front();
        if (!_stockers.contains(name)) {
            TimelineFault("#actor", "no stocker of that name in the scene, the row does nothing", name);
        }
        std::string arg = row.args.empty() ? std::string() : row.args.front();
        if (!arg.empty() && (arg.front() == '+' || arg.front() == '-')) arg.erase(0, 1);
        if (!engine::parseInt(arg)) {
            TimelineFault("#arg", "not a count (n, +n or -n), the row does nothing",
                          row.args.empty() ? "" : row.args.front());
        }
    }

    void CheckInventory(const Root::TimelineSheetData& row) {
        const std::string arg = row.args.empty() ? std::string() : row.args.front();
        const std::optional<int> size = engine::parseInt(arg);
        const std::string range = "0 to " + std::to_string(TM_CONSTANTS::INVENTORY_MAX_SIZE);
        if (!size) {
            TimelineFault("#arg", "not a whole number, the tray size is read as 0", arg);
        } else if (*size < 0 || *size > TM_CONSTANTS::INVENTORY_MAX_SIZE) {
            TimelineFault("#arg", "not within " + range + ", the tray size is cut to that range", arg);
        }
    }

    // The hiding places a CRITTER row enables when it plays.
    void CheckCritters(const Root::TimelineSheetData& row) {
        if (row.actors.empty()) TimelineFault("#actor", "no critter named, no critter shows", "");
        for (const std::string& name : row.actors) {
            if (!_critters.contains(name)) {
                TimelineFault("#actor", "no critter of that name in the scene, it never shows there", name);
            }
        }
    }

    // --- Scene ---

    void CheckOrderedItemsAreMade() {
        const std::set<const Item*> makeable = MakeableItems();
        for (const Item* item : _ordered) {
            if (!NeedsStation(*item) || makeable.contains(item)) continue;
            SceneFault(item->gameObject(), "ordered in this level but no station makes it, its orders time out",
                       item->gameObject().name());
        }
    }

    // A chain of one-recipe items that comes back to an item of its own stops where it repeats.
    void CheckRecipeChains() {
        std::set<const Item*> reported;
        for (const auto& [name, item] : _items) {
            std::vector<const Item*> chain{item};
            for (const Item* next = NextInChain(*item); next; next = NextInChain(*next)) {
                const auto repeated = std::ranges::find(chain, next);
                if (repeated == chain.end()) {
                    chain.push_back(next);
                    continue;
                }
                ReportChainLoop({repeated, chain.end()}, reported);
                break;
            }
        }
    }

    void ReportChainLoop(const std::vector<const Item*>& loop, std::set<const Item*>& reported) {
        if (reported.contains(loop.front())) return;
        std::vector<std::string> names;
        for (const Item* item : loop) {
            reported.insert(item);
            names.push_back(item->gameObject().name());
        }
        names.push_back(names.front());
        SceneFault(loop.front()->gameObject(), "the chain of one-recipe items loops, it ends where it repeats",
                   Joined(names, " -> "));
    }

    // A queue entry that leads back to a place on its own way from the head is cut when the targets
    // are prepared.
    void CheckQueues() {
        for (TM_OrderTarget* head : engine::findObjectsOfType<TM_OrderTarget>()) {
            std::vector<const TM_QueueTarget*> path;
            WalkQueue(*head, path);
        }
    }

    void WalkQueue(const TM_QueueTarget& place, std::vector<const TM_QueueTarget*>& path) {
        path.push_back(&place);
        for (const engine::Ptr<TM_QueueTarget>& entry : place.queueTargets) {
            if (!entry) continue;
            if (std::ranges::find(path, entry.get()) != path.end()) {
                SceneFault(place.gameObject(), "its queue leads back to a place before it, the entry is cut",
                           entry->gameObject().name());
                continue;
            }
            WalkQueue(*entry.get(), path);
        }
        path.pop_back();
    }

    TM_LevelManager& _level;
    const TM_ContentCheck::Source& _source;
    const std::map<std::string, Item*> _items;
    const std::map<std::string, TM_OrderTarget*> _targets;
    const std::map<std::string, TM_Stocker*> _stockers;
    const std::map<std::string, Critter*> _critters;
    std::set<const Item*> _ordered;
    std::set<std::string> _reported;
    int _row = 0;  // the sheet-file row of the timeline row being checked
};

}  // namespace

int TM_ContentCheck::Run(TM_LevelManager& level, const Source& source) { return Checker(level, source).Run(); }

}  // namespace TimeManagement
