#pragma once
// One run of the game: scenes, clock, generator, settings, resources, singletons and
// services. Tests make a fresh Engine each, so no state leaks between them; the
// desktop app makes one. Several may live at once (tests, benchmarks): nothing of one
// reaches another. The current engine, the one the game's all-static classes read, is
// the one whose frame, scene load or teardown is running, or that a Scope names;
// between those, the most recently made one still alive.
#include "platform/engine/files.h"
#include "platform/engine/inbox.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/settings_store.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

struct Services;  // src/platform/services/services.h
class Engine;

// A small number per type, the same in every engine of the process: the index of the
// type's singleton and state slots, so a lookup is one array read, never a hash.
size_t nextTypeSlot();
template <class T> size_t typeSlot() {
    static const size_t slot = nextTypeSlot();
    return slot;
}

struct EngineOptions {
    std::filesystem::path dataDir;    // empty: nothing is written
    std::filesystem::path assetsDir;  // empty: Resources::defaultRoot()
    std::filesystem::path spritesDir; // empty: Resources::defaultSpritesRoot()
    bool testClock = true;            // a settable wall clock (tests, headless runs)
    std::optional<uint32_t> seed;     // generator seed; default: from the wall clock
    std::string edition;              // --edition
    bool headless = true;
    // Chooses the outside services when the engine is made (desktop forms or fakes).
    std::function<std::shared_ptr<Services>(Engine&)> makeServices;
};

