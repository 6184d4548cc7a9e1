/*
 * Compares the texts made for effects, conditions and whole skills with strings written out by
 * hand. A skill's text is put together from an optional level mark, an optional label, its
 * conditions and its effects, while active skills and traits have wordings of their own. The two
 * tables cover the small pieces, and later tests cover how they are joined. One test walks the
 * whole catalogue looking for the words that mark failed texts. The faction name lookup is shared
 * state, so tests that set it clear it at the end.
 */
#include "game/skills/skill_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "game/skills/skill_pool.h"

namespace fh {
namespace {

// Short names for the percent flag, so that the table rows below stay readable.
constexpr bool P = true, F = false;

// l is handed to the effect as it stands, including lists that are too short for the code.
struct EffectCase {
    int id;
    bool pct;
    std::vector<float> l;
    const char* text;
};

// Three outcomes besides a normal text are fixed here. An empty string belongs to codes that have
// nothing to say, 无效 to values that are missing or out of range, and bug to certain codes given
// with the wrong percent flag.
TEST(效果描述, Table) {
    // The meaning of a value depends on its position. In 104 with {0.2, 0, 20, 20} the chance is
    // 20%, attribute 0 is 勇武, and the last two give the factor 20/(20+勇武); with 0 in third place
    // that clause is dropped. In 250 the seventh value picks the attribute, and 9 or -1 gives
    // 未知属性. A building number of 40 or NaN must give 未知建筑 and never be used as a position in the
    // name list.
    const EffectCase cases[] = {
        {1, P, {0.25f}, "征兵速度+25%/月"},
        {1, F, {3}, "征兵速度+3/月"},
        {2, P, {0.1f}, "兵力上限+10.00%"},
        {6, P, {-0.1f}, "超直辖的征兵和税收惩罚-10.00%"},
        {6, F, {1}, "直辖城市上限+1.00"},
        {7, P, {-0.2f, 3}, "军营建造花费-20%"},
        {7, P, {-0.2f}, "建筑花费-20%"},
        {7, P, {-0.2f, 40}, "未知建筑建造花费-20%"},
        {31, P, {0.5f}, "(失效)攻占城市后有50%概率免费建造"},
        {44, P, {0, 3, 0.5f, 1}, ""},
        {45, F, {0}, "只要失去所有城市就会失败"},
        {45, P, {1}, "只要拥有部队，游戏就不会失败"},
        {51, P, {0.05f}, "战斗力+5.00%"},
        {51, F, {0.05f}, "战斗力+5.00%"},
        {60, F, {0.1f}, "bug"},
        {60, P, {0.1f}, "攻城时城防效果+10%"},
        {63, P, {0.3f}, "胜利后回复30%损失兵力"},
        {81, F, {10}, "庆典持续时间+10.00秒"},
        {82, F, {0.1f}, "bug"},
        {83, P, {-0.3f}, "bug"},
        {83, F, {-0.3f}, "庆典花费系数-0.30"},
        {84, F, {0.5f}, "bug"},
        {85, F, {1}, "bug"},
        {86, F, {0.2f}, "bug"},
        {87, F, {-2}, "bug"},
        {88, F, {0.1f}, "bug"},
        {89, P, {1}, "我方战斗力将无视加成固定为100%"},
        {90, P, {1, 6}, "敌方战斗力将无视加成在100%到600%范围内随机"},
        {91, P, {0.2f, 0, 3}, "基础智力的20.00%计入勇武"},
        {91, F, {0.2f, 0, 3}, "无效"},
        {91, P, {0.2f, 0}, "无效"},
        {91, P, {0.2f, 0, 6}, "无效"},
        {91, P, {0.2f, -1, 3}, "无效"},
        {92, P, {0.4f, 2}, "统御效果+40.00%"},
        {92, P, {0.4f, 6}, "无效"},
        {100, F, {500, 5}, "首都荒废+5.00%"},
        {100, P, {0.1f, 1}, "首都兵力+10.00%上限"},
        {100, P, {0.1f, 4}, "首都城防+10.00%"},
        {101, P, {0.1f, 4}, "城市城防+10.00%上限"},
        {101, P, {-0.1f, 5}, "城市荒废-10.00%"},
        {100, F, {500, 3}, "无效"},
        {102, F, {600, 1}, "黄金+600"},
        {102, F, {600, 2}, "无效"},
        {103, F, {6, -1}, "获得+6.00随机属性"},
        {103, F, {4, 5}, "获得+4.00魅力"},
        {103, F, {4, 6}, "无效"},
        {104, P, {0.3f, -1}, "有30%概率提高1随机属性"},
        {104, P, {0.2f, 0, 20, 20}, "有20%概率提高1勇武，概率需要×20/(20+勇武)"},
        {104, P, {0.2f, 3, 0, 20}, "有20%概率提高1智力"},
        {104, P, {0.2f, 6}, "无效"},
        {104, P, {0.3f, -1, 2, 20}, "有30%概率提高1随机属性，概率需要×2/(20+随机属性)"},
        {7, P, {-0.2f, std::numeric_limits<float>::quiet_NaN()}, "未知建筑建造花费-20%"},
        {250, F, {3, 60, 0, 0, 0, 6, 9}, "对附近3范围非己方部队造成60.0+6.00×未知属性的伤害"},
        {250, F, {3, 60, 0, 0, 0, 6, -1}, "对附近3范围非己方部队造成60.0+6.00×未知属性的伤害"},
        {107, P, {-1}, "免费获得未知建筑"},
        {106, P, {15, 1, 0.1f, 5}, "有10.00%×5/(5+庆典数)的概率开启15秒的丰收庆典"},
        {106, F, {8, 2}, "开启8秒的战争庆典"},
        {106, P, {15, 4, 0.1f, 5}, "无效"},
        {107, P, {5}, "免费获得城墙"},
        {107, P, {5, 0.25f}, "有25%概率免费获得城墙"},
        {150, F, {-3}, "下次主动技能冷却-3.00秒"},
        {150, P, {-1, 0.1f}, "有10%概率令下次主动技能冷却-100.00%"},
        {151, F, {-2}, "下次奖励时间-2.00秒"},
        {250, P, {1.5f, -300, -0.06f}, "对附近1.5范围非己方部队造成的伤害"},
        {250, F, {3, 60, 0, 0, 0, 6, 0}, "对附近3范围非己方部队造成60.0+6.00×勇武的伤害"},
        {250, P, {5, 0, 0.07f}, "对附近5范围非己方部队造成+7.00%比例的伤害"},
        {250, P, {0, 100}, "无效"},
        {251, F, {2, -0.7f}, "令附近2范围内非己方部队速度-0.70"},
        {252, P, {4}, "令附近4.00范围内逼近的非己方部队撤退"},
        {252, P, {0}, "无效"},
        {260, P, {1, 2, 3, 4, 5, 6, 7}, ""},
        {262, P, {}, "复制玩家通用/首都技能"},
        {263, F, {6}, "停战6月"},
        {263, F, {6, 0.5f}, "有50%概率停战6月"},
        {267, P, {1}, "被击败后的进度奖励+100%"},
        {270, P, {1}, "有100%概率不会触发野战"},
        {401, P, {0.27f, 1, 7}, "守城时若兵力少于敌人的27.0%，有100%概率使敌人撤退，冷却7秒"},
        {405, F, {600, 3000}, "你的城市被攻陷后，最多600的部队和最多3000人口会逃往最近的己方城市"},
        {405, F, {600}, "你的城市被攻陷后，最多600的部队会逃往最近的己方城市"},
        {408, F, {0.5f}, "(失效)每消灭1000人获得500黄金"},
        {412, P, {0.8f, 0.12f}, "攻陷城市后会驱逐50.0%人口并获得12.0%损失人口的黄金"},
        {502, F, {30, 12.5f}, "(失效)瘟疫:释放瘟疫消灭守军和人口，时长12.5秒，威力30"},
        {0, F, {0}, ""},
        {8, P, {1}, ""},
        {600, P, {1}, ""},
        {-3, P, {1}, ""},
        // A value the text needs and the effect lacks.
        {1, P, {}, "无效"},
        {100, F, {5}, "无效"},
        {401, P, {0.27f, 1}, "无效"},
    };
    for (auto& c : cases) {
        效果 e(c.id, c.pct, c.l);
        // The code is printed on failure, but many codes have several rows, so compare the
        // expected text to find the one that failed.
        EXPECT_EQ(描述(e), c.text) << c.id;
    }
    // An effect whose list is null, not merely empty, has to give the same answer as one with
    // missing values.
    效果 nolist;
    nolist.id = 51;
    nolist.l = nullptr;
    EXPECT_EQ(描述(nolist), "无效");
}

// z is the sign of the condition. It often turns the wording round, as from 每拥有 to 每比 for code 1.
struct ConditionCase {
    int id;
    bool z;
    int x1, x2;
    const char* text;
};

TEST(条件描述, Table) {
    // Most texts end in a comma because the effect follows directly. Limits are worded as strict
    // comparisons: at least 3 cities reads as more than 2, and at most 4 as fewer than 5. A limit
    // of 99 for codes 1 and 13 means that no maximum is mentioned. For codes 15 and 16, -1 stands
    // for any or unnamed, so only the given side appears. Code 72 stores hundredths: -150 becomes
    // a subtraction of 1.5.
    const ConditionCase cases[] = {
        {1, true, 99, 0, "每拥有一座城市，"},
        {1, true, 20, 0, "每拥有一座城市(20城时最大)，"},
        {1, false, 5, 0, "每比5城少一座城市，"},
        {2, true, 12, 0, "每经过一个月(第12月时最大)，"},
        {3, true, 3, 0, "拥有城市多于2座时，"},
        {3, false, 1, 0, "只拥有一座城市时，"},
        {3, false, 4, 0, "拥有城市少于5座时，"},
        {4, false, 6, 0, "开局第6月之前，"},
        {5, false, 1, 2, "随着城市数量降低(×1/(城数+2))，"},
        {5, true, 3, 0, "随着城市数量增加(×城数/3)，"},
        {7, true, 5, 0, "对拥有城墙的城市，"},
        {7, true, 12, 0, "对拥有未知建筑的城市，"},
        {8, true, 1, 0, "对水利建筑，"},
        {11, true, -1, 0, "部队经过任意地形时，"},
        {11, true, 2, 0, "部队经过山地形时，"},
        {12, true, -1, 0, "对经过任意地形的敌人，"},
        {13, true, 99, 0, "每比敌人多一座城市，"},
        {13, false, 5, 0, "每比敌人少一座城市(相差5城时最大)，"},
        {14, true, 3, 0, "城市数比敌人多2座以上时，"},
        {15, true, -1, -1, ""},
        {15, true, 0, 1, "我方步兵与敌方骑兵战斗时，"},
        {15, true, 1, -1, "我方骑兵，"},
        {15, true, -1, 2, "与敌方弓手战斗时，"},
        {16, true, -1, 3, "我方任意兵种经过林地形时，"},
        {17, true, 9, 9, "我方未知兵种对经过未知地形的敌人，"},
        {20, true, 4, 0, "对毒地形，"},
        {21, true, 5, 0, "对象兵兵营，"},
        {22, true, 2, 0, "守城时，"},
        {22, true, 6, 0, "守城或野战时，"},
        {22, true, 9, 0, "，"},
        {23, true, 1, 0, "每击杀一万人"},
        {23, true, 8, 0, "每次杀伤大于1000的暴击，"},
        {23, true, 0, 0, "，"},
        {24, true, 4, 0, "本城内每有1%荒废度，"},
        {29, true, 1, 0, "敌城内每拥有1000士兵，"},
        {25, true, 3, 0, "每使用一次技能，"},
        {26, true, 1, 0, "每拥有一点勇武，"},
        {26, true, 6, 0, "每拥有一点魅力，"},
        {26, true, 7, 0, "，"},
        {27, true, 3, 0, "每有100%额外部队速度，"},
        {32, true, 0, 0, "无效，"},
        {40, true, 0, 0, "庆典期间，"},
        {40, true, 2, 0, "战争庆典期间，"},
        {40, false, 1, 0, "非丰收庆典期间，"},
        {40, false, 0, 0, "非庆典期间，"},
        {40, true, 4, 0, "bug，"},
        {40, false, -1, 0, "bug，"},
        {43, false, 0, 0, "在你的非首都城市，"},
        {54, true, 0, 0, "立刻，"},
        {66, true, 0, 0, "使用此技能时，"},
        {70, false, 100, 0, "兵力少于敌人100%时，"},
        {71, true, 1, 0, "根据部队移速优势倍数，"},
        {71, false, 2, 0, "根据兵力劣势倍数，"},
        {71, true, 3, 0, "无效，"},
        {72, true, -150, 0, "随战损比增加(×(战损比-1.5))"},
        {72, false, 50, 0, "随战损比减少(×(0.5-战损比))"},
        {81, false, 2, 1, "随拥有黄金而增加，"},
        {81, true, 0, 0, "无效，"},
        {99, true, 25, 0, "有25.00%概率，"},
        {110, true, 1, 2, "根据与敌人城市数的接近程度，"},
        {124, false, 1, 1000, "城内兵力<=1000时，"},
        {124, true, 4, 50, "城内荒废度>+50.00%时，"},
        {124, true, 5, 50, "，"},
        {0, true, 0, 0, ""},
        {9, true, 0, 0, ""},
        {125, true, 0, 0, ""},
    };
    // x1 is printed beside the code because the same code appears with several parameters.
    for (auto& c : cases) EXPECT_EQ(描述(条件(c.id, c.z, c.x1, c.x2)), c.text) << c.id << " " << c.x1;
}

TEST(条件描述, FactionNamesComeFromTheBattle) {
    // Knows faction 0 only. An empty answer must lead to the invalid text, just like a negative
    // number.
    Set势力名查询([](int k) -> std::optional<std::string> {
        if (k == 0) return "蜀";
        return std::nullopt;
    });
    EXPECT_EQ(描述(条件(32, true, 0, 0)), "与蜀势力作战时");
    EXPECT_EQ(描述(条件(32, true, 5, 0)), "无效，");
    EXPECT_EQ(描述(条件(32, true, -1, 0)), "无效，");
    // Must be cleared: the table test expects 无效 for condition 32 with faction 0, which holds only
    // while no lookup is set.
    Set势力名查询(nullptr);
    EXPECT_EQ(描述(条件(32, true, 0, 0)), "无效，");
}

// Follows the pointer without a check, so the id must be in the catalogue. The strength is 0, but
// the row's own values are used, so the text shows the row as it stands.
Ref<技能> FromRow(int id) {
    const 技能模板* t = 技能池::模板(id);
    return New<技能>(t->id, 0.f, t->效果s, t->条件s);
}

TEST(技能描述, WorkedByHand) {
    技能 two(1, 0, List<Ref<效果>>::New({New<效果>(51, true, std::initializer_list<float>{0.1f})}),
             List<Ref<条件>>::New({New<条件>(3, true, 3, 0), New<条件>(43, true, 0, 0)}));
    // Conditions come first in list order, each bringing its own comma, and the effect closes the
    // text.
    EXPECT_EQ(描述(two, false), "拥有城市多于2座时，在你的首都，战斗力+10.00%");

    auto generic = FromRow(7);
    // The mark shows levels gained, not the level: level 3 reads +2, and a level 1 skill has no
    // mark.
    generic->lv = 3;
    EXPECT_EQ(描述(*generic, true), "[+2][通用]战斗力+5.00%");
    EXPECT_EQ(描述(*generic, false), "[+2]战斗力+5.00%");

    // Effects are joined with a comma, and the core label names its school.
    EXPECT_EQ(描述(*FromRow(1004), true), "[核心][狂攻]攻城战斗力+20%，移动速度+20%，守城战斗力-15%");
    EXPECT_EQ(描述(*FromRow(2006), true), "[都城]在你的首都，征兵速度+120/月");

    // The building row 10105 is looked up in the next line, so its pool has to be filled by then.
    技能池::建筑技能池();
    EXPECT_EQ(描述(*FromRow(10105), true), "[建筑增益][水利]对拥有水利的城市，城市税收+30%/月");
}

TEST(技能描述, ActiveSkills) {
    // Strength 0.5 lies halfway between the row and its full values: the duration is 3 + 0.5 × 1.5
    // = 3.75, and the strength itself is shown as 50.00%.
    auto fire = 技能池::Get主动(0, 0.5f);
    EXPECT_EQ(描述(*fire, true),
              "[主动]天火:召唤密集火雨破坏城防并消灭守军及附近军队,时长3.75秒,范围2.00,增幅50.00%");
    fire->lv = 2;
    // Setting the level by hand changes only the mark in front, since the figures come from the
    // values stored in the skill.
    EXPECT_EQ(描述(*fire, false),
              "[+1]召唤密集火雨破坏城防并消灭守军及附近军队,时长3.75秒,范围2.00,增幅50.00%");
    // Called directly, 主动desc gives the wording without level mark or label. At strength 0 the
    // figures are the template's own.
    EXPECT_EQ(主动desc(*技能池::Get主动(5, 0)), "为城市激励持续增加兵力,时长10.00秒,每秒100");
    EXPECT_EQ(主动desc(*技能池::Get主动(6, 0)), "增加城市40%防御力,时长10.00秒");
    EXPECT_EQ(主动desc(*技能池::Get主动(7, 0)), "令4.00范围内非己方部队恐惧而逃离");
    EXPECT_EQ(主动desc(*技能池::Get主动(8, 0)),
              "增加30%荒废并废弃所选己方城市, 使人口-10%, 获得损失人口15%的黄金并降低城防");

    // 3009 is one past the last active row, so no wording belongs to it even though its effect is
    // well formed.
    技能 stray(3009, 0, New<效果>(44, true, std::initializer_list<float>{0, 3, 0.5f, 0}), nullptr);
    EXPECT_EQ(描述(stray, false), "bug");
    // An active skill missing the values its text reads.
    技能 bare(3000, 0, New<效果>(44, true, std::initializer_list<float>{0}), nullptr);
    EXPECT_EQ(主动desc(bare), "bug");
    // With no effects at all there is no header to read a duration from, and the text must be bug,
    // not a read outside the list.
    技能 empty(3001, 0, List<Ref<效果>>::New(), nullptr);
    EXPECT_EQ(主动desc(empty), "bug");
}

TEST(技能描述, TraitsShowTheirLineAlone) {
    auto boss = FromRow(6021);
    boss->lv = 2;
    // Neither [+1] nor the [天道] label appears, although the level is 2 and the label was asked
    // for.
    EXPECT_EQ(描述(*boss, true), "被击败时的进度奖励翻倍, 战斗力+100%");
    // A trait id without a line is told by its effects.
    技能 stray(6030, 0, New<效果>(51, true, std::initializer_list<float>{0.1f}), nullptr);
    EXPECT_EQ(描述(stray, false), "战斗力+10.00%");
}

TEST(技能描述, MissingListsAndEntries) {
    技能 j(7, 0, New<效果>(51, true, std::initializer_list<float>{0.05f}), nullptr);
    // A null condition list counts as no conditions.
    j.条件s = nullptr;
    EXPECT_EQ(描述(j, false), "战斗力+5.00%");
    // The separator goes before every effect after list position 0.
    j.效果s = List<Ref<效果>>::New({nullptr, New<效果>(52, true, std::initializer_list<float>{0.1f})});
    // The null effect writes nothing but still holds position 0, so the second effect starts with
    // a comma.
    EXPECT_EQ(描述(j, false), "，攻城战斗力+10%");
    j.效果s = nullptr;
    EXPECT_EQ(描述(j, false), "");
}

TEST(技能描述, EveryCatalogueRowDescribesItself) {
    技能池::建筑技能池();
    // Gives a name for any faction, so that a row with a faction condition does not produce 无效 in
    // the search below.
    Set势力名查询([](int) -> std::optional<std::string> { return "魏"; });
    for (const 技能模板* t : 技能池::全部()) {
        auto j = New<技能>(t->id, t->x0, t->效果s, t->条件s);
        Log::Capture log;
        const std::string reward = 描述(*j, true);
        const std::string plain = 描述(*j, false);
        // The version with the label must never be empty, not even for row 0, whose label fills in
        // for its missing effect text.
        EXPECT_FALSE(reward.empty()) << t->id;
        // Only generic row 0 (effect 0) has no text of its own.
        if (t->id != 0) {
            EXPECT_FALSE(plain.empty()) << t->id;
        }
        // Looks for the marks left by bad values, wrong flags and unknown names. A new row whose
        // values do not fit its effect code is caught here, and its id is printed.
        EXPECT_EQ(reward.find("无效"), std::string::npos) << t->id << " " << reward;
        EXPECT_EQ(reward.find("bug"), std::string::npos) << t->id << " " << reward;
        EXPECT_EQ(reward.find("未知"), std::string::npos) << t->id << " " << reward;
        EXPECT_FALSE(log.Contains("未找到")) << t->id;
        // Level 2 must put [+1] at the very start, which rfind from position 0 checks. Traits are
        // left out because they show no level.
        j->lv = 2;
        const std::string levelled = 描述(*j, false);
        if (类别(t->id) != 技能类别::天道) {
            EXPECT_EQ(levelled.rfind("[+1]", 0), 0u) << t->id;
        }
    }
    Set势力名查询(nullptr);
}

TEST(技能文字, CoversEveryRowAndLabel) {
    auto texts = 技能文字();
    std::string all;
    // The pieces are joined so that one search covers them without knowing which piece holds a
    // phrase.
    for (auto& t : texts) all += t;
    // Takes samples from different sources: an active skill's wording, a trait line, a building
    // label, a special effect name, a school, a condition and an effect text. Losing one of these
    // sources would show up as its missing phrase.
    for (const char* part :
         {"召唤密集火雨", "强制1:1战损", "[建筑增益][市场]", "魔球", "巨富", "使用此技能时，", "征兵速度"})
        EXPECT_NE(all.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace fh
