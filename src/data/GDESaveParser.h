#pragma once
// First stage of reading a save: the records of a binary object stream, checked and
// collected into objects by id, with references left unresolved (GDESaveReader gives
// them meaning). Only the record types and primitive kinds a save uses are accepted;
// every length and count is bounded by the bytes left; records nest through an explicit
// stack, never through recursion.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Why a stream was refused. `offset` is the byte where reading stopped, or npos when
// the fault is in how the objects fit together.
class GDESaveError : public std::runtime_error {
public:
    GDESaveError(const std::string& what, size_t offset);
    size_t offset;
};

struct GDEStreamValue {
    enum Kind : uint8_t { Null, Bool, Int, Float, Ref };
    Kind kind = Null;
    int32_t bits = 0;  // the boolean as 0/1, the integer, the float's bits, or the object id
};

struct GDEStreamClass {
    std::string_view name;
    std::vector<std::string_view> members;
    std::vector<uint8_t> types;       // GDESaveFormat::BinaryType per member
    std::vector<uint8_t> primitives;  // element kind of a Primitive or PrimitiveArray member
};

struct GDEStreamObject {
    enum Kind : uint8_t { Class, String, PrimitiveArray, StringArray, ObjectArray };
    Kind kind = Class;
    uint8_t primitive = 0;  // element kind of a PrimitiveArray
    int32_t id = 0;
    uint32_t cls = 0;       // index into GDEStream::classes
    uint32_t uses = 0;      // set by the reader (for a String: 1 once its text is checked)
    std::string_view data;  // a String's text or a PrimitiveArray's raw elements
    // Members of a Class, elements of the other arrays: GDEStream::values[first, first + count).
    uint32_t first = 0;
    uint32_t count = 0;
};

// Object id -> index into GDEStream::objects. Writers number objects from 1 up, so ids
// below a bound are looked up in a plain array; any others in a hash map.
class GDEObjectIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;
    explicit GDEObjectIndex(size_t denseBound = 0) : bound_(denseBound) {}
    // false when the id is taken. An id inside the plain array is a lookup in place; the
    // array's growth and the other ids are out of line.
    bool insert(int32_t id, uint32_t index) {
        if (id > 0 && size_t(id) < dense_.size()) {
            uint32_t& slot = dense_[size_t(id)];
            if (slot != 0) return false;
            slot = index + 1;
            return true;
        }
        return insertElsewhere(id, index);
    }
    uint32_t find(int32_t id) const {
        if (id > 0 && size_t(id) < dense_.size()) return dense_[size_t(id)] - 1;
        return findElsewhere(id);
    }

private:
    bool insertElsewhere(int32_t id, uint32_t index);
    uint32_t findElsewhere(int32_t id) const;

    size_t bound_;
    std::vector<uint32_t> dense_;  // index + 1, 0 for none
    std::unordered_map<int32_t, uint32_t> sparse_;
};

struct GDEStream {
    int32_t rootId = 0;
    std::vector<GDEStreamObject> objects;
    std::vector<GDEStreamValue> values;  // of all objects, each object's in one run
    std::span<const GDEStreamValue> valuesOf(const GDEStreamObject& o) const {
        return {values.data() + o.first, o.count};
    }
    std::vector<GDEStreamClass> classes;
    GDEObjectIndex byId;
};

class GDESaveParser {
public:
    // Views in the result point into `bytes`. Throws GDESaveError.
    static GDEStream Parse(std::string_view bytes);
};
