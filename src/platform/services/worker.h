#pragma once
// One worker thread of a service: tasks run in the order posted, each no earlier than
// `delay` after it was posted. Going away runs what is still queued without waiting,
// so a request accepted before shutdown is never lost. The thread starts with the first
// task, so a service that is never asked for anything costs no thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Worker {
public:
    explicit Worker(std::string name, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void()> task);
    void waitIdle();  // until nothing is queued or running
    bool onWorkerThread() const { return std::this_thread::get_id() == threadId_.load(); }
    void setDelay(std::chrono::milliseconds delay);

private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        std::function<void()> fn;
    };
    void run();

    std::string name_;
    std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Task> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
    std::atomic<std::thread::id> threadId_;
};

}  // namespace platform
