/*
 * Runs the life of objects and components: creation, waking, the frame loop, messages and
 * destruction. Components sit in one creation-ordered array whose slots are mirrored in bit sets,
 * and step walks those bits to find what needs Start or Update. Destroying an object only marks
 * it, and destroyPending frees it later in the frame; a component destroyed alone is torn down at
 * once. Callbacks run under a Scope that makes their engine the current one, so several engines
 * can live in one process.
 */
#include "platform/engine/engine.h"

#include "platform/engine/component_watch.h"
#include "platform/engine/quit_signal.h"
#include "platform/services/services.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>

namespace platform {
namespace {
Engine* g_current = nullptr;

// The engines alive in this process, oldest first. Only who is current is shared; an
// engine that goes is never left current.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> live;
    return live;
}
// Compares addresses only, so it may be asked about an engine that has already been freed.
bool isLive(const Engine* e) {
    auto& live = liveEngines();
    return std::find(live.begin(), live.end(), e) != live.end();
}
// When the saved engine is gone, the youngest one still alive becomes current, or none if the list
// is empty.
void restoreCurrent(Engine* saved) {
    auto& live = liveEngines();
    g_current = saved && isLive(saved) ? saved : live.empty() ? nullptr : live.back();
}

// The word must already exist: index 70 is bit 6 of word 1, and nothing here grows the vector.
void setBit(std::vector<uint64_t>& bits, size_t index, bool on) {
    const uint64_t bit = uint64_t(1) << (index % 64);
    if (on) bits[index / 64] |= bit;
    else bits[index / 64] &= ~bit;
}
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
Engine* Engine::currentOrNull() { return g_current; }

Engine::Scope::Scope(Engine& engine) : saved_(g_current) { g_current = &engine; }
// The saved engine may have been destroyed inside the scope, so it is put back through the
// liveness check and not by plain assignment.
Engine::Scope::~Scope() {
    if (saved_ != g_current) restoreCurrent(saved_);
}

const std::string& currentLanguage() {
    static const std::string english = "English";
    return g_current ? g_current->localization().currentLanguage() : english;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      resources_(*this, options_.assetsDir.empty() ? Resources::defaultRoot() : options_.assetsDir,
                 options_.spritesDir.empty() ? Resources::defaultSpritesRoot() : options_.spritesDir),
      scenes_(*this) {
    // The engine becomes current before the services are made at the end of this constructor, so a
    // makeServices function can already reach it through Engine::current().
    liveEngines().push_back(this);
    g_current = this;
    if (options_.testClock) clock_ = std::make_unique<TestWallClock>();
    else clock_ = std::make_unique<SystemWallClock>();
    // Without a seed the generator starts from the clock, so the clock must have been chosen
    // first. A given seed makes runs repeatable.
    random_.InitState(options_.seed ? *options_.seed : uint32_t(clock_->unixMillis()));
    if (!options_.dataDir.empty()) {
        dataFolder_ = DataFolder(options_.dataDir);
        settings_ = std::make_unique<SettingsStore>(dataFolder_.file("settings.json"));
    } else {
        settings_ = std::make_unique<SettingsStore>();
    }
    // Tests and tools that choose nothing get the in-memory fakes.
    services_ = options_.makeServices ? options_.makeServices(*this) : makeFakeServices();
}

Engine::~Engine() {
    Engine* const saved = g_current;
    // This engine's OnDestroy calls and services see this engine, even when it goes in the
    // middle of another's frame.
    g_current = this;
    // Makes destroyPending carry out delayed destroys now, whatever time they were set for.
    tearingDown_ = true;
    // Everything goes, as when the application quits: OnDisable and OnDestroy run.
    for (auto* s : scenes_.loadedScenes())
        for (auto* o : s->rootObjects()) markDestroy(*o);
    for (auto* o : scenes_.survivors().rootObjects()) markDestroy(*o);
    // An exception leaving a destructor would end the process, so one thrown by a callback stops
    // here and the rest of the teardown goes on.
    try {
        destroyPending();
    } catch (...) {
    }
    for (auto& e : sequences_)
        if (e->root) e->root.destroy();
    sequences_.clear();
    // The services' workers finish while this engine is still the current one.
    services_.reset();
    // The engine leaves the list before the restore, or the fallback to the youngest live engine
    // could pick the one being destroyed.
    std::erase(liveEngines(), this);
    restoreCurrent(saved == this ? nullptr : saved);
}

Services& Engine::services() {
    if (!services_) throw std::logic_error("no platform services were set for this engine");
    return *services_;
}

// ---- objects -------------------------------------------------------------------------

Scene& Engine::sceneForNewRoot() {
    // A scene under construction wins over the active one, so roots made while it is built belong
    // to it; with neither, the object goes among the survivors.
    if (auto* s = scenes_.sceneBeingBuilt()) return *s;
    if (auto* s = scenes_.activeScene()) return *s;
    return scenes_.survivors();
}

Object& Engine::createObject(std::string name, Object* parent) {
    if (parent && parent->engine_ != this)
        throw std::logic_error("object " + name + " cannot be made under " + parent->name() + " of another engine");
    auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& o = *owned;
    if (parent) {
        // A child takes its scene, active state and isRect from the parent at birth. Moving the
        // unique_ptr into the list does not move the object, so the reference returned below stays
        // good.
        o.parent_ = parent;
        o.scene_ = parent->scene_;
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        o.transform.isRect = parent->transform.isRect;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& s = sceneForNewRoot();
        o.scene_ = &s;
        s.roots_.push_back(std::move(owned));
    }
    return o;
}

void Engine::destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // The Ref lets the entry be dropped quietly if the object is gone before its time comes.
        delayedDestroys_.push_back({Ref<Object>(object), time_.timeExact() + delaySeconds});
        return;
    }
    markDestroy(object);
}

