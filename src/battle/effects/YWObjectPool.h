#pragma once
// The effect instances of a scene: per template a fixed number of ready copies handed out
// in turn. Instances are never handed back one by one: when every copy is in use, all
// are recycled at once, oldest first, so a burst restarts the oldest effect instead of
// growing the pool.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <string>
#include <vector>

namespace platform {
class Object;
}

// One pool. The template is an interface template path made with Resources::instantiate.
class YWPoolingObject {
public:
    std::string obj;
    int poolingNumber = 3;
    std::vector<platform::Ref<platform::Object>> poolList;   // free
    std::vector<platform::Ref<platform::Object>> usingList;  // handed out, oldest first
};

class YWObjectPool : public platform::Component {
public:
    // The pool of the current scene, set when the component wakes.
    static YWObjectPool* Instance();

    std::vector<YWPoolingObject> poolingObjects;

    // A template already registered keeps its first size.
    void RegisterPoolingObject(const std::string& obj, int number);
    YWPoolingObject* FindPoolingObject(const std::string& obj);
    // Tops the pool up and drops destroyed instances.
    void UpdatePoolingObject(YWPoolingObject& pool);
    // An instance placed and restarted, or none: the first request for an unregistered
    // template registers it with size 1 and shows nothing.
    platform::Object* Instantiate(const std::string& obj, platform::Vec2 position, float rotationZ = 0);

    void Awake() override;
    void OnDestroy() override;
};
