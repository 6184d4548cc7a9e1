// Item pictures, descriptions, short names and the warehouse's use actions.

#include "game/skills/item_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "leader_fixture.h"
#include "records/text_tables.h"

namespace fh {
namespace {

using ItemUse = testing::LeaderProfile;

// The hundreds digit of a seal id is its grade, starting at 0, and the last digit its kind.
// Attribute seals give grade + 1, so 10405 gives +5; kind 6 raises the level cap up to 12 at grade
// 0 and 20 at grade 4. Grade 4 has no sentence about merging, being the highest. Ids without a
// text give an empty string.
TEST(ItemTexts, Descriptions) {
    const std::pair<int, std::string> cases[] = {
        {10406, "天道试炼中获得的天道印记, 镌刻着神兽祖龙, 可以使领袖的等级上限+1, 最高20级。"},
        {10006,
         "天道试炼中获得的天道印记, 镌刻着神兽祖龙, 可以使领袖的等级上限+1, "
         "最高12级。每五道印记可以合成一道更高级印记。"},
        {10003,
         "天道试炼中获得的天道印记, 镌刻着神兽白虎, 可以使领袖的智力+1。每五道印记可以合成一道更高级印记。"},
        {10405, "天道试炼中获得的天道印记, 镌刻着神兽麒麟, 可以使领袖的魅力+5。"},
        {10009, "天道试炼中获得的天道印记, 镌刻着神兽混沌每五道印记可以合成一道更高级印记。"},
        {100, "领袖[刘备]分解后得到的精魂,用来给同名领袖升级或更换技能"},
        {111, "领袖[马超]分解后得到的精魂,用来给同名领袖升级或更换技能"},
        {200, "使用后会获得随机种类、随机数量的精魂。"},
        {3,
         "一枚于鸿蒙未判时凝结的纯粹道源；能剥离角色身上的天道印记，将其复还为先天之形。("
         "无法剥离生效中的祖龙道印)"},
        {4, ""},
        {112, ""},
        {-1, ""},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(Item规则::GetDesc(id), text) << id;
    // These items need some text. 4 is left out because it has none.
    for (int id : {1, 2, 3, 5, 6, 7, 8, 9, 10, 200}) EXPECT_FALSE(Item规则::GetDesc(id).empty()) << id;
}

// Ids without a picture get the question mark and not an empty path, so a screen has something to
// draw.
TEST(ItemTexts, Pictures) {
    const std::pair<int, std::string> cases[] = {
        {1, "物品/将印"},       {2, "物品/钥匙"},        {3, "物品/混沌石"},        {5, "物品/绿卷轴"},
        {10, "物品/彩卷轴"},    {100, "物品/神魂紫"},    {105, "物品/精魂原"},      {111, "物品/神魂红"},
        {200, "物品/五彩精魂"}, {10203, "物品/白虎"},    {10406, "物品/祖龙"},      {10009, "物品/青龙"},
        {4, "Skill/pic/问号"},  {112, "Skill/pic/问号"}, {20000, "Skill/pic/问号"},
    };
    for (const auto& [id, pic] : cases) EXPECT_EQ(Item规则::GetPic(id), pic) << id;
}

TEST(ItemTexts, ShortNames) {
    EXPECT_EQ(Item规则::缩写().at(100), "备");
    EXPECT_EQ(Item规则::缩写().at(106), "亮");
    EXPECT_EQ(Item规则::缩写().at(200), "彩");
    // A set drops duplicates, so a size of 12 proves that no two essences share a short name.
    std::set<std::string> distinct;
    for (int id = 100; id < 112; id++) distinct.insert(Item规则::缩写().at(id));
    EXPECT_EQ(distinct.size(), 12u);
}

// 使用 answers whether it handles the item, and 全部使用 doesn't handle scrolls. The exact list of six
// lines also shows that the two refused calls raised no notice.
TEST_F(ItemUse, ScrollsOpenTheSummonScreen) {
    for (int x = 5; x <= 10; x++) EXPECT_TRUE(Item规则::使用(x));
    EXPECT_FALSE(Item规则::使用(1));
    EXPECT_FALSE(Item规则::全部使用(5));
    EXPECT_EQ(notices.lines,
              (std::vector<std::string>{"抽奖 5", "抽奖 6", "抽奖 7", "抽奖 8", "抽奖 9", "抽奖 10"}));
}

TEST_F(ItemUse, OneColourfulEssence) {
    EXPECT_TRUE(Item规则::使用(200));  // none held: nothing happens
    EXPECT_TRUE(notices.lines.empty());

    ASSERT_TRUE(Item::Add(nullptr, {200, 2}));
    Item规则::使用(200);
    EXPECT_EQ(Count(200), 1);
    auto pd = Load();
    int kinds = 0, total = 0, essence = 0;
    // One use pays a single random kind, and the loop keeps the last kind it finds. The check for
    // one kind must therefore come before total and essence are used.
    for (int e = 100; e < 112; e++)
        if (int n = pd->items->Get(e); n > 0) {
            kinds++;
            total = n;
            essence = e;
        }
    ASSERT_EQ(kinds, 1);
    EXPECT_GE(total, 80);
    EXPECT_LT(total, 320);
    ASSERT_EQ(notices.lines.size(), 2u);
    EXPECT_EQ(notices.lines[0], "Show " + Item规则::GetPic(essence) + " " + std::to_string(total) + " " +
                                    Item::Name(essence) + " 仓库");
    EXPECT_EQ(notices.lines[1], "仓库 200");
}

// Each of the three items rolls its own kind and an amount from 80 to 319. Kinds can repeat, so
// only the sum is certain: 240 to 957. The warehouse is refreshed with -1 here and not with 200,
// since none are left.
TEST_F(ItemUse, AllColourfulEssences) {
    ASSERT_TRUE(Item::Add(nullptr, {200, 3}));
    EXPECT_TRUE(Item规则::全部使用(200));
    auto pd = Load();
    EXPECT_EQ(pd->items->Get(200), 0);
    int total = 0;
    for (int e = 100; e < 112; e++) total += pd->items->Get(e);
    EXPECT_GE(total, 3 * 80);
    EXPECT_LE(total, 3 * 319);
    ASSERT_EQ(notices.lines.size(), 2u);
    EXPECT_EQ(notices.lines[0], "文字 获得各类精魂" + std::to_string(total));
    EXPECT_EQ(notices.color, (Color{1, 235.f / 255, 4.f / 255, 1}));
    EXPECT_EQ(notices.lines[1], "仓库 -1");

    notices.lines.clear();
    Item规则::全部使用(200);  // none left
    EXPECT_TRUE(notices.lines.empty());
}

}  // namespace
}  // namespace fh
