#pragma once
// Constants of the binary object stream a save is written in (the public .NET binary
// serialisation format) and the class names and members our saves use. The layout is
// described record by record in docs/save-format.md; change both together.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace GDESaveFormat {

enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only the primitive kinds a save holds; the format has more, which the reader refuses.
enum PrimitiveType : uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

inline constexpr size_t kMaxBytes = size_t(64) << 20;  // larger input is refused unread
inline constexpr int kMaxDepth = 32;                   // nested inline records
// Text that the references of one stream may expand to: kDecodedTextFactor times the
// stream's size plus kDecodedTextSlack. The writer shares only texts of at most
// kMaxSharedText bytes (a 5-byte reference), so what it writes always fits.
inline constexpr size_t kMaxSharedText = 32;
inline constexpr size_t kDecodedTextFactor = 8;
inline constexpr size_t kDecodedTextSlack = size_t(1) << 20;

#define GDE_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define GDE_STRING_ARG "[System.String, " GDE_MSCORLIB "]"
#define GDE_INNER_DICT "System.Collections.Generic.Dictionary`2[" GDE_STRING_ARG ",[System.Object, " GDE_MSCORLIB "]]"

// The table and one item's fields.
inline constexpr std::string_view kTableClass =
    "System.Collections.Generic.Dictionary`2[" GDE_STRING_ARG ",[" GDE_INNER_DICT ", " GDE_MSCORLIB "]]";
inline constexpr std::string_view kFieldsClass = GDE_INNER_DICT;
inline constexpr std::string_view kIntListClass =
    "System.Collections.Generic.List`1[[System.Int32, " GDE_MSCORLIB "]]";
inline constexpr std::string_view kBoolListClass =
    "System.Collections.Generic.List`1[[System.Boolean, " GDE_MSCORLIB "]]";
inline constexpr std::string_view kStringListClass = "System.Collections.Generic.List`1[" GDE_STRING_ARG "]";

#undef GDE_INNER_DICT
#undef GDE_STRING_ARG
#undef GDE_MSCORLIB

// Members: a dictionary is two parallel arrays; a list is its item array (which may be
// longer than the list, the rest unused), its length and a modification count.
inline constexpr std::string_view kKeys = "Keys";
inline constexpr std::string_view kValues = "Values";
inline constexpr std::string_view kItems = "_items";
inline constexpr std::string_view kSize = "_size";
inline constexpr std::string_view kVersion = "_version";

}  // namespace GDESaveFormat
