/*
 * Checks the save format from three sides. The writer's bytes are compared with a stream assembled
 * by hand in StreamBuilder, because a round trip cannot show a mistake that writer and reader
 * share. Round trips then cover the range of values, and hand-built streams test the reader alone
 * with valid layouts in another order and with broken input. Broken streams come from
 * hostileStreams, many of them built on the frame in oneItem, and each carries a piece of the
 * error text it must produce.
 */
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "stream_builder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// "Hero" occurs as a schema and again as a name, and "_gdeSchema" occurs in both items, so the
// byte test can show that repeated text is written once and referred to afterwards. A changed
// value here needs the same change in the expected bytes of that test.
GDETable smallTable() {
    GDETable t;
    t["hero1"] = {{"_gdeSchema", std::string("Hero")},
                  {"ids", std::make_shared<GDEIntList>(GDEIntList{7, -2})},
                  {"lv", int32_t(12)}};
    t["settings"] = {{"_gdeSchema", std::string("Setting")},
                     {"music", true},
                     {"name", std::string("Hero")},
                     {"volume", 0.5f}};
    return t;
}

// A failed decode is recorded with the reader's reason and gives an empty table, so the caller can
// go on comparing. The recorded failure matters when the table put in was empty too, since the
// comparison alone would then pass.
GDETable roundTrip(const GDETable& t) {
    std::string why;
    auto back = GDESaveReader::Decode(GDESaveWriter::Serialize(t), &why);
    EXPECT_TRUE(back) << why;
    return back ? *back : GDETable{};
}

TEST(SaveFormat, SmallTableHasTheDocumentedBytes) {
    using B = StreamBuilder;
    // The ids are part of the expected bytes. Objects are numbered when first mentioned: the root
    // is 1, its two arrays 2 and 3, the item names 4 and 5, the items' dictionaries 6 and 7, and
    // so on level by level.
    B b;
    b.header(1);
    b.dictionary(1, B::tableClass()).ref(2).ref(3);
    b.stringArray(2, 2).str(4, "hero1").str(5, "settings");
    b.objectArray(3, 2).ref(6).ref(7);
    b.dictionary(6, B::fieldsClass()).ref(8).ref(9);
    // Object 7 borrows the class name and member list given with object 6, so they appear once in
    // the stream.
    b.classWithId(7, 6).ref(10).ref(11);
    b.stringArray(8, 3).str(12, "_gdeSchema").str(13, "ids").str(14, "lv");
    b.objectArray(9, 3).str(15, "Hero").ref(16).int32(12);
    b.stringArray(10, 4).ref(12).str(17, "music").str(18, "name").str(19, "volume");
    // Reference 15 is the "Hero" text written as the schema of hero1, here serving as the name in
    // settings.
    b.objectArray(11, 4).str(20, "Setting").boolean(true).ref(15).single(0.5f);
    // The list is mentioned in array 9 but its body waits until array 11 is written. Size 2 and
    // version 0 follow the reference to its items.
    b.list(16, B::listClass("System.Int32"), 8).ref(21).i32(2).i32(0);
    b.intArray(21, {7, -2});
    b.end();
    EXPECT_EQ(GDESaveWriter::Serialize(smallTable()), b.bytes());
}

