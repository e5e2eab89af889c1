#pragma once
// One item's fields: name -> value, kept in one array sorted by name (byte order, as
// the table's keys), so an item is one allocation rather than a node per field and a
// walk visits the fields in name order. Adding or removing a field moves the ones
// after it, which moves their values: a reference into the fields lasts only until
// the next change of the same item.
#include "data/GDEValue.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

class GDEFields {
public:
    using value_type = std::pair<std::string, GDEValue>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    GDEFields() = default;
    // As a map would: of fields named twice, the first is kept.
    GDEFields(std::initializer_list<value_type> fields);

    iterator begin() { return fields_.begin(); }
    iterator end() { return fields_.end(); }
    const_iterator begin() const { return fields_.begin(); }
    const_iterator end() const { return fields_.end(); }
    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    void clear() { fields_.clear(); }
    void reserve(size_t n) { fields_.reserve(n); }

    iterator find(std::string_view name);
    const_iterator find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != end(); }
    size_t count(std::string_view name) const { return contains(name) ? 1 : 0; }

    // Throws std::out_of_range when there is no such field.
    GDEValue& at(std::string_view name);
    const GDEValue& at(std::string_view name) const;
    // The value of the field, a new field holding false when there is none.
    GDEValue& operator[](std::string_view name);
    // Adds the field unless one of that name is there; the field of that name either way.
    std::pair<iterator, bool> emplace(std::string name, GDEValue value);
    iterator erase(const_iterator at) { return fields_.erase(at); }
    size_t erase(std::string_view name);

    // Fields whose names are known to differ, in any order: the stream decoder's way in,
    // which checks the names as it reads them.
    static GDEFields FromDistinct(std::vector<value_type> fields);

private:
    const_iterator lowerBound(std::string_view name) const;

    std::vector<value_type> fields_;
};