// Marks the whole subtree at once but frees nothing, so pointers held during the current frame
// stay usable until destroyPending. The flag is set first and keeps an object from being queued
// twice.
void Engine::markDestroy(Object& o) {
    if (o.pendingDestroy_) return;
    o.pendingDestroy_ = true;
    toDestroy_.push_back(&o);
    for (auto& c : o.components_) c->pendingDestroy_ = true;
    for (auto& ch : o.children_) markDestroy(*ch);
}

void Engine::destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    Object& o = component.gameObject();
    auto& watch = state<ComponentWatch>();
    watch.tell(o); // its OnDisable and OnDestroy already see the object without it
    teardownComponent(component, false);
    auto& list = o.components_;
    // This frees the component, so the reference passed in must not be used after it. The watcher
    // is told again because the list has now really changed.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; }), list.end());
    watch.tell(o);
}

// Ends one component's life in a fixed order: its sequences and delayed calls stop, then OnDisable
// and OnDestroy run, then the engine forgets it. OnDisable goes only to a component that had
// OnEnable, and OnDestroy only to one that had Awake.
void Engine::teardownComponent(Component& c, bool /*objectGoing*/) {
    Scope current(*this);
    stopSequences(c);
    cancelInvokes(c, std::nullopt);
    if (c.enabledCalled_) {
        setEnabledCalled(c, false);
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    // A singleton's Ref shares c's life token exactly when it names c (the token is alive
    // until the end of this teardown): comparing the tokens skips a lock per slot.
    for (auto& ref : singletons_)
        if (!ref.life().owner_before(c.life_) && !c.life_.owner_before(ref.life())) ref.reset();
    // The slot is emptied, not erased, so the indices of other components hold and a walk in
    // progress is not shifted. compactComponents closes the gaps later.
    components_[c.engineIndex_] = nullptr;
    setEnabledBit(c.engineIndex_, false);
    setSlotBit(updateBits_, c.engineIndex_, false);
    setSlotBit(unstartedBits_, c.engineIndex_, false);
    ++deadComponents_;
    for (auto& t : tracked_)
        if (auto it = std::find(t.list.begin(), t.list.end(), &c); it != t.list.end()) t.list.erase(it);
    // Last, so that Refs to the component still resolve inside its own OnDisable and OnDestroy.
    // destroyNow also reads an empty token as already torn down.
    c.life_.reset();
}

void Engine::destroyPending() {
    double now = time_.timeExact();
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->object) it = delayedDestroys_.erase(it);
        else if (it->at <= now || tearingDown_) {
            markDestroy(*it->object);
            it = delayedDestroys_.erase(it);
        } else ++it;
    }
    // OnDestroy may destroy further objects. They land in the emptied toDestroy_ and are taken by
    // another round of this loop.
    while (!toDestroy_.empty()) {
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        // Only the top of each destroyed subtree is detached; the rest goes with it.
        std::vector<Object*> tops;
        // If a parent and its child are both marked, only the parent is kept here; freeing it
        // frees the child, and a second destroyNow on the child would touch freed memory.
        for (Object* o : batch)
            if (!o->parent_ || !o->parent_->pendingDestroy_) tops.push_back(o);
        for (Object* o : tops) destroyNow(*o);
    }
    // Compacts only when over 64 slots are dead and they make up more than half: 65 dead of 129
    // qualifies, 65 of 130 does not. In step this comes after the component walks, whose indices
    // it would otherwise shift.
    if (deadComponents_ > 64 && deadComponents_ * 2 > components_.size()) compactComponents();
    scenes_.collectUnloaded();
}

