#pragma once
// The main-thread inbox: worker threads only knock. A completion pushes a small task
// here; the engine runs it on the main thread at the start of the next frame. A task
// whose owner is gone by then is dropped.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class Inbox {
public:
    void post(std::function<void()> task) { post({}, std::move(task), false); }
    void post(std::weak_ptr<const bool> owner, std::function<void()> task) { post(std::move(owner), std::move(task), true); }

    // Main thread only.
    void drain() {
        std::vector<Item> items;
        {
            std::lock_guard lock(mutex_);
            items.swap(items_);
        }
        for (auto& item : items)
            if (!item.owned || !item.owner.expired()) item.task();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return items_.empty();
    }

private:
    struct Item {
        std::weak_ptr<const bool> owner;
        std::function<void()> task;
        bool owned;
    };
    void post(std::weak_ptr<const bool> owner, std::function<void()> task, bool owned) {
        std::lock_guard lock(mutex_);
        items_.push_back({std::move(owner), std::move(task), owned});
    }
    mutable std::mutex mutex_;
    std::vector<Item> items_;
};

}  // namespace platform