enum class FramePhase { Input, Tweens, Draw };

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // Makes `engine` the current one until the scope ends, then gives back the one before
    // (or, if that one is gone meanwhile, the newest live engine). For code that calls the
    // game between frames while several engines live.
    class Scope {
    public:
        explicit Scope(Engine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Engine* saved_;
    };

    const EngineOptions& options() const { return options_; }
    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    SettingsStore& settings() { return *settings_; }
    WallClock& clock() { return *clock_; }
    TestWallClock* testClock() { return dynamic_cast<TestWallClock*>(clock_.get()); }
    Random& random() { return random_; }
    Localization& localization() { return localization_; }
    Inbox& inbox() { return inbox_; }
    const DataFolder& dataFolder() const { return dataFolder_; }
    Services& services();
    void setServices(std::shared_ptr<Services> services) { services_ = std::move(services); }

    // Objects. A new root goes into the scene being built, else the active scene.
    Object& createObject(std::string name, Object* parent = nullptr);
    void destroy(Object& object, float delaySeconds = 0);
    void destroy(Component& component);
    void dontDestroyOnLoad(Object& object) { scenes_.dontDestroyOnLoad(object); }

    // Lookups over active objects of every loaded scene. A path with '/' walks child
    // names from a root ("Canvas/Panel/OkButton"); a plain name matches any active object.
    Object* find(std::string_view path) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findObjectsWithTag(std::string_view tag) const;  // creation order
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (auto* c : candidatesOf<T>())
            if (c && !c->pendingDestroy_ && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = componentCast<T>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : candidatesOf<T>())
            if (c && !c->pendingDestroy_ && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = componentCast<T>(c)) out.push_back(t);
        return out;
    }
    // Keeps the components of type T (and its subclasses) in a list of their own from now
    // on, so the lookups above for T walk that list instead of every component. For the few
    // types looked up every frame; each creation and destruction pays one cast per tracked type.
    template <class T> void trackType() {
        const size_t slot = typeSlot<T>();
        for (auto& t : tracked_)
            if (t.slot == slot) return;
        Tracked t{slot, [](Component* c) { return componentCast<T>(c) != nullptr; }, {}};
        for (auto* c : components_)
            if (c && t.matches(c)) t.list.push_back(c);
        tracked_.push_back(std::move(t));
    }
    // By-name message to the components of the named object; false when nobody answers.
    bool sendMessage(std::string_view objectName, std::string_view method, const std::string& arg = {});

    // The frame loop.
    void step(double realDeltaSeconds = 1.0 / 60.0);
    void runFrames(int frames, double realDeltaSeconds = 1.0 / 60.0);
    void advance(double seconds, double realDeltaSeconds = 1.0 / 60.0);  // whole frames
    uint64_t frameCount() const { return time_.frameCount(); }
    int addFrameHook(FramePhase phase, std::function<void()> hook);
    void removeFrameHook(int id);
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Builders (scenes, templates) defer Awake until the whole tree exists, as a loaded
    // scene or template would; nested scopes wake once, at the outermost end.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope() noexcept(false) {
            if (--e_.buildDepth_ == 0) e_.wakePending();
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };
    void awakeNow(Component& c);

    // Process-wide singletons of this run (see singleton.h), by typeSlot<T>().
    Component* singleton(size_t slot) const {
        Component* c = slot < singletons_.size() ? singletons_[slot].get() : nullptr;
        return c && !componentGoing(*c) ? c : nullptr;
    }
    void setSingleton(size_t slot, Component* c);

    // State of classes the game keeps all-static: one T per engine, made on first use.
    template <class T> T& state() {
        const size_t index = typeSlot<T>();
        if (index >= statics_.size()) statics_.resize(index + 1);
        auto& slot = statics_[index];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Sequence and delayed-call bookkeeping (used by Component).
    SequenceId startSequence(Component& owner, Sequence seq);
    void stopSequence(Component& owner, SequenceId id);
    void stopSequences(Component& owner);
    void addInvoke(Component& owner, std::string name, std::function<void()> fn, float delay, float rate);
    void cancelInvokes(Component& owner, std::optional<std::string_view> name);
    bool hasInvoke(const Component& owner, std::string_view name) const;

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;

    struct SequenceEntry {
        Component* owner;
        std::weak_ptr<const bool> life;
        Sequence::Handle root;
        SequenceId id;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeEntry {
        Component* owner;
        std::weak_ptr<const bool> life;
        std::string name;
        std::function<void()> fn;
        double at;
        float rate;  // <= 0: once
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double at;
    };

    static bool componentGoing(const Component& c);
    void registerComponent(Component& c);
    void wakePending();
    void wake(Component& c);
    void setEnabledState(Component& c, bool shouldBeEnabled);
    void onActiveChanged(Object& o);
    bool resumeSequence(SequenceEntry& e);
    void tickSequences();
    void tickInvokes();
    void destroyPending();
    void destroyNow(Object& o);
    void teardownComponent(Component& c, bool objectGoing);
    void markDestroy(Object& o);
    Scene& sceneForNewRoot();
    void compactComponents();

    EngineOptions options_;
    Time time_;
    Random random_;
    Localization localization_;
    Inbox inbox_;
    DataFolder dataFolder_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<WallClock> clock_;
    Resources resources_;
    SceneManager scenes_;
    std::shared_ptr<Services> services_;

    std::vector<Component*> components_;  // creation order; null once destroyed
    // A tracked type's live components, in creation order (see trackType).
    struct Tracked {
        size_t slot;
        bool (*matches)(Component*);
        std::vector<Component*> list;
    };
    std::vector<Tracked> tracked_;
    // One bit per slot of components_: its OnEnable was delivered and its OnDisable not yet.
    std::vector<uint64_t> enabledBits_;
    // One bit per slot: its class has an Update of its own (most of a town's have none).
    std::vector<uint64_t> updateBits_;
    // One bit per slot: its Start has not been called yet.
    std::vector<uint64_t> unstartedBits_;
    // One bit per word of the bits above: whether that word has a slot that is enabled and
    // still to be started (startWords_), or enabled with an Update (updateWords_). Kept with
    // every change of those bits, so a walk skips a run of empty words in one step.
    std::vector<uint64_t> startWords_;
    std::vector<uint64_t> updateWords_;
    void setEnabledCalled(Component& c, bool called);
    void setEnabledBit(size_t index, bool on);
    void setSlotBit(std::vector<uint64_t>& bits, size_t index, bool on);
    void refreshWord(size_t word);
    size_t nextEnabled(size_t from, size_t end, const std::vector<uint64_t>& also,
                       const std::vector<uint64_t>& words) const;
    template <class T> const std::vector<Component*>& candidatesOf() const {
        if (!tracked_.empty()) {
            const size_t slot = typeSlot<T>();
            for (auto& t : tracked_)
                if (t.slot == slot) return t.list;
        }
        return components_;
    }
    size_t deadComponents_ = 0;
    std::vector<Component*> toWake_;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<SequenceEntry>> sequences_;
    SequenceId nextSequence_ = 1;
    bool sequencesDirty_ = false;
    std::vector<InvokeEntry> invokes_;
    std::vector<Object*> toDestroy_;
    std::vector<DelayedDestroy> delayedDestroys_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> call;
        bool removed = false;
    };
    void runHooks(FramePhase phase);
    // Each hook stays where it is while it runs, even if hooks are added meanwhile; a
    // removed one is only marked until no phase is running.
    std::vector<std::unique_ptr<Hook>> hooks_;
    int nextHook_ = 1;
    int runningHooks_ = 0;
    bool hooksRemoved_ = false;
    std::vector<Ref<Component>> singletons_;
    std::vector<std::shared_ptr<void>> statics_;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

}  // namespace platform
