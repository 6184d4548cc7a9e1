/*
 * Turns effects, conditions and whole skills into the Chinese text shown to the player. A skill's
 * text is either a trait line of its own, a sentence fixed by id for active skills, or its
 * conditions followed by its effects. Numbers used as indexes pass through bounded lookups, so a
 * bad index yields a placeholder text instead of a read outside a table. Faction names come from a
 * query that has to be installed with `Set势力名查询` before they can appear. `技能文字` runs the same
 * functions over the catalogue to gather their output as a list of strings.
 */
#include "game/skills/skill_text.h"

#include <algorithm>
#include <cmath>

#include "game/skills/skill_codes.h"
#include "game/skills/skill_labels.h"
#include "game/skills/skill_pool.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

// Returns a copy of the entry, or nothing for an index below 0 or past the end; the callers choose
// the fallback wording.
template <class L>
std::optional<std::string> Entry(const L& list, long k) {
    if (k < 0 || k >= static_cast<long>(list.size())) return std::nullopt;
    return std::string(list[static_cast<size_t>(k)]);
}

// Float list values used as indexes are truncated toward zero, NaN and huge values naming no entry.
long Index(float v) {
    // The value for unusable input is far below zero so that it cannot be mistaken for -1, which
    // several texts read as "any" or "random". Ordinary values lose their fraction: 2.9 gives 2
    // and -0.5 gives 0.
    if (!std::isfinite(v) || std::fabs(v) > 1e9f) return -1000000000L;
    return static_cast<long>(v);
}

// The static lives inside a function so that it exists before its first use, whichever source file
// sets or reads it first. It starts empty and must be tested before it is called.
势力名查询& FactionNames() {
    static 势力名查询 f;
    return f;
}

std::string IText(float v) {
    return std::to_string(Tool::SaturateToInt(v));
}
std::string IText(int v) {
    return std::to_string(v);
}
std::string NText(float v) {
    return Tool::Shortest(v);
}
std::string S(float v, bool p, int n) {
    return Tool::显示1(v, p, n);
}
std::string Zpct(float v) {
    return Tool::去零保留1(v, true, false);
}
std::string Zn(float v) {
    return Tool::去零保留1(v, false, false);
}

// Texts for an index that names no entry.
std::string B(long k) {
    // The clamp keeps the narrowing to int from wrapping a large index onto a real entry. It
    // relies on the table having no more than 1000 entries, so that both ends of the clamp name
    // nothing.
    return 建筑名(static_cast<int>(std::clamp(k, -1L, 1000L))).value_or("未知建筑");
}
// -1 is a deliberate value meaning a random attribute and is handled before the clamp. The lower
// limit is -2 rather than -1 so that other negative indexes stay distinct from it and fall through
// to the unknown text.
std::string A(long k) {
    if (k == -1) return "随机属性";
    return 能力名(static_cast<int>(std::clamp(k, -2L, 1000L))).value_or("未知属性");
}
std::string Tn(long k) {
    if (k == -1) return "任意";
    return 地形名(static_cast<int>(std::clamp(k, -2L, 1000L))).value_or("未知");
}
std::string U(long k) {
    if (k == -1) return "任意兵种";
    return 兵种名(static_cast<int>(std::clamp(k, -2L, 1000L))).value_or("未知兵种");
}

// "无效" stands for too few values or an index outside its range; "bug" stands for a percent flag
// that does not fit the effect, or an active skill whose values are missing.
const std::string kInvalid = "无效";
const std::string kBug = "bug";

}  // namespace

std::optional<std::string> 建筑名(int k) {
    return Entry(文字::building, k);
}
std::optional<std::string> 能力名(int k) {
    return Entry(文字::能力, k);
}
std::optional<std::string> 地形名(int k) {
    return Entry(文字::地形, k);
}
std::optional<std::string> 兵种名(int k) {
    return Entry(文字::兵种, k);
}
std::optional<std::string> 庆典名(int k) {
    return Entry(文字::庆典名, k);
}
int 建筑种类数() {
    return static_cast<int>(文字::building.size());
}

// Replaces the previous query. With an empty one, faction conditions read "无效，".
void Set势力名查询(势力名查询 f) {
    FactionNames() = std::move(f);
}