void Engine::destroyNow(Object& o) {
    // Lifecycle ends first, children before their parent finishes.
    std::vector<Object*> order;
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* n = stack.back();
        stack.pop_back();
        order.push_back(n);
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    for (Object* n : order)
        for (auto& c : n->components_)
            if (c->life_) teardownComponent(*c, true);
    // Object tokens end only after the whole subtree's components are torn down, so their
    // callbacks can still reach one another's objects through Refs.
    for (Object* n : order) n->life_.reset();
    std::unique_ptr<Object> owned;
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
        if (it != list.end()) {
            // Ownership moves out before the erase, so the list no longer holds the object by the
            // time its destructor runs.
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (o.parent_) take(o.parent_->children_);
    else if (o.scene_) take(o.scene_->roots_);
    // `owned` frees the subtree here.
}

// Closes the empty slots without changing the order of the rest, since Start and Update follow
// slot order. Indices change, so the bit sets and their summaries are rebuilt from the components'
// own flags.
void Engine::compactComponents() {
    size_t w = 0;
    for (auto* c : components_)
        if (c) {
            c->engineIndex_ = w;
            components_[w++] = c;
        }
    components_.resize(w);
    // Rounds up to whole words of 64 slots: 64 components need one word, 65 need two.
    const size_t words = (w + 63) / 64;
    for (auto* bits : {&enabledBits_, &updateBits_, &unstartedBits_}) bits->assign(words, 0);
    for (auto* summary : {&startWords_, &updateWords_}) summary->assign((words + 63) / 64, 0);
    for (Component* c : components_) {
        setBit(enabledBits_, c->engineIndex_, c->enabledCalled_);
        setBit(updateBits_, c->engineIndex_, c->updates_);
        setBit(unstartedBits_, c->engineIndex_, !c->started_);
    }
    for (size_t i = 0; i < words; ++i) refreshWord(i);
    deadComponents_ = 0;
}

void Engine::registerComponent(Component& c) {
    c.engineIndex_ = components_.size();
    components_.push_back(&c);
    // The bit sets grow a word at a time, first for component 1 and next for component 65. A
    // summary word covers 64 of those words, so its second one comes with component 4097.
    if (enabledBits_.size() * 64 < components_.size()) {
        for (auto* bits : {&enabledBits_, &updateBits_, &unstartedBits_}) bits->push_back(0);
        if (startWords_.size() * 64 < enabledBits_.size())
            for (auto* summary : {&startWords_, &updateWords_}) summary->push_back(0);
    }
    setSlotBit(updateBits_, c.engineIndex_, c.updates_);
    setSlotBit(unstartedBits_, c.engineIndex_, !c.started_);
    for (auto& t : tracked_)
        if (t.matches(&c)) t.list.push_back(&c);
    if (!c.object_->activeInHierarchy_) return;  // Awake waits for the first activation
    // While something is being built, waking is put off until wakePending, so Awake can see
    // siblings added after it. Otherwise Awake and OnEnable run before this call returns.
    if (buildDepth_ > 0) toWake_.push_back(&c);
    else wake(c);
}

void Engine::setEnabledCalled(Component& c, bool called) {
    c.enabledCalled_ = called;
    setEnabledBit(c.engineIndex_, called);
}

void Engine::setEnabledBit(size_t index, bool on) { setSlotBit(enabledBits_, index, on); }

// Slot bits are to be changed through here once the arrays are in use, because nextEnabled trusts
// the summaries and would pass over a word whose summary bit was stale.
void Engine::setSlotBit(std::vector<uint64_t>& bits, size_t index, bool on) {
    setBit(bits, index, on);
    refreshWord(index / 64);
}

// A summary bit says that some slot in the word is both enabled and wanted. For slot 130 that is
// word 2, so bit 2 of the first summary word.
void Engine::refreshWord(size_t word) {
    setBit(startWords_, word, (enabledBits_[word] & unstartedBits_[word]) != 0);
    setBit(updateWords_, word, (enabledBits_[word] & updateBits_[word]) != 0);
}

// The first slot at or after `from` whose component is enabled and has its bit in `also`
// (`words` says which words of `also` have one), or `end`. Read afresh at each call, so a
// component enabled or disabled meanwhile counts as it stands now.
size_t Engine::nextEnabled(size_t from, size_t end, const std::vector<uint64_t>& also,
                           const std::vector<uint64_t>& words) const {
    // From slot 70 the search begins in word 1 with bits 0 to 5 masked off. If nothing is left
    // there, the summary is read from word 2 on; a hit at word 5 whose lowest bit is 3 gives slot
    // 323.
    size_t w = from / 64;
    if (w >= enabledBits_.size()) return end;
    uint64_t bits = enabledBits_[w] & also[w] & (~uint64_t(0) << (from % 64));
    if (!bits) {
        size_t s = (w + 1) / 64;
        if (s >= words.size()) return end;
        uint64_t found = words[s] & (~uint64_t(0) << ((w + 1) % 64));
        while (!found) {
            if (++s >= words.size()) return end;
            found = words[s];
        }
        // A set summary bit promises a non-zero word below, so `words` must be the summary that
        // belongs to `also`.
        w = s * 64 + size_t(std::countr_zero(found));
        bits = enabledBits_[w] & also[w];
    }
    return std::min(end, w * 64 + size_t(std::countr_zero(bits)));
}

void Engine::wake(Component& c) {
    if (c.pendingDestroy_ || !c.life_) return;
    // A component added or shown between frames wakes in its own engine.
    Scope current(*this);
    if (!c.awoken_) {
        // Set before the call, so that waking the component again from inside its own Awake does
        // not run Awake twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is checked afresh because Awake may have destroyed, disabled or hidden the
    // component, or already caused its OnEnable.
    if (!c.pendingDestroy_ && c.enabled_ && c.object_->activeInHierarchy_ && !c.enabledCalled_) {
        setEnabledCalled(c, true);
        c.OnEnable();
    }
}

// Wakes a component ahead of its turn in toWake_. The later wakePending finds awoken_ set and does
// not repeat Awake.
void Engine::awakeNow(Component& c) {
    if (c.awoken_ || !c.object_->activeInHierarchy_) return;
    wake(c);
}

void Engine::wakePending() {
    while (!toWake_.empty()) {
        // The batch is moved out because Awake may queue more components, which would otherwise
        // grow the vector while it is being walked.
        auto batch = std::move(toWake_);
        toWake_.clear();
        for (auto* c : batch)
            if (c->life_ && c->object_->activeInHierarchy_) wake(*c);
    }
}

void Engine::setEnabledState(Component& c, bool shouldBeEnabled) {
    if (shouldBeEnabled) {
        // During a build a component not yet awake joins the queue and gets Awake and OnEnable
        // together from wakePending.
        if (buildDepth_ > 0 && !c.awoken_) {
            toWake_.push_back(&c);
            return;
        }
        wake(c);
    } else if (c.enabledCalled_) {
        Scope current(*this);
        // The flag drops before OnDisable, so disabling again from inside the callback does
        // nothing. Sequences stop afterwards, which also catches those started by OnDisable;
        // delayed calls are left alone here.
        setEnabledCalled(c, false);
        c.OnDisable();
        stopSequences(c);
    }
}

// Expects activeInHierarchy_ to be up to date already throughout the subtree, as it only reads it
// and passes the result on to the components.
void Engine::onActiveChanged(Object& o) {
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* n = stack.back();
        stack.pop_back();
        for (auto& c : n->components_) {
            if (c->pendingDestroy_) continue;
            setEnabledState(*c, n->activeInHierarchy_ && c->enabled_);
            // setEnabledState stops sequences only for a component that had OnEnable; this covers
            // the others under a hidden object.
            if (!n->activeInHierarchy_) stopSequences(*c);
        }
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
}

// ---- lookups -------------------------------------------------------------------------

namespace {
Object* findActiveByName(Object& o, std::string_view name) {
    // An inactive object hides its whole subtree from the search, not just itself.
    if (!o.activeInHierarchy() || o.destroyed()) return nullptr;
    if (o.name() == name) return &o;
    for (auto& ch : o.children())
        if (auto* f = findActiveByName(*ch, name)) return f;
    return nullptr;
}
void collectTagged(Object& o, std::string_view tag, std::vector<Object*>& out) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    if (o.tag == tag) out.push_back(&o);
    for (auto& ch : o.children()) collectTagged(*ch, tag, out);
}
}  // namespace

Object* Engine::find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::vector<Scene*> scenes = scenes_.loadedScenes();
    scenes.push_back(scenes_.survivors_);
    for (Scene* s : scenes)
        for (auto& root : s->roots_) {
            if (root->destroyed() || !root->activeInHierarchy()) continue;
            if (slash == std::string_view::npos) {
                if (auto* f = findActiveByName(*root, path)) return f;
            } else if (root->name() == path.substr(0, slash)) {
                // For "A/B/C" a root must be named A, and "B/C" is then looked up below it. A name
                // without a slash is searched for through the whole of each active tree.
                Object* f = root->find(path.substr(slash + 1));
                if (f && f->activeInHierarchy() && !f->destroyed()) return f;
            }
        }
    return nullptr;
}

