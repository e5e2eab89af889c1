/*
 * Keeps name/value pairs in a vector sorted by name, so that a lookup is a binary search. Searches
 * and single insertions go through lowerBound, which gives either the field or the place where it
 * belongs, while FromDistinct orders a whole batch at once. The order of nameBefore must agree
 * with the string_view comparison in lowerBound, or searches would miss fields that a batch
 * brought in.
 */
#include "data/GDEFields.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Byte order, as std::string compares. Field names are short and differ early, so a
// loop in place is cheaper than a call to memcmp; the stream decoder checks their order
// on every load.
bool nameBefore(const GDEFields::value_type& a, const GDEFields::value_type& b) {
    const std::string_view x = a.first, y = b.first;
    const size_t n = std::min(x.size(), y.size());
    // Bytes are compared unsigned, so 0x80 and above sort after ASCII even where char is signed.
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return uint8_t(x[i]) < uint8_t(y[i]);
    // All shared bytes are equal here, so the shorter name goes first: "ab" before "abc".
    return x.size() < y.size();
}

}  // namespace

GDEFields::GDEFields(std::initializer_list<value_type> fields) {
    fields_.reserve(fields.size());
    for (const auto& f : fields) emplace(f.first, f.second);
}

GDEFields GDEFields::FromDistinct(std::vector<value_type> fields) {
    // Sorted input costs one pass. Repeated names would both stay, as nothing here drops them.
    if (!std::is_sorted(fields.begin(), fields.end(), nameBefore))
        std::sort(fields.begin(), fields.end(), nameBefore);
    GDEFields out;
    out.fields_ = std::move(fields);
    return out;
}

GDEFields::const_iterator GDEFields::lowerBound(std::string_view name) const {
    return std::lower_bound(fields_.begin(), fields_.end(), name,
                            [](const value_type& f, std::string_view n) { return std::string_view(f.first) < n; });
}

GDEFields::const_iterator GDEFields::find(std::string_view name) const {
    auto it = lowerBound(name);
    return it != fields_.end() && it->first == name ? it : fields_.end();
}

GDEFields::iterator GDEFields::find(std::string_view name) {
    // The const search gives a position, turned into an offset because a const_iterator does not
    // convert back; a miss gives size(), hence end().
    return fields_.begin() + (std::as_const(*this).find(name) - fields_.cbegin());
}

const GDEValue& GDEFields::at(std::string_view name) const {
    auto it = find(name);
    if (it == fields_.end()) throw std::out_of_range("no field " + std::string(name));
    return it->second;
}

GDEValue& GDEFields::at(std::string_view name) { return const_cast<GDEValue&>(std::as_const(*this).at(name)); }

std::pair<GDEFields::iterator, bool> GDEFields::emplace(std::string name, GDEValue value) {
    auto at = fields_.begin() + (lowerBound(name) - fields_.cbegin());
    if (at != fields_.end() && at->first == name) return {at, false};
    return {fields_.emplace(at, std::move(name), std::move(value)), true};
}

GDEValue& GDEFields::operator[](std::string_view name) {
    auto at = fields_.begin() + (lowerBound(name) - fields_.cbegin());
    if (at != fields_.end() && at->first == name) return at->second;
    return fields_.emplace(at, std::string(name), false)->second;
}

size_t GDEFields::erase(std::string_view name) {
    auto it = find(name);
    if (it == fields_.end()) return 0;
    fields_.erase(it);
    return 1;
}
