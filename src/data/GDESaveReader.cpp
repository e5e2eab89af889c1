/*
 * Builds the table of items and their fields from the parsed objects, following references down
 * from the root. run() walks the table's keys and values side by side, fill() does the same for
 * one item, and value() and list() make the single field values. References are resolved by
 * target(), which keeps its use counts in the stream itself, and all texts draw on one budget, so
 * a Reader is good for one pass over one stream. Faults are thrown without a byte offset, and
 * Decode() turns them into an empty result with a reason.
 */
#include "data/GDESaveReader.h"

#include "data/GDESaveFormat.h"
#include "data/GDESaveParser.h"
#include "data/GDEText.h"

#include <bit>
#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace GDESaveFormat;

namespace {

// Room made for an item's fields before they are read: the count in the stream is not
// trusted, as a run of nulls can claim millions in a few bytes.
constexpr size_t kFieldsReserved = 64;

// Unknown is just the state before shapeOf() has looked at a class; a class name it does not
// recognise throws instead.
enum class Shape : uint8_t { Unknown, Table, Fields, IntList, BoolList, StringList };

// Positions within the class's member list, looked up by name, so the stream may give the members
// in any order.
struct ClassShape {
    Shape shape = Shape::Unknown;
    int first = -1;   // Keys or _items
    int second = -1;  // Values or _size
};

// Names from a hostile stream go into the log only when they are short and printable.
std::string quoted(std::string_view s) {
    if (s.size() > 120) return "(a long name)";
    for (char c : s)
        if (uint8_t(c) < 0x20 || uint8_t(c) > 0x7E) return "(an unprintable name)";
    return "\"" + std::string(s) + "\"";
}

// Whether `a` comes after `b` in byte order. Field names are short and differ early,
// so a loop in place is cheaper than a call to memcmp for each field of each item.
bool after(std::string_view a, std::string_view b) {
    // A text comes after its own prefix, and equal texts are not after each other: "ab" is after
    // "a", "a" is not after "a". fill() relies on the second case to notice a repeated name. Bytes
    // are compared unsigned, so those above 0x7F sort behind ASCII.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return uint8_t(a[i]) > uint8_t(b[i]);
    return a.size() > b.size();
}

// Where a fault is, put into words only when there is one.
struct Where {
    // A bare pointer, so it has to outlive the Where; the callers here pass literals. Negative
    // numbers are left out of the text, and positions count from 0: {"the name", 3, 0} reads "the
    // name of item 3, field 0".
    const char* what;
    long item = -1;
    long field = -1;
    std::string text() const {
        std::string out = what;
        if (item >= 0) out += " of item " + std::to_string(item);
        if (field >= 0) out += ", field " + std::to_string(field);
        return out;
    }
};

class Reader {
public:
    // The shape lists get their full size here and never grow, so references handed out by
    // shapeOf() stay valid. For a save of 1000 bytes the text budget is 8000 + 1048576 = 1056576
    // bytes.
    Reader(GDEStream& s, size_t inputSize)
        : s_(s), shapes_(s.classes.size()), shaped_(s.classes.size(), false),
          textBudget_(inputSize * kDecodedTextFactor + kDecodedTextSlack) {}

    GDETable run() {
        // The root id is wrapped as a reference, so it passes the same checks as any other: a
        // missing object or one of the wrong class is refused.
        GDEStreamValue root{GDEStreamValue::Ref, s_.rootId};
        const GDEStreamObject& table = dictionaryObject(root, Shape::Table, {"the root"});
        auto [keys, values] = arrays(table, {"the table"});
        GDETable out;
        for (size_t i = 0; i < keys.size(); ++i) {
            Where at{"the key", long(i)};
            std::string key = text(keys[i], at);
            const GDEStreamObject& fields = dictionaryObject(values[i], Shape::Fields, at);
            // emplace_hint returns an iterator either way and does not say whether it inserted, so
            // an unchanged size is the sign of a repeated key.
            size_t before = out.size();
            auto it = out.emplace_hint(out.end(), std::move(key), GDEFields());
            if (out.size() == before) fail("item " + std::to_string(i) + " has the key of an earlier item");
            fill(it->second, fields, long(i));
        }
        return out;
    }

private:
    [[noreturn]] static void fail(const std::string& what) { throw GDESaveError(what, std::string::npos); }

