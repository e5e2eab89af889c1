/*
 * Walks the bytes of a save once, front to back, and sorts its records into the flat lists of a
 * GDEStream. run() checks the header and then has two kinds of turn: with no object open it reads
 * a top-level record, otherwise fill() reads on in the innermost open one. Object records are
 * registered by add() and get their slots from push(), which opens a frame for fill() to work
 * through afterwards. References stay bare ids, since a record may refer to an object that comes
 * further on. A refusal throws GDESaveError with the current position.
 */
#include "data/GDESaveParser.h"

#include "data/GDESaveFormat.h"

#include <algorithm>
#include <unordered_set>

using namespace GDESaveFormat;

GDESaveError::GDESaveError(const std::string& what, size_t at)
    : std::runtime_error(at == std::string::npos ? what : what + " (at byte " + std::to_string(at) + ")"),
      offset(at) {}

// Reached from insert() when the id is zero or negative, lies past the present end of the plain
// array, or is at or above the bound. Entries hold the index plus one, so the zeroes that resize()
// fills in read as free: object 0 is stored as 1.
bool GDEObjectIndex::insertElsewhere(int32_t id, uint32_t index) {
    // The new size is the largest of id + 1, twice the present size and a sixteenth of the bound,
    // capped at the bound. With a bound of 16000, id 1 makes 1000 entries and id 1000 then makes
    // 2000. The id is below the bound, so the cap still leaves room for it.
    if (id > 0 && size_t(id) < bound_) {
        // A save holds about one object in every 30 bytes: room for that at the first id
        // spares the array a dozen doublings.
        if (size_t(id) >= dense_.size())
            dense_.resize(std::min(bound_, std::max({size_t(id) + 1, dense_.size() * 2, bound_ / 16})));
        if (dense_[size_t(id)] != 0) return false;
        dense_[size_t(id)] = index + 1;
        return true;
    }
    // These ids cost one hash entry apiece, so a single huge id cannot make the plain array huge.
    return sparse_.try_emplace(id, index).second;
}

uint32_t GDEObjectIndex::findElsewhere(int32_t id) const {
    // An id below the bound but past the array's end was never inserted. For a free entry, 0 - 1
    // wraps to UINT32_MAX, which is kNone, so it needs no test of its own.
    if (id > 0 && size_t(id) < bound_) return size_t(id) < dense_.size() ? dense_[size_t(id)] - 1 : kNone;
    auto it = sparse_.find(id);
    return it == sparse_.end() ? kNone : it->second;
}

namespace {

// Where a record stands, which decides the types allowed() accepts there. ClassMember covers every
// declared member type other than Primitive, String and Object, arrays included.
enum class Slot { TopLevel, StringMember, ObjectMember, ClassMember, StringElement, ObjectElement };

// Whatever is not Boolean counts as 4 bytes, so the kind has to be checked before this is asked.
size_t primitiveSize(uint8_t p) { return p == Boolean ? 1 : 4; }
bool isSavePrimitive(uint8_t p) { return p == Boolean || p == Int32 || p == Single; }

// Serves one stream only: the position and the known ids are never reset, and run() moves the
// result out.
class Parser {
public:
    // An object record takes at least five bytes, so ids numbered from 1 stay below the input's
    // size, which therefore serves as the bound of the plain array. The reserves are estimates;
    // the lists may grow past them.
    explicit Parser(std::string_view in) : in_(in) {
        s_.byId = GDEObjectIndex(in.size());
        s_.objects.reserve(in.size() / 16);
        s_.values.reserve(in.size() / 4);
    }

    GDEStream run() {
        if (in_.size() > kMaxBytes) fail("the save is larger than 64 MiB");
        if (in_.empty()) fail("the save is empty");
        if (u8() != SerializedStreamHeader) fail("the stream does not begin with a serialization header");
        s_.rootId = i32();
        i32();  // header id: not used
        int32_t major = i32(), minor = i32();
        if (major != 1 || minor != 0) fail("stream version " + std::to_string(major) + "." + std::to_string(minor));
        // MessageEnd is honoured only while no object is open. As a record inside one it is
        // refused, so a stream cannot end with slots still to be read.
        for (;;) {
            if (!stack_.empty()) {
                fill();
                continue;
            }
            uint8_t type = u8();
            if (type == MessageEnd) break;
            // The returned reference can be dropped: the object is already in s_.objects, where
            // its id finds it.
            value(type, Slot::TopLevel);
        }
        if (pos_ != in_.size()) fail("bytes after the end of the stream");
        return std::move(s_);
    }

private:
    // Names the object by index, because a pointer would dangle once the object list grows. `next`
    // counts from the object's first slot and is brought up to date only when a nested object
    // interrupts fill().
    struct Frame {
        uint32_t object;
        uint32_t next;
        uint32_t count;
    };

