/*
 * Runs the leader screen: leaders or seal items on the left, the chosen leader's skills or seals
 * in the middle, operations on the right. 当前p and 当前jn hold the chosen leader and skill, and the
 * handlers work on them. An operation typically fetches the profile with 工作档案, changes it, saves
 * it and then redraws. UpdatePanel左人 picks the stored leader and hands it to 展示将, which fills the
 * middle and the button texts. RePanel右 switches between skills and seals, RePanel左 between
 * leaders and items.
 */
#include "ui/roster_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"
#include "ui/begin_panel.h"
#include "ui/entries/item_entries.h"
#include "ui/entries/skill_entries.h"
#include "ui/esc_key.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

// Skills with ids in this closed range cannot be exchanged; 选技能 turns them away.
constexpr int 专属起 = 20000, 专属止 = 29999;
// Draws of a skill change; a draw that replaces a held skill adds no level, so the refill is bounded.
constexpr int k最多补技 = 64;
const Color k黄{1, 0.92156863f, 0.015686275f, 1};
const Color k灰{0.5f, 0.5f, 0.5f, 1};

bool 可见(const Widget* w) {
    return w && w->active();
}

// A seal slot ("UI/工具/宝石"): an image with a button and a label.
widgets::Button* 宝石槽(Widget& parent, int i) {
    constexpr int 每行 = 5;
    auto* b = th::按钮(parent, "宝石" + std::to_string(i), "", th::墨, th::字大);
    // Five to a row at a pitch of 88: slot 7 is column 2 of row 1 and lands at (184, 96).
    th::放(*b, {0, 0}, {static_cast<float>(i % 每行) * 88 + 8, static_cast<float>(i / 每行) * 88 + 8}, {76, 76},
           {0, 0});
    b->set_rounding(38);
    return b;
}

}  // namespace

Color 将Panel::印记色(int id) {
    // The last two decimal digits choose the colour: 10103 ends in 03 and is cyan, while 10107
    // falls through to white.
    switch (id % 100) {
        case 0: return {1, 0, 0, 1};
        case 1: return {1, 0.5f, 0, 1};
        case 2: return {1, 0.92156863f, 0.015686275f, 1};
        case 3: return {0, 1, 1, 1};
        case 4: return {0, 1, 0, 1};
        case 5: return {1, 0, 1, 1};
        case 6: return {0.5f, 0.2f, 0, 1};
        default: return {1, 1, 1, 1};
    }
}

