#pragma once
// dynamic_cast from a Component with its answer kept per class. The lookups by type
// (getComponent, findObjectsOfType, the layout's own) cast every component they pass,
// thousands a frame, and a failed cast walks the class's bases comparing their names.
// What a cast gives depends only on the object's class: either no T, or a T a fixed number
// of bytes from the Component part (no class of the game inherits virtually, so a base's
// place in a class never moves). So each class is cast once per target type
// and thread, and later casts read the distance from a small table keyed by the class's
// type_info. The answer is the same as dynamic_cast's, null included.
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace platform {

class Component;

namespace detail {

// One target type's answers: a class's type_info -> the distance from its Component part
// to its T, or kNotA. Open addressing on the type_info's address, never more than half full.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

    CastTable() = default;
    CastTable(const CastTable&) = delete;
    CastTable& operator=(const CastTable&) = delete;
    ~CastTable() { delete[] slots_; }

    const std::ptrdiff_t* find(const std::type_info* type) const {
        if (!slots_) return nullptr;
        for (size_t i = slotOf(type);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.type == type) return &s.offset;
            if (!s.type) return nullptr;
        }
    }
    void insert(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (count_ + 1) > mask_ + 1) grow();
        place(slots_, type, offset);
        ++count_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    size_t slotOf(const std::type_info* type) const {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    void place(Slot* slots, const std::type_info* type, std::ptrdiff_t offset) {
        size_t i = slotOf(type);
        while (slots[i].type) i = (i + 1) & mask_;
        slots[i] = {type, offset};
    }
    void grow() {
        Slot* old = slots_;
        const size_t oldSize = slots_ ? mask_ + 1 : 0;
        mask_ = oldSize ? 2 * oldSize - 1 : 15;
        slots_ = new Slot[mask_ + 1];
        for (size_t i = 0; i < oldSize; ++i)
            if (old[i].type) place(slots_, old[i].type, old[i].offset);
        delete[] old;
    }

    Slot* slots_ = nullptr;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace detail

// The same as dynamic_cast<T*>(c).
template <class T, class C> T* componentCast(C* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    thread_local detail::CastTable table;
    if (const std::ptrdiff_t* offset = table.find(type))
        return *offset == detail::CastTable::kNotA
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + *offset);
    T* t = dynamic_cast<T*>(c);
    table.insert(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastTable::kNotA);
    return t;
}

}  // namespace platform