// The meaning of each list position depends on the effect code, and the percent flag decides both
// number format and, for some codes, the wording. A code without a case gives an empty string, not
// the invalid text.
std::string 描述(const 效果& e) {
    const bool pct = e.百分比;
    const int n = e.l.Count();
    // Positions past the end read as 0, which lets the first four values be fetched before the
    // code is known. A 0 may therefore mean "absent", so cases check the count wherever the
    // difference matters.
    auto l = [&](int i) { return i < n ? (*e.l)[static_cast<size_t>(i)] : 0.f; };
    const float l0 = l(0), l1 = l(1), l2 = l(2), l3 = l(3);
    // `D`, `Zp` and `Z` follow the effect's own flag, while `Dp` always formats a percentage.
    auto D = [&](float v) { return Tool::显示(v, pct); };
    auto Dp = [](float v) { return Tool::显示(v, true); };
    auto Zp = [&](float v) { return Tool::去零保留1(v, pct, true); };
    auto Z = [&](float v) { return Tool::去零保留1(v, pct, false); };
    auto F1 = [](float v) { return Tool::Fixed(v, 1); };
    auto F0 = [](float v) { return Tool::Fixed(v, 0); };
    // A code whose text reads k values gets the invalid text when it has fewer.
    auto need = [&](int k) { return n >= k; };
    auto pctOnly = [&](const std::string& s) { return pct ? s : kBug; };

    switch (e.id) {
        case 效果码::征兵速度:
            return need(1) ? "征兵速度" + Zp(l0) + "/月" : kInvalid;
        case 效果码::兵力上限:
            return need(1) ? "兵力上限" + D(l0) : kInvalid;
        case 效果码::人口增长:
            return need(1) ? "人口增长" + Zp(l0) + "/月" : kInvalid;
        case 效果码::人口上限:
            return need(1) ? "人口上限" + D(l0) : kInvalid;
        case 效果码::城市税收:
            return need(1) ? "城市税收" + Zp(l0) + "/月" : kInvalid;
        case 效果码::直辖:
            if (!need(1)) return kInvalid;
            // The flag changes the subject here: a percentage alters the penalty for cities over
            // the limit, a flat number alters the limit itself.
            return pct ? "超直辖的征兵和税收惩罚" + D(l0) : "直辖城市上限" + D(l0);
        case 效果码::建筑花费:
            if (!need(1)) return kInvalid;
            // One value applies to building costs in general; a second value is a building index
            // and narrows the text to that kind.
            return n < 2 ? "建筑花费" + Zp(l0) : B(Index(l1)) + "建造花费" + Zp(l0);
        case 效果码::一次性兵力:
            return need(1) ? "(失效)一次性兵力" + D(l0) : kInvalid;
        case 效果码::一次性人口:
            return need(1) ? "(失效)一次性人口" + D(l0) : kInvalid;
        case 效果码::一次性黄金:
            return need(1) ? "(失效)一次性黄金" + D(l0) : kInvalid;
        case 效果码::荒废恢复:
            return need(1) ? "荒废度恢复速度" + Zp(l0) : kInvalid;
        case 效果码::造成荒废:
            return need(1) ? "你造成的荒废度" + Zp(l0) : kInvalid;
        case 效果码::荒废惩罚:
            return need(1) ? "荒废度惩罚" + Zp(l0) : kInvalid;
        case 效果码::攻占建筑:
        case 效果码::攻占兵营:
            return need(1) ? "(失效)攻占城市后有" + S(l0, pct, 0) + "概率免费建造" : kInvalid;
        case 效果码::技能威力:
            return need(1) ? "技能威力" + Zp(l0) : kInvalid;
        case 效果码::技能急速:
            return need(1) ? "技能急速" + Zp(l0) : kInvalid;
        case 效果码::天火范围:
            return need(1) ? "天火与雷霆的作用范围" + Zp(l0) : kInvalid;
        case 效果码::主动头:
            return "";
        case 效果码::有兵不败:
            // This code has no invalid text: a missing value counts as 0 and gives the opposite
            // rule, defeat once all cities are lost.
            return n >= 1 && l0 > 0 ? "只要拥有部队，游戏就不会失败" : "只要失去所有城市就会失败";
        case 效果码::受技能伤害:
            return need(1) ? "受到技能或范围伤害" + Zp(l0) : kInvalid;
        case 效果码::战斗力:
            return need(1) ? "战斗力" + Dp(l0) : kInvalid;
        case 效果码::攻城战斗力:
            return need(1) ? "攻城战斗力" + Zp(l0) : kInvalid;
        case 效果码::守城战斗力:
            return need(1) ? "守城战斗力" + Zp(l0) : kInvalid;
        case 效果码::野战战斗力:
            return need(1) ? "野战战斗力" + Zp(l0) : kInvalid;
        case 效果码::地形损耗:
            return need(1) ? "地形损耗" + Zp(l0) : kInvalid;
        case 效果码::移动速度:
            return need(1) ? "移动速度" + Zp(l0) : kInvalid;
        case 效果码::城防回复:
            return need(1) ? "城防回复" + Zp(l0) : kInvalid;
        case 效果码::城防效果:
            return need(1) ? "城防效果" + Zp(l0) : kInvalid;
        case 效果码::城防损耗:
            return need(1) ? "城防损耗(失效)" + Zp(l0) : kInvalid;
        case 效果码::攻城时城防:
            return need(1) ? pctOnly("攻城时城防效果" + Zp(l0)) : kInvalid;
        case 效果码::暴击率:
            return need(1) ? "暴击率" + D(l0) : kInvalid;
        case 效果码::暴击伤害:
            return need(1) ? "暴击伤害" + D(l0) : kInvalid;
        case 效果码::胜后回复:
            return need(1) ? "胜利后回复" + Z(l0) + "损失兵力" : kInvalid;
        case 效果码::胜后吸收:
            return need(1) ? "胜利后吸收" + Z(l0) + "击杀兵力" : kInvalid;
        case 效果码::损失换金:
            return need(1) ? "获得战斗损失兵力" + Z(l0) + "的黄金" : kInvalid;
        case 效果码::杀伤换金:
            return need(1) ? "获得战斗杀伤兵力" + Z(l0) + "的黄金" : kInvalid;
        case 效果码::庆典时长:
            if (!need(1)) return kInvalid;
            return pct ? "庆典持续时间" + D(l0) : "庆典持续时间" + D(l0) + "秒";
        case 效果码::庆典黄金:
            return need(1) ? pctOnly("庆典黄金花费" + D(l0)) : kInvalid;
        case 效果码::庆典系数:
            return need(1) ? (pct ? kBug : "庆典花费系数" + D(l0)) : kInvalid;
        case 效果码::赠礼效果:
            return need(1) ? pctOnly("赠送礼物效果" + D(l0)) : kInvalid;
        case 效果码::溢出暴击:
            return need(1) ? pctOnly("溢出的暴击率转化为" + Z(l0) + "的暴击伤害") : kInvalid;
        case 效果码::资源奖励:
            return need(1) ? pctOnly("立即获得资源的奖励效果" + Zp(l0)) : kInvalid;
        case 效果码::受暴击率:
            return need(1) ? pctOnly("受到暴击的概率" + Zp(l0)) : kInvalid;
        case 效果码::受暴击伤害:
            return need(1) ? pctOnly("受到暴击的伤害" + Zp(l0)) : kInvalid;
        case 效果码::固定战斗力:
        case 效果码::敌固定战斗力: {
            if (!need(1)) return kInvalid;
            const std::string side = e.id == 效果码::固定战斗力 ? "我方" : "敌方";
            // One value fixes the strength; two values are the ends of a random range.
            if (n < 2) return side + "战斗力将无视加成固定为" + Zpct(l0);
            return side + "战斗力将无视加成在" + Zpct(l0) + "到" + Zpct(l1) + "范围内随机";
        }
        case 效果码::属性计入: {
            const long a1 = Index(l1), a2 = Index(l2);
            // The values are share, receiving attribute and source attribute, so {0.2, 1, 3} says
            // that a fifth of base attribute 3 counts toward attribute 1. The range test runs
            // before `A`, which keeps -1 from printing as a random attribute.
            if (pct && n >= 3 && a1 >= 0 && a1 < 6 && a2 >= 0 && a2 < 6)
                return "基础" + A(a2) + "的" + S(l0, true, -1) + "计入" + A(a1);
            return kInvalid;
        }
        case 效果码::属性效果: {
            const long a1 = Index(l1);
            return n >= 2 && a1 >= 0 && a1 < 6 ? A(a1) + "效果" + D(l0) : kInvalid;
        }
        case 效果码::敌战斗力上限:
            return need(1) ? "敌方战斗力最高为" + Zpct(l0) : kInvalid;
        case 效果码::首都变化:
        case 效果码::城市变化: {
            if (!need(2)) return kInvalid;
            const std::string where = e.id == 效果码::首都变化 ? "首都" : "城市";
            // A percentage is worded as a share of the maximum, a flat amount as a plain change.
            const std::string cap = pct ? "上限" : "";
            // The second value selects the quantity: 1 troops, 2 population, 4 defence, 5
            // desolation. 3 and other numbers are invalid.
            switch (Index(l1)) {
                case 1:
                    return where + "兵力" + D(l0) + cap;
                case 2:
                    return where + "人口" + D(l0) + cap;
                case 4:
                    return where + "城防" + D(l0) + (e.id == 效果码::城市变化 ? cap : "");
                case 5:
                    // A flat amount of desolation is in hundredths of a percent, so 500 is divided
                    // to 5 and the sign is added by hand, because `D` formats by the flag, which
                    // is false here.
                    return pct ? where + "荒废" + D(l0) : where + "荒废" + D(l0 / 100) + "%";
                default:
                    return kInvalid;
            }
        }
        case 效果码::得黄金:
            return n >= 2 && Index(l1) == 1 ? "黄金" + D(l0) : kInvalid;
        case 效果码::得属性: {
            if (!need(2)) return kInvalid;
            const long a = Index(l1);
            // Here -1 is accepted as a random attribute and 0 to 5 name one; the rest is rejected
            // before it can reach the lookup.
            if (a == -1) return "获得" + D(l0) + "随机属性";
            if (a >= 0 && a < 6) return "获得" + D(l0) + A(a);
            return kInvalid;
        }
        case 效果码::属性机会: {
            if (!need(2)) return kInvalid;
            const long a = Index(l1);
            std::string tail;
            // Both extra values are needed for the scaling note, and a third value of 0 switches
            // it off. With 10 and 10 the note reads ×10/(10+attribute), which halves the chance
            // once the attribute is 10.
            if (n >= 4 && l2 != 0) tail = "，概率需要×" + NText(l2) + "/(" + NText(l3) + "+" + A(a) + ")";
            if (a == -1) return "有" + Z(l0) + "概率提高1随机属性" + tail;
            if (a >= 0 && a < 6) return "有" + Z(l0) + "概率提高1" + A(a) + tail;
            return kInvalid;
        }
        case 效果码::开庆典: {
            if (!need(2)) return kInvalid;
            std::string kind;
            switch (Index(l1)) {
                case 1:
                    kind = "秒的丰收庆典";
                    break;
                case 2:
                    kind = "秒的战争庆典";
                    break;
                case 3:
                    kind = "秒的国家庆典";
                    break;
                default:
                    return kInvalid;
            }
            std::string prefix;
            // Without a positive third value the festival is certain and gets no prefix. A
            // positive fourth value makes the chance shrink with the number of festivals: 0.5 and
            // 4 describe 0.5 × 4/(4+festivals), so 0.25 after four.
            if (n >= 3 && l2 > 0) {
                if (n >= 4 && l3 > 0)
                    prefix = "有" + S(l2, true, -1) + "×" + NText(l3) + "/(" + NText(l3) + "+庆典数)的概率";
                else
                    prefix = "有" + S(l2, true, -1) + "的概率";
            }
            return prefix + "开启" + Zn(l0) + kind;
        }
        case 效果码::免费建筑:
            if (!need(1)) return kInvalid;
            // The building index comes first here and the chance second, unlike the building cost
            // text, where the index is the second value.
            return n < 2 ? "免费获得" + B(Index(l0)) : "有" + Zpct(l1) + "概率免费获得" + B(Index(l0));
        case 效果码::技能冷却:
        case 效果码::奖励时间: {
            if (!need(1)) return kInvalid;
            const std::string what = e.id == 效果码::技能冷却 ? "下次主动技能冷却" : "下次奖励时间";
            // A percentage needs no unit; a flat change is in seconds.
            const std::string unit = pct ? "" : "秒";
            if (n < 2) return what + D(l0) + unit;
            return "有" + Zpct(l1) + "概率令" + what + D(l0) + unit;
        }
        case 效果码::范围伤害: {
            // A radius of 0 or less makes the whole effect invalid, while the damage parts that
            // follow are optional and printed only when positive. The values {3, 100, 0.1, 0, 0,
            // 2, 1} give radius 3 and 100 plus a 10% proportion, skip the kill and loss parts, and
            // add 2 × attribute 1.
            if (!(n >= 2 && l0 > 0)) return kInvalid;
            std::string s = "对附近" + Zn(l0) + "范围非己方部队造成";
            if (l1 > 0) s += S(l1, false, -1);
            if (n >= 3 && l2 > 0) s += "+" + S(l2, true, -1) + "比例";
            if (n >= 4 && l3 > 0) s += "+" + S(l3, true, -1) + "×杀伤";
            if (n >= 5 && l(4) > 0) s += "+" + S(l(4), true, -1) + "×伤亡";
            // This part needs both its factor and its attribute index, hence seven values. -1 is
            // turned into -2 because a random attribute makes no sense as a multiplier; it then
            // reads as unknown.
            if (n >= 7) s += "+" + S(l(5), false, -1) + "×" + A(Index(l(6)) == -1 ? -2 : Index(l(6)));
            return s + "的伤害";
        }
        case 效果码::范围加减速:
            if (!(n >= 2 && l0 > 0)) return kInvalid;
            // The sign also chooses who is affected: a positive change is described for the
            // player's own troops, and zero or a negative one for the others.
            return "令附近" + Zn(l0) + "范围内" + (l1 > 0 ? "己方部队速度" : "非己方部队速度") + D(l1);
        case 效果码::范围撤退:
            if (!(n >= 1 && l0 > 0)) return kInvalid;
            return "令附近" + S(l0, false, 2) + "范围内逼近的非己方部队撤退";
        case 效果码::城市持续:
        case 效果码::废土:
            return "";
        case 效果码::复制技能:
            return "复制玩家通用/首都技能";
        case 效果码::停战:
            if (!need(1)) return kInvalid;
            // The first value is a number of months, printed as a whole number; the optional
            // second one is the chance.
            return n < 2 ? "停战" + IText(l0) + "月" : "有" + Zpct(l1) + "概率停战" + IText(l0) + "月";
        case 效果码::霸主:
        case 效果码::封锁:
        case 效果码::猎犬:
        case 效果码::炎主:
        case 效果码::雷主:
        case 效果码::孽火:
        case 效果码::疫主:
            return "";
        case 效果码::败后进度:
            return need(1) ? "被击败后的进度奖励" + Tool::去零保留1(l0, true, true) : kInvalid;
        case 效果码::败后奖励:
            return "被击败后结算时获得更多奖励";
        case 效果码::免野战:
            return need(1) ? "有" + Zpct(l0) + "概率不会触发野战" : kInvalid;
        case 效果码::守城退敌:
            if (!need(3)) return kInvalid;
            // Three values in order: the strength ratio that triggers it, the chance and the
            // cooldown in seconds.
            return "守城时若兵力少于敌人的" + S(l0, true, 1) + "，有" + S(l1, true, 0) +
                   "概率使敌人撤退，冷却" + S(l2, false, 0) + "秒";
        case 效果码::野战秒杀:
            if (!need(3)) return kInvalid;
            return "当你的城市少于敌人" + S(l0, false, 1) + "座及以上时，野战有" + S(l1, true, 0) +
                   "概率秒杀敌人，冷却" + S(l2, false, 1) + "秒";
        case 效果码::攻陷撤退:
            return need(1) ? "(失效)攻陷城市后令" + S(l0, false, 1) + "范围内非已方部队撤退" : kInvalid;
        case 效果码::接管城市:
            return need(1)
                       ? "如果你的盟友比你抢先攻陷一座城市，你有" + S(l0, true, 0) + "概率接管该城及盟友部队"
                       : kInvalid;
        case 效果码::城破逃亡:
            if (!need(1)) return kInvalid;
            // The second value is optional and adds the population that flees along with the
            // troops.
            return "你的城市被攻陷后，最多" + S(l0, false, 0) + "的部队" +
                   (n < 2 ? std::string() : "和最多" + S(l1, false, 0) + "人口") + "会逃往最近的己方城市";
        case 效果码::歼敌减冷却:
            return need(1) ? "(失效)野战消灭敌方部队令技能cd-" + S(l0, false, 1) + "秒" : kInvalid;
        case 效果码::攻陷募兵:
            return need(1) ? "(失效)攻陷城市后会立刻募集" + S(l0, false, -1) + "部队" : kInvalid;
        case 效果码::歼敌得金:
            // The value is gold per person killed, scaled for reading: 0.05 prints as 50 gold per
            // 1000.
            return need(1) ? "(失效)每消灭1000人获得" + S(l0 * 1000, false, 0) + "黄金" : kInvalid;
        case 效果码::必定暴击:
            return need(1)
                       ? "(失效)当你城市的守军少于敌人" + S(l0, true, 1) + "时，必定暴击，并且暴击伤害+100%"
                       : kInvalid;
        case 效果码::攻陷加快奖励:
            return need(1) ? "(失效)攻陷城市后加快新奖励获取" + S(l0, false, -1) + "秒" : kInvalid;
        case 效果码::城破伤敌:
            return need(1) ? "(失效)城市被攻陷时对附近敌人造成伤亡" + S(l0, true, 1) + "的伤害" : kInvalid;
        case 效果码::驱逐人口:
            if (!need(2)) return kInvalid;
            // The displayed share is held between 0 and 0.5, so a stored 0.8 still reads as half
            // the population.
            return "攻陷城市后会驱逐" + S(std::clamp(l0, 0.f, 0.5f), true, 1) + "人口并获得" +
                   S(l1, true, 1) + "损失人口的黄金";
        case 效果码::旧天火:
            if (!need(3)) return kInvalid;
            return "(失效)天火: 召唤密集火雨消灭守军及附近军队，时长" + F1(l1) + "秒，威力" + F0(l0) +
                   "，范围" + F1(l2);
        case 效果码::旧瘟疫:
            return need(2) ? "(失效)瘟疫:释放瘟疫消灭守军和人口，时长" + F1(l1) + "秒，威力" + F0(l0)
                           : kInvalid;
        case 效果码::旧雷霆:
            if (!need(3)) return kInvalid;
            return "(失效)雷霆:在城市周围释放雷霆伤害附近军队，时长" + F1(l1) + "秒，威力" + F0(l0) +
                   "，范围" + F1(l2);
        case 效果码::旧业火:
            return need(2) ? "(失效)业火:释放业火破坏守军和城防，时长" + F1(l1) + "秒，威力" + F0(l0)
                           : kInvalid;
        case 效果码::旧赐福:
            return need(2) ? "(失效)赐福:  移除并防止天灾、增加人口，加快降低荒废度,时长" + F1(l1) +
                                 "秒，威力" + F0(l0)
                           : kInvalid;
        case 效果码::旧天禄:
            return need(2) ? "(失效)天禄: 增加城市征兵效率，时长" + F1(l1) + "秒，威力" + F0(l0) : kInvalid;
        case 效果码::旧破军:
            return need(2) ? "(失效)破军: 增加城市防御能力，时长" + F1(l1) + "秒，威力" + F0(l0) : kInvalid;
        case 效果码::旧迷魂:
            return need(2) ? "(失效)迷魂: 令所有前来此城的军队返回，时长" + F1(l1) + "秒" : kInvalid;
        default:
            return "";
    }
}