void 将Panel::Build(Widget& root) {
    注册领袖条目();
    注册物品条目();
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "将领", th::字题, th::金);
    th::放(*题, {0, 0}, {40, 20}, {400, 52}, {0, 0});
    题->set_wrap(false);

    svLeft = root.Add<widgets::ScrollView>("svLeft");
    svLeft->set_tint(th::墨浅);
    svLeft->set_rounding(6);
    th::放(*svLeft, {0, 0}, {40, 92}, {290, 536}, {0, 0});
    svLeft物 = root.Add<widgets::ScrollView>("svLeft物");
    svLeft物->set_tint(th::墨浅);
    svLeft物->set_rounding(6);
    // Same rectangle as svLeft: only one of the two lists is meant to be active at a time.
    th::放(*svLeft物, {0, 0}, {40, 92}, {290, 536}, {0, 0});
    svLeft物->SetActive(false);

    auto* 右 = th::面板(root, "右", th::墨浅, 6);
    th::放(*右, {0, 0}, {350, 92}, {PersonP::kWidth + 20, 536}, {0, 0});
    pp.Build(*右);
    th::放(*pp.root, {0, 0}, {10, 10}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    svRight = 右->Add<widgets::ScrollView>("svRight");
    // PersonP's block starts at 10 and is followed by a gap of 8, hence 18; the height subtracts
    // 28 so that 10 stay free below.
    th::放(*svRight, {0, 0}, {10, 18 + PersonP::kHeight}, {PersonP::kWidth, 536 - 28 - PersonP::kHeight}, {0, 0});
    auto* 印 = 右->Add<Widget>("宝石区");
    th::放(*印, {0, 0}, {10, 18 + PersonP::kHeight}, {PersonP::kWidth, 536 - 28 - PersonP::kHeight}, {0, 0});
    宝石组 = 印->Add<Widget>("宝石组");
    宝石组->Stretch();
    印->SetActive(false);

    // The essence held, then the operations.
    auto* 操作 = th::面板(root, "操作", th::墨浅, 6);
    th::放(*操作, {0, 0}, {850, 92}, {390, 536}, {0, 0});
    pic = 操作->Add<widgets::Image>("pic");
    th::放(*pic, {0, 0}, {16, 14}, {56, 56}, {0, 0});
    精魂数量 = th::文字(*操作, "精魂数量", "", th::字中, th::金);
    th::放(*精魂数量, {0, 0}, {84, 28}, {280, 30}, {0, 0});
    精魂数量->set_wrap(false);
    auto 钮 = [&](const char* name, const char* text, Color c, float x, float y) {
        auto* b = th::按钮(*操作, name, text, c, th::字中);
        th::放(*b, {0, 0}, {x, y}, {170, 72}, {0, 0});
        if (widgets::Label* l = b->label()) l->set_line_spacing(1.1f);
        return b;
    };
    升级 = 钮("升级", "升级", th::玉, 16, 86);
    更换技能 = 钮("更换技能", "更换技能", th::玉, 204, 86);
    分解 = 钮("分解", "分解", th::赭, 16, 174);
    一键分解显示 = 钮("一键分解显示", "一键分解", th::赭, 204, 174);
    道印 = 钮("道印", "道印", th::赭, 16, 262);
    剥离 = 钮("剥离", "剥离", th::赭, 204, 262);
    剥离->SetActive(false);
    锁定 = 钮("锁定", "锁定", th::赭, 16, 350);
    锁p = 锁定->Add<widgets::Image>("锁p", "图标/未锁");
    th::放(*锁p, {0, 0.5f}, {12, 0}, {32, 32}, {0, 0.5f});
    锁p->set_raycast_target(false);

    退出 = th::按钮(root, "退出", "退出", th::朱, th::字中);
    th::放(*退出, {1, 1}, {-40, -26}, {160, 50}, {1, 1});

    // The mass-decompose box over everything.
    一键分解bk = th::面板(root, "一键分解bk", th::遮罩, 0);
    一键分解bk->Stretch();
    auto* 框 = th::面板(*一键分解bk, "框", th::墨浅, 8);
    th::放(*框, {0.5f, 0.5f}, {0, 0}, {560, 340});
    auto* 框题 = th::文字(*框, "题", "一键分解", th::字大, th::金);
    th::放(*框题, {0.5f, 0}, {0, 18}, {500, 40}, {0.5f, 0});
    框题->set_h_align(widgets::HAlign::kCenter);
    auto* 说 = th::文字(*框, "说明", "分解未锁定、成长低于所选品级且等级不超过所选等级的领袖", th::字小, th::纸暗);
    th::放(*说, {0.5f, 0}, {0, 66}, {500, 52}, {0.5f, 0});
    auto 行 = [&](const char* name, const char* text, float y) {
        auto* l = th::文字(*框, std::string(name) + "题", text, th::字中);
        th::放(*l, {0, 0}, {40, y + 8}, {120, 30}, {0, 0});
        auto* s = 框->Add<调整项>(name);
        th::放(*s, {0, 0}, {180, y}, {300, 46}, {0, 0});
        return s;
    };
    tz成长 = 行("tz成长", "成长低于", 130);
    tz等级 = 行("tz等级", "等级至多", 188);
    一键分解 = th::按钮(*框, "一键分解", "分解", th::朱, th::字中);
    th::放(*一键分解, {0.5f, 1}, {-90, -20}, {160, 52}, {0.5f, 1});
    一键分解hide = th::按钮(*框, "一键分解hide", "取消", th::赭, th::字中);
    th::放(*一键分解hide, {0.5f, 1}, {90, -20}, {160, 52}, {0.5f, 1});
    一键分解bk->SetActive(false);
}

void 将Panel::ShowMe() {
    BasePanel::ShowMe();
    // Null selects the first stored leader; RePanel右(false) then keeps that one and puts the skill
    // view and the leader list back.
    UpdatePanel左人(nullptr, nullptr);
    RePanel右(false);
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    // Only the presence of an entry for item 2 is asked, not its count, so an entry of 0 also
    // shows the button.
    const bool 试炼 = pd && ((pd->生涯 && pd->生涯->天道 >= -1) || (pd->items && pd->items->ContainsKey(2)));
    道印->SetActive(试炼);
    一键分解bk->SetActive(false);
}

void 将Panel::Init() {
    tz成长->Init(0, 0, 3, std::vector<std::string>{"卒", "尉", "将", "帅"});
    tz等级->Init(1, 1, 5);
    退出->on_click.Bind([this] { 退出r(); });
    升级->on_click.Bind([this] { 升级r(); });
    剥离->on_click.Bind([this] { 剥离r(); });
    更换技能->on_click.Bind([this] { 更换技能r(); });
    分解->on_click.Bind([this] { 分解弹窗(); });
    // svRight showing means the skill view is up, so the press goes to the seals, and otherwise
    // back.
    道印->on_click.Bind([this] { RePanel右(可见(svRight)); });
    一键分解显示->on_click.Bind([this] { 一键分解bk->SetActive(true); });
    一键分解hide->on_click.Bind([this] { 一键分解bk->SetActive(false); });
    一键分解->on_click.Bind([this] { 一键分解r(); });
    锁定->on_click.Bind([this] { 锁定r(); });
}