    // Checks a class once, at its first use, and answers from the cache afterwards. It is marked
    // as done before the checks; that does no harm, because a failed check throws and ends the
    // whole read.
    const ClassShape& shapeOf(uint32_t cls) {
        if (shaped_[cls]) return shapes_[cls];
        shaped_[cls] = true;
        const GDEStreamClass& c = s_.classes[cls];
        ClassShape& out = shapes_[cls];
        auto index = [&](std::string_view name) {
            int found = -1;
            for (size_t i = 0; i < c.members.size(); ++i)
                if (c.members[i] == name) {
                    if (found >= 0) fail("class " + quoted(c.name) + " names a member twice");
                    found = int(i);
                }
            if (found < 0) fail("class " + quoted(c.name) + " lacks the member " + quoted(name));
            return found;
        };
        bool dictionary = c.name == kTableClass || c.name == kFieldsClass;
        bool list = c.name == kIntListClass || c.name == kBoolListClass || c.name == kStringListClass;
        if (!dictionary && !list) fail("class " + quoted(c.name) + " is not used by saves");
        // The exact member count, together with index() finding every expected name once, leaves
        // no room for an unexpected member.
        if (c.members.size() != (dictionary ? 2u : 3u)) fail("class " + quoted(c.name) + " has other members");
        if (dictionary) {
            out.first = index(kKeys), out.second = index(kValues);
            out.shape = c.name == kTableClass ? Shape::Table : Shape::Fields;
        } else {
            out.first = index(kItems), out.second = index(kSize);
            // The position is not kept; the call is there to insist that the member exists.
            index(kVersion);
            out.shape = c.name == kIntListClass    ? Shape::IntList
                        : c.name == kBoolListClass ? Shape::BoolList
                                                   : Shape::StringList;
        }
        return out;
    }

    // The object a value refers to. Texts may be shared; any other object is used once.
    GDEStreamObject& target(const GDEStreamValue& v, const Where& at) {
        // Nulls stop here, so a null key, field value or list element refuses the whole save.
        if (v.kind == GDEStreamValue::Null) fail(at.text() + " is null");
        if (v.kind != GDEStreamValue::Ref) fail(at.text() + " is a plain value where an object belongs");
        uint32_t index = s_.byId.find(v.bits);
        if (index == GDEObjectIndex::kNone)
            fail(at.text() + " refers to object " + std::to_string(v.bits) + ", which is not there");
        GDEStreamObject& o = s_.objects[index];
        // Single use keeps the work in step with the input: a thousand items cannot all point at
        // one large dictionary. For texts `uses` means something else, see text(), so they must
        // stay out of this count.
        if (o.kind != GDEStreamObject::String && o.uses++ > 0)
            fail("object " + std::to_string(o.id) + " is used twice");
        return o;
    }

    const GDEStreamObject& dictionaryObject(const GDEStreamValue& v, Shape shape, const Where& at) {
        const GDEStreamObject& o = target(v, at);
        // The kind has to be tested first: `cls` is 0 in objects that are not classes, and there
        // may be no class at that index.
        if (o.kind != GDEStreamObject::Class || shapeOf(o.cls).shape != shape)
            fail(at.text() + " (object " + std::to_string(o.id) + ") is not of the class it must be");
        return o;
    }

    const GDEStreamObject& array(const GDEStreamValue& v, GDEStreamObject::Kind kind, const Where& at) {
        const GDEStreamObject& o = target(v, at);
        if (o.kind != kind) fail(at.text() + " (object " + std::to_string(o.id) + ") is not the array it must be");
        return o;
    }

    using Values = std::span<const GDEStreamValue>;

    // Takes `at` by value, because it changes the wording as it goes. The equal counts checked at
    // the end are what lets callers use one index for both runs.
    std::pair<Values, Values> arrays(const GDEStreamObject& d, Where at) {
        const ClassShape& shape = shapeOf(d.cls);
        Values members = s_.valuesOf(d);
        at.what = "the keys";
        auto& keys = array(members[size_t(shape.first)], GDEStreamObject::StringArray, at);
        at.what = "the values";
        auto& values = array(members[size_t(shape.second)], GDEStreamObject::ObjectArray, at);
        if (keys.count != values.count) fail(at.text() + " and the keys differ in number");
        return {s_.valuesOf(keys), s_.valuesOf(values)};
    }

    std::string text(const GDEStreamValue& v, const Where& at) { return text(target(v, at), at); }
    std::string text(GDEStreamObject& o, const Where& at) {
        if (o.kind != GDEStreamObject::String) fail(at.text() + " is not a text");
        // Every use is charged in full, shared or not, before the copy is made. A 2 MiB save has a
        // budget of 17 MiB, so a 1 MiB text in it can be expanded at most 17 times.
        if (o.data.size() > textBudget_) fail("the texts expand to far more than the size of the save");
        textBudget_ -= o.data.size();
        // The UTF-8 check runs once per text object, however many references lead to it.
        if (o.uses == 0) {
            if (!GDEText::IsValidUtf8(o.data)) fail(at.text() + " is not valid UTF-8");
            o.uses = 1;
        }
        return std::string(o.data);
    }

