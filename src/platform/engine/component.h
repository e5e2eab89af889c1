#pragma once
// Base of every class that lives in a scene, with the engine's lifecycle:
// Awake, OnEnable, Start (before the first Update), Update, OnDisable, OnDestroy,
// and the application's pause and focus events.
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class Engine;
class Object;
class Collider2D;
using SequenceId = uint64_t;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Another collider began to overlap a trigger collider on this object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

    Object& gameObject() const { return *object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Timed sequences owned by this component.
    SequenceId startCoroutine(Sequence seq);
    void stopCoroutine(SequenceId id);
    void stopAllCoroutines();

    // Delayed calls in game seconds; a name lets them be cancelled or queried.
    void invoke(std::function<void()> fn, float seconds) { invoke({}, std::move(fn), seconds); }
    void invoke(std::string name, std::function<void()> fn, float seconds);
    void invokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void cancelInvoke();  // all of this component's delayed calls
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // By-name messages: a component lists the names it answers.
    using MessageHandler = std::function<void(const std::string&)>;
    void answer(std::string name, MessageHandler handler) { handlers_[std::move(name)] = std::move(handler); }
    bool receive(std::string_view name, const std::string& arg);
    bool answers(std::string_view name) const { return handlers_.count(std::string(name)) > 0; }

    const LifeToken& lifeToken() const { return life_; }
    bool destroyed() const { return !life_; }

private:
    friend class Engine;
    friend class Object;
    Object* object_ = nullptr;
    LifeToken life_ = std::make_shared<const bool>(true);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool pendingDestroy_ = false;
    bool updates_ = true;  // its class overrides Update: the frame calls it
    size_t engineIndex_ = 0;
    int runningSequences_ = 0;
    int pendingInvokes_ = 0;
    std::unordered_map<std::string, MessageHandler> handlers_;
};

}  // namespace platform