void 将Panel::UpdatePanel左人(const Ref<Person>& p, const Ref<PlayerData>& pd0) {
    svLeft->ClearEntries();
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(pd0, loaded);
    if (!pd || pd->persons.Count() == 0) {
        UIManager::O().ShowPanel<BeginPanel>();
        UIManager::O().HidePanel<将Panel>(true);
        return;
    }
    // The stored copy of p, or the first leader when p is not (or no longer) stored.
    Ref<Person> found;
    for (const Ref<Person>& q : *pd->persons) {
        if (!q) continue;
        // Matching goes by id, since p may be another copy than the stored one.
        if (!found && (!p || q->id == p->id)) found = q;
        if (auto* e = dynamic_cast<领袖条目*>(svLeft->AddEntry(领袖条目::kPath))) e->InitInfo(q, 0);
    }
    if (!found)
        for (const Ref<Person>& q : *pd->persons)
            if (q) {
                found = q;
                break;
            }
    if (!found) {
        UIManager::O().ShowPanel<BeginPanel>();
        UIManager::O().HidePanel<将Panel>(true);
        return;
    }
    // A chosen skill belongs to one leader, so it is dropped when the leader changes and kept when
    // the same one is redrawn.
    if (!当前p || 当前p->id != found->id) 当前jn = nullptr;
    当前p = found;
    展示将(当前p);
}

void 将Panel::升级标签() {
    if (!当前p) return;
    // The cap moves with 祖龙数, so the label must be refreshed when that may have changed, as 镶嵌
    // does for seals ending in 06.
    if (当前p->lv < 基础等级上限 + 祖龙数(*当前p))
        升级->SetText("升级\r\n-" + std::to_string(需要exp(*当前p, 1)));
    else
        升级->SetText("升级\r\n达到上限");
}

void 将Panel::展示将(const Ref<Person>& p) {
    if (!p) return;
    if (p != 当前p) 当前jn = nullptr;
    当前p = p;
    const int e = 精魂起始 + 将序(*当前p);
    pic->set_path(Item规则::GetPic(e));
    精魂数量->set_text(std::to_string(Item::GetNum(e)));
    升级标签();
    分解->SetText("分解\r\n+" + std::to_string(分解exp(*当前p)));
    显示更换花费(false);
    show锁定(p->锁定);
    if (可见(svRight)) {
        PersonP::展示技能(pp, 当前p, svRight, 1);
    } else {
        pp.展示技能(当前p);
        Update宝石();
    }
}

void 将Panel::show锁定(bool b) {
    锁p->set_path(b ? "图标/上锁" : "图标/未锁");
}

void 将Panel::选技能(const Ref<技能>& jn) {
    if (jn && jn->id >= 专属起 && jn->id <= 专属止) {
        // Clearing the choice is what blocks the exchange: 更换技能r returns at once without 当前jn.
        当前jn = nullptr;
        显示更换花费(true);
        return;
    }
    当前jn = jn;
    显示更换花费(false);
}

void 将Panel::显示更换花费(bool ban) {
    if (ban)
        更换技能->SetText("该技能\r\n禁止更换");
    else if (当前jn && 当前jn->效果s.Count() > 0)
        更换技能->SetText("更换技能\r\n-" + std::to_string(更换花费()));
    else
        更换技能->SetText("更换技能\r\n请点击技能");
}

// The price grows with the sum of the leader's skill levels, the replaced one included: for levels
// 2, 3 and 1, S is 6 and exchanging the level 2 skill costs 2 * (25 * 6 + 25) = 350.
int 将Panel::更换花费() const {
    if (!当前jn || !当前p) return 0;
    int64_t S = 0;
    if (当前p->lj)
        for (const Ref<技能>& q : *当前p->lj)
            if (q) S += q->lv;
    // Levels from a file may be anything: the product is done wide and saturated.
    const double cost = static_cast<double>(当前jn->lv) * (25.0 * static_cast<double>(S) + 25.0);
    return Tool::SaturateToInt(cost);
}

