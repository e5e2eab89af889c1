/*
 * Turns the table into the stream through a queue of jobs. The writer puts out the header and the
 * root dictionary, then takes jobs from the front until none is left; each job writes one object
 * and may queue others behind it. An object gets its id when it is first referred to, so the
 * reference can stand in the stream well before the object itself. Jobs, text ids and noted names
 * hold pointers and views into the table, which therefore must not change until Serialize returns.
 */
#include "data/GDESaveWriter.h"

#include "data/GDESaveFormat.h"
#include "data/GDEText.h"

#include <bit>
#include <cstring>
#include <deque>
#include <vector>

using namespace GDESaveFormat;

namespace {

// Objects are written breadth first, as the format's own writer does: a member that
// holds an object gets a reference and the object follows later at the top level.
enum class Pending : uint8_t { TableKeys, TableValues, Fields, FieldKeys, FieldValues, List, ListItems };

// Short text -> the id it was first written under: open addressing in one array, as a
// save looks up every name and short value it writes.
class GDETextIds {
public:
    // The capacity is a power of two, as the probe uses a mask, and at least twice n: 864 texts
    // give 2048 slots. The slots are emptied, so this belongs before the first findOrAdd.
    void reserve(size_t n) {
        size_t cap = 64;
        while (cap < n * 2) cap *= 2;
        slots_.assign(cap, Slot{});
    }
    // Gives the id stored for text and false, or stores the offered id and gives true. The text is
    // kept as a view, so its characters must outlive this object.
    std::pair<int32_t, bool> findOrAdd(std::string_view text, int32_t id) {
        // Keeping at least half the slots empty guarantees that the probe below ends. The test
        // also covers a table with no slots yet, where the mask would be useless.
        if ((used_ + 1) * 2 > slots_.size()) grow();
        size_t mask = slots_.size() - 1;
        for (size_t i = hash(text) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            // Nothing is ever removed, so an empty slot proves that the text is not further along
            // the probe.
            if (s.id == 0) {
                s = {text, id};
                ++used_;
                return {id, true};
            }
            if (s.text == text) return {s.id, false};
        }
    }

private:
    struct Slot {
        std::string_view text;
        int32_t id = 0;  // ids start at 1
    };
    // Mixes eight bytes a step. The hash stays in memory and never reaches the stream, so its
    // dependence on the machine's byte order does no harm.
    static size_t hash(std::string_view t) {
        // The size is part of the seed because the tail is padded with zeros: without it, a text
        // and the same text with a zero byte added could hash alike.
        uint64_t h = 0x9E3779B97F4A7C15ull ^ t.size();
        size_t i = 0;
        for (; i + 8 <= t.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, t.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        uint64_t tail = 0;
        std::memcpy(&tail, t.data() + i, t.size() - i);
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
        // The mask keeps only the low bits, so the high ones are folded down into them.
        return size_t(h ^ (h >> 29));
    }
    // A slot's place depends on the mask, so each entry is placed anew. The texts are known to
    // differ, so looking for a free slot is enough and no text is compared.
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        used_ = 0;
        size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.id == 0) continue;
            size_t i = hash(s.text) & mask;
            while (slots_[i].id != 0) i = (i + 1) & mask;
            slots_[i] = s;
            ++used_;
        }
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

// An object that has its id but is not written yet. The kind decides what `what` points to (the
// table, one item's fields or one value), and write casts it back accordingly; a mismatch would
// not be caught.
struct Job {
    Pending kind;
    int32_t id;
    const void* what;
};

// Good for one run: the id counter, the text ids and the class ids all start fresh with the object
// and are not reset by run.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void run(const GDETable& table) {
        // Clearing keeps the storage, so a buffer passed in again need not be allocated anew.
        out_.clear();
        out_.reserve(4096 + table.size() * 256);
        strings_.reserve(64 + table.size() * 8);
        out_.push_back(char(SerializedStreamHeader));
        i32(1);   // root id
        i32(-1);  // header id
        i32(1);   // major version
        i32(0);   // minor version
        // The root must take the first id, 1, because the header above has already named it.
        int32_t root = nextId_++;
        dictionary(root, kTableClass, tableMeta_, Pending::TableKeys, Pending::TableValues, &table);
        while (!jobs_.empty()) {
            // Copied out before the pop, as pop_front destroys the element and write may push new
            // jobs.
            Job job = jobs_.front();
            jobs_.pop_front();
            write(job);
        }
        out_.push_back(char(MessageEnd));
    }

