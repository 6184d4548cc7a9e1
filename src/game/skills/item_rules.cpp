/*
 * Supplies the pictures, texts and use actions of items by id, from tables built on first use plus
 * rules for the essence and seal id ranges. 使用 and 全部使用 look an id up in their action tables and
 * run what they find. The two actions for item 200 follow one order: load the record, remove the
 * items, draw and add essences, save, and only then notify the screen.
 */
#include "game/skills/item_rules.h"

#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

constexpr int 五彩精魂 = 200;
// Essence ids run from 精魂起始 in the order of 文字::将名, so the offset into the range is also the index
// of the leader's name.
constexpr int 精魂数 = static_cast<int>(文字::将名.size());

const char* const kEssencePics[] = {"神魂紫", "神魂金", "神魂绿", "精魂红", "精魂粉", "精魂原",
                                    "精魂紫", "精魂黄", "精魂蓝", "精魂绿", "神魂蓝", "神魂红"};
// A leader name added without a picture stops the build instead of letting itemPic read past the
// array.
static_assert(std::size(kEssencePics) == 文字::将名.size());

// The last character of a UTF-8 text.
std::string 末字(std::string_view s) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For a text ending in
    // 彩, bytes E5 BD A9, it stops at E5 and keeps all three. An empty text gives an empty result.
    size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return std::string(s.substr(i));
}

struct 一批 {
    int e, m;
};
一批 抽精魂() {
    const int e = Random::Range(精魂起始, 精魂起始 + 精魂数);
    return {e, Random::Range(80, 320)};
}

}  // namespace

// Filled once and then shared, so the reference stays valid for callers such as GetPic.
const std::map<int, std::string>& Item规则::itemPic() {
    static const std::map<int, std::string> pics = [] {
        std::map<int, std::string> m{{1, "将印"},    {2, "钥匙"},           {3, "混沌石"}, {5, "绿卷轴"},
                                     {6, "蓝卷轴"},  {7, "紫卷轴"},         {8, "金卷轴"}, {9, "赤卷轴"},
                                     {10, "彩卷轴"}, {五彩精魂, "五彩精魂"}};
        for (int i = 0; i < 精魂数; i++) m[精魂起始 + i] = kEssencePics[i];
        return m;
    }();
    return pics;
}

const std::map<int, std::string>& Item规则::itemDesc() {
    static const std::map<int, std::string> desc{
        {1, "铭刻着龙兽图腾的青铜将印；结束游戏后获得的资源，可用于刷新局内奖励。"},
        {2,
         "流转着玄奥气息的神秘钥匙；开启天道试炼所必需的道具，完成试炼后将获得能够增强领袖能力的天道印记。"},
        {3,
         "一枚于鸿蒙未判时凝结的纯粹道源；能剥离角色身上的天道印记，将其复还为先天之形。("
         "无法剥离生效中的祖龙道印)"},
        {5, "一方铭刻着山川脉络的灵木文书；可以召唤到属性成长至少为<尉>级别的将领。"},
        {6, "一卷绘有流云青霄纹路的策命文书；可以召唤到属性成长至少为<将>级别的将领。"},
        {7, "一道镌刻着紫微星垣轨迹的天机符册；可以召唤到属性成长至少为<帅>级别的将领。"},
        {8, "一卷由昊天所授、以金光篆写的无上诏令；可以召唤到属性成长至少为<王>级别的将领。"},
        {9, "一道烙印着赤帝巡狩御驾的神迹图卷；可以召唤到属性成长至少为<帝>级别的将领。"},
        {10, "一方承载着混沌初开时天地敕令的造化之轴；可以召唤到属性成长至少为<神>级别的将领。"},
        {五彩精魂, "使用后会获得随机种类、随机数量的精魂。"},
    };
    return desc;
}

const std::map<int, std::string>& Item规则::缩写() {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> m{{五彩精魂, "彩"}};
        for (int i = 0; i < 精魂数; i++) m[精魂起始 + i] = 末字(文字::将名[static_cast<size_t>(i)]);
        return m;
    }();
    return names;
}

const std::map<int, Item规则::动作>& Item规则::效果() {
    static const std::map<int, 动作> actions = [] {
        std::map<int, 动作> m;
        // x is captured by value, since the action runs long after the loop variable is gone.
        for (int x = 5; x <= 10; x++) m[x] = [x] { 通知().抽奖ShowX(x); };
        m[五彩精魂] = 开五彩精魂;
        return m;
    }();
    return actions;
}

