#pragma once
// Announcements by name: the game's rules post a change ("CoinsNumberChanged") without
// knowing who shows it. Posting a name sends the by-name message of that name to the
// object of every registered observer, inside the posting call, in registration order.
// The centre is an object of the current scene: after a scene change the next
// DefaultCenter() makes a fresh, empty one.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class NotificationCenter : public platform::Component {
public:
    using Data = std::map<std::string, std::any>;
    static constexpr const char* kObjectKey = "_PostNotificationObject";

    struct Notification {
        Notification(platform::Component* sender, std::string name, std::string text);
        Notification(platform::Component* sender, std::string name);
        Notification(platform::Component* sender, std::string name, Data data);

        platform::Ref<platform::Component> sender;
        std::string name;                              // also the name of the handler called
        std::optional<Data> data;
        std::optional<std::string> quickAccessString;  // handed to the handlers as their argument
    };

    static NotificationCenter& DefaultCenter();

    void AddObserver(platform::Component& observer, std::string_view name);
    void AddObserver(platform::Component& observer, std::string_view name, platform::Component* sender);
    void RemoveObserver(platform::Component& observer, std::string_view name);

    void PostNotification(platform::Component* sender, std::string_view name);
    void PostNotification(platform::Component* sender, std::string_view name, Data data);
    void PostNotificationWithString(platform::Component* sender, std::string_view name, std::string text);
    void PostNotificationWithObject(platform::Component* sender, std::string_view name, platform::Component* object);
    void PostNotification(const Notification& notification);

    // While a handler runs: the notification it was called for, and the component passed
    // with PostNotificationWithObject (null when none was). Null outside a delivery.
    const Notification* delivering() const { return delivering_; }
    platform::Component* passedObject() const;

private:
    using Observers = std::vector<platform::Ref<platform::Component>>;
    static bool listed(const Observers& list, const platform::Component* c);

    std::unordered_map<std::string, Observers> notifications_;
    const Notification* delivering_ = nullptr;
};
