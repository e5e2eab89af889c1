/*
 * Keeps the list of scenes and carries each from load to release. Both loadScene() and the queue
 * that update() works through end in build(), which lists the scene, makes it active where due,
 * then runs its builder and the listeners. Unloading clears a flag and marks the objects for
 * destruction; the Scene stays listed until collectUnloaded() finds it without roots. The
 * survivors' scene is exempt and receives the trees that dontDestroyOnLoad() moves.
 */
#include "platform/engine/engine.h"
#include "platform/engine/memory.h"

#include <algorithm>

namespace platform {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    auto s = std::make_unique<Scene>();
    s->name_ = kSurvivorsScene;
    s->handle_ = nextHandle_++;
    survivors_ = s.get();
    scenes_.push_back(std::move(s));
}

void SceneManager::registerScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

Scene& SceneManager::build(const std::string& name, LoadSceneMode mode) {
    // A scene loaded between frames builds into its own engine, whichever was current.
    Engine::Scope current(engine_);
    if (mode == LoadSceneMode::Single) unloadAllButSurvivors();
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->handle_ = nextHandle_++;
    Scene& scene = *s;
    scenes_.push_back(std::move(s));
    // An additive load leaves the active scene alone unless there is none or it is the survivors'
    // scene.
    if (mode == LoadSceneMode::Single || !active_ || active_ == survivors_) active_ = &scene;
    // A builder may itself load a scene, so the outer one is remembered and put back on both ways
    // out.
    Scene* outer = building_;
    building_ = &scene;
    try {
        // The scope closes inside the try, while building_ still names this scene.
        Engine::BuildScope scope(engine_);
        builders_.at(name)(engine_);
        for (auto& listener : builtListeners_) listener(engine_, name);
    } catch (...) {
        building_ = outer;
        throw;
    }
    building_ = outer;
    logInfo("scene ", name, " loaded");
    return scene;
}

void SceneManager::addSceneBuiltListener(std::function<void(Engine&, const std::string&)> listener) {
    builtListeners_.push_back(std::move(listener));
}

bool SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
    if (!hasScene(name)) {
        logError("scene ", name, " is not registered");
        return false;
    }
    build(name, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!hasScene(name)) {
        logError("scene ", name, " is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    pending_.push_back(op);
    return op;
}

void SceneManager::update() {
    if (pending_.empty()) return;
    // One load at a time, in request order, as an engine's loading thread would.
    auto op = pending_.front();
    if (op->progress_ < 0.9f) {
        // Nine calls bring progress from 0 to 0.9; the clamp makes it exactly 0.9f, so the tenth
        // call gets past the test above.
        op->progress_ = std::min(0.9f, op->progress_ + 0.1f);
        return;
    }
    // A load held here also holds those queued behind it.
    if (!op->allowSceneActivation) return;
    // Leaves the queue before the build, so a builder that throws is not run again next frame; op
    // keeps the operation alive.
    pending_.erase(pending_.begin());
    build(op->scene_, op->mode_);
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed();
}

bool SceneManager::unloadScene(const std::string& name) {
    Scene* s = getSceneByName(name);
    if (!s || s == survivors_) return false;
    unload(*s);
    if (active_ == s) {
        active_ = nullptr;
        // The loop runs to the end, so the newest loaded scene wins: with A, B and C loaded in
        // that order, unloading an active C picks B.
        for (auto& other : scenes_)
            if (other->loaded_ && other.get() != survivors_) active_ = other.get();
    }
    return true;
}

void SceneManager::unload(Scene& scene) {
    scene.loaded_ = false;
    for (auto& r : scene.roots_) engine_.markDestroy(*r);
}

void SceneManager::unloadAllButSurvivors() {
    for (auto& s : scenes_)
        if (s.get() != survivors_ && s->loaded_) unload(*s);
    active_ = nullptr;
}

void SceneManager::collectUnloaded() {
    const size_t before = scenes_.size();
    // building_ is spared because build() still holds a reference to it, even if a load inside its
    // builder has unloaded it.
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](auto& s) { return !s->loaded_ && s->roots_.empty() && s.get() != building_; }),
                  scenes_.end());
    // Every object of a scene gone for good has been freed by now: its pages go back.
    if (scenes_.size() < before) releaseFreeMemory(engine_);
}

bool SceneManager::setActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::getSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_ && s.get() != survivors_) out.push_back(s.get());
    return out;
}

void SceneManager::dontDestroyOnLoad(Object& object) {
    // The whole tree moves: a child passed in takes its root and siblings along.
    Object* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene_ == survivors_) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    // Ownership is taken out first; erasing an entry that still owned the root would delete the
    // tree.
    auto owned = std::move(*it);
    from.erase(it);
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* n = stack.back();
        stack.pop_back();
        n->scene_ = survivors_;
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    survivors_->roots_.push_back(std::move(owned));
}

}  // namespace platform
