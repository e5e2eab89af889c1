#pragma once
// A scene node: name, tag, layer, active flag, transform, children and components.
// Destruction is deferred to the end of the frame; Refs to it then read as null.
#include "platform/engine/component.h"
#include "platform/engine/component_cast.h"
#include "platform/engine/transform.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    // Moves this node under `parent` (null: a root of its scene) at `index` (-1: last).
    void setParent(Object* parent, int index = -1);
    size_t childCount() const { return children_.size(); }
    Object& child(size_t i) const { return *children_.at(i); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(int(siblingCount()) - 1); }
    void setAsFirstSibling() { setSiblingIndex(0); }

    // Relative path of child names ("Panel/OkButton"); inactive children included.
    Object* find(std::string_view path) const;
    std::string path() const;  // "Canvas/Panel/OkButton"
    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref).updates_ = overridesUpdate<T>();
        attach(std::move(owned));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->pendingDestroy_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Whether T, or a class between it and Component, has an Update of its own. Looking the
    // name up from T finds Component's public one only when nobody overrides it; an override
    // that is private, or an overload beside it, makes the look-up fail and counts as one.
    template <class T> static constexpr bool overridesUpdate() {
        return !requires {
            { &T::Update } -> std::same_as<void (Component::*)()>;
        };
    }

    // Calls the handler of that name on every component of this object.
    bool sendMessage(std::string_view method, const std::string& arg = {});

    const LifeToken& lifeToken() const { return life_; }
    bool destroyed() const { return pendingDestroy_ || !life_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    Object(Engine& engine, std::string name) : name_(std::move(name)), engine_(&engine) {}
    void attach(std::unique_ptr<Component> c);
    size_t siblingCount() const;
    void refreshActive(bool parentActive);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
    }

    std::string name_;
    Engine* engine_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    LifeToken life_ = std::make_shared<const bool>(true);
};

}  // namespace platform
