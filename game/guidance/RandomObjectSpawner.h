#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"

namespace engine {
class GameObject;
}

namespace Root {

// Extra objects a bought collectible may show, each by its own chance.
class RandomObjectSpawner : public engine::Component {
public:
    struct RandomObject : engine::Reflected {
        std::string name;
        engine::Ptr<engine::GameObject> sceneObject;
        float chance = 0.0f;  // 0 … 1; 1 always shows

        void fields(engine::Fields& f) override;
    };

    std::vector<RandomObject> randomObjects;

    void fields(engine::Fields& f) override;

    // Rolls every object whose name is not forbidden; the names taken are appended to the forbidden list.
    std::vector<RandomObject*> GetRandomObjects(std::vector<std::string>& forbiddenObjects);
    std::vector<RandomObject*> GetAllObjects();
    // Deactivates every extra object.
    void HideAll();
};

}  // namespace Root
