/*
 * Holds an ordered list of container and id-set pairs, and a builder that fills it in reading
 * order. Show starts a builder, Those parks a set in the builder's inner object, and In appends
 * the placement and returns to the builder for the next pair. Order matters because Add appends at
 * the end and earlier entries take precedence. The constructors and the builder fill the same
 * public Data vector.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"
#include "game/meta/ROOT_ResourcesCountersContainer.h"

namespace Root {

// Which counters go into which container.
struct ROOT_ResourcesCountersPlacement {
    ROOT_ResourcesCountersPlacement(ROOT_ResourcesCountersContainer* container, ROOT_ResourcesIdsBitMap bitMap)
        : BitMap(bitMap), Container(container) {}

    ROOT_ResourcesIdsBitMap BitMap;
    engine::Ptr<ROOT_ResourcesCountersContainer> Container;
};

// One screen's placements, first match first: a counter goes into the first placement whose set it
// matches. Read as: Show().Those(ids).In(a).Those(ids).In(b).Return().
class ROOT_ResourcesCountersPlacements {
public:
    using Placement = std::shared_ptr<ROOT_ResourcesCountersPlacement>;
    using Pair = std::pair<ROOT_ResourcesCountersContainer*, ROOT_ResourcesIdsBitMap>;

    class Builder {
    public:
        class InnerBuilderData {
        public:
            explicit InnerBuilderData(Builder& builder) : _builder(builder) {}
            InnerBuilderData& SetMap(ROOT_ResourcesIdsBitMap bitMap);
            // Throws std::invalid_argument naming "container" for none.
            Builder& In(ROOT_ResourcesCountersContainer* container);

        private:
            // Refers back to the builder that contains this object, so it is valid no longer than
            // that builder stays at its address.
            Builder& _builder;
            ROOT_ResourcesIdsBitMap _bitMap;
        };

        static Builder Start() { return Builder(); }
        Builder() = default;
        Builder(const Builder&) = delete;
        // Moves the list alone. The inner object is built anew by its default initializer and so
        // refers to this builder, not to the moved one; a set parked by Those but not yet used by
        // In is not carried over. The source is left without a list and must not be built on.
        Builder(Builder&& other) noexcept : _resourcesCountersPlacements(std::move(other._resourcesCountersPlacements)) {}
        InnerBuilderData& Those(ROOT_ResourcesIdsBitMap bitMap) { return _innerBuilderData.SetMap(bitMap); }
        // Shares the list instead of copying it: an In called on the same builder afterwards also
        // shows up in the result.
        std::shared_ptr<ROOT_ResourcesCountersPlacements> Return() const;

    private:
        std::shared_ptr<ROOT_ResourcesCountersPlacements> _resourcesCountersPlacements =
            std::make_shared<ROOT_ResourcesCountersPlacements>();
        InnerBuilderData _innerBuilderData{*this};
    };

    ROOT_ResourcesCountersPlacements() = default;
    ROOT_ResourcesCountersPlacements(ROOT_ResourcesCountersContainer* container, ROOT_ResourcesIdsBitMap bitMap) {
        Add(container, bitMap);
    }
    explicit ROOT_ResourcesCountersPlacements(std::vector<Placement> placements) : Data(std::move(placements)) {}
    explicit ROOT_ResourcesCountersPlacements(const std::vector<Pair>& pairs) {
        for (const auto& [container, bitMap] : pairs) Add(container, bitMap);
    }

    static Builder Show() { return Builder::Start(); }
    void Add(Placement placement) { Data.push_back(std::move(placement)); }
    void Add(ROOT_ResourcesCountersContainer* container, ROOT_ResourcesIdsBitMap bitMap) {
        Add(std::make_shared<ROOT_ResourcesCountersPlacement>(container, bitMap));
    }

    std::vector<Placement> Data;
};

}  // namespace Root
