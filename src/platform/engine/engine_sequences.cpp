// The engine's timed work: sequences resumed when their wait is over, delayed and
// repeating calls, and the waits a sequence awaits.
#include "platform/engine/engine.h"

#include <algorithm>

namespace platform {

// ---- sequences -----------------------------------------------------------------------

namespace {
bool waitOver(const SequenceWait& w, const Time& t) {
    using K = SequenceWait::Kind;
    // A wait never ends in the frame that made it: one made in frame 10 can end in frame 11 at the
    // earliest, even for zero seconds or a predicate that already holds.
    if (w.kind != K::None && t.frameCount() <= w.frame) return false;
    switch (w.kind) {
    case K::None:
    case K::Frame: return true;
    // Frame times are sums of fractions such as 1/60 and may land a hair under the target; the
    // margin keeps that rounding from costing one more frame.
    case K::GameTime: return t.timeExact() >= w.until - 1e-9;
    case K::RealTime: return t.unscaledTimeExact() >= w.until - 1e-9;
    case K::Until: return w.pred();
    }
    return true;
}
// Follows the chain of awaited sequences to the innermost one, which holds the current wait and is
// the one to resume.
Sequence::Handle leafOf(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

// Runs the sequence up to its first wait before returning, so an exception from its opening steps
// reaches the caller. Returns 0 when nothing is left to stop: invalid, refused or already ended.
// Real ids start at 1.
SequenceId Engine::startSequence(Component& owner, Sequence seq) {
    if (!seq.valid()) return 0;
    if (owner.pendingDestroy_ || !owner.object_->activeInHierarchy_) {
        logWarning("a sequence of ", owner.object_->name(), " cannot start: its object is inactive");
        return 0;
    }
    auto entry = std::make_unique<SequenceEntry>();
    entry->owner = &owner;
    entry->life = owner.life_;
    entry->root = seq.release();
    entry->id = nextSequence_++;
    SequenceId id = entry->id;
    // The entry is on the heap, so this reference holds even if the first steps start other
    // sequences and the vector moves.
    SequenceEntry& e = *entry;
    sequences_.push_back(std::move(entry));
    ++owner.runningSequences_;
    if (!resumeSequence(e)) return 0;
    return id;
}

// Resumes the innermost waiting sequence. False when the whole sequence has ended.
bool Engine::resumeSequence(SequenceEntry& e) {
    // While this is set, stopSequence and stopSequences only mark the entry: destroying a
    // coroutine from inside its own body would free the frame it runs on. The destroy below
    // follows once the resume has returned.
    e.running = true;
    Sequence::Handle leaf = leafOf(e.root);
    leaf.promise().wait = {};
    leaf.resume();
    e.running = false;
    if (e.stopped || e.root.done()) {
        std::exception_ptr error = e.root.done() ? e.root.promise().error : nullptr;
        // Whoever stopped an entry has already lowered the owner's count, so only a natural end
        // lowers it here.
        if (!e.stopped) {
            e.stopped = true;
            if (e.life.lock()) --e.owner->runningSequences_;
        }
        e.root.destroy();
        e.root = {};
        sequencesDirty_ = true;
        if (error) std::rethrow_exception(error);
        return false;
    }
    return true;
}

void Engine::tickSequences() {
    // Sequences started during this walk have already run their first steps and wait for the next
    // tick. Erasing only after the walk keeps the indices valid.
    size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceEntry& e = *sequences_[i];
        if (e.stopped || !e.root) continue;
        if (e.life.expired()) {
            e.stopped = true;
            continue;
        }
        if (!waitOver(leafOf(e.root).promise().wait, time_)) continue;
        resumeSequence(e);
    }
    if (sequencesDirty_) {
        sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                        [](auto& e) { return e->stopped && !e->running; }),
                         sequences_.end());
        sequencesDirty_ = false;
    }
}