TEST(SaveFormat, EveryValueKindSurvivesARoundTrip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto bigInts = std::make_shared<GDEIntList>();
    auto bigBools = std::make_shared<GDEBoolList>();
    auto bigStrings = std::make_shared<GDEStringList>();
    for (int i = 0; i < 100000; ++i) {
        // The values run from -50,000 to 99,999 * 7,919 - 50,000 = 791,842,081, so the int
        // arithmetic does not overflow.
        bigInts->push_back(i * 7919 - 50000);
        bigBools->push_back(i % 3 == 0);
        // Only 1,000 different texts occur, each 100 times, which exercises repeated text inside a
        // long list.
        bigStrings->push_back("s" + std::to_string(i % 1000));
    }
    GDETable t;
    // Values at the edges of each kind. The payload NaN must keep its exact bits, the text with a
    // zero byte needs its explicit length 3 or it would end at "a", and 300 characters need a
    // length prefix of two bytes.
    t["kinds"] = {
        {"false", false},
        {"true", true},
        {"int0", int32_t(0)},
        {"intMin", std::numeric_limits<int32_t>::min()},
        {"intMax", std::numeric_limits<int32_t>::max()},
        {"half", 0.5f},
        {"negZero", -0.0f},
        {"nan", nan},
        {"nanPayload", std::bit_cast<float>(uint32_t(0x7FA00001))},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"empty", std::string()},
        {"nonAscii", std::string("王国 Ærø 🐉")},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(300, 'x')},
        {"emptyInts", std::make_shared<GDEIntList>()},
        {"emptyBools", std::make_shared<GDEBoolList>()},
        {"emptyStrings", std::make_shared<GDEStringList>()},
        {"strings", std::make_shared<GDEStringList>(GDEStringList{"", "x", "", "王", "x", std::string(300, 'y')})},
        {"bigInts", bigInts},
        {"bigBools", bigBools},
        {"bigStrings", bigStrings},
    };
    t[""] = {{"", std::string("an empty key and field name")}};
    t["王国"] = {{"名", int32_t(1)}};
    for (int i = 0; i < 300; ++i) t["hero" + std::to_string(i)] = {{"_gdeSchema", std::string("Hero")}};

    GDETable back = roundTrip(t);
    EXPECT_TRUE(GDESameTable(t, back));
    // NaN is unequal to itself and -0.0 equals 0.0 under ==, so these two are checked directly and
    // do not depend on how the table comparison treats floats.
    EXPECT_TRUE(std::isnan(std::get<float>(back["kinds"]["nan"])));
    EXPECT_TRUE(std::signbit(std::get<float>(back["kinds"]["negZero"])));
    EXPECT_TRUE(GDESameTable(roundTrip({}), {}));
}

// Items one after another with the same names, fewer, more, in other places, and names
// too long to be shared: each name reads back as itself.
TEST(SaveFormat, FieldNamesSharedAcrossItemsReadBackAsThemselves) {
    const std::string longName(40, 'n');
    GDETable t;
    t["a"] = {{"count", int32_t(1)}, {"lv", int32_t(2)}, {"name", std::string("x")}, {longName, true}};
    t["b"] = {{"count", int32_t(3)}, {"lv", int32_t(4)}, {"name", std::string("y")}, {longName, false}};
    t["c"] = {{"lv", int32_t(5)}};
    // The text value "count" equals a field name, as does "lv" in the next item, so names and
    // values with the same text must not be confused.
    t["d"] = {{"count", int32_t(6)}, {"id", int32_t(7)}, {"lv", int32_t(8)}, {"name", std::string("count")}};
    t["e"] = {{"count", int32_t(9)}, {longName + "!", int32_t(10)}, {"lv", std::string("lv")}};
    // An item without fields stands between two that have some, so "g" follows an item with no
    // names to share.
    t["f"] = {};
    t["g"] = {{"count", int32_t(11)}, {"lv", int32_t(12)}};
    EXPECT_TRUE(GDESameTable(roundTrip(t), t));

    // The buffer starts longer than the output and full of other bytes, so leftovers at either end
    // would make the comparison fail.
    std::string reused(100000, 'x');  // the periodic save writes into the last save's buffer
    GDESaveWriter::Serialize(t, reused);
    EXPECT_EQ(reused, GDESaveWriter::Serialize(t));
    // The second write starts from the bytes of the first table, and nothing of them may remain.
    GDESaveWriter::Serialize(smallTable(), reused);
    EXPECT_EQ(reused, GDESaveWriter::Serialize(smallTable()));
}

