#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

// Reusable copies of one template under a container, switched off while free, so short-lived labels
// and bullets are not created and destroyed each time. T is the copies' component handed out.
// Subclasses supply the reset of a copy that comes back.
template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "pooled copies are handed out by a component");

public:
    virtual ~ObjectPool() = default;

    // Creates the first poolInitialSize copies; a negative poolSizeLimit means no limit.
    void Init(engine::GameObject* objectTemplate, int poolSizeLimit, int poolInitialSize,
              engine::Transform* containerTransform);
    // The copy free for the longest time, switched on; grows by one copy when none is free, and gives
    // nullptr at the limit.
    T* GetFromPool();
    // Switches the copy off, clears it and makes it free again. A copy of another pool, a destroyed one or
    // one already free is refused with a warning, so no copy is ever handed out twice.
    void ReturnToPool(T* returnedObject);

protected:
    // Resets a copy that comes back to the pool.
    virtual void ClearObject(T& objectToClear) = 0;

    std::vector<engine::Ptr<T>> totalObjectsInPool;     // every copy created, in creation order
    std::deque<engine::Ptr<T>> availableObjectsInPool;  // free copies, first in first out
    int poolSizeLimit = -1;                             // most copies to create; negative: no limit
    engine::Ptr<engine::GameObject> objectTemplate;
    engine::Ptr<engine::Transform> containerTransform;

private:
    void GrowPool();
    bool Owns(const T& object) const;
    bool IsAvailable(const T& object) const;
};

template <class T>
void ObjectPool<T>::Init(engine::GameObject* objectTemplate, int poolSizeLimit, int poolInitialSize,
                         engine::Transform* containerTransform) {
    this->objectTemplate = objectTemplate;
    this->containerTransform = containerTransform;
    this->poolSizeLimit = poolSizeLimit;
    totalObjectsInPool.clear();
    availableObjectsInPool.clear();
    for (int i = 0; i < poolInitialSize; ++i) GrowPool();
}

template <class T>
T* ObjectPool<T>::GetFromPool() {
    // Copies go with their container when it is destroyed.
    while (!availableObjectsInPool.empty() && !availableObjectsInPool.front()) availableObjectsInPool.pop_front();
    if (availableObjectsInPool.empty()) GrowPool();
    if (availableObjectsInPool.empty()) return nullptr;
    T* object = availableObjectsInPool.front().get();
    availableObjectsInPool.pop_front();
    object->gameObject().setActive(true);
    return object;
}

template <class T>
void ObjectPool<T>::ReturnToPool(T* returnedObject) {
    if (!returnedObject || !returnedObject->isAlive() || !Owns(*returnedObject) || IsAvailable(*returnedObject)) {
        ROOT_DebugManager::Warn("ObjectPool.ReturnToPool: the object is not a copy in use from this pool; ignored");
        return;
    }
    returnedObject->gameObject().setActive(false);
    ClearObject(*returnedObject);
    availableObjectsInPool.emplace_back(returnedObject);
}

template <class T>
void ObjectPool<T>::GrowPool() {
    if (poolSizeLimit >= 0 && totalObjectsInPool.size() >= static_cast<size_t>(poolSizeLimit)) return;
    engine::GameObject* original = objectTemplate.get();
    if (!original) {
        ROOT_DebugManager::Error("ObjectPool.GrowPool: the pool has no template; no copy was made");
        return;
    }
    engine::Transform* container = containerTransform.get();
    engine::GameObject* copy = engine::instantiate(*original, container ? &container->gameObject() : nullptr, true);
    if (!copy) return;
    T* pooled = copy->getComponent<T>();
    if (!pooled) {
        ROOT_DebugManager::Error("ObjectPool.GrowPool: the template " + original->name() +
                                 " lacks the pooled component; no copy was made");
        engine::destroy(*copy);
        return;
    }
    totalObjectsInPool.emplace_back(pooled);
    ReturnToPool(pooled);
}

template <class T>
bool ObjectPool<T>::Owns(const T& object) const {
    return std::any_of(totalObjectsInPool.begin(), totalObjectsInPool.end(),
                       [&](const engine::Ptr<T>& copy) { return copy.get() == &object; });
}

template <class T>
bool ObjectPool<T>::IsAvailable(const T& object) const {
    return std::any_of(availableObjectsInPool.begin(), availableObjectsInPool.end(),
                       [&](const engine::Ptr<T>& copy) { return copy.get() == &object; });
}

}  // namespace Root