    [[noreturn]] void fail(const std::string& what) const { throw GDESaveError(what, pos_); }
    // Lengths are compared with this instead of being added to pos_, so a huge length cannot wrap
    // around and pass.
    size_t left() const { return in_.size() - pos_; }

    uint8_t u8() {
        if (left() < 1) fail("the stream ends early");
        return uint8_t(in_[pos_++]);
    }
    // Put together byte by byte, lowest first, so the result is the same on every machine: 01 02
    // 00 00 gives 1 + 2 * 256 = 513.
    int32_t i32() {
        if (left() < 4) fail("the stream ends early");
        auto b = [&](int k) { return uint32_t(uint8_t(in_[pos_ + k])); };
        uint32_t v = b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
        pos_ += 4;
        return int32_t(v);
    }
    std::string_view take(size_t n) {
        if (left() < n) fail("a length runs past the end of the stream");
        auto v = in_.substr(pos_, n);
        pos_ += n;
        return v;
    }
    // A text behind its byte length, which comes in groups of seven bits, lowest first, with the
    // high bit set while more follow: AC 02 gives 44 + (2 << 7) = 300.
    std::string_view lps() {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = u8();
            // The fifth byte may only add bits 28 to 30, hence at most 7. The same test refuses a
            // continuation bit there, so the loop ends after five bytes at the latest.
            if (shift == 28 && b > 0x07) fail("a string length does not fit 31 bits");
            n |= uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        return take(n);
    }
    // Vets a count before memory is set aside for it; perItem is the fewest bytes one item can
    // take. With 10 bytes left and 4 per item, 2 pass and 3 are refused. The product is taken in
    // 64 bits so that it cannot wrap.
    uint32_t count(int32_t n, size_t perItem, const char* what) {
        if (n < 0) fail(std::string("negative ") + what);
        if (uint64_t(n) * perItem > left()) fail(std::string(what) + " larger than the bytes left");
        return uint32_t(n);
    }

    // The id is registered under the index the object is about to get, so nothing may be appended
    // between the two steps.
    uint32_t add(const GDEStreamObject& o) {
        if (o.id == 0) fail("object id 0");
        auto index = uint32_t(s_.objects.size());
        if (!s_.byId.insert(o.id, index)) fail("object id " + std::to_string(o.id) + " is used twice");
        s_.objects.push_back(o);
        return index;
    }
    // Opens an object of n members or elements; their slots are taken at once, each
    // null until read.
    void push(uint32_t object, uint32_t n) {
        // An object without slots opens no frame, so callers may not assume that the stack grew.
        if (n == 0) return;
        if (stack_.size() >= size_t(kMaxDepth)) fail("records nested too deep");
        if (s_.values.size() + n > UINT32_MAX) fail("more members and elements than a save can have");
        GDEStreamObject& o = s_.objects[object];
        // Taking all slots before any nested object is read keeps each object's values in one run:
        // a nested object's run starts after the whole of its parent's.
        o.first = uint32_t(s_.values.size());
        o.count = n;
        s_.values.resize(s_.values.size() + n);
        stack_.push_back({object, 0, n});
    }

    // Reads a bare value with no kind byte in front. The caller must have checked the kind, as
    // anything but Boolean and Int32 is labelled a float here.
    GDEStreamValue primitive(uint8_t p) {
        GDEStreamValue v;
        if (p == Boolean) {
            uint8_t b = u8();
            if (b > 1) fail("a boolean that is neither 0 nor 1");
            v.kind = GDEStreamValue::Bool, v.bits = b;
        } else {
            v.kind = p == Int32 ? GDEStreamValue::Int : GDEStreamValue::Float;
            v.bits = i32();
        }
        return v;
    }

    // Null runs and the end marker fall to the default, because fill() and run() pick them out
    // beforehand where they may stand. A run of nulls among class members is therefore refused.
    static bool allowed(uint8_t type, Slot slot) {
        switch (type) {
        case ClassWithId:
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes:
        case ArraySinglePrimitive:
        case ArraySingleObject:
        case ArraySingleString:
        case BinaryLibrary: return slot != Slot::StringMember && slot != Slot::StringElement;
        case BinaryObjectString: return slot != Slot::ClassMember;
        case MemberPrimitiveTyped: return slot == Slot::ObjectMember || slot == Slot::ObjectElement;
        case MemberReference:
        case ObjectNull: return slot != Slot::TopLevel;
        default: return false;
        }
    }

