#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class Item;
class TM_Customer;
class TM_Operative;
class TM_Order;

// Counts the services that hand over one of the objective's items: items drawn from order groups, or
// any item (or the listed ones) served at a named order target or to a named kind of customer.
class SideObjectiveServeNItems : public SideObjectiveBase {
public:
    struct TargetData : engine::Reflected {
        std::string Target;                 // order target name, or a customer's generic name
        std::vector<std::string> ItemNames;  // order groups; none: any item
        std::vector<engine::Ptr<Item>> TargetItems;

        // Any item when no group is named.
        bool Accepts(const Item* item) const;
        void fields(engine::Fields& f) override;
    };

    // Failing an order that still holds an objective item fails the objective.
    bool serveCheck = false;
    std::vector<std::string> itemNames;
    std::vector<TargetData> orderTargetDatas;
    std::vector<TargetData> customerDatas;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_serve_n_items"; }
    void Init() override;

    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& items);
    void OnOrderComplete(TM_Order* order, bool success);

    const std::vector<engine::Ptr<Item>>& OrderItems() const { return _orderItems; }

private:
    static std::vector<engine::Ptr<Item>> DrawItems(const std::vector<std::string>& groups);
    bool IsOrderItem(const Item* item) const;
    bool Counts(const TM_Customer* customer, const Item* item) const;

    std::vector<engine::Ptr<Item>> _orderItems;
};

}  // namespace TimeManagement
