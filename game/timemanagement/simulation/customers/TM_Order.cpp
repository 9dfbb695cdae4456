#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

TM_Order::TM_Order() = default;
TM_Order::~TM_Order() = default;

bool TM_Order::ItemsHaveMinigame() const { return false; }

void TM_Order::Populate(std::queue<std::string>) {}
void TM_Order::AddItem(Item*) {}
void TM_Order::Renew() {}
void TM_Order::Activate() {}
void TM_Order::Deactivate() {}
void TM_Order::DisplayOrderBubble(Root::Bubble::BubbleType) {}
void TM_Order::DisplayOrderBubble() {}

std::vector<Item*> TM_Order::GetItemsToServe(TM_Operative*, bool) { return {}; }
bool TM_Order::CanBeServed(TM_Operative*) { return false; }
bool TM_Order::CheckIfOperativeHasItemsNeededForOrder(TM_Operative*) const { return false; }
engine::Routine TM_Order::Serve(engine::Ptr<TM_Operative>, std::vector<engine::Ptr<Item>>) { co_return; }
void TM_Order::ServeItem(TM_Operative*, Item*) {}
engine::Routine TM_Order::AutoServeItem(engine::Ptr<TM_Operative>, engine::Ptr<Item>, bool, std::function<void()>) {
    co_return;
}
engine::Routine TM_Order::AnimateService(std::vector<engine::Ptr<Item>>, std::function<void()>) { co_return; }
void TM_Order::HandleServiceResult() {}
void TM_Order::HandleServiceHeartAnimation(int, float) {}
void TM_Order::EarnBonuses() {}
void TM_Order::CompleteOrder(bool, bool) {}

void TM_Order::RemoveItemsLeft(Item*) {}
int TM_Order::GetItemCount(Item*) const { return 0; }
bool TM_Order::ContainsItemName(const std::string&) const { return false; }
void TM_Order::RefreshMinigameAtributes() {}
bool TM_Order::OrderMinigameFinished() const { return false; }
void TM_Order::OrderMinigameIsFinishedSuccess(TM_Operative*, std::vector<Item*>) {}
void TM_Order::OrderMinigameIsFinishedFailed(TM_Operative*, std::vector<Item*>) {}
void TM_Order::OnMinigameOrderFinished(TM_Operative*, std::vector<Item*>) {}
void TM_Order::HandleMinigameService(bool) {}
void TM_Order::EnableSuccess() {}
void TM_Order::FailOrder() {}
std::string TM_Order::ToString() const { return "ORDER:"; }

}  // namespace TimeManagement
