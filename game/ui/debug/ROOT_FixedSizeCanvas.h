#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Root {

class AspectCommonFrame;

// The fixed-size frame the debug tools show (minimum scene and aspect frames).
class ROOT_FixedSizeCanvas : public engine::Component {
public:
    engine::Ptr<engine::GameObject> minSceneFrame;          // outline of the smallest supported scene
    engine::Ptr<Root::AspectCommonFrame> aspectCommonFrame;  // outline of the area every cutscene aspect shows

    void fields(engine::Fields& f) override;

    engine::GameObject* MinSceneFrame() const { return minSceneFrame.get(); }
    Root::AspectCommonFrame* AspectCommonFrame() const { return aspectCommonFrame.get(); }
};

}  // namespace Root
