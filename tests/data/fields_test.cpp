#include "data/GDEFields.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "stream_builder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> names(const GDEFields& f) {
    std::vector<std::string> out;
    for (const auto& [name, value] : f) out.push_back(name);
    return out;
}

// Whatever order the fields come in, they are walked in byte order of their names, as
// the table's keys are: capitals before small letters, UTF-8 after ASCII.
TEST(Fields, WalkedInNameOrderWhateverTheOrderOfAdding) {
    const std::vector<std::string> sorted = {"", "Zeta", "_gdeSchema", "a", "ab", "b", "\xC3\xA9t\xC3\xA9"};
    std::vector<std::string> order = sorted;
    for (int round = 0; round < 20; ++round) {
        std::next_permutation(order.begin(), order.end());
        GDEFields byIndex, byEmplace;
        for (const auto& n : order) byIndex[n] = int32_t(n.size());
        for (const auto& n : order) byEmplace.emplace(n, int32_t(n.size()));
        EXPECT_EQ(names(byIndex), sorted);
        EXPECT_EQ(names(byEmplace), sorted);
        std::vector<GDEFields::value_type> read;
        for (const auto& n : order) read.emplace_back(n, int32_t(n.size()));
        EXPECT_EQ(names(GDEFields::FromDistinct(std::move(read))), sorted);
    }
}

TEST(Fields, LookUpAddAndRemoveAsAMapWould) {
    GDEFields f{{"lv", int32_t(3)}, {"name", std::string("Aldric")}, {"lv", int32_t(9)}};
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(f.find("lv")->second), 3);  // the first of a name given twice
    EXPECT_EQ(f.find("l"), f.end());
    EXPECT_EQ(f.find("lvl"), f.end());
    EXPECT_TRUE(f.contains("name"));
    EXPECT_EQ(f.count("nobody"), 0u);

    EXPECT_FALSE(f.emplace("lv", int32_t(5)).second);
    EXPECT_EQ(std::get<int32_t>(f["lv"]), 3);
    EXPECT_TRUE(std::holds_alternative<bool>(f["new"]));  // a new field holds false
    EXPECT_FALSE(std::get<bool>(f["new"]));
    auto [at, added] = f.emplace("isNew", true);
    EXPECT_TRUE(added);
    EXPECT_EQ(at->first, "isNew");
    EXPECT_EQ(names(f), (std::vector<std::string>{"isNew", "lv", "name", "new"}));

    EXPECT_EQ(f.erase("lv"), 1u);
    EXPECT_EQ(f.erase("lv"), 0u);
    f.erase(f.find("isNew"));
    EXPECT_EQ(names(f), (std::vector<std::string>{"name", "new"}));
    EXPECT_EQ(std::get<std::string>(f.find("name")->second), "Aldric");
}

// One item's fields as another writer could give them: names in any order.
std::string itemWithNames(const std::vector<std::string>& fieldNames) {
    using B = StreamBuilder;
    B b;
    auto n = int32_t(fieldNames.size());
    b.header(1).dictionary(1, B::tableClass()).ref(2).ref(3);
    b.stringArray(2, 1).str(4, "i").objectArray(3, 1).ref(6);
    b.dictionary(6, B::fieldsClass()).ref(8).ref(9);
    b.stringArray(8, n);
    for (int32_t k = 0; k < n; ++k) b.str(100 + k, fieldNames[size_t(k)]);
    b.objectArray(9, n);
    for (int32_t k = 0; k < n; ++k) b.int32(k);
    b.end();
    return b.bytes();
}

TEST(Fields, NamesOutOfOrderInAStreamAreReadIntoNameOrder) {
    std::string why;
    auto t = GDESaveReader::Decode(itemWithNames({"lv", "count", "name", "b"}), &why);
    ASSERT_TRUE(t) << why;
    const GDEFields& f = t->at("i");
    EXPECT_EQ(names(f), (std::vector<std::string>{"b", "count", "lv", "name"}));
    EXPECT_EQ(std::get<int32_t>(f.find("lv")->second), 0);
    EXPECT_EQ(std::get<int32_t>(f.find("b")->second), 3);
    // Written back, the fields go out in name order.
    auto again = GDESaveReader::Decode(GDESaveWriter::Serialize(*t));
    ASSERT_TRUE(again);
    EXPECT_TRUE(GDESameTable(*again, *t));
}

TEST(Fields, ANameRepeatedAfterNamesOutOfOrderIsRefusedWhereItStands) {
    std::string why;
    EXPECT_FALSE(GDESaveReader::Decode(itemWithNames({"b", "a", "c", "b"}), &why));
    EXPECT_NE(why.find("field 3 repeats an earlier field name"), std::string::npos) << why;
    EXPECT_FALSE(GDESaveReader::Decode(itemWithNames({"a", "b", "b"}), &why));
    EXPECT_NE(why.find("field 2 repeats"), std::string::npos) << why;
}

// An item of 100,000 fields in reverse order: a decoder that moved each field past all
// those before it would take minutes here.
TEST(Fields, AHugeItemInReverseOrderReads) {
    std::vector<std::string> reversed;
    for (int k = 100000; k > 0; --k) reversed.push_back("f" + std::to_string(1000000 + k));
    std::string why;
    auto t = GDESaveReader::Decode(itemWithNames(reversed), &why);
    ASSERT_TRUE(t) << why;
    const GDEFields& f = t->at("i");
    ASSERT_EQ(f.size(), reversed.size());
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end(), [](auto& a, auto& b) { return a.first < b.first; }));
    EXPECT_EQ(std::get<int32_t>(f.find("f1000001")->second), 99999);
}

}  // namespace