std::vector<Object*> Engine::findObjectsWithTag(std::string_view tag) const {
    // Creation order: components_ is in creation order, but objects without
    // components must be found too, so walk the trees and sort by first sight.
    std::vector<Object*> out;
    std::vector<Scene*> scenes = scenes_.loadedScenes();
    scenes.push_back(scenes_.survivors_);
    for (Scene* s : scenes)
        for (auto& root : s->roots_) collectTagged(*root, tag, out);
    return out;
}

Object* Engine::findWithTag(std::string_view tag) const {
    auto all = findObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

bool Engine::sendMessage(std::string_view objectName, std::string_view method, const std::string& arg) {
    Scope current(*this);
    Object* o = find(objectName);
    if (!o) {
        logWarning("message ", method, " for ", objectName, ": no such active object");
        return false;
    }
    return o->sendMessage(method, arg);
}

// ---- singletons ----------------------------------------------------------------------

size_t nextTypeSlot() {
    // Atomic, so two threads asking for the first time get different numbers. The count is shared
    // by the process, which is why setSingleton may have to grow an engine's list by several
    // slots.
    static std::atomic<size_t> next{0};
    return next++;
}

bool Engine::componentGoing(const Component& c) { return c.pendingDestroy_; }

void Engine::setSingleton(size_t slot, Component* c) {
    if (slot >= singletons_.size()) singletons_.resize(slot + 1);
    singletons_[slot] = Ref<Component>(c);
}

// ---- frame loop ----------------------------------------------------------------------

int Engine::addFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHook_++;
    // Held by pointer so that a hook which adds another, growing the vector, does not move the
    // function being run.
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void Engine::removeFrameHook(int id) {
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    hooksRemoved_ = true;
    // While hooks run they are only marked: erasing would shift the indices in runHooks and could
    // destroy the function now executing. The outermost runHooks sweeps them up.
    if (runningHooks_ == 0) {
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](auto& h) { return h->removed; }), hooks_.end());
        hooksRemoved_ = false;
    }
}