    // One record where a value or a top-level object stands. An object record becomes
    // a reference to itself; its members or elements are read by fill() afterwards.
    // Nearly every record of a save is a reference, a typed value or a text where it may
    // stand: those are read here; every other record, and every refusal, by record().
    GDEStreamValue value(uint8_t type, Slot slot) {
        // These conditions repeat those of allowed(), so a change to one belongs in both. A break
        // hands the record to record(), which does the refusing.
        switch (type) {
        case MemberReference:
            if (slot == Slot::TopLevel) break;
            return reference();
        case MemberPrimitiveTyped:
            if (slot != Slot::ObjectMember && slot != Slot::ObjectElement) break;
            return typedPrimitive();
        case BinaryObjectString:
            if (slot == Slot::ClassMember) break;
            return objectString();
        default: break;
        }
        return record(type, slot);
    }

    GDEStreamValue reference() {
        GDEStreamValue v;
        v.kind = GDEStreamValue::Ref, v.bits = i32();
        if (v.bits == 0) fail("a reference to object id 0");
        return v;
    }
    GDEStreamValue typedPrimitive() {
        uint8_t p = u8();
        if (!isSavePrimitive(p)) fail("a value of primitive type " + std::to_string(p));
        return primitive(p);
    }
    GDEStreamValue objectString() {
        GDEStreamObject o;
        o.kind = GDEStreamObject::String;
        o.id = i32();
        o.data = lps();
        add(o);
        GDEStreamValue v;
        v.kind = GDEStreamValue::Ref, v.bits = o.id;
        return v;
    }

    [[gnu::noinline]] GDEStreamValue record(uint8_t type, Slot slot) {
        // Library records may stand in front of the object that needs them. They yield no value,
        // so the loop goes on to the record behind them and one call still fills one slot.
        while (type == BinaryLibrary && allowed(type, slot)) {
            int32_t id = i32();
            lps();
            if (!libraries_.insert(id).second) fail("library id " + std::to_string(id) + " is used twice");
            type = u8();
        }
        if (!allowed(type, slot)) {
            // Steps back over the type byte, so the reported offset is that of the refused record.
            --pos_;
            fail("record type " + std::to_string(type) + " cannot stand here");
        }
        GDEStreamValue v;
        switch (type) {
        case MemberPrimitiveTyped: return typedPrimitive();
        case MemberReference: return reference();
        case ObjectNull: return v;
        case BinaryObjectString: return objectString();
        case ClassWithId: v.bits = classWithId(); break;
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: v.bits = classWithMembers(type == ClassWithMembersAndTypes); break;
        default: v.bits = array(type); break;
        }
        v.kind = GDEStreamValue::Ref;
        return v;
    }

    // Takes its layout from an earlier class, named by the object id that class was given with.
    // Every member needs at least one byte, even a boolean or a null, which is what the test
    // against the bytes left rests on.
    int32_t classWithId() {
        GDEStreamObject o;
        o.id = i32();
        int32_t meta = i32();
        auto it = metadata_.find(meta);
        if (it == metadata_.end()) fail("class metadata " + std::to_string(meta) + " that has not been given");
        o.cls = it->second;
        auto members = uint32_t(s_.classes[o.cls].members.size());
        if (members > left()) fail("member count larger than the bytes left");
        int32_t id = o.id;
        push(add(o), members);
        return id;
    }