// Gives the lead-in placed before the effect text. `x1` and `x2` change meaning with the condition
// code, and `正` usually switches between a condition and its opposite; codes that have no opposite
// ignore it.
std::string 描述(const 条件& c) {
    const int x1 = c.x1, x2 = c.x2;
    const bool z = c.正;
    switch (c.id) {
        case 条件码::城数:
            if (!z) return "每比" + IText(x1) + "城少一座城市，";
            // A cap of 90 cities or more is treated as no cap and left out of the text.
            return x1 >= 90 ? "每拥有一座城市，" : "每拥有一座城市(" + IText(x1) + "城时最大)，";
        case 条件码::月数:
            return z ? "每经过一个月(第" + IText(x1) + "月时最大)，"
                     : "每比开局第" + IText(x1) + "月早一个月，";
        case 条件码::城数门槛:
            // The threshold itself counts as met on both sides, so the text shifts it by one: 5
            // reads "more than 4" when positive and "fewer than 6" when negative. A negative
            // threshold of 1 gets its own wording for a single city.
            if (z) return "拥有城市多于" + IText(x1 - 1) + "座时，";
            return x1 == 1 ? "只拥有一座城市时，" : "拥有城市少于" + IText(x1 + 1) + "座时，";
        case 条件码::时间门槛:
            return "开局第" + IText(x1) + (z ? "月之后，" : "月之前，");
        case 条件码::城数比: {
            // `x2` is an offset added to the city count. With 10 and 5 the positive form is
            // ×(cities+5)/10 and the negative form is the inverse, ×10/(cities+5).
            const std::string w = x2 != 0 ? "(城数+" + IText(x2) + ")" : "城数";
            return z ? "随着城市数量增加(×" + w + "/" + IText(x1) + ")，"
                     : "随着城市数量降低(×" + IText(x1) + "/" + w + ")，";
        }
        case 条件码::每城均分:
            return "平均分配给你拥有的每座城市，";
        case 条件码::有建筑:
            return "对拥有" + B(x1) + "的城市，";
        case 条件码::建筑种类:
            return "对" + B(x1) + "建筑，";
        case 条件码::我方地形:
            return x1 == -1 ? "部队经过任意地形时，" : "部队经过" + Tn(x1) + "地形时，";
        case 条件码::敌方地形:
            return x1 == -1 ? "对经过任意地形的敌人，" : "对经过" + Tn(x1) + "地形的敌人，";
        case 条件码::城数领先:
            return std::string(z ? "每比敌人多一座城市" : "每比敌人少一座城市") +
                   (x1 < 91 ? "(相差" + IText(x1) + "城时最大)，" : "，");
        case 条件码::领先门槛:
            return std::string(z ? "城市数比敌人多" : "城市数比敌人少") + IText(x1 - 1) + "座以上时，";
        case 条件码::兵种对阵:
            // -1 on either side means no restriction for that side, so only the restricted sides
            // are named; with both at -1 nothing is left to say and the text is empty.
            if (x1 != -1 && x2 != -1) return "我方" + U(x1) + "与敌方" + U(x2) + "战斗时，";
            if (x1 != -1) return "我方" + U(x1) + "，";
            if (x2 != -1) return "与敌方" + U(x2) + "战斗时，";
            return "";
        case 条件码::兵种地形:
            return "我方" + U(x1) + "经过" + Tn(x2) + "地形时，";
        case 条件码::兵种对地形敌:
            return "我方" + U(x1) + "对经过" + Tn(x2) + "地形的敌人，";
        case 条件码::我方兵种:
            return "我方" + U(x1) + "，";
        case 条件码::敌方兵种:
            return "与敌方" + U(x1) + "战斗时，";
        case 条件码::所在地形:
            return "对" + Tn(x1) + "地形，";
        case 条件码::兵营:
            return "对" + U(x1) + "兵营，";
        case 条件码::战况:
            // 1, 2 and 3 are siege, defence and field battle; 4, 5 and 6 are the pairs siege or
            // defence, siege or field, and defence or field.
            switch (x1) {
                case 1:
                    return "攻城时，";
                case 2:
                    return "守城时，";
                case 3:
                    return "野战时，";
                case 4:
                    return "攻城或守城时，";
                case 5:
                    return "攻城或野战时，";
                case 6:
                    return "守城或野战时，";
                default:
                    return "，";
            }
        case 条件码::势力计数:
            switch (x1) {
                case 1:
                    return "每击杀一万人";
                case 2:
                    return "每损失一万人，";
                case 3:
                    return "每攻克一座城市，";
                case 4:
                    return "每被攻克一座城市，";
                case 5:
                    return "每拥有一万黄金，";
                case 6:
                    return "每建造过一个建筑，";
                case 7:
                    return "每有一个盟友，";
                case 8:
                    return "每次杀伤大于1000的暴击，";
                default:
                    return "，";
            }
        case 条件码::本城存量:
        case 条件码::敌城存量: {
            const std::string in = c.id == 条件码::本城存量 ? "本城内" : "敌城内";
            switch (x1) {
                case 1:
                    return in + "每拥有1000士兵，";
                case 2:
                    return in + "每拥有一万人口，";
                case 3:
                    return in + "每有一个建筑，";
                case 4:
                    return in + "每有1%荒废度，";
                default:
                    return "，";
            }
        }
        case 条件码::进度计数:
            switch (x1) {
                case 1:
                    return "本局每选择过一次技能，";
                case 2:
                    return "本局每举行过一次庆典，";
                case 3:
                    return "每使用一次技能，";
                default:
                    return "，";
            }
        case 条件码::领袖属性:
            // `x1` counts attributes from 1 while the name table counts from 0, so 1 names entry
            // 0. Values outside 1 to 6 leave a bare comma.
            return x1 >= 1 && x1 <= 6 ? "每拥有一点" + A(x1 - 1) + "，" : "，";
        case 条件码::部队:
            switch (x1) {
                case 1:
                    return "每有1000部队兵力，";
                case 2:
                    return "每有100%部队速度，";
                case 3:
                    return "每有100%额外部队速度，";
                default:
                    return "，";
            }
        case 条件码::敌方势力: {
            // The query is tested before the call because it is empty until one is installed. No
            // query, a negative id and an id the query does not know share the same invalid text.
            auto name = FactionNames() && x1 >= 0 ? FactionNames()(x1) : std::nullopt;
            return name ? "与" + *name + "势力作战时" : "无效，";
        }
        case 条件码::庆典: {
            const std::string no = z ? "" : "非";
            // 0 stands for a festival of whatever kind and is handled before the table lookup, so
            // entry 0 of the festival names is never used here.
            if (x1 == 0) return no + "庆典期间，";
            auto name = x1 >= 1 ? 庆典名(x1) : std::nullopt;
            return name ? no + *name + "期间，" : "bug，";
        }
        case 条件码::亲征:
            return z ? "领袖亲征时，" : "非领袖亲征时，";
        case 条件码::敌亲征:
            return z ? "面对亲征的敌人，" : "面对非亲征的敌人，";
        case 条件码::首都:
            return z ? "在你的首都，" : "在你的非首都城市，";
        case 条件码::敌首都:
            return z ? "进攻敌方首都时，" : "进攻敌方非首都城市时，";
        case 条件码::建成建筑:
            return "修建建筑时，";
        case 条件码::攻占城市:
            return "攻占城市时，";
        case 条件码::失去城市:
            return "失去城市时，";
        case 条件码::开局:
            return "游戏开局时，";
        case 条件码::立即奖励:
            return "立刻，";
        case 条件码::每年:
            return "每度过一年，";
        case 条件码::亲征歼敌:
            return "亲征部队野战消灭敌军时，";
        case 条件码::歼敌:
            return "野战消灭敌军时，";
        case 条件码::大暴击:
            return "暴击伤害大于1000时，";
        case 条件码::灭国:
            return "消灭一个势力时，";
        case 条件码::领袖获胜:
            return "亲征胜利时，";
        case 条件码::施放技能:
            return "使用技能时，";
        case 条件码::获得技能:
            return "获得技能时，";
        case 条件码::主动技能:
            return "使用此技能时，";
        case 条件码::兵力比较:
            return std::string(z ? "兵力多于敌人" : "兵力少于敌人") + IText(x1) + "%时，";
        case 条件码::优势比:
            if (x1 == 2) return z ? "根据兵力优势倍数，" : "根据兵力劣势倍数，";
            if (x1 == 1) return z ? "根据部队移速优势倍数，" : "根据部队移速劣势倍数，";
            return "无效，";
        case 条件码::战损比: {
            // `x1` holds the ratio in hundredths: 150 prints as 1.5.
            const std::string r = NText(static_cast<float>(x1) / 100.f);
            return z ? "随战损比增加(×(战损比" + r + "))" : "随战损比减少(×(" + r + "-战损比))";
        }
        case 条件码::总量幂:
            // The resource is chosen by `x2` here, not by `x1` as in the counting conditions
            // above.
            switch (x2) {
                case 1:
                    return "随拥有黄金而增加，";
                case 2:
                    return "随拥有兵力而增加，";
                case 3:
                    return "随拥有人口而增加，";
                default:
                    return "无效，";
            }
        case 条件码::概率:
            // `x1` is a whole percentage, so 25 becomes 0.25 before formatting.
            return "有" + S(static_cast<float>(x1) * 0.01f, true, -1) + "概率，";
        case 条件码::城数接近:
            return "根据与敌人城市数的接近程度，";
        case 条件码::本城门槛: {
            // The two forms are exact complements: a city sitting right on the threshold meets
            // only the negative one. `x1` selects the quantity and `x2` is the threshold.
            const std::string cmp = z ? ">" : "<=";
            switch (x1) {
                case 1:
                    return "城内兵力" + cmp + IText(x2) + "时，";
                case 2:
                    return "城内人口" + cmp + IText(x2) + "时，";
                case 3:
                    return "城内建筑数量" + cmp + IText(x2) + "时，";
                // Desolation is stored as 100 × percent.
                case 4:
                    return "城内荒废度" + cmp + Tool::显示(static_cast<float>(x2) / 100.f, true) + "时，";
                default:
                    return "，";
            }
        }
        default:
            return "";
    }
}

