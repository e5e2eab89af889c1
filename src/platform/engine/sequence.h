#pragma once
// Timed sequences as C++20 coroutines. A component member returns a Sequence and is
// started with startCoroutine(); it runs at once up to its first wait and belongs to
// its component: it stops when the object is deactivated or the component destroyed.
// A Sequence can also co_await another Sequence, which runs inside it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

struct SequenceWait {
    enum class Kind { None, Frame, GameTime, RealTime, Until };
    Kind kind = Kind::None;
    uint64_t frame = 0;  // the frame the wait began in: no wait ends in that frame
    double until = 0;
    std::function<bool()> pred;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto parent = h.promise().parent;
            if (parent) {
                parent.promise().child = {};
                return parent;
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceWait wait;
        Handle child{};
        Handle parent{};
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { destroy(); }

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

    // co_await of a nested sequence: it starts at once, the caller resumes when it ends,
    // and its exception surfaces in the caller.
    struct OwningAwaiter;
    OwningAwaiter operator co_await() &&;

private:
    void destroy() {
        if (h_) {
            destroyChain(h_);
            h_ = {};
        }
    }
    // A nested child is owned by the awaiter inside its parent's frame, so destroying
    // the parent destroys the child too.
    static void destroyChain(Handle h) { h.destroy(); }

    Handle h_{};
};

struct Sequence::OwningAwaiter {
    Sequence owner;  // keeps the nested frame alive until the caller resumes
    bool await_ready() const noexcept { return owner.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        Handle child = owner.handle();
        child.promise().parent = parent;
        parent.promise().child = child;
        return child;
    }
    void await_resume() const {
        if (owner.valid() && owner.handle().promise().error) std::rethrow_exception(owner.handle().promise().error);
    }
};
inline Sequence::OwningAwaiter Sequence::operator co_await() && { return OwningAwaiter{std::move(*this)}; }

// Awaitables. Game seconds follow the time scale; real seconds do not.
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitRealSeconds(float seconds);
WaitAwaiter waitUntil(std::function<bool()> pred);
WaitAwaiter waitWhile(std::function<bool()> pred);
WaitAwaiter nextFrame();

}  // namespace platform
