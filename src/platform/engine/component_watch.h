#pragma once
// One watcher per engine may hear that an object's list of components changed (one was
// added, or is being removed) or that the object itself is going away, so that it can
// keep what it worked out from that list between frames.
namespace platform {

class Object;

struct ComponentWatch {
    void* owner = nullptr;
    // `going`: the object is being destroyed; else its list of components changed.
    void (*changed)(void* owner, const Object& object, bool going) = nullptr;

    void tell(const Object& object, bool going = false) const {
        if (changed) changed(owner, object, going);
    }
};

} // namespace platform