// The hooks there when the phase begins, in the order they were added; one removed on
// the way no longer runs.
void Engine::runHooks(FramePhase phase) {
    ++runningHooks_;
    struct Done {
        Engine& e;
        ~Done() {
            if (--e.runningHooks_ == 0 && e.hooksRemoved_) {
                e.hooks_.erase(std::remove_if(e.hooks_.begin(), e.hooks_.end(), [](auto& h) { return h->removed; }),
                               e.hooks_.end());
                e.hooksRemoved_ = false;
            }
        }
    } done{*this};
    // A hook added during the phase lies beyond this count and first runs in a later one. The Done
    // guard lowers the counter even if a hook throws.
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        Hook* h = hooks_[i].get();
        if (h->phase == phase && !h->removed) h->call();
    }
}

void Engine::step(double realDeltaSeconds) {
    Scope current(*this);
    if (takeQuitSignal()) quitRun(*this);
    time_.beginFrame(realDeltaSeconds);

    inbox_.drain();
    runHooks(FramePhase::Input);
    scenes_.update();

    // Only enabled components are looked at: most of a town's wait inactive in closed panels.
    // The first walk sees only those not started yet, the second only those whose class
    // has an Update of its own; both in creation order.
    size_t count = components_.size();
    // The count is taken before both walks, so a component created by a Start or Update here waits
    // for the next frame and still gets Start before its first Update.
    for (size_t i = nextEnabled(0, count, unstartedBits_, startWords_); i < count;
         i = nextEnabled(i + 1, count, unstartedBits_, startWords_)) {
        Component* c = components_[i];
        // Checked again because wanted bits say nothing of Awake or pending destruction, and a
        // slot may have been emptied by an earlier Start.
        if (c && c->awoken_ && !c->started_ && c->enabledCalled_ && !c->pendingDestroy_) {
            c->started_ = true;
            setSlotBit(unstartedBits_, i, false);
            c->Start();
        }
    }
    for (size_t i = nextEnabled(0, count, updateBits_, updateWords_); i < count;
         i = nextEnabled(i + 1, count, updateBits_, updateWords_)) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabledCalled_ && !c->pendingDestroy_) c->Update();
    }
    tickSequences();
    tickInvokes();
    runHooks(FramePhase::Tweens);
    // After the tweens and before drawing, so objects destroyed during this frame are gone when
    // the Draw hooks run.
    destroyPending();
    runHooks(FramePhase::Draw);
}

void Engine::runFrames(int frames, double realDeltaSeconds) {
    // The flag is read before each frame, so a quit asked for in frame 3 of 10 leaves the other
    // seven unrun.
    for (int i = 0; i < frames && !quitRequested_; ++i) step(realDeltaSeconds);
}

void Engine::advance(double seconds, double realDeltaSeconds) {
    // Rounds to the nearest whole frame: 1 second in steps of 0.3 is 3.33, so 3 frames run. The
    // step must be above zero.
    int frames = int(seconds / realDeltaSeconds + 0.5);
    runFrames(frames, realDeltaSeconds);
}

// Reaches only components that have had OnEnable and no OnDisable since, so those under hidden
// objects are not told.
void Engine::applicationPause(bool paused) {
    Scope current(*this);
    auto list = components_;
    for (auto* c : list)
        if (c && c->enabledCalled_ && !c->pendingDestroy_) c->OnApplicationPause(paused);
}

void Engine::applicationFocus(bool focused) {
    Scope current(*this);
    auto list = components_;
    for (auto* c : list)
        if (c && c->enabledCalled_ && !c->pendingDestroy_) c->OnApplicationFocus(focused);
}

}  // namespace platform