    // Writers give the names in order, so each is checked against the one before; once
    // one comes out of order, all are checked against the names read so far.
    void fill(GDEFields& out, const GDEStreamObject& fields, long item) {
        auto [keys, values] = arrays(fields, {"the fields", item});
        std::vector<GDEFields::value_type> read;
        read.reserve(std::min(keys.size(), kFieldsReserved));
        bool ordered = true;
        std::string_view last;
        std::unordered_set<std::string_view> seen;
        for (size_t i = 0; i < keys.size(); ++i) {
            Where at{"the name", item, long(i)};
            GDEStreamObject& key = target(keys[i], at);
            std::string name = text(key, at);
            std::string_view viewed = key.data;  // into the input, so it stays put
            // While each name is strictly after the last, none can repeat and no set is needed.
            // For a, c, b the third name breaks the order: a and c go into the set, then b, and a
            // second c later is refused. A name equal to the one before also lands here and is
            // caught at once.
            if (ordered && i > 0 && !after(viewed, last)) {
                ordered = false;
                // The ids can be looked up without checks, since target() and text() have already
                // accepted these keys.
                for (size_t k = 0; k < i; ++k) seen.insert(s_.objects[s_.byId.find(keys[k].bits)].data);
            }
            if (ordered) last = viewed;
            else if (!seen.insert(viewed).second) fail(at.text() + " repeats an earlier field name");
            at.what = "the value";
            read.emplace_back(std::move(name), value(values[i], at));
        }
        // FromDistinct is handed names already proved distinct, by their order or by the set; keep
        // that so when changing the loop.
        out = GDEFields::FromDistinct(std::move(read));
    }

    // Bool, integer and float become values directly. Null goes on with the references to
    // target(), which refuses it.
    GDEValue value(const GDEStreamValue& v, const Where& at) {
        switch (v.kind) {
        case GDEStreamValue::Bool: return v.bits != 0;
        case GDEStreamValue::Int: return v.bits;
        case GDEStreamValue::Float: return std::bit_cast<float>(v.bits);
        default: break;
        }
        GDEStreamObject& o = target(v, at);
        if (o.kind == GDEStreamObject::String) return text(o, at);
        if (o.kind != GDEStreamObject::Class) fail(at.text() + " is an array where a value belongs");
        return list(o, shapeOf(o.cls), at);
    }

    GDEValue list(const GDEStreamObject& o, const ClassShape& shape, Where at) {
        Values members = s_.valuesOf(o);
        const GDEStreamValue& size = members[size_t(shape.second)];
        // Refusing dictionaries here keeps the nesting fixed at table, item, field and list, so
        // the reader does not recurse by the depth of the data.
        if (shape.shape == Shape::Table || shape.shape == Shape::Fields)
            fail(at.text() + " is a dictionary where a value belongs");
        if (size.kind != GDEStreamValue::Int) fail(at.text() + " is a list whose length is not an integer");
        bool strings = shape.shape == Shape::StringList;
        at.what = "the items of the list in the value";
        const GDEStreamObject& a = array(members[size_t(shape.first)],
                                         strings ? GDEStreamObject::StringArray : GDEStreamObject::PrimitiveArray, at);
        // A primitive array has no slots, so its length comes from its raw bytes and element
        // width: 32 bytes of integers are 8 elements.
        size_t length = strings ? a.count : a.data.size() / (a.primitive == Int32 ? 4 : 1);
        // Spare room at the end is normal: 8 stored items with a length of 5 give a list of 5, and
        // the last 3 are not looked at, so they may be null. A length of 9 is refused.
        if (size.bits < 0 || size_t(size.bits) > length) fail(at.text() + " are fewer than the list's length");
        auto n = size_t(size.bits);
        if (strings) {
            auto l = std::make_shared<GDEStringList>();
            l->reserve(n);
            at.what = "an element of the list in the value";
            Values items = s_.valuesOf(a);
            for (size_t i = 0; i < n; ++i) l->push_back(text(items[i], at));
            return l;
        }
        if (shape.shape == Shape::BoolList) {
            if (a.primitive != Boolean) fail(at.text() + " are not booleans");
            auto l = std::make_shared<GDEBoolList>(n);
            for (size_t i = 0; i < n; ++i) (*l)[i] = a.data[i] != 0;
            return l;
        }
        // Must come before the copy: only for 4-byte elements does the length check above
        // guarantee that n * 4 bytes are there.
        if (a.primitive != Int32) fail(at.text() + " are not integers");
        auto l = std::make_shared<GDEIntList>(n);
        if constexpr (std::endian::native == std::endian::little) {
            // An empty vector's data() may be null, which memcpy does not allow even for zero
            // bytes.
            if (n) std::memcpy(l->data(), a.data.data(), n * 4);
        } else {
            for (size_t i = 0; i < n; ++i) {
                auto b = [&](size_t k) { return uint32_t(uint8_t(a.data[i * 4 + k])); };
                (*l)[i] = int32_t(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
            }
        }
        return l;
    }

    GDEStream& s_;
    std::vector<ClassShape> shapes_;
    std::vector<bool> shaped_;
    size_t textBudget_;
};

}  // namespace

// Gives the whole table or nothing, never a part of it. `why` may be null and is written only on
// failure.
std::optional<GDETable> GDESaveReader::Decode(std::string_view bytes, std::string* why) {
    try {
        // The stream's views point into `bytes`, which must stay unchanged until the call returns;
        // the texts put into the table are copies.
        GDEStream stream = GDESaveParser::Parse(bytes);
        return Reader(stream, bytes.size()).run();
    } catch (const GDESaveError& e) {
        if (why) *why = e.what();
    } catch (const std::bad_alloc&) {
        if (why) *why = "out of memory while reading the save";
    }
    return std::nullopt;
}
