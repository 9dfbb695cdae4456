#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"

namespace engine {
class GameObject;
}

namespace Root {

// The fixed-size frame the debug tools show (minimum scene and aspect frames).
class ROOT_FixedSizeCanvas : public engine::Component {
public:
    engine::Ptr<engine::GameObject> minSceneFrame;      // outline of the smallest supported scene
    engine::Ptr<engine::GameObject> aspectCommonFrame;  // outline of the common aspect ratio

    void fields(engine::Fields& f) override {
        f("minSceneFrame", minSceneFrame)("aspectCommonFrame", aspectCommonFrame);
    }
};

}  // namespace Root