TEST(SaveFormat, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    GDETable t;
    // FF and C0 are each invalid here, C0 because "!" cannot continue it. Each becomes its own EF
    // BF BD, so two replacement characters are expected, not one for the pair.
    t["item"] = {{"name", std::string("ok\xFF\xC0!")}};
    EXPECT_EQ(std::get<std::string>(roundTrip(t)["item"]["name"]), "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
}

// What another writer of the format could produce for the same kind of table: a class
// of a named library, members in another order, objects inline and defined before their
// references, lists with spare capacity padded with nulls and zeros.
TEST(SaveFormat, ReaderAcceptsOtherLayoutsOfTheSameObjects) {
    using B = StreamBuilder;
    B b;
    b.header(1);
    // This text comes before the root object and is used twice later, as the item's key and as a
    // list entry.
    b.str(50, "shared");
    b.library(2, "mscorlib");
    // Values is declared before Keys, so the object array that follows inline is Values. A reader
    // going by position instead of member name would swap the two.
    b.u8(5).i32(1).lps(B::tableClass()).i32(2).lps("Values").lps("Keys").u8(5).u8(6).i32(2);
    b.objectArray(3, 1);
    b.dictionary(4, B::fieldsClass()).ref(5).ref(6);
    b.stringArray(7, 1).ref(50);
    b.stringArray(5, 3).str(8, "tags").str(9, "flags").str(10, "ints");
    b.objectArray(6, 3);
    b.list(11, B::listClass("System.String"), 0).ref(12).i32(2).i32(5);
    b.list(13, B::listClass("System.Boolean"), 1).ref(14).i32(1).i32(0);
    b.list(15, B::listClass("System.Int32"), 8).ref(16).i32(0).i32(0);
    // Capacity is 40: two texts, then runs of 30 and 8 nulls. The list's size of 2 decides what is
    // read back, as sizes 1 and 0 do for the two arrays below.
    b.stringArray(12, 40).ref(50).str(17, "").nulls256(30).nulls(8);
    b.boolArray(14, {true, false, false});
    b.intArray(16, {0, 0});
    b.end();

    std::string why;
    auto t = GDESaveReader::Decode(b.bytes(), &why);
    ASSERT_TRUE(t) << why;
    auto& fields = (*t)["shared"];
    EXPECT_EQ(*std::get<GDEStringListRef>(fields["tags"]), (GDEStringList{"shared", ""}));
    EXPECT_EQ(*std::get<GDEBoolListRef>(fields["flags"]), GDEBoolList{true});
    EXPECT_TRUE(std::get<GDEIntListRef>(fields["ints"])->empty());
}

TEST(SaveFormat, EveryTruncationAndTrailingByteIsRefused) {
    std::string bytes = GDESaveWriter::Serialize(smallTable());
    // Starts at length 0 and stops one byte short of the whole stream, so a cut inside any record,
    // or just before the end record, must be noticed.
    for (size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(GDESaveReader::Decode(bytes.substr(0, n))) << n;
    EXPECT_FALSE(GDESaveReader::Decode(bytes + '\0'));
}

// The start of a table with one item "i" whose fields are written by `fields`
// (keys array id 8, values array id 9, ids from 20 on are free).
std::string oneItem(const std::function<void(StreamBuilder&)>& fields) {
    using B = StreamBuilder;
    B b;
    b.header(1).dictionary(1, B::tableClass()).ref(2).ref(3);
    b.stringArray(2, 1).str(4, "i").objectArray(3, 1).ref(6);
    b.dictionary(6, B::fieldsClass()).ref(8).ref(9);
    // The callback must write arrays 8 and 9 itself, since the dictionary above only refers to
    // them. The end record is added afterwards.
    fields(b);
    b.end();
    return b.bytes();
}

// `reason` is a piece of the expected error text, not the whole message.
struct Hostile {
    const char* name;
    std::string bytes;
    const char* reason;
};

std::vector<Hostile> hostileStreams() {
    using B = StreamBuilder;
    // Wraps a single field "f". The callback writes its value straight into array 9, then any
    // objects that value refers to.
    auto field = [](std::function<void(B&)> value) {
        return oneItem([value](B& b) {
            b.stringArray(8, 1).str(20, "f").objectArray(9, 1);
            value(b);
        });
    };
    std::vector<Hostile> out;
    out.push_back({"empty input", "", "empty"});
    out.push_back({"no header", B().end().bytes(), "serialization header"});
    out.push_back({"another version", B().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes(), "version"});
    out.push_back({"no root", B().header(1).end().bytes(), "not there"});
    out.push_back({"unknown class", B().header(1).u8(4).i32(1).lps("System.Object").i32(0).end().bytes(),
                   "not used by saves"});
    out.push_back({"record type not used by saves", B().header(1).u8(7).i32(1).end().bytes(), "record type 7"});
    out.push_back({"object id twice", B().header(1).str(1, "a").str(1, "b").end().bytes(), "used twice"});
    out.push_back({"root refers to itself",
                   B().header(1).dictionary(1, B::tableClass()).ref(1).ref(1).end().bytes(), "used twice"});
    // Texts may be shared between places, but a list may belong to one field only.
    out.push_back({"one list in two fields", oneItem([](B& b) {
                       b.stringArray(8, 2).str(20, "a").str(21, "b").objectArray(9, 2).ref(22).ref(22);
                       b.list(22, B::listClass("System.Int32"), 8).ref(23).i32(0).i32(0).intArray(23, {});
                   }),
                   "used twice"});
    out.push_back({"missing object", field([](B& b) { b.ref(99); }), "not there"});
    out.push_back({"null value", field([](B& b) { b.null(); }), "null"});
    // The claimed length must be compared with the bytes left before memory is set aside for it.
    out.push_back({"array longer than the input", B().header(1).stringArray(1, 0x7FFFFFFF).end().bytes(),
                   "larger than the bytes left"});
    out.push_back({"member count longer than the input",
                   B().header(1).u8(4).i32(1).lps("x").i32(0x40000000).end().bytes(), "larger than the bytes left"});
    // FF 7F decodes to 127 + 127 * 128 = 16,383 bytes, while one byte follows.
    out.push_back({"string length past the end", B().header(1).u8(6).i32(1).u8(0xFF).u8(0x7F).end().bytes(),
                   "past the end"});
    out.push_back({"string length over 31 bits",
                   B().header(1).u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F).end().bytes(),
                   "31 bits"});
    out.push_back({"null run longer than its array",
                   B().header(1).objectArray(1, 3).nulls(4).end().bytes(), "longer than the array"});
    // A negative run must be refused as well; a signed test of -2 against the 3 places would let
    // it through.
    out.push_back({"null run of two billion", B().header(1).objectArray(1, 3).nulls(-2).end().bytes(),
                   "longer than the array"});
    out.push_back({"boolean of 2", field([](B& b) { b.u8(8).u8(1).u8(2); }), "neither 0 nor 1"});
    out.push_back({"double value", field([](B& b) { b.u8(8).u8(6).i32(0).i32(0); }), "primitive type 6"});
    // C0 AF is an overlong form of "/", which strict UTF-8 forbids.
    out.push_back({"key that is not UTF-8", oneItem([](B& b) {
                       b.stringArray(8, 1).str(20, "\xC0\xAF").objectArray(9, 1).int32(1);
                   }),
                   "UTF-8"});
    out.push_back({"repeated field name", oneItem([](B& b) {
                       b.stringArray(8, 2).str(20, "f").ref(20).objectArray(9, 2).int32(1).int32(2);
                   }),
                   "repeats"});
    out.push_back({"list longer than its items", field([](B& b) {
                       b.ref(22).list(22, B::listClass("System.Int32"), 8).ref(23).i32(3).i32(0).intArray(23, {1});
                   }),
                   "fewer than"});
    out.push_back({"dictionary as a value", field([](B& b) { b.ref(22).classWithId(22, 6).ref(23).ref(24); }),
                   "dictionary"});
    out.push_back({"metadata never given", B().header(1).classWithId(1, 5).end().bytes(), "not been given"});
    out.push_back({"library never given", B().header(1).dictionary(1, B::tableClass(), 3).end().bytes(),
                   "library"});

    // Each array holds the next one inline, so a reader that recurses without a limit would use up
    // the stack. No end record is needed because reading stops earlier.
    B deep;
    deep.header(1);
    for (int i = 1; i <= 100000; ++i) deep.objectArray(i, 1);
    out.push_back({"arrays nested 100,000 deep", deep.bytes(), "nested too deep"});

    // One 1,000-byte text referred to 100,000 times would decode to 100 MB.
    std::string big = oneItem([](B& b) {
        // Each further reference costs 5 bytes but stands for 1,000, so the limit has to count
        // decoded size, not input size.
        b.stringArray(8, 1).str(20, "f").objectArray(9, 1).ref(22);
        b.list(22, B::listClass("System.String"), 0).ref(23).i32(100000).i32(0);
        b.stringArray(23, 100000).str(24, std::string(1000, 'x'));
        for (int i = 1; i < 100000; ++i) b.ref(24);
    });
    out.push_back({"a text referred to 100,000 times", big, "expand"});
    return out;
}

// Matching the reason shows that a stream fails at the intended check and not by accident at an
// earlier one.
TEST(SaveFormat, HostileStreamsAreRefusedWithAReason) {
    for (auto& h : hostileStreams()) {
        std::string why;
        EXPECT_FALSE(GDESaveReader::Decode(h.bytes, &why)) << h.name;
        EXPECT_NE(why.find(h.reason), std::string::npos) << h.name << ": " << why;
    }
}

TEST(SaveFormat, InputOverTheSizeCapIsRefusedUnread) {
    // One byte over the cap, 67,108,865 in all. The message must name the cap, since zeros could
    // be refused for other reasons.
    std::string huge((size_t(64) << 20) + 1, '\0');
    std::string why;
    EXPECT_FALSE(GDESaveReader::Decode(huge, &why));
    EXPECT_NE(why.find("64 MiB"), std::string::npos) << why;
}

}  // namespace
