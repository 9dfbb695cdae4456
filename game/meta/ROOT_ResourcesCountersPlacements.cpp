/*
 * Steps of the fluent chain: SetMap parks a set, In turns it into a placement at the end of the
 * list, and Return hands out that list.
 */
#include "game/meta/ROOT_ResourcesCountersPlacements.h"

#include <stdexcept>

namespace Root {

using InnerBuilderData = ROOT_ResourcesCountersPlacements::Builder::InnerBuilderData;

InnerBuilderData& InnerBuilderData::SetMap(ROOT_ResourcesIdsBitMap bitMap) {
    _bitMap = bitMap;
    return *this;
}

ROOT_ResourcesCountersPlacements::Builder& InnerBuilderData::In(ROOT_ResourcesCountersContainer* container) {
    if (!container) throw std::invalid_argument("container");
    _builder._resourcesCountersPlacements->Add(container, _bitMap);
    // The parked set is used up here, so another In needs its own Those first.
    _bitMap.Clear();
    return _builder;
}

std::shared_ptr<ROOT_ResourcesCountersPlacements> ROOT_ResourcesCountersPlacements::Builder::Return() const {
    return _resourcesCountersPlacements;
}

}  // namespace Root
