#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/ROOT_ResourceCounter.h"

namespace Root {

// The look of one resource on screen: its icon and, optionally, a counter template of its own. An
// authored data asset; the UI configuration maps resource code names to these.
class ROOT_ResourceUIData : public engine::Reflected {
public:
    // The code name of the resource described.
    const std::string& Name() const { return id; }
    void SetName(std::string value) { id = std::move(value); }
    const std::optional<Sprite>& Icon() const { return icon; }
    void SetIcon(std::optional<Sprite> value) { icon = std::move(value); }
    bool WithCustomResourceCounter() const { return withCustomResourceCounter; }
    ROOT_ResourceCounter* ResourceCounter() const { return resourceCounter.get(); }

    void fields(engine::Fields& f) override;

    std::string id;
    std::optional<Sprite> icon;
    bool withCustomResourceCounter = false;
    engine::Ptr<ROOT_ResourceCounter> resourceCounter;  // counter template; none without a custom counter
};

}  // namespace Root
