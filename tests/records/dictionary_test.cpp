/*
 * Checks the order in which the dictionary enumerates its entries, and that its XML form keeps
 * that order. Order depends on history: a removal frees a place, a later add fills the place freed
 * last, and sorting or clearing starts from a compact state. The first tests drive the dictionary
 * directly through adds, removals, sorts and clears. The XML tests then write one out and read it
 * back into an empty one, and also cover empty content, repeated keys and null values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "records/serializer_dictionary.h"
#include "records/xml_store.h"

namespace fh {
namespace {

using IntDict = SerizlizerDictionary<int, int>;

// Adds the keys in the order given, each with ten times itself as value, so a value found under
// the wrong key shows up.
IntDict Make(std::initializer_list<int> keys) {
    IntDict d;
    for (int k : keys) d.Add(k, k * 10);
    return d;
}

TEST(SerizlizerDictionary, EnumerationOrderAfterRemoveAddAndSort) {
    struct Step {
        char op;  // a add, r remove, s sort, c clear
        // Ignored by the sort and clear steps, which carry 0 as a filler.
        int key;
    };
    // In "latest freed first", 2, 5 and 9 fill places 0, 1 and 2. Removing 2 and then 9 frees
    // place 0 and then place 2, so 1 goes to place 2 and 3 to place 0, which enumerates as 3, 5,
    // 1.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> order;
    } cases[] = {
        {"insertion order", {{'a', 5}, {'a', 2}, {'a', 9}}, {5, 2, 9}},
        {"sorted", {{'a', 5}, {'a', 2}, {'a', 9}, {'s', 0}}, {2, 5, 9}},
        {"freed place reused", {{'a', 2}, {'a', 5}, {'a', 9}, {'r', 5}, {'a', 7}}, {2, 7, 9}},
        {"latest freed first",
         {{'a', 2}, {'a', 5}, {'a', 9}, {'r', 2}, {'r', 9}, {'a', 1}, {'a', 3}},
         {3, 5, 1}},
        {"sort after reuse",
         {{'a', 2}, {'a', 5}, {'a', 9}, {'r', 2}, {'r', 9}, {'a', 1}, {'a', 3}, {'s', 0}},
         {1, 3, 5}},
        {"sorted then added", {{'a', 9}, {'a', 1}, {'s', 0}, {'a', 4}}, {1, 9, 4}},
        {"sorted, removed, added", {{'a', 9}, {'a', 1}, {'a', 5}, {'s', 0}, {'r', 1}, {'a', 0}}, {0, 5, 9}},
        {"clear starts afresh", {{'a', 2}, {'a', 5}, {'r', 2}, {'c', 0}, {'a', 8}, {'a', 6}}, {8, 6}},
        {"adding a present key changes nothing", {{'a', 3}, {'a', 1}, {'a', 3}}, {3, 1}},
        {"negative keys sort first", {{'a', 0}, {'a', -7}, {'a', 3}, {'s', 0}}, {-7, 0, 3}},
    };
    for (const auto& c : cases) {
        IntDict d;
        for (const auto& s : c.steps) {
            if (s.op == 'a') d.Add(s.key, s.key * 10);
            if (s.op == 'r') d.Remove(s.key);
            if (s.op == 's') d.SortByKey();
            if (s.op == 'c') d.Clear();
        }
        EXPECT_EQ(d.Keys(), c.order) << c.what;
        for (int k : c.order) EXPECT_EQ(d.Get(k), k * 10) << c.what;
        // The count covers live entries only, not places left free by removals.
        EXPECT_EQ(d.Count(), static_cast<int>(c.order.size())) << c.what;
    }
}

TEST(SerizlizerDictionary, SortKeepsValuesWithTheirKeys) {
    SerizlizerDictionary<int, Str> d;
    d.Add(3, "三");
    d.Add(1, "一");
    // A null text is a legal value; sorting must move it with key 2 and not turn it into an empty
    // text.
    d.Add(2, Str());
    d.SortByKey();
    auto e = d.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].second, "一");
    EXPECT_TRUE(e[1].second.null());
    EXPECT_EQ(e[2].second, "三");
}

TEST(SerizlizerDictionary, AChangeCounterStoredAtTheTopWrapsAsTheClassLibrarys) {
    IntDict d = Make({1, 2});
    // Set after the two adds, as they move the counter too. Plain signed overflow is undefined in
    // C++, so the wrap to the minimum has to be made explicitly. Set makes the first step; Remove,
    // Add and Clear make three more, hence min + 3.
    d.SetVersion(std::numeric_limits<int>::max());
    d.Set(1, 5);
    EXPECT_EQ(d.Version(), std::numeric_limits<int>::min());
    d.Remove(2);
    d.Add(3, 30);
    d.Clear();
    EXPECT_EQ(d.Version(), std::numeric_limits<int>::min() + 3);
}

TEST(SerizlizerDictionaryXml, WriteOfAnEmptyDictionaryWritesNothing) {
    pugi::xml_document doc;
    auto el = doc.append_child("items");
    ASSERT_TRUE(xml::WriteXml(el, IntDict()));
    EXPECT_FALSE(el.first_child());
    EXPECT_EQ(xml::GetSchema(), nullptr);
}

TEST(SerizlizerDictionaryXml, RoundTripKeepsTheEnumerationOrder) {
    IntDict d = Make({2, 5, 9});
    // Frees the middle place, which 7 then takes. Order is neither by insertion nor the result of
    // a sort, so the reader must keep the written sequence.
    d.Remove(5);
    d.Add(7, 70);
    pugi::xml_document doc;
    auto el = doc.append_child("items");
    ASSERT_TRUE(xml::WriteXml(el, d));
    IntDict back;
    auto r = xml::ReadXml(el, back);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(back.Keys(), (std::vector<int>{2, 7, 9}));
    EXPECT_EQ(back.Get(7), 70);
}

TEST(SerizlizerDictionaryXml, RepeatedKeyFailsAndKeepsTheEntriesBeforeIt) {
    pugi::xml_document doc;
    // Keys and values alternate as siblings: 1 to 10, 2 to 20, then 1 again. The reading stops at
    // that repeat, so 30 does not replace 10 and key 4 is not reached.
    ASSERT_TRUE(
        doc.load_string("<d><int>1</int><int>10</int><int>2</int><int>20</int><int>1</int><int>30</int>"
                        "<int>4</int><int>40</int></d>"));
    IntDict d;
    EXPECT_FALSE(xml::ReadXml(doc.document_element(), d));
    EXPECT_EQ(d.Keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.Get(1), 10);
}

TEST(SerizlizerDictionaryXml, TextKeysAndRecordListValues) {
    SerizlizerDictionary<Str, List<int>> d;
    d.Add("甲", List<int>::New({1, 2}));
    // A key with a null list must come back as a present key whose list is null.
    d.Add("乙", nullptr);
    pugi::xml_document doc;
    auto el = doc.append_child("d");
    ASSERT_TRUE(xml::WriteXml(el, d));
    SerizlizerDictionary<Str, List<int>> back;
    auto r = xml::ReadXml(el, back);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(back.Keys(), (std::vector<Str>{"甲", "乙"}));
    EXPECT_EQ(*back.Get("甲"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(back.Get("乙"));
}

}  // namespace
}  // namespace fh
