#pragma once
// A handle to an object or component that reads as null once its target is destroyed.
// Any field that may outlive its target is a Ref, never a raw pointer.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

using LifeToken = std::shared_ptr<const bool>;

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->lifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.life()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    const std::weak_ptr<const bool>& life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace platform