void 将Panel::更换技能r() {
    if (!当前p || !当前jn || 当前jn->效果s.Count() == 0 || !当前p->lj) return;
    auto& lj = *当前p->lj;
    auto it = std::find(lj.begin(), lj.end(), 当前jn);
    if (it == lj.end()) return;
    // Priced before the skill is erased, because its level is part of the sum.
    const int cost = 更换花费();
    const int k = 将序(*当前p);
    // 将序 is negative for a name outside the roster, which has no essence to pay with.
    if (k < 0 || cost < 0) return;
    const int e = 精魂起始 + k;
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    // The stored leader first: essences are only paid for a leader the profile holds.
    const int at = 找领袖(*pd, 当前p->id);
    if (at < 0) return;
    if (!Item::Remove(e, cost, pd)) return;
    精魂数量->set_text(std::to_string(Item::GetNum(e, pd)));
    lj.erase(it);
    // A leader of level 3 draws until Get技能lv reaches 5. The level is read again before each draw,
    // so a draw that adds nothing just uses up a try.
    for (int i = 0; i < k最多补技 && Get技能lv(*当前p) < 当前p->lv + 2; ++i) 升级_技能0(*当前p, true);
    (*pd->persons)[static_cast<size_t>(at)] = 当前p;
    if (!保存档案(pd)) return;
    当前jn = nullptr;
    显示更换花费(false);
    PersonP::展示技能(pp, 当前p, svRight, 1);
}

void 将Panel::升级r() {
    if (!当前p) return;
    // fh::升级 returns the leader to go on with, which UpdatePanel左人 then matches by id to the
    // stored one. 升级b marks that 退出r has to sort the leaders again.
    当前p = fh::升级(当前p, &pp);
    升级b = true;
    UpdatePanel左人(当前p, nullptr);
}

void 将Panel::分解弹窗() {
    if (!当前p || 分解问()) return;
    弹窗* w = 弹窗O::取().Show();
    if (!w) return;
    w->init("", "是否确认分解", {"是", "否"});
    // The leader asked about, not whichever is shown when "是" is pressed.
    w->actions.push_back([self = ComponentRef<将Panel>(this), asked = 当前p] {
        // Runs even if the panel has gone since the question was asked; only the redraw depends on
        // self.
        fh::分解(*asked);
        if (将Panel* p = self.get()) {
            p->RePanel右(false);
            p->UpdatePanel左人(nullptr, nullptr);
        }
    });
    弹窗_ = ComponentRef<弹窗>(w);
}

void 将Panel::一键分解r() {
    const int L = tz等级->v;
    // The stepper's 0 to 3 become entries 1 to 4 of 成长下限: 卒 takes entry 1, 尉 entry 2. The clamp
    // holds the index inside the table should it be shorter.
    const int g = std::clamp(tz成长->v + 1, 1, static_cast<int>(成长下限.size()) - 1);
    一键分解R(L, 成长下限[static_cast<size_t>(g)]);
}

void 将Panel::一键分解R(int L, float G) {
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd || !pd->persons) return;
    int64_t T = 0;
    auto& list = *pd->persons;
    // Walks from the back, so erasing entry i shifts only entries already visited.
    for (size_t i = list.size(); i-- > 0;) {
        const Ref<Person> q = list[i];
        // The growth test is a negated less-than, so a growth that is not a number keeps the
        // leader.
        if (!q || q->锁定 || q->lv > L || !(q->总成长 < G)) continue;
        // A leader whose name is not a roster name has no essence: it stays rather than vanish for nothing.
        const int k = 将序(*q);
        if (k < 0) continue;
        const int m = 分解exp(*q);
        if (auto r = Item::Add(pd, {精魂起始 + k, m}); !r) Log::Error("精魂入库失败：" + r.message());
        摘下印记(*q, *q, pd, true);
        T += m;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (T >= 1)
        通知().上升变淡Show文字("获得各类精魂" + std::to_string(T), k黄);
    else
        通知().上升变淡Show文字("无可分解领袖", k灰);
    // One save covers the whole sweep and comes before RePanel右, which fetches the profile again
    // through UpdatePanel左人.
    if (!保存档案(pd)) return;
    RePanel右(false);
    UpdatePanel左人(nullptr, pd);
}

void 将Panel::锁定r() {
    if (!当前p) return;
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    const Ref<Person> stored = 存档领袖(*pd, 当前p->id);
    if (!stored) return;
    // Flipped on the stored leader, not through 当前p. With the leader list showing, UpdatePanel左人
    // then makes that copy the current one and 展示将 redraws the lock.
    stored->锁定 = !stored->锁定;
    if (!保存档案(pd)) return;
    if (可见(svLeft)) UpdatePanel左人(当前p, pd);
}

