#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"

namespace engine::test {

// Every lifecycle call of every spy, as "<object>.<hook>", in call order.
std::vector<std::string>& journal();
// The journal entries for one hook, keeping order.
std::vector<std::string> entries(const std::string& hook);

// Records its lifecycle calls; tests hang behaviour on the hooks they need.
class Spy : public Component {
public:
    ~Spy() override;

    std::string label;
    Ptr<Spy> target;
    Ptr<GameObject> other;
    int number = 0;
    // Set in awake: whether `target` was already read (scene fields are set before any awake).
    bool targetSetAtAwake = false;

    std::function<void(Spy&)> onUpdate;
    std::function<void(Spy&)> onStart;
    bool throwInUpdate = false;

    void fields(Fields& f) override { f("label", label)("target", target)("other", other)("number", number); }

protected:
    void awake() override;
    void onEnable() override { record("onEnable"); }
    void start() override;
    void update() override;
    void lateUpdate() override { record("lateUpdate"); }
    void fixedUpdate() override { record("fixedUpdate"); }
    void onDisable() override { record("onDisable"); }
    void onDestroy() override { record("onDestroy"); }
    void onApplicationQuit() override { record("onApplicationQuit"); }

private:
    void record(const std::string& hook);
    std::string m_who;
};

// A second registered type, for queries by exact type and references by component type.
class OtherSpy : public Spy {};

}  // namespace engine::test
