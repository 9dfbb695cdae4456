#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"

namespace Root {

// Authored data of the loading screen: the object template the loading menu instantiates.
class ROOT_LoadingScreenData : public engine::Reflected {
public:
    engine::Ptr<engine::GameObject> loadingScreenTemplate;  // none: no loading screen object

    void fields(engine::Fields& f) override;
};

}  // namespace Root
