#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace TimeManagement {

class TM_CritterSheet;
class TM_CustomerSheet;
class TM_OrderTargetsSheet;
class TM_OrdersSheet;

// Reads the four per-level sheets of a level's gameplay document. A request that fails counts as an
// empty sheet with a sheet error, so loading always ends.
class TM_LevelSheetsLoader {
public:
    // The tabs of a gameplay document that hold the per-level sheets.
    static constexpr const char* OrdersTab = "Orders";
    static constexpr const char* OrderTargetsTab = "OrderTargets";
    static constexpr const char* CustomersTab = "Customers";
    static constexpr const char* CritterTab = "Critter";

    struct Sheets {
        Sheets();
        Sheets(Sheets&&) noexcept;
        Sheets& operator=(Sheets&&) noexcept;
        ~Sheets();

        std::unique_ptr<TM_OrdersSheet> orders;
        std::unique_ptr<TM_CustomerSheet> customers;
        std::unique_ptr<TM_OrderTargetsSheet> orderTargets;
        std::unique_ptr<TM_CritterSheet> critters;
    };

    // The texts of one level's sheets, as their requests gave them; none: the request failed.
    struct Texts {
        const std::string* orders = nullptr;
        const std::string* orderTargets = nullptr;
        const std::string* customers = nullptr;
        const std::string* critter = nullptr;
    };

    // Requests "Orders", "OrderTargets", "Customers" and "Critter" of gameplayDocId at once, waits for all
    // and hands the sheets built from them to onLoaded. levelKey is the level number with its flags
    // ("7_h"); docName and levelID form the labels of the sheets' messages.
    static engine::Routine Load(std::string gameplayDocId, std::string docName, std::string levelID,
                                std::string levelKey, std::function<void(Sheets)> onLoaded);
    // Builds the sheets in the order Orders, Customers, OrderTargets, Critter.
    static Sheets Build(const Texts& texts, const std::string& docName, const std::string& levelID,
                        const std::string& levelKey);
};

}  // namespace TimeManagement