// Active skills are told by a sentence per id, with numbers picked from fixed positions in their
// effects. Reordering the effects or values of such a skill changes which number lands in which
// place, so the positions here must be kept in step with the catalogue rows.
std::string 主动desc(const 技能& j) {
    // Gives nothing when the effect index is past the end, the effect is null or its list is too
    // short, so each case can test all its numbers before it formats them.
    auto value = [&](int effect, int k) -> std::optional<float> {
        if (effect >= j.效果s.Count()) return std::nullopt;
        auto& e = (*j.效果s)[static_cast<size_t>(effect)];
        if (!e || k >= e->l.Count()) return std::nullopt;
        return (*e->l)[static_cast<size_t>(k)];
    };
    auto dur = value(0, 1);
    const std::string x = S(j.x, true, -1);
    // Reads `dur` without a test, so it may only be called after a case has checked it. Cases 3007
    // and 3008 show no duration and do not need one.
    auto d = [&] { return S(*dur, false, -1); };
    switch (j.id) {
        case 3000: {
            auto r = value(2, 0);
            if (!dur || !r) return kBug;
            return "召唤密集火雨破坏城防并消灭守军及附近军队,时长" + d() + "秒,范围" + S(*r, false, -1) +
                   ",增幅" + x;
        }
        case 3001:
            if (!dur) return kBug;
            return "释放瘟疫消灭人口及守军,时长" + d() + "秒,增幅" + x;
        case 3002: {
            auto r = value(1, 0);
            if (!dur || !r) return kBug;
            return "召唤雷霆减速并消灭城市附近军队,时长" + d() + "秒,范围" + S(*r, false, -1) + ",增幅" + x;
        }
        case 3003:
            if (!dur) return kBug;
            return "释放业火破坏城防并消灭守军,时长" + d() + "秒,增幅" + x;
        case 3004:
            if (!dur) return kBug;
            return "为城市赐福持续增加人口并降低荒废,时长" + d() + "秒,增幅" + x;
        case 3005: {
            auto a = value(1, 0);
            if (!dur || !a) return kBug;
            // The displayed rate is twice the stored value: 50 reads as 100 per second.
            return "为城市激励持续增加兵力,时长" + d() + "秒,每秒" + S(2 * *a, false, 0);
        }
        case 3006: {
            auto a = value(1, 0);
            if (!dur || !a) return kBug;
            return "增加城市" + S(*a, true, 0) + "防御力,时长" + d() + "秒";
        }
        case 3007: {
            auto r = value(1, 0);
            if (!r) return kBug;
            return "令" + S(*r, false, -1) + "范围内非己方部队恐惧而逃离";
        }
        case 3008: {
            // The second effect holds all three numbers: population loss, gold share and
            // desolation. The loss is stored without its minus sign, which is added when it is
            // printed.
            auto people = value(1, 0), gold = value(1, 1), waste = value(1, 2);
            if (!people || !gold || !waste) return kBug;
            return "增加" + Zpct(*waste) + "荒废并废弃所选己方城市, 使人口" +
                   Tool::去零保留1(-*people, true, true) + ", 获得损失人口" + Zpct(*gold) +
                   "的黄金并降低城防";
        }
        default:
            return kBug;
    }
}