void 将Panel::RePanel右(bool b) {
    // Visibility is switched before the refill, because 展示将 looks at svRight to decide which view
    // to fill.
    svRight->SetActive(!b);
    宝石组->parent()->SetActive(b);
    道印->SetText(b ? "技能" : "道印");
    if (b) {
        Update宝石();
    } else {
        UpdatePanel左人(当前p, nullptr);
        svLeft->SetActive(true);
        svLeft物->SetActive(false);
    }
}

void 将Panel::Update宝石() {
    宝石组->DestroyChildren();
    if (!当前p) return;
    // One slot per leader level, filled from the front: level 5 with 2 seals gives 2 coloured
    // slots and 3 with a plus. A negative level gives none, and the upper limit, 15 above 基础等级上限,
    // bounds the number of widgets whatever level is stored.
    const int n = std::clamp(当前p->lv, 0, 基础等级上限 + 2 * 5 + 5);
    const int held = 当前p->宝石.Count();
    for (int i = 0; i < n; ++i) {
        widgets::Button* slot = 宝石槽(*宝石组, i);
        if (i < held) {
            const int id = (*当前p->宝石)[static_cast<size_t>(i)];
            slot->set_tint(印记色(id));
            slot->SetText(阶数字(id));
            if (widgets::Label* l = slot->label()) l->set_color(th::墨);
        } else {
            slot->set_tint(th::墨);
            slot->SetText("+");
            if (widgets::Label* l = slot->label()) l->set_color(th::金);
            slot->on_click.Bind([this] { RePanel左(true); });
        }
    }
    剥离->SetActive(Item::GetNum(太初精粹) >= 1);
}

void 将Panel::RePanel左(bool b) {
    svLeft->SetActive(!b);
    svLeft物->SetActive(b);
    if (b)
        UpdatePanel左物();
    else
        UpdatePanel左人(nullptr, nullptr);
}

void 将Panel::UpdatePanel左物() {
    svLeft物->ClearEntries();
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd || !pd->items) return;
    std::vector<std::pair<int, int>> v;
    pd->items->ForEach([&](int id, int n) {
        // Besides the seal ids 10000 to 19999 the list shows 太初精粹, which 剥离r spends and 镶嵌
        // refuses.
        if (n >= 1 && (id == 太初精粹 || (id >= 10000 && id <= 19999))) v.emplace_back(id, n);
    });
    std::sort(v.begin(), v.end());
    for (auto [id, n] : v)
        if (auto* e = dynamic_cast<Item条目*>(svLeft物->AddEntry(Item条目::kPath))) e->填(id, 1, n);
}

void 将Panel::镶嵌(int id) {
    if (!当前p || id == 太初精粹) return;
    Add宝石(当前p, id, &pp);
    if (id % 100 == 6) 升级标签();
    pp.展示技能(当前p);
    Update宝石();
    // While slots are free the item list stays open and is refilled; a full leader brings the
    // leader list back.
    if (当前p->宝石.Count() < 当前p->lv) {
        UpdatePanel左物();
    } else {
        svLeft->SetActive(true);
        svLeft物->SetActive(false);
    }
}

void 将Panel::剥离r() {
    if (!当前p || 当前p->宝石.Count() == 0) return;
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    if (Item::Remove(太初精粹, 1, pd)) {
        // One 太初精粹 is charged whatever the number of seals; Remove宝石s gets the same pd, so a
        // single save follows both steps.
        当前p = Remove宝石s(当前p, pd, false);
        保存档案(pd);
    }
    if (Item::GetNum(太初精粹, pd) < 1) 剥离->SetActive(false);
    展示将(当前p);
    RePanel左(true);
}

void 将Panel::退出r() {
    if (FadingOut()) return;
    if (升级b) {
        bool loaded;
        if (const Ref<PlayerData> pd = 工作档案(nullptr, loaded); pd && pd->persons) {
            // Stable: leaders of one level keep their order.
            std::stable_sort(pd->persons->begin(), pd->persons->end(),
                             [](const Ref<Person>& a, const Ref<Person>& b) {
                                 // Highest level first; a null entry counts as the lowest int and
                                 // so goes last.
                                 return (a ? a->lv : INT32_MIN) > (b ? b->lv : INT32_MIN);
                             });
            保存档案(pd);
        }
    }
    UIManager::O().ShowPanel<BeginPanel>();
    UIManager::O().HidePanel<将Panel>(true);
}

void 将Panel::Tick(float) {
    // Esc is the exit, but not while the decompose question or the mass-decompose box is open.
    if (isShow && Esc按下() && !分解问() && !一键分解bk->active()) 退出->Click();
}

}  // namespace fh::ui
