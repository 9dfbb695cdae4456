#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "game/data/sheets/RandomExpr.h"
#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// A sheet of objects (customers, orders) whose per-level column says which named groups each object
// belongs to and with what weight; level content is drawn from those groups. Derived sheets declare
// their own columns besides and call InternalAddRow and CheckContent of this class.
//
// A membership cell holds tokens separated by spaces or line feeds, each an optional weight, an optional
// "%", an optional "*" and the group name: "vip", "3*vip", "25%vip", ".5vip".
class ROOT_ChanceSheet : public ROOT_Sheet {
public:
    // An empty sheet for the level's column "#" + levelId; fill it with Fill (derived sheets do).
    ROOT_ChanceSheet(const std::string& levelId, std::string sheetName);
    // Built and filled from a sheet file's text, errors not warnings.
    ROOT_ChanceSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    // A drawn member of the group; the name itself when there is no such group, so a cell may name an
    // object directly.
    std::string GetRandom(const std::string& group, engine::Random& random = engine::Random::shared()) const;
    // The group's distinct members in order of first appearance; the name alone when it is no group.
    std::vector<std::string> GetAll(const std::string& group) const;
    // The group's node, or nullptr.
    const RandomExpr* Macro(const std::string& group) const;

    // Objects whose level cell is empty: not used in this level.
    const std::set<std::string>& Disabled() const { return _disabled; }
    // Position of the level's column, -1 when missing.
    int LevelColumnIx() const { return ColumnPosition(_levelId); }

    // "Macro '<group>':" and a line feed for every group.
    std::string ToString() const override;

protected:
    // Without the level's column there are no groups, after a prompt.
    void OnColumnsFound(SheetRow header) override;
    void InternalAddRow(SheetRow row) override;
    // Gives every member its share of its group, also after a failed read.
    void CheckContent() override;

private:
    struct Membership {
        std::string group;
        float weight = 1;
    };
    // None for a token without a group name; a weight without a digit throws the number-format error.
    static std::optional<Membership> ParseMembership(std::string_view token);
    // The cell's memberships in order; none, with an error naming the row, when a weight is unreadable.
    std::optional<std::vector<Membership>> ReadMemberships(const std::string& cell);
    void AddMember(const Membership& membership, const std::string& objectName);

    std::string _levelId;
    std::set<std::string> _disabled;
    std::map<std::string, RandomExpr> _macros;
};

}  // namespace Root
