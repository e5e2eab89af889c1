/*
 * Keeps a map from names to lists of observer references and delivers a post by walking a copy of
 * the matching list, so handlers may add, remove or post while a delivery runs. The other posting
 * overloads build a Notification and pass it to the one that takes it by reference, which does the
 * sending. During each send delivering_ points at the notification in hand, and passedObject()
 * reads the posted component through it. A post to a name with no entry is dropped, not queued, so
 * observers must register first.
 */
#include "foundations/NotificationCenter.h"

#include "platform/engine/engine.h"

#include <algorithm>

namespace {
struct DefaultCenterSlot {
    platform::Ref<NotificationCenter> center;
};
}  // namespace

NotificationCenter::Notification::Notification(platform::Component* sender, std::string name, std::string text)
    : sender(sender), name(std::move(name)), quickAccessString(std::move(text)) {}

NotificationCenter::Notification::Notification(platform::Component* sender, std::string name)
    : sender(sender), name(std::move(name)) {}

// The text stays unset, so handlers get an empty argument and reach the data through delivering().
NotificationCenter::Notification::Notification(platform::Component* sender, std::string name, Data data)
    : sender(sender), name(std::move(name)), data(std::move(data)) {}

// A centre whose scene is being unloaded counts as gone.
NotificationCenter& NotificationCenter::DefaultCenter() {
    auto& engine = platform::Engine::current();
    auto& slot = engine.state<DefaultCenterSlot>().center;
    if (NotificationCenter* c = slot.get(); c && !c->gameObject().destroyed()) return *c;
    auto& made = engine.createObject("Default Notification Center").addComponent<NotificationCenter>();
    // `slot` refers to the engine's own state, so this assignment is what lets the next call find
    // the same centre.
    slot = &made;
    return made;
}

bool NotificationCenter::listed(const Observers& list, const platform::Component* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.get() == c; });
}

void NotificationCenter::AddObserver(platform::Component& observer, std::string_view name) {
    AddObserver(observer, name, nullptr);
}

void NotificationCenter::AddObserver(platform::Component& observer, std::string_view name, platform::Component*) {
    if (name.empty()) {
        platform::logInfo("Null name specified for notification in AddObserver.");
        return;
    }
    auto& list = notifications_[std::string(name)];
    // Adding an observer twice under one name leaves one entry: one call per post, undone by one
    // removal.
    if (!listed(list, &observer)) list.emplace_back(&observer);
}

void NotificationCenter::RemoveObserver(platform::Component& observer, std::string_view name) {
    auto it = notifications_.find(std::string(name));
    if (it == notifications_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == &observer; }),
               list.end());
    // `it` is still valid here, as only the list inside its entry has changed.
    if (list.empty()) notifications_.erase(it);
}

void NotificationCenter::PostNotification(platform::Component* sender, std::string_view name) {
    PostNotification(Notification(sender, std::string(name)));
}

void NotificationCenter::PostNotification(platform::Component* sender, std::string_view name, Data data) {
    PostNotification(Notification(sender, std::string(name), std::move(data)));
}

void NotificationCenter::PostNotificationWithString(platform::Component* sender, std::string_view name,
                                                    std::string text) {
    PostNotification(Notification(sender, std::string(name), std::move(text)));
}

void NotificationCenter::PostNotificationWithObject(platform::Component* sender, std::string_view name,
                                                    platform::Component* object) {
    Data data;
    // Stored as exactly the Ref type that passedObject() casts to; a raw pointer would make that
    // cast fail.
    data[kObjectKey] = platform::Ref<platform::Component>(object);
    PostNotification(Notification(sender, std::string(name), std::move(data)));
}

platform::Component* NotificationCenter::passedObject() const {
    if (!delivering_ || !delivering_->data) return nullptr;
    auto it = delivering_->data->find(kObjectKey);
    if (it == delivering_->data->end()) return nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing, as when a
    // caller's own Data holds a string under this key.
    auto* ref = std::any_cast<platform::Ref<platform::Component>>(&it->second);
    return ref ? ref->get() : nullptr;
}

// Observers added during a post wait for the next one; observers removed during a post
// are not called any more.
void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) {
        platform::logInfo("Null name sent to PostNotification.");
        return;
    }
    auto found = notifications_.find(notification.name);
    if (found == notifications_.end()) return;
    const Observers snapshot = found->second;
    const std::string argument = notification.quickAccessString.value_or(std::string());
    // Posts nest: when a handler of "A" posts "B", delivering_ goes from A to B and back to A,
    // then to null once the outer post is done.
    const Notification* outer = delivering_;
    bool sawDestroyed = false;
    for (const auto& observer : snapshot) {
        platform::Component* c = observer.get();
        if (!c) {
            sawDestroyed = true;
            continue;
        }
        // Looked up afresh for each observer, because the handler before may have erased the entry
        // or changed the list.
        auto current = notifications_.find(notification.name);
        if (current == notifications_.end() || !listed(current->second, c)) continue;
        delivering_ = &notification;
        try {
            c->gameObject().sendMessage(notification.name, argument);
        } catch (...) {
            // The notification is often a temporary of the calling overload, so leaving
            // delivering_ set would let it dangle after the throw.
            delivering_ = outer;
            throw;
        }
        delivering_ = outer;
    }
    if (!sawDestroyed) return;
    if (auto it = notifications_.find(notification.name); it != notifications_.end()) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
    }
}
