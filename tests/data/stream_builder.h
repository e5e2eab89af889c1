/*
 * Builds a byte stream by appending records in call order, each method returning the builder so
 * calls can be chained. Nothing is checked: ids, lengths and references are written as given,
 * which is what lets tests produce broken streams. Methods for arrays, dictionaries and lists
 * mostly write only the opening of a record, and the caller must append the elements or member
 * values next.
 */
#pragma once
// Assembles binary object streams by hand, record by record, from the published format,
// independently of the game's writer: for checking its bytes and for hostile input.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StreamBuilder {
public:
    static std::string mscorlib() {
        return "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    }
    static std::string arg(std::string_view type) { return "[" + std::string(type) + ", " + mscorlib() + "]"; }
    static std::string fieldsClass() {
        return "System.Collections.Generic.Dictionary`2[" + arg("System.String") + "," + arg("System.Object") + "]";
    }
    // The value type is itself the full name of the inner dictionary, so brackets and library
    // names nest.
    static std::string tableClass() {
        return "System.Collections.Generic.Dictionary`2[" + arg("System.String") + "," + arg(fieldsClass()) + "]";
    }
    static std::string listClass(std::string_view element) {
        return "System.Collections.Generic.List`1[" + arg(element) + "]";
    }

    StreamBuilder& u8(uint8_t b) {
        bytes_.push_back(char(b));
        return *this;
    }
    StreamBuilder& i32(int32_t v) {
        // Lowest byte first; -2 becomes FE FF FF FF. The unsigned cast keeps the shifts free of
        // the sign.
        for (int k = 0; k < 4; ++k) u8(uint8_t(uint32_t(v) >> (8 * k)));
        return *this;
    }
    StreamBuilder& f32(float f) {
        int32_t v;
        std::memcpy(&v, &f, 4);
        return i32(v);
    }
    StreamBuilder& lps(std::string_view s) {
        // The length goes out in groups of 7 bits, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. The loop runs at least once, so an empty text still gets its
        // zero length byte.
        auto n = uint32_t(s.size());
        do {
            u8(uint8_t((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        bytes_.append(s);
        return *this;
    }
    StreamBuilder& raw(std::string_view s) {
        bytes_.append(s);
        return *this;
    }

    // Only the root id varies; a test for another version has to write the fields by hand.
    StreamBuilder& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    StreamBuilder& end() { return u8(11); }
    StreamBuilder& str(int32_t id, std::string_view s) { return u8(6).i32(id).lps(s); }
    StreamBuilder& ref(int32_t id) { return u8(9).i32(id); }
    StreamBuilder& null() { return u8(10); }
    StreamBuilder& nulls256(uint8_t n) { return u8(13).u8(n); }
    StreamBuilder& nulls(int32_t n) { return u8(14).i32(n); }
    StreamBuilder& boolean(bool b) { return u8(8).u8(1).u8(b ? 1 : 0); }
    // Carries its own record and type bytes, for use inside an object array. Where the class
    // already declares the type, as for a list's size, plain i32 is used.
    StreamBuilder& int32(int32_t v) { return u8(8).u8(8).i32(v); }
    StreamBuilder& single(float f) { return u8(8).u8(11).f32(f); }
    StreamBuilder& library(int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
    // `meta` is the id of an earlier object whose class and member list are reused.
    StreamBuilder& classWithId(int32_t id, int32_t meta) { return u8(1).i32(id).i32(meta); }
    StreamBuilder& stringArray(int32_t id, int32_t length) { return u8(17).i32(id).i32(length); }
    StreamBuilder& objectArray(int32_t id, int32_t length) { return u8(16).i32(id).i32(length); }
    StreamBuilder& intArray(int32_t id, std::initializer_list<int32_t> items) {
        u8(15).i32(id).i32(int32_t(items.size())).u8(8);
        for (int32_t v : items) i32(v);
        return *this;
    }
    StreamBuilder& boolArray(int32_t id, std::initializer_list<bool> items) {
        u8(15).i32(id).i32(int32_t(items.size())).u8(1);
        for (bool b : items) u8(b);
        return *this;
    }

    // A dictionary with its Keys (string array) and Values (object array) members;
    // library < 0 makes it a system class, otherwise a class of that library.
    StreamBuilder& dictionary(int32_t id, const std::string& cls, int32_t library = -1) {
        // Member names come first, then one type byte for each in the same order. The caller
        // follows with the values of Keys and Values.
        u8(library < 0 ? 4 : 5).i32(id).lps(cls).i32(2).lps("Keys").lps("Values").u8(6).u8(5);
        return library < 0 ? *this : i32(library);
    }
    // A list with _items, _size and _version; `primitive` 8 (Int32) or 1 (Boolean) makes
    // _items a primitive array, 0 a string array.
    StreamBuilder& list(int32_t id, const std::string& cls, uint8_t primitive, int32_t library = -1) {
        u8(library < 0 ? 4 : 5).i32(id).lps(cls).i32(3).lps("_items").lps("_size").lps("_version");
        // Three type bytes, then the extra detail they call for: the element type if _items is
        // primitive, and 8 for each of the two integers. A string array has no extra detail, so
        // that byte is left out. The caller then writes _items, _size and _version.
        u8(primitive ? 7 : 6).u8(0).u8(0);
        if (primitive) u8(primitive);
        u8(8).u8(8);
        return library < 0 ? *this : i32(library);
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
