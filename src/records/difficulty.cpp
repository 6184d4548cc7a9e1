/*
 * Looks up the attribute bonuses of a difficulty and builds the texts that name and describe it.
 * Row picks a line from one of two tables of equal length; Des reads that line, starts with the
 * name from 难度名 and appends the bonuses that apply. The wording sits in two constant arrays, which
 * Texts also returns, so a changed text reaches both uses.
 */
#include "records/difficulty.h"

#include <algorithm>

#include "records/tool.h"

namespace fh {

namespace {

constexpr std::array<std::string_view, 12> kGrades{"士伍", "军侯", "司马", "都尉", "校尉", "中郎将",
                                                   "刺史", "州牧", "郡王", "皇帝", "天神", "炼狱"};
// Picked by position in 难度名 and Des, so inserting or reordering entries means changing the indexes
// there.
constexpr std::string_view kLines[] = {"难度",
                                       "重天",
                                       "\r\n玩家初始属性点+",
                                       "\r\nai初始属性点+",
                                       "\r\nai每年属性点+",
                                       "\r\n盟友属性点效果+10%",
                                       "\r\n盟友属性点效果-",
                                       "%"};

}  // namespace

// The player's bonus falls to 0 at row 3, where neither side starts with points; from row 4 on
// only the computer leaders have a starting bonus.
const std::array<难度等级, 难度等级::kLevels> 难度等级::战役{{
    {30, 0, 0.5f},
    {20, 0, 1},
    {10, 0, 1.5f},
    {0, 0, 2},
    {0, 10, 2.2f},
    {0, 25, 2.4f},
    {0, 40, 2.6f},
    {0, 55, 2.8f},
    {0, 70, 3},
    {0, 85, 3.2f},
    {0, 100, 3.5f},
}};

const std::array<难度等级, 难度等级::kLevels> 难度等级::自由{{
    {25, 0, 1},
    {10, 0, 1.3f},
    {0, 0, 1.6f},
    {0, 15, 1.9f},
    {0, 30, 2.2f},
    {0, 45, 2.5f},
    {0, 60, 2.8f},
    {0, 75, 3.1f},
    {0, 90, 3.4f},
    {0, 105, 3.7f},
    {0, 120, 4},
}};

// Clamping comes before the cast because a negative int would turn into a huge size_t: -3 gives
// row 0 and 15 gives row 10.
const 难度等级& 难度等级::Row(int lv, bool 自由征服) {
    // The level screen offers 0..10 only; a stray grade takes the nearest row instead of reading past it.
    size_t i = static_cast<size_t>(std::clamp(lv, 0, kLevels - 1));
    return 自由征服 ? 自由[i] : 战役[i];
}

std::string 难度等级::难度名(int n, bool nd, bool td) {
    // Tiers count from one while n counts from zero, so n = 2 gives "三重天"; nd has no effect on
    // this branch.
    if (td) return Tool::Convert(n + 1) + std::string(kLines[1]);
    std::string s(n >= 0 && n <= 10 ? kGrades[n] : kGrades[11]);
    if (nd) s += kLines[0];
    return s;
}

std::string 难度等级::Des(int lv, bool 自由征服) {
    const 难度等级& row = Row(lv, 自由征服);
    std::string s = 难度名(lv, true, false);
    if (row.玩家加成 > 0) s += std::string(kLines[2]) + std::to_string(row.玩家加成);
    if (row.ai加成 > 0) s += std::string(kLines[3]) + std::to_string(row.ai加成);
    s += std::string(kLines[4]) + Tool::Shortest(row.ai年度);
    if (lv == 0) s += kLines[5];
    // The penalty grows by a tenth per level from level 2: lv = 5 passes 0.4. Level 1 gets neither
    // ally line.
    if (lv >= 2) s += std::string(kLines[6]) + Tool::显示1(static_cast<float>(lv - 1) * 0.1f, true, 0);
    return s;
}

std::vector<std::string_view> 难度等级::Texts() {
    std::vector<std::string_view> out(kGrades.begin(), kGrades.end());
    out.insert(out.end(), std::begin(kLines), std::end(kLines));
    return out;
}

}  // namespace fh