const std::map<int, Item规则::动作>& Item规则::效果2() {
    // Item 200 alone has a use-all action; 全部使用 returns false for the scrolls.
    static const std::map<int, 动作> actions{{五彩精魂, 全开五彩精魂}};
    return actions;
}

// The generated ranges are tested before the fixed table, and an id found in neither gives an
// empty text.
std::string Item规则::GetDesc(int id) {
    if (id >= 精魂起始 && id < 精魂起始 + 精魂数)
        return "领袖[" + std::string(文字::将名[static_cast<size_t>(id - 精魂起始)]) +
               "]分解后得到的精魂,用来给同名领袖升级或更换技能";
    if (id >= 10000 && id <= 19999) {
        const int k = 印记种类(id), t = 印记阶(id);
        std::string s = "天道试炼中获得的天道印记, 镌刻着神兽";
        s += k <= 6 ? Item::Beast(k) : "混沌";
        // Kinds up to 5 index the attribute names, kind 6 raises the level cap, and higher kinds
        // get no bonus sentence. A kind 6 seal of tier 3 names a top level of 基础等级上限 + 6.
        if (k <= 5)
            s += ", 可以使领袖的" + std::string(文字::能力[static_cast<size_t>(k)]) + "+" +
                 std::to_string(t) + "。";
        else if (k == 6)
            s += ", 可以使领袖的等级上限+1, 最高" + std::to_string(基础等级上限 + 2 * t) + "级。";
        // A seal of the highest tier has nothing to merge into, so the hint is left off.
        if (t < Item::maxBL) s += "每五道印记可以合成一道更高级印记。";
        return s;
    }
    auto it = itemDesc().find(id);
    return it != itemDesc().end() ? it->second : "";
}

std::string Item规则::GetPic(int id) {
    // The table comes first, so a picture entered for a seal id would override its beast.
    auto it = itemPic().find(id);
    if (it != itemPic().end()) return "物品/" + it->second;
    if (id >= 10000 && id <= 19999) {
        const int k = 印记种类(id);
        return std::string("物品/") + (k <= 6 ? Item::Beast(k) : "青龙");
    }
    return "Skill/pic/问号";
}

// True says that an action exists and was run, not that an item was spent: the action may still
// give up, for instance when the record cannot be loaded.
bool Item规则::使用(int id) {
    auto it = 效果().find(id);
    if (it == 效果().end()) return false;
    it->second();
    return true;
}

bool Item规则::全部使用(int id) {
    auto it = 效果2().find(id);
    if (it == 效果2().end()) return false;
    it->second();
    return true;
}

void Item规则::开五彩精魂() {
    bool loaded;
    auto pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    // One load, one save: the item spent and the batch gained are kept together or not at all.
    if (!Item::Remove(五彩精魂, 1, pd)) return;
    const auto b = 抽精魂();
    if (auto r = Item::Add(pd, {b.e, b.m}); !r) Log::Error("精魂入库失败：" + r.message());
    // The messages follow the save, so a failed save announces no gain.
    if (!保存档案(pd)) return;
    通知().上升变淡Show(GetPic(b.e), std::to_string(b.m), Item::Name(b.e), true);
    通知().仓库Update左(五彩精魂);
}

void Item规则::全开五彩精魂() {
    bool loaded;
    auto pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    // The count is taken before the removal, because it also sets the number of batches drawn
    // below.
    const int c = Item::GetNum(五彩精魂, pd);
    if (c <= 0) return;
    if (!Item::Remove(五彩精魂, c, pd)) return;
    // Only the total is shown: batches of 100, 200 and 300 are announced as 600. 64 bits keep a
    // large stack from overflowing it.
    int64_t sum = 0;
    for (int i = 0; i < c; i++) {
        const auto b = 抽精魂();
        sum += b.m;
        if (auto r = Item::Add(pd, {b.e, b.m}); !r) Log::Error("精魂入库失败：" + r.message());
    }
    if (!保存档案(pd)) return;
    通知().上升变淡Show文字("获得各类精魂" + std::to_string(sum), Color{1, 235.f / 255, 4.f / 255, 1});
    通知().仓库Update左(-1);
}

}  // namespace fh
