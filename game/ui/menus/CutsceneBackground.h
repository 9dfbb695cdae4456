#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/ui/menus/ROOT_View.h"

namespace Root {

// A view behind the cutscenes. It lists its cutscenes but does nothing with them: showing and hiding it
// add nothing to the view's own activation.
class CutsceneBackground : public ROOT_View {
public:
    // The cutscene components of the scene; held by their base until the cutscene kind exists.
    std::vector<engine::Ptr<engine::Component>> cutscenes;

    void fields(engine::Fields& f) override;

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace Root
