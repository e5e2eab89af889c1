/*
 * Keeps ready copies of effect templates and restarts one at a position on request. Registration
 * fills a pool with inactive children of this component's object; each request tops the pool up,
 * moves a copy from the free list to the used list, places it and restarts its particles. The
 * current pool is kept in the engine's state, so callers can reach it without a reference.
 */
#include "battle/effects/YWObjectPool.h"

#include "platform/anim/particles.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/world.h"

#include <algorithm>

using platform::Object;
using platform::Ref;

namespace {
struct ScenePool {
    Ref<YWObjectPool> pool;
};

bool gone(const Ref<Object>& r) { return !r || r->destroyed(); }
}  // namespace

YWObjectPool* YWObjectPool::Instance() {
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? e->state<ScenePool>().pool.get() : nullptr;
}

// The pool that woke last takes the slot.
void YWObjectPool::Awake() { engine().state<ScenePool>().pool = Ref<YWObjectPool>(this); }

void YWObjectPool::OnDestroy() {
    auto& slot = engine().state<ScenePool>().pool;
    // A newer pool may already have taken the slot; clearing it unconditionally would drop that
    // one.
    if (slot.get() == this) slot.reset();
}

// push_back may move the vector's elements, so a YWPoolingObject pointer from FindPoolingObject
// must not be kept across a registration.
void YWObjectPool::RegisterPoolingObject(const std::string& obj, int number) {
    if (FindPoolingObject(obj)) return;
    YWPoolingObject pool;
    pool.obj = obj;
    pool.poolingNumber = number;
    poolingObjects.push_back(std::move(pool));
    UpdatePoolingObject(poolingObjects.back());
}

YWPoolingObject* YWObjectPool::FindPoolingObject(const std::string& obj) {
    for (auto& p : poolingObjects)
        if (p.obj == obj) return &p;
    return nullptr;
}

void YWObjectPool::UpdatePoolingObject(YWPoolingObject& pool) {
    // Destroyed instances leave first, so the top-up replaces them.
    std::erase_if(pool.poolList, gone);
    std::erase_if(pool.usingList, gone);
    // Used copies count towards the size, so handing one out does not cause another to be made.
    while (int(pool.poolList.size() + pool.usingList.size()) < pool.poolingNumber) {
        Object* made = engine().resources().instantiate(pool.obj, &gameObject());
        // Without this exit the count would not grow and the loop would not end.
        if (!made) break;  // a missing template is logged by the resources
        made->setActive(false);
        pool.poolList.emplace_back(made);
    }
}

Object* YWObjectPool::Instantiate(const std::string& obj, platform::Vec2 position, float rotationZ) {
    YWPoolingObject* pool = FindPoolingObject(obj);
    if (!pool) {
        RegisterPoolingObject(obj, 1);
        return nullptr;
    }
    UpdatePoolingObject(*pool);
    // Copies are taken from the back, hence the reversed order: used A, B, C becomes free C, B, A,
    // and A comes out next.
    if (pool->poolList.empty()) {
        // Every copy is in use: recycle them all, the first one used coming out next.
        for (auto it = pool->usingList.rbegin(); it != pool->usingList.rend(); ++it)
            pool->poolList.push_back(*it);
        pool->usingList.clear();
    }
    // Still empty after recycling when the size is zero or the template could not be made.
    if (pool->poolList.empty()) return nullptr;
    Ref<Object> taken = pool->poolList.back();
    pool->poolList.pop_back();
    pool->usingList.push_back(taken);
    Object& o = *taken;
    // Positions are the world's; the pool's own node only holds the copies.
    const platform::Vec2 origin = platform::worldPositionOf(gameObject());
    // Only the offset is taken out, which assumes the pool's node is neither rotated nor scaled.
    o.transform.localPosition = {position.x - origin.x, position.y - origin.y};
    o.transform.rotationZ = rotationZ;
    auto emitters = o.getComponentsInChildren<platform::ParticleEmitter>(true);
    if (emitters.empty()) {
        o.setActive(false);  // a frame effect restarts by waking again
    } else {
        for (auto* e : emitters) {
            e->clear();
            e->play();
        }
    }
    o.setActive(true);
    return &o;
}
