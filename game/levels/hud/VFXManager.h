#pragma once

#include <string>

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace Common {

// Small effects shared by the modes.
struct VFXManager {
    static void DoPulse(engine::GameObject& object, std::string onCompleteMethodName, engine::Object* onCompleteTarget,
                        float time, float pulseX, float pulseY);
    // Punches the object's scale by (pulseX, pulseY) from 1 over time seconds; a pulse still running on the
    // object stops first. A method named on completion is called on onCompleteTarget, else on the object.
    static void Pulse(engine::GameObject& object, std::string onCompleteMethodName, engine::Object* onCompleteTarget,
                      float time, float pulseX, float pulseY);
};

}  // namespace Common