// The category test on the id comes first, because traits with their own line and active skills
// leave early and never reach the general text of conditions and effects.
std::string 描述(const 技能& j, bool 奖励, int) {
    if (类别(j.id) == 技能类别::天道) {
        const auto& des = 技能池::天道Des();
        const int k = j.id - 技能id::天道;
        // A trait line is returned alone, without the level mark or the reward label. Only the
        // upper end is tested, so this relies on `类别` giving this category to no id below 6000.
        if (k < static_cast<int>(des.size())) return des[static_cast<size_t>(k)];
        // A trait without a line of its own is told by its conditions and effects below.
    }
    // Level 1 is the plain skill and has no mark; level 3 shows "[+2]".
    std::string s = j.lv >= 2 ? "[+" + IText(j.lv - 1) + "]" : "";
    if (奖励) s += 技能池::GetD0(j.id);
    if (类别(j.id) == 技能类别::主动) return s + 主动desc(j);
    if (j.条件s)
        for (auto& c : *j.条件s)
            if (c) s += 描述(*c);
    if (j.效果s)
        for (size_t i = 0; i < j.效果s->size(); i++) {
            auto& e = (*j.效果s)[i];
            if (!e) continue;
            // The separator depends on the position in the list, so the first effect follows the
            // conditions directly.
            if (i > 0) s += "，";
            s += 描述(*e);
        }
    return s;
}

