#pragma once
// Process-wide singletons: Instance() finds the component in the scene or makes its
// object, keeps it across scene loads, and any later duplicate destroys itself.
// The registry lives in the Engine, so every test starts fresh.
#include "platform/engine/engine.h"

#include <cxxabi.h>
#include <typeindex>

namespace platform {

template <class T> class Singleton : public Component {
public:
    static T& Instance() {
        Engine& e = Engine::current();
        if (auto* c = e.singleton(typeSlot<T>())) return static_cast<T&>(*c);
        if (auto* found = e.findObjectOfType<T>(true)) {
            e.setSingleton(typeSlot<T>(), found);
            e.dontDestroyOnLoad(rootOf(found->gameObject()));
            e.awakeNow(*found);
            return *found;
        }
        Object& o = e.createObject(objectName());
        T& made = o.template addComponent<T>();
        e.setSingleton(typeSlot<T>(), &made);
        e.dontDestroyOnLoad(o);
        e.awakeNow(made);
        return made;
    }
    static T* InstanceIfExists() {
        Engine* e = Engine::currentOrNull();
        return e ? static_cast<T*>(e->singleton(typeSlot<T>())) : nullptr;
    }

    void Awake() final {
        Engine& e = engine();
        Component* holder = e.singleton(typeSlot<T>());
        if (holder && holder != this) {
            duplicate_ = true;
            e.destroy(gameObject());
            return;
        }
        if (!holder) {
            e.setSingleton(typeSlot<T>(), this);
            e.dontDestroyOnLoad(rootOf(gameObject()));
        }
        SingletonAwake();
    }
    bool isDuplicate() const { return duplicate_; }

protected:
    // Awake of the one instance that stays.
    virtual void SingletonAwake() {}

private:
    static Object& rootOf(Object& o) {
        Object* r = &o;
        while (r->parent()) r = r->parent();
        return *r;
    }
    static std::string objectName() {
        int status = 0;
        char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string n = (status == 0 && d) ? d : typeid(T).name();
        std::free(d);
        return n;
    }
    bool duplicate_ = false;
};

}  // namespace platform