void Engine::stopSequence(Component& owner, SequenceId id) {
    for (auto& e : sequences_)
        if (e->id == id && e->owner == &owner && !e->stopped) {
            e->stopped = true;
            --owner.runningSequences_;
            if (!e->running && e->root) {
                e->root.destroy();
                e->root = {};
            }
            sequencesDirty_ = true;
        }
}

void Engine::stopSequences(Component& owner) {
    if (owner.runningSequences_ == 0) return;
    for (auto& e : sequences_)
        if (e->owner == &owner && !e->stopped) {
            e->stopped = true;
            if (!e->running && e->root) {
                e->root.destroy();
                e->root = {};
            }
        }
    owner.runningSequences_ = 0;
    sequencesDirty_ = true;
}

// ---- delayed calls -------------------------------------------------------------------

void Engine::addInvoke(Component& owner, std::string name, std::function<void()> fn, float delay, float rate) {
    invokes_.push_back({&owner, owner.life_, std::move(name), std::move(fn), time_.timeExact() + delay, rate});
    ++owner.pendingInvokes_;
}

// Without a name, cancels all of the owner's calls. Entries are only marked, so a call may cancel
// others, or itself, while tickInvokes is walking the list.
void Engine::cancelInvokes(Component& owner, std::optional<std::string_view> name) {
    if (owner.pendingInvokes_ == 0) return;
    for (auto& inv : invokes_)
        if (inv.owner == &owner && !inv.cancelled && (!name || inv.name == *name)) {
            inv.cancelled = true;
            --owner.pendingInvokes_;
        }
}

bool Engine::hasInvoke(const Component& owner, std::string_view name) const {
    for (auto& inv : invokes_)
        if (inv.owner == &owner && !inv.cancelled && inv.name == name) return true;
    return false;
}

void Engine::tickInvokes() {
    if (invokes_.empty()) return;
    double now = time_.timeExact();
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].life.expired()) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].at > now + 1e-9) continue;
        auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
        // The next time counts from the planned one, not from now, so late frames add no drift. At
        // most one call is made per tick: due at 12 with rate 0.5 and now at 13.2, it runs for 12
        // now and for 12.5 on the next tick.
        if (invokes_[i].rate > 0) invokes_[i].at += invokes_[i].rate;
        else {
            // Settled before the call, because the call may destroy the owner, and so that
            // hasInvoke no longer reports it and cancelInvokes cannot lower the count twice.
            invokes_[i].cancelled = true;
            --invokes_[i].owner->pendingInvokes_;
        }
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.cancelled; }),
                   invokes_.end());
}

// ---- awaitables ----------------------------------------------------------------------

namespace {
SequenceWait makeWait(SequenceWait::Kind kind) {
    SequenceWait w;
    w.kind = kind;
    if (auto* e = Engine::currentOrNull()) w.frame = e->frameCount();
    return w;
}
}  // namespace

// The end time is fixed here, not when the result is awaited, and comes from the current engine's
// clock; the engine that runs the sequence must therefore be the current one.
WaitAwaiter waitSeconds(float seconds) {
    auto w = makeWait(SequenceWait::Kind::GameTime);
    w.until = Engine::current().time().timeExact() + double(seconds);
    return {std::move(w)};
}
WaitAwaiter waitRealSeconds(float seconds) {
    auto w = makeWait(SequenceWait::Kind::RealTime);
    w.until = Engine::current().time().unscaledTimeExact() + double(seconds);
    return {std::move(w)};
}
WaitAwaiter waitUntil(std::function<bool()> pred) {
    auto w = makeWait(SequenceWait::Kind::Until);
    w.pred = std::move(pred);
    return {std::move(w)};
}
WaitAwaiter waitWhile(std::function<bool()> pred) {
    return waitUntil([p = std::move(pred)] { return !p(); });
}
WaitAwaiter nextFrame() { return {makeWait(SequenceWait::Kind::Frame)}; }

}  // namespace platform
