#pragma once

#include <vector>

#include "game/content/IPreloadableActor.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/MovementDirection.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace engine {
class Transform;
}

namespace TimeManagement {

// A place where the customer and its followers sit down: the base of tables, changing rooms and boats.
// Chair 0 is the customer's, chair i the seat of the follower at the place's i-th follower place.
class TM_OrderTargetOccupiable : public TM_OrderTarget {
public:
    TM_OrderTargetOccupiable() { type = OrderTargetType::Table; }

    // Seated walkers get the sitting skeleton and legs.
    bool useSitSkeleton = true;
    std::vector<engine::Ptr<Root::Chair>> chairs;
    // Runtime: a chair per seating, in the order the walkers sat down.
    std::vector<engine::Ptr<Root::Chair>> occupiedChairs;
    // Runtime: the walkers seated here; vanished walkers are dropped when the reservation is asked.
    mutable std::vector<engine::Ptr<Root::ROOT_PathWalker>> occupants;

    const std::vector<engine::Ptr<Root::Chair>>& Chairs() const { return chairs; }
    // Walkers still seated here.
    int SeatedCount() const;
    // How many of the group sit here once all have come: the customer and each live follower that has a
    // follower place and a chair of its own; a follower without either stays standing and is not waited for.
    int SeatsAwaited(const TM_Customer& customer) const;

    // Also reserved while anyone still sits.
    bool IsReserved() const override;
    // The follower sits on the chair of its follower place (chair 1 without one).
    void FollowerInteract(Follower& follower, TM_FollowerTarget& followerTarget) override;
    void Init() override;
    engine::Routine Occupy(engine::Ptr<TM_Customer> customer) override;
    // Waits until the group sits (those of it that can), then thinks.
    engine::Routine Think(engine::Ptr<TM_Customer> customer) override;
    // Dishes on the table for the balance's fixed eat time.
    engine::Routine Consume(engine::Ptr<TM_Customer> customer) override;
    // Stands the customer up first.
    void GoToCheckoutPoint() override;
    // Frees the chair taken last, whichever the walker sat on.
    void StandUp(Root::ROOT_PathWalker& walker) override;
    void VirtualStandUp(Root::ROOT_PathWalker& walker) override;
    void DisplayConsumeEffects(bool show) override;

    // Puts the walker on the chair of that index.
    virtual void SitDown(int chairIndex, Root::ROOT_PathWalker& walker, engine::Transform& tr);
    void ShowDishes(bool show);
    // N, E and S as themselves, W as E (shown mirrored), anything else Default.
    static Root::SkeletonType DirToSkeletonType(Root::MovementDirection direction);

    void fields(engine::Fields& f) override;

protected:
    // The chair of that index, or none.
    Root::Chair* ChairAt(int chairIndex) const;
    // The walker joins the occupants once; false when it sat here already.
    bool AddOccupant(Root::ROOT_PathWalker& walker);
    void RemoveOccupant(const Root::ROOT_PathWalker& walker);
    // The customer takes chair 0, or idles at a place without chairs.
    void SeatCustomer(TM_Customer& customer);
};

}  // namespace TimeManagement