    int32_t classWithMembers(bool withLibrary) {
        GDEStreamObject o;
        GDEStreamClass c;
        o.id = i32();
        c.name = lps();
        // Two bytes per member at the least: one for the length of its name, one for its type.
        uint32_t n = count(i32(), 2, "member count");
        c.members.reserve(n);
        for (uint32_t i = 0; i < n; ++i) c.members.push_back(lps());
        c.types.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            uint8_t t = u8();
            if (t > PrimitiveArray) fail("member type " + std::to_string(t));
            c.types.push_back(t);
        }
        c.primitives.assign(n, 0);
        // Only some types carry more information, and it follows after all the type bytes. The
        // class names and library ids here are read just to get past them.
        for (uint32_t i = 0; i < n; ++i) {
            uint8_t t = c.types[i];
            if (t == Primitive || t == PrimitiveArray) {
                uint8_t p = u8();
                if (!isSavePrimitive(p)) fail("a member of primitive type " + std::to_string(p));
                c.primitives[i] = p;
            } else if (t == SystemClass) {
                lps();
            } else if (t == Class) {
                lps();
                i32();
            }
        }
        // The short circuit matters: a system class has no library id in the stream, so i32() must
        // not run for it.
        if (withLibrary && !libraries_.count(i32())) fail("a class of a library that has not been given");
        o.cls = uint32_t(s_.classes.size());
        s_.classes.push_back(std::move(c));
        // Done before the members are read, so that an object nested in this one can already refer
        // to its class.
        if (!metadata_.try_emplace(o.id, o.cls).second) fail("class metadata id used twice");
        int32_t id = o.id;
        push(add(o), n);
        return id;
    }

    int32_t array(uint8_t type) {
        GDEStreamObject o;
        o.id = i32();
        int32_t length = i32();
        if (type == ArraySinglePrimitive) {
            o.kind = GDEStreamObject::PrimitiveArray;
            o.primitive = u8();
            if (o.primitive != Boolean && o.primitive != Int32)
                fail("an array of primitive type " + std::to_string(o.primitive));
            uint32_t n = count(length, primitiveSize(o.primitive), "array length");
            // The elements stay raw bytes of the input: no slots, no frame, and `count` remains 0.
            // Their number follows from the size of `data`.
            o.data = take(size_t(n) * primitiveSize(o.primitive));
            if (o.primitive == Boolean)
                for (char b : o.data)
                    if (uint8_t(b) > 1) fail("a boolean that is neither 0 nor 1");
            return s_.objects[add(o)].id;
        }
        o.kind = type == ArraySingleString ? GDEStreamObject::StringArray : GDEStreamObject::ObjectArray;
        uint32_t n = count(length, 1, "array length");
        int32_t id = o.id;
        push(add(o), n);
        return id;
    }

    // The members or elements of the innermost open object, in turn, until it is done
    // or one of them opens an object of its own, whose members come first. What the
    // frame needs is read once: an object record may grow the lists it came from.
    void fill() {
        const size_t frame = stack_.size() - 1;
        const uint32_t object = stack_[frame].object, count = stack_[frame].count;
        uint32_t next = stack_[frame].next;
        const GDEStreamObject& o = s_.objects[object];
        const uint32_t first = o.first;
        const bool isClass = o.kind == GDEStreamObject::Class;
        const uint32_t cls = o.cls;
        const Slot slot = o.kind == GDEStreamObject::StringArray ? Slot::StringElement : Slot::ObjectElement;
        while (next != count) {
            GDEStreamValue v;
            if (isClass) {
                const GDEStreamClass& c = s_.classes[cls];
                const uint8_t t = c.types[next];
                // A Primitive member has no record type byte in front, so its kind comes from the
                // class.
                if (t == Primitive) v = primitive(c.primitives[next]);
                else v = value(u8(), t == String ? Slot::StringMember : t == Object ? Slot::ObjectMember : Slot::ClassMember);
            } else {
                const uint8_t type = u8();
                if (type == ObjectNullMultiple256 || type == ObjectNullMultiple) {
                    // A negative run becomes a huge unsigned number and fails the comparison. With
                    // 10 slots and `next` at 7, a run of 3 is taken and one of 4 refused.
                    uint32_t nulls = type == ObjectNullMultiple256 ? u8() : uint32_t(i32());
                    if (nulls == 0 || nulls > count - next) fail("a run of nulls longer than the array");
                    next += nulls;  // their slots are null already
                    continue;
                }
                v = value(type, slot);
            }
            s_.values[first + next] = v;
            ++next;
            // A taller stack means value() opened a nested object. The place is saved by index, as
            // the push may have moved the frames, and run() calls again for the new one.
            if (stack_.size() != frame + 1) {
                stack_[frame].next = next;
                return;
            }
        }
        stack_.pop_back();
    }

    std::string_view in_;
    size_t pos_ = 0;
    GDEStream s_;
    std::vector<Frame> stack_;
    std::unordered_map<int32_t, uint32_t> metadata_;  // class object id -> class index
    std::unordered_set<int32_t> libraries_;
};

}  // namespace

GDEStream GDESaveParser::Parse(std::string_view bytes) { return Parser(bytes).run(); }
