/*
 * Keeps the scene tree and passes component requests on to the engine. A node is owned by a
 * unique_ptr in its parent's children_ or, without a parent, in its scene's roots_, so a move
 * takes that pointer out of one list and puts it into another. The active state is cached in
 * activeInHierarchy_ and worked out again down the whole subtree before the engine hears of a
 * change. Timers and coroutines live in the engine, which a component reaches through its object,
 * so it must be attached first.
 */
#include "platform/engine/engine.h"

#include "platform/engine/component_watch.h"

#include <algorithm>

namespace platform {

Object::~Object() {
    // An engine going away takes its watcher with it.
    if (!engine_->tearingDown_) engine_->state<ComponentWatch>().tell(*this, true);
}

// object_ is set first because a component finds its engine through it. The reference is taken
// before the move, which leaves c null.
void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_->state<ComponentWatch>().tell(*this);
    engine_->registerComponent(ref);
}

// Under an inactive parent only activeSelf_ changes: the node stays inactive in the hierarchy and
// the engine is not told. The new flag takes effect once the parent is active.
void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool before = activeInHierarchy_;
    refreshActive(parentActive);
    if (before != activeInHierarchy_) engine_->onActiveChanged(*this);
}

void Object::refreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& ch : children_) ch->refreshActive(activeInHierarchy_);
}

void Object::setParent(Object* parent, int index) {
    if (parent == parent_ && index < 0) return;
    if (parent && parent->engine_ != engine_) {
        logError("cannot move ", name_, " under ", parent->name_, " of another engine");
        return;
    }
    // Walks up from the new parent. A node placed under itself or its own descendant would form a
    // ring that owns itself and hangs from no scene.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            logError("cannot move ", name_, " under its own child");
            return;
        }
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // The pointer must be moved out before the erase, or erasing the entry would destroy the node
    // and its subtree.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    auto& to = parent ? parent->children_ : scene_->roots_;
    if (parent) {
        std::vector<Object*> stack{this};
        while (!stack.empty()) {  // a subtree moves with its node to the new scene
            Object* n = stack.back();
            stack.pop_back();
            n->scene_ = parent->scene_;
            for (auto& ch : n->children_) stack.push_back(ch.get());
        }
    }
    // The index counts after the node has left its old list: in A, B, C, moving A to index 1 of
    // the same parent gives B, A, C. An index past the end appends.
    if (index < 0 || size_t(index) > to.size()) to.push_back(std::move(self));
    else to.insert(to.begin() + index, std::move(self));
    bool before = activeInHierarchy_;
    refreshActive(parent ? parent->activeInHierarchy_ : true);
    if (before != activeInHierarchy_) engine_->onActiveChanged(*this);
}

size_t Object::siblingCount() const { return parent_ ? parent_->children_.size() : scene_->roots_.size(); }

int Object::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = siblingIndex();
    if (from < 0) return;
    // The index is the final position: with A, B, C, moving A to 2 leaves B, C and then inserts at
    // the end, giving B, C, A.
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == from) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// An empty path returns this node. Among children of the same name the first live one is taken,
// with no return to a later one if the rest of the path fails below it.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& ch : at->children_)
            if (ch->name_ == part && !ch->pendingDestroy_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

bool Object::sendMessage(std::string_view method, const std::string& arg) {
    bool answered = false;
    // Handlers may add components, which can reallocate components_, so the walk uses a copy.
    // Components added meanwhile do not get this message.
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    // receive stands left of || so that it still runs after an earlier component has answered.
    for (auto* c : list)
        if (!c->pendingDestroy_) answered = c->receive(method, arg) || answered;
    return answered;
}

// ---- Component -----------------------------------------------------------------------

Engine& Component::engine() const { return *object_->engine_; }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (object_ && object_->activeInHierarchy_) engine().setEnabledState(*this, e);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy_; }

SequenceId Component::startCoroutine(Sequence seq) { return engine().startSequence(*this, std::move(seq)); }
void Component::stopCoroutine(SequenceId id) { engine().stopSequence(*this, id); }
void Component::stopAllCoroutines() { engine().stopSequences(*this); }

void Component::invoke(std::string name, std::function<void()> fn, float seconds) {
    engine().addInvoke(*this, std::move(name), std::move(fn), seconds, 0);
}
void Component::invokeRepeating(std::string name, std::function<void()> fn, float delay, float rate) {
    // A rate of 0 is what invoke passes for a single call, so a rate of zero or less is raised to
    // a tiny positive one.
    engine().addInvoke(*this, std::move(name), std::move(fn), delay, rate > 0 ? rate : 0.0001f);
}
void Component::cancelInvoke() { engine().cancelInvokes(*this, std::nullopt); }
void Component::cancelInvoke(std::string_view name) { engine().cancelInvokes(*this, name); }
bool Component::isInvoking(std::string_view name) const { return engine().hasInvoke(*this, name); }

bool Component::receive(std::string_view name, const std::string& arg) {
    auto it = handlers_.find(std::string(name));
    if (it == handlers_.end()) return false;
    // Runs a copy, so a handler that replaces or removes its own entry does not destroy the
    // function while it runs.
    auto handler = it->second;
    handler(arg);
    return true;
}

// ---- Scene ---------------------------------------------------------------------------

std::vector<Object*> Scene::rootObjects() const {
    std::vector<Object*> out;
    for (auto& r : roots_)
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

}  // namespace platform
