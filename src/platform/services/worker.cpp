/*
 * Runs posted tasks one at a time on a thread that the first post starts. post, setDelay, waitIdle
 * and the destructor share the queue and flags with run under one mutex, which run releases while
 * a task executes. The destructor raises stopping_ and joins, and run leaves its loop only once
 * the queue is empty.
 */
#include "platform/services/worker.h"

#include "platform/engine/log.h"

#include <exception>

namespace platform {

Worker::Worker(std::string name, std::chrono::milliseconds delay)
    : name_(std::move(name)), delay_(delay) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Worker::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({std::chrono::steady_clock::now() + delay_, std::move(task)});
        if (!thread_.joinable()) {
            try {
                // The new thread blocks on the mutex held here, so threadId_ is set before the
                // first task can ask for it.
                thread_ = std::thread([this] { run(); });
            } catch (...) {
                tasks_.pop_back();  // refused, not left queued for a thread that is not there
                throw;
            }
            threadId_ = thread_.get_id();
        }
    }
    wake_.notify_all();
}

void Worker::setDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

void Worker::waitIdle() {
    std::unique_lock lock(mutex_);
    // A task must not call this: running_ stays true until that task returns, so the wait would
    // never end.
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (tasks_.empty()) {
            if (stopping_) break;
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            continue;
        }
        // Only the front task's due time counts, so a shortened delay never lets a later task
        // overtake.
        if (!stopping_ && std::chrono::steady_clock::now() < tasks_.front().due) {
            wake_.wait_until(lock, tasks_.front().due);
            continue;
        }
        auto task = std::move(tasks_.front().fn);
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            logError(name_, ": a completion threw: ", e.what());
        } catch (...) {
            logError(name_, ": a completion threw");
        }
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace platform