private:
    void write(const Job& job) {
        switch (job.kind) {
        case Pending::TableKeys: keys(job.id, *static_cast<const GDETable*>(job.what)); break;
        case Pending::TableValues: tableValues(job.id, *static_cast<const GDETable*>(job.what)); break;
        case Pending::Fields:
            dictionary(job.id, kFieldsClass, fieldsMeta_, Pending::FieldKeys, Pending::FieldValues, job.what);
            break;
        case Pending::FieldKeys: keys(job.id, *static_cast<const GDEFields*>(job.what)); break;
        case Pending::FieldValues: fieldValues(job.id, *static_cast<const GDEFields*>(job.what)); break;
        case Pending::List: list(job.id, *static_cast<const GDEValue*>(job.what)); break;
        case Pending::ListItems: listItems(job.id, *static_cast<const GDEValue*>(job.what)); break;
        }
    }

    // Reserves an id now and queues the object for later. With two items under short keys, the
    // root is 1, its key and value arrays are 2 and 3, the key texts take 4 and 5, and the two
    // field dictionaries 6 and 7.
    int32_t later(Pending kind, const void* what) {
        int32_t id = nextId_++;
        jobs_.push_back({kind, id, what});
        return id;
    }

    // The first dictionary of a class writes its name and member types and leaves its id in meta;
    // later ones name that id instead of repeating the description.
    void dictionary(int32_t id, std::string_view cls, int32_t& meta, Pending keysJob, Pending valuesJob,
                    const void* what) {
        if (meta != 0) {
            classWithId(id, meta);
        } else {
            meta = id;
            out_.push_back(char(SystemClassWithMembersAndTypes));
            i32(id);
            lps(cls);
            i32(2);
            lps(kKeys);
            lps(kValues);
            out_.push_back(char(StringArray));
            out_.push_back(char(ObjectArray));
        }
        // Keys are queued directly before values: the members were declared in that order, and
        // fieldValues profits from the keys job having run just before it.
        reference(later(keysJob, what));
        reference(later(valuesJob, what));
    }

    // Walks the map in the same order as tableValues, which is what pairs the nth key with the nth
    // value.
    void keys(int32_t id, const GDETable& table) {
        arrayHeader(ArraySingleString, id, table.size());
        for (auto& entry : table) string(entry.first);
    }

    // Items mostly have the field names of the item before, in the same order: a name
    // equal to the one at its place there is referred to without a lookup. The values
    // are noted on the way, as the values job of the same fields comes next.
    void keys(int32_t id, const GDEFields& fields) {
        arrayHeader(ArraySingleString, id, fields.size());
        walked_ = &fields;
        values_.clear();
        for (auto& [name, value] : fields) {
            size_t at = values_.size();
            values_.push_back(&value);
            // An id of 0 marks a name too long to be shared; it has no id to refer to, so it goes
            // through string again.
            if (at < names_.size() && names_[at].second != 0 && names_[at].first == name) {
                reference(names_[at].second);
                continue;
            }
            int32_t shared = string(name);
            // Entries beyond this item's field count stay from earlier items. They remain usable,
            // since an id once given to a text holds for the whole stream.
            if (at < names_.size()) names_[at] = {name, shared};
            else names_.emplace_back(name, shared);
        }
    }

    void tableValues(int32_t id, const GDETable& table) {
        arrayHeader(ArraySingleObject, id, table.size());
        for (auto& entry : table) reference(later(Pending::Fields, &entry.second));
    }

    void fieldValues(int32_t id, const GDEFields& fields) {
        arrayHeader(ArraySingleObject, id, fields.size());
        if (walked_ != &fields) {  // noted by the keys job just before; walked again otherwise
            values_.clear();
            for (auto& entry : fields) values_.push_back(&entry.second);
        }
        // Forgetting the fields makes the noted values good for one use only.
        walked_ = nullptr;
        // The array holds objects, so each scalar carries its own type tag; texts are written in
        // place or as references, and lists follow later.
        for (const GDEValue* v : values_) {
            const GDEValue& value = *v;
            if (auto* b = std::get_if<bool>(&value)) {
                out_.push_back(char(MemberPrimitiveTyped));
                out_.push_back(char(Boolean));
                out_.push_back(*b ? 1 : 0);
            } else if (auto* i = std::get_if<int32_t>(&value)) {
                out_.push_back(char(MemberPrimitiveTyped));
                out_.push_back(char(Int32));
                i32(*i);
            } else if (auto* f = std::get_if<float>(&value)) {
                out_.push_back(char(MemberPrimitiveTyped));
                out_.push_back(char(Single));
                // The bit pattern is written, so -0 and the payload of a NaN survive.
                i32(std::bit_cast<int32_t>(*f));
            } else if (auto* s = std::get_if<std::string>(&value)) {
                string(*s);
            } else {
                // Two fields that share one list each get an object of their own, as the reader
                // accepts only one use of any object but a text.
                reference(later(Pending::List, &value));
            }
        }
    }

    // A null list (only code that bypasses the setters can store one) is written as an
    // empty list: losing the whole save over it would be worse.
    void list(int32_t id, const GDEValue& value) {
        std::string_view cls;
        int32_t* meta;
        uint8_t itemsType;
        int32_t size = 0;
        // Picks the class, the slot for its first id and the type of its items member; the rest is
        // the same for all three kinds of list.
        if (auto* ints = std::get_if<GDEIntListRef>(&value)) {
            cls = kIntListClass, meta = &intListMeta_, itemsType = PrimitiveArray;
            size = *ints ? int32_t((*ints)->size()) : 0;
        } else if (auto* bools = std::get_if<GDEBoolListRef>(&value)) {
            cls = kBoolListClass, meta = &boolListMeta_, itemsType = PrimitiveArray;
            size = *bools ? int32_t((*bools)->size()) : 0;
        } else {
            auto& strings = std::get<GDEStringListRef>(value);
            cls = kStringListClass, meta = &stringListMeta_, itemsType = StringArray;
            size = strings ? int32_t(strings->size()) : 0;
        }
        if (*meta != 0) {
            classWithId(id, *meta);
        } else {
            *meta = id;
            out_.push_back(char(SystemClassWithMembersAndTypes));
            i32(id);
            lps(cls);
            i32(3);
            lps(kItems);
            lps(kSize);
            lps(kVersion);
            out_.push_back(char(itemsType));
            out_.push_back(char(Primitive));
            out_.push_back(char(Primitive));
            // The extra type details follow in member order: an element type for an array of
            // primitives, nothing for an array of strings, then Int32 for the size and for the
            // version.
            if (itemsType == PrimitiveArray)
                out_.push_back(char(std::holds_alternative<GDEIntListRef>(value) ? Int32 : Boolean));
            out_.push_back(char(Int32));
            out_.push_back(char(Int32));
        }
        reference(later(Pending::ListItems, &value));
        // Size and version are bare integers without a tag, since the class description has
        // already given their types. The size must equal the length listItems writes, so both
        // treat a null list as 0.
        i32(size);
        i32(0);
    }

    void listItems(int32_t id, const GDEValue& value) {
        if (auto* ints = std::get_if<GDEIntListRef>(&value)) {
            size_t n = *ints ? (*ints)->size() : 0;
            arrayHeader(ArraySinglePrimitive, id, n);
            out_.push_back(char(Int32));
            // Leaves before the list is dereferenced below, as n is also 0 for a null one.
            if (n == 0) return;
            // The stream is little-endian, so on a machine of the same order the whole block can
            // be copied at once.
            if constexpr (std::endian::native == std::endian::little) {
                size_t at = out_.size();
                out_.resize(at + n * 4);
                std::memcpy(out_.data() + at, (*ints)->data(), n * 4);
            } else {
                for (int32_t v : **ints) i32(v);
            }
        } else if (auto* bools = std::get_if<GDEBoolListRef>(&value)) {
            size_t n = *bools ? (*bools)->size() : 0;
            arrayHeader(ArraySinglePrimitive, id, n);
            out_.push_back(char(Boolean));
            if (n > 0)
                for (bool b : **bools) out_.push_back(b ? 1 : 0);
        } else {
            auto& strings = std::get<GDEStringListRef>(value);
            arrayHeader(ArraySingleString, id, strings ? strings->size() : 0);
            if (strings)
                for (auto& s : *strings) string(s);
        }
    }

    // Short equal texts are written once and referred to after that: the same field
    // names recur in every item. Long texts are always written out, which keeps what a
    // reference expands to within the reader's budget (kMaxSharedText).
    // Returns the id the text is shared under, 0 for a long text.
    int32_t string(const std::string& text) {
        int32_t shared = 0;
        if (text.size() <= kMaxSharedText) {
            // The id offered here is the one written below by nextId_++, so nothing in between may
            // take an id.
            auto [id, fresh] = strings_.findOrAdd(text, nextId_);
            if (!fresh) {
                reference(id);
                return id;
            }
            shared = id;
        }
        out_.push_back(char(BinaryObjectString));
        i32(nextId_++);
        // Only the written bytes are repaired. The lookup above uses the text as stored, so two
        // different damaged texts are never taken for one another.
        if (GDEText::IsValidUtf8(text)) lps(text);
        else lps(GDEText::ReplaceInvalidUtf8(text));
        return shared;
    }

    void classWithId(int32_t id, int32_t meta) {
        out_.push_back(char(ClassWithId));
        i32(id);
        i32(meta);
    }
    void arrayHeader(Record type, int32_t id, size_t length) {
        out_.push_back(char(type));
        i32(id);
        i32(int32_t(length));
    }
    void reference(int32_t id) {
        out_.push_back(char(MemberReference));
        i32(id);
    }
    // Shifts put the low byte first whatever the machine's own order.
    void i32(int32_t v) {
        auto u = uint32_t(v);
        char b[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
        out_.append(b, 4);
    }
    // Length-prefixed text: the size goes out seven bits at a time, low bits first, with the top
    // bit set while more follow. 300 becomes AC 02, and an empty text still writes one zero byte.
    void lps(std::string_view s) {
        auto n = uint32_t(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            out_.push_back(char(n ? b | 0x80 : b));
        } while (n);
        out_.append(s);
    }

    std::string& out_;
    std::deque<Job> jobs_;
    GDETextIds strings_;
    std::vector<std::pair<std::string_view, int32_t>> names_;  // the last item's names and their ids
    const GDEFields* walked_ = nullptr;                        // whose values are in values_
    std::vector<const GDEValue*> values_;
    // Starting at 1 leaves 0 free to mean "no id" in the text slots, the noted names and the class
    // ids below.
    int32_t nextId_ = 1;
    // For each class, the id of its first object, which carries the description; 0 until that
    // object is written.
    int32_t tableMeta_ = 0, fieldsMeta_ = 0, intListMeta_ = 0, boolListMeta_ = 0, stringListMeta_ = 0;
};

}  // namespace

std::string GDESaveWriter::Serialize(const GDETable& table) {
    std::string out;
    Serialize(table, out);
    return out;
}

// A new Writer for every call, so nothing but the buffer's storage passes from one save to the
// next.
void GDESaveWriter::Serialize(const GDETable& table, std::string& out) { Writer(out).run(table); }