// Gathers sample strings from the text functions, the label tables and the icons. Repeats are
// kept; "通用", for one, is both a category and a school name.
std::vector<std::string> 技能文字() {
    // Must run before `全部`, which lists building rows only once that pool has been filled;
    // otherwise their texts would be absent from the result.
    技能池::建筑技能池();
    // These fallback pieces are listed by hand because rows with valid values do not produce them,
    // and the level mark is listed in its two fixed halves.
    std::vector<std::string> out = {kInvalid,   kBug,   "无效，",   "bug，",    "未知建筑", "未知属性",
                                    "未知兵种", "未知", "任意兵种", "随机属性", "[+",       "]"};
    for (auto name : 技能模板::mode名) out.emplace_back(name);
    for (auto name : 技能模板::流派名) out.emplace_back(name);
    for (auto name : 技能池::特效()) out.emplace_back(name);
    for (auto& line : 技能池::天道Des()) out.push_back(line);
    // Icon glyphs come from the picture names, so every table entry covers them without a lookup per skill.
    for (auto& [code, name] : 技能池::skillPic()) out.push_back(图标(name, 技能类别::通用).字);
    for (auto name : 技能池::流派Pic()) out.push_back(图标(name, 技能类别::通用).字);
    out.push_back(图标("天禄", 技能类别::通用).字);  // the fallback icon
    for (const 技能模板* t : 技能池::全部()) {
        // A temporary skill at the row's base strength stands in for a drawn one, so the row can
        // go through the same `描述` as a live skill.
        技能 j(t->id, t->x0, t->效果s, t->条件s);
        out.push_back(描述(j, true));
        out.push_back(技能池::GetD(t->id));
        // Conditions are added on their own as well, since the text of an active skill or of a
        // trait with its own line leaves them out.
        if (j.条件s)
            for (auto& c : *j.条件s) out.push_back(描述(*c));
    }
    return out;
}

}  // namespace fh
