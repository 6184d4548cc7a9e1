// Item names and the inventory operations on the profile's counts.

#include "records/items.h"

#include <gtest/gtest.h>

#include "records/text_tables.h"
#include "temp_data_dir.h"

namespace fh {
namespace {

using Items = testing::TempDataDir;

TEST(ItemNames, Catalogue) {
    // An id without a name of its own gives 物品 followed by the number, negative ids included.
    const std::pair<int, std::string> cases[] = {
        {1, "将印"},          {2, "试炼之匙"},      {3, "太初精粹"},  {5, "苍木灵笺"},  {10, "洪荒敕神"},
        {200, "五彩精魂"},    {4, "物品4"},         {10000, "朱雀I"}, {10406, "祖龙V"}, {10203, "白虎III"},
        {10007, "物品10007"}, {10500, "物品10500"}, {99, "物品99"},   {-1, "物品-1"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(Item::Name(id), name) << id;
    // Ids 100 to 111 take the general's name at id - 100, so 111 uses entry 11 and 112 is already
    // outside.
    EXPECT_EQ(Item::Name(100), std::string(文字::将名[0]) + "精魂");
    EXPECT_EQ(Item::Name(111), std::string(文字::将名[11]) + "精魂");
    EXPECT_EQ(Item::Name(112), "物品112");
    EXPECT_FALSE(Item::InCatalogue(4));
    EXPECT_TRUE(Item::InCatalogue(105));
}

TEST(ItemCounts, AddSkipsUnknownIdsAndEmptyAmounts) {
    auto pd = New<PlayerData>();
    // The list holds id and amount in turn. 200 gains 5, the unknown 999 is skipped, and 100 with
    // amount 0 does not even create a key. The call still succeeds.
    ASSERT_TRUE(Item::Add(pd, {200, 5, 999, 3, 100, 0, 7}));  // the last 7 has no amount
    EXPECT_EQ(pd->items->Keys(), std::vector<int>{200});
    EXPECT_EQ(pd->items->Get(200), 5);
    ASSERT_TRUE(Item::Add(pd, {200, -3}));
    EXPECT_EQ(pd->items->Get(200), 5);
}

TEST(ItemCounts, NewKeysKeepAscendingOrder) {
    auto pd = New<PlayerData>();
    ASSERT_TRUE(Item::Add(pd, {8, 1, 2, 1, 200, 1}));
    EXPECT_EQ(pd->items->Keys(), (std::vector<int>{2, 8, 200}));
    // 1 is a new key and must land before 2, although it was added last; 8 is present, so its
    // count grows from 1 to 3 in place.
    ASSERT_TRUE(Item::Add(pd, {1, 4, 8, 2}));
    EXPECT_EQ(pd->items->Keys(), (std::vector<int>{1, 2, 8, 200}));
    EXPECT_EQ(pd->items->Get(8), 3);
}

TEST(ItemCounts, CountsSaturate) {
    auto pd = New<PlayerData>();
    // The sum, 4294966000, does not fit an int, so the count stops at the largest int instead of
    // turning negative.
    ASSERT_TRUE(Item::Add(pd, {1, 2147483000, 1, 2147483000}));
    EXPECT_EQ(Item::GetNum(1, pd), 2147483647);
}

TEST(ItemCounts, Remove) {
    auto pd = New<PlayerData>();
    // Removing nothing still fails when the key is absent, yet succeeds below once the key exists
    // with a count of 0.
    EXPECT_FALSE(Item::Remove(1, 0, pd));  // no key
    pd->items->Add(1, 0);
    EXPECT_TRUE(Item::Remove(1, 0, pd));
    EXPECT_EQ(pd->items->Get(1), 0);
    pd->items->Set(1, 5);
    // Asking for more than is held takes nothing at all, not the 5 that are there.
    EXPECT_FALSE(Item::Remove(1, 6, pd));
    EXPECT_EQ(pd->items->Get(1), 5);
    EXPECT_FALSE(Item::Remove(1, -100, pd));  // a negative amount adds nothing
    EXPECT_EQ(pd->items->Get(1), 5);
    EXPECT_TRUE(Item::Remove(1, 5, pd));
    EXPECT_EQ(pd->items->Get(1), 0);
    EXPECT_TRUE(pd->items->ContainsKey(1));  // a count of 0 stays
}

TEST_F(Items, OperationsWithoutAProfileLoadAndSaveIt) {
    // The calls below pass no profile and so work on this saved one; each later count is read from
    // the file again, which shows that the change before it was saved.
    ASSERT_TRUE(SavePlayerData(New<PlayerData>()));
    ASSERT_TRUE(Item::Add(nullptr, {3, 2}));
    EXPECT_EQ(Item::GetNum(3), 2);
    EXPECT_TRUE(Item::Remove(3, 1));
    EXPECT_EQ(Item::GetNum(3), 1);
    EXPECT_FALSE(Item::Remove(3, 2));
    EXPECT_EQ(Item::GetNum(3), 1);
}

TEST_F(Items, GivenProfileIsSavedOnlyWhenItLacksTheDictionary) {
    auto pd = New<PlayerData>();
    ASSERT_TRUE(Item::Add(pd, {3, 2}));
    EXPECT_FALSE(fs::exists(FileIn("PlayerData")));  // the caller saves
    // Even a plain count query repairs a profile without a dictionary: it creates one and saves
    // the profile, which is why the file appears now.
    pd->items = nullptr;
    EXPECT_EQ(Item::GetNum(3, pd), 0);
    ASSERT_TRUE(pd->items);
    EXPECT_TRUE(fs::exists(FileIn("PlayerData")));
}

TEST_F(Items, DamagedProfileIsLeftAlone) {
    Put(FileIn("PlayerData"), "damaged");
    // A count cannot report an error, so an unreadable profile counts as 0, while Add and Remove
    // return false. None of the three may save a fresh profile over the damaged file.
    EXPECT_EQ(Item::GetNum(1), 0);
    EXPECT_FALSE(Item::Add(nullptr, {1, 5}));
    EXPECT_FALSE(Item::Remove(1, 0));
    EXPECT_EQ(Slurp(FileIn("PlayerData")), "damaged");
}

}  // namespace
}  // namespace fh
