#include "game/battle/hud_rules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "game/battle/manager_hud.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_template.h"
#include "game/skills/skill_text.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

游戏Panel* g_current = nullptr;

const Color k黄{1, 0.92156863f, 0.015686275f, 1};
const Color k灰{0.6f, 0.6f, 0.6f, 1};
const Color k黑{0, 0, 0, 1};

// The battle time in whole seconds, truncated.
std::string 整秒(const 全局& o) {
    return std::to_string(Tool::SaturateToInt(static_cast<double>(o.st ? o.st->回合时长 : 0.f)));
}

std::string 国名(const 全局& o, int id) {
    const 国* r = o.G(id);
    return r ? r->nameX : std::string();
}

std::string 庆典名文字(int k) {
    const int n = static_cast<int>(文字::庆典名.size());
    return std::string(文字::庆典名[static_cast<size_t>(std::clamp(k, 0, n - 1))]);
}

bool 主动id(int id) {
    return id >= 技能id::主动 && id <= 技能id::主动 + 999;
}

// The decision without a screen: normal speed, the end timer starts, and a battle already decided is not
// decided again.
void 决出(bool won) {
    全局* o = 全局::O;
    if (!o || o->已分胜负()) return;
    Time::timeScale = 1;
    o->t = 1;
    (won ? o->success : o->fail) = true;
}

// The trial bars as numbers: progress and time, 1000 each for a full bar.
struct 进度值 {
    int64_t progress = 0;
    int64_t time = 0;
};

进度值 计算进度(const 全局& o) {
    // A difficulty below −3 would make the divisor 0 or negative.
    const int64_t b = std::max<int64_t>(1, 100 * static_cast<int64_t>(o.难度) + 400);
    const int64_t kills = o.jc ? o.jc->胜利进度b : 0;
    const int64_t elim = o.jc ? o.jc->胜利进度s : 0;
    进度值 v;
    v.progress = (std::min<int64_t>(500 * b, kills) + 50000 * elim) / b;
    v.time = Tool::SaturateToInt(static_cast<double>(o.st ? o.st->回合时长 : 0.f) * 1.11111);
    return v;
}

// The value after v in a cycle of settings; any value outside the cycle becomes other.
float 下一档(float v, std::initializer_list<float> cycle, float other) {
    for (auto it = cycle.begin(); it != cycle.end(); ++it)
        if (*it == v) return std::next(it) == cycle.end() ? *cycle.begin() : *std::next(it);
    return other;
}

}  // namespace

游戏Panel* 游戏Panel::Current() {
    return g_current;
}

void 游戏Panel::Awake() {
    g_current = this;
    if (全局::O) 全局::O->hud = this;
    // The step and the hidden celebration controls of a new HUD, before it draws.
    倍速复位();
    庆典bk.shown = false;
    if (全局::O && 全局::O->player == 0) 庆典.shown = false;
    if (全局::O) ShowMe();
}

void 游戏Panel::OnDestroy() {
    // A HUD destroyed without being left (a new scene) does not keep the device awake either.
    if (醒着_) Device::SetSleepTimeout(手机原始睡眠设置);
    醒着_ = false;
    if (g_current == this) g_current = nullptr;
    if (全局::O && 全局::O->hud == this) 全局::O->hud = nullptr;
}

void 游戏Panel::Update(float dt) {
    执行待办();
    for (提示条目& h : 提示s) h.t += dt;
    std::erase_if(提示s, [](const 提示条目& h) { return h.t > h.life; });
}

void 游戏Panel::执行待办() {
    if (待办_ != 待办::无 && Time::frameCount > 待办帧_) {
        const 待办 d = 待办_;
        待办_ = 待办::无;
        if (d == 待办::收起) {
            右上显示.shown = false;
            展开城市.shown = true;
        } else {
            展开城市.shown = false;
            if (全局::O && 全局::O->所选城) {
                右上显示.shown = true;
                全局::O->所选城->信息显示(1);
            }
        }
    }
}

// ---- Showing and leaving ----

void 游戏Panel::派兵标签() {
    const 全局* o = 全局::O;
    if (!o) return;
    出兵比例.text = "出兵比例 " + Tool::Shortest(o->出兵比例 * 100) + "%";
    最低守军.text = "最低守军 " + Tool::Shortest(o->最低守军 * 100) + "%";
    出兵间隔.text = "出兵间隔 " + Tool::Shortest(o->出兵间隔) + "s";
}

std::string 游戏Panel::时间文字() const {
    const 全局* o = 全局::O;
    if (!o) return std::string();
    const std::string 难度 =
        o->战役模式 == 3 ? std::to_string(o->难度 + 1) + "重" : 难度等级::难度名(o->难度, false, false);
    return o->Get时间() + "  " + 难度;
}

void 游戏Panel::ShowMe() {
    全局* o = 全局::O;
    if (!o) return;
    if (!醒着_) {
        手机原始睡眠设置 = Device::SleepTimeout();
        醒着_ = true;
    }
    Device::SetSleepTimeout(Device::kNeverSleep);
    奖励.shown = false;
    地图名.text = o->mapName;
    派兵标签();
    兵种bk.shown = false;
    一键bk.shown = false;
    try {
        if (o->战役模式 == 3) 进度更改();
        进度组.shown = o->战役模式 == 3;
        更新庆典();
        势力强弱统计();
    } catch (const std::exception& e) {
        Log::Debug(std::string("UI操作失败: ") + e.what() + "\n");
    }
    时间.text = 时间文字();
    if (o->所选城)
        o->所选城->信息显示(0);
    else
        右上.shown = false;
    右上显示.shown = !(o->set && o->set->隐藏城市);
    展开城市.shown = !右上显示.shown;
    if (!(o->set && o->set->旧统计)) svLeft.shown = 左上按钮.shown = false;
    对应政策();
    o->金change(0, 0, true);
    mode调节();
    右下按钮调节();
}

void 游戏Panel::PassiveShow() {
    胜利.shown = false;
    胜利1.shown = false;
    胜利图.shown = false;
    失败图.shown = false;
}

void 游戏Panel::清理() {
    PassiveShow();
    清空城市信息();
}

void 游戏Panel::退出() {
    if (醒着_) Device::SetSleepTimeout(手机原始睡眠设置);
    醒着_ = false;
    if (InputX::O && InputX::O->剑标) InputX::O->剑标->SetPosition({100, 100, 0});
    Time::timeScale = 1;
    已离开 = true;
    if (离开)
        离开();
    else
        gameObject().SetActive(false);
}

void 游戏Panel::时间b() {
    全局* o = 全局::O;
    if (!o) return;
    if (!隐藏) {
        隐藏 = true;
        地图按钮.shown = 右上.shown = 右下.shown = 左上.shown = 金.shown = 庆典.shown = false;
        时间pos = Vec2{0, 0};
        return;
    }
    隐藏 = false;
    地图按钮.shown = 左上.shown = true;
    时间pos = Vec2{0, 120};
    if (o->所选城) {
        o->所选城->信息显示(1);
        右上.shown = true;
        右上显示.shown = !(o->set && o->set->隐藏城市);
        展开城市.shown = !右上显示.shown;
    }
    if (!o->观察者) 右下.shown = true;
    if (!o->select) 金.shown = 庆典.shown = true;
}

bool 游戏Panel::地图按钮b() {
    全局* o = 全局::O;
    if (!o || o->t > 0) return false;
    o->gaming = false;
    if (o->music) o->music->Stop();
    退出();
    return true;
}

bool 游戏Panel::城市势力信息b() {
    全局* o = 全局::O;
    if (!o || o->t > 0 || !o->所选城 || o->所选城->S->所属 == 0 || o->select) return false;
    o->gaming = false;
    if (o->music) o->music->Stop();
    退出();
    return true;
}

void 游戏Panel::统计按钮b() {
    倍速显示.text = "倍速X0";
    暂停.text = ">";
    Time::timeScale = 0;
}

void 游戏Panel::收起城市b() {
    if (全局::O && 全局::O->set) 全局::O->set->隐藏城市 = true;
    待办_ = 待办::收起;
    待办帧_ = Time::frameCount;
}

void 游戏Panel::展开城市b() {
    if (全局::O && 全局::O->set) 全局::O->set->隐藏城市 = false;
    待办_ = 待办::展开;
    待办帧_ = Time::frameCount;
}

void 游戏Panel::判断教程() {
    const 全局* o = 全局::O;
    if (!o) return;
    教程.shown = o->当前战役 && o->当前战役->id == 101;
    const int n = static_cast<int>(文字::教程.size());
    教程.text = std::string(文字::教程[static_cast<size_t>(std::clamp(o->教程id, 0, n - 1))]);
}

void 游戏Panel::教程b() {
    全局* o = 全局::O;
    if (!o) return;
    const int n = static_cast<int>(文字::教程.size());
    if (o->教程id < n - 1) {
        o->教程id = std::max(0, o->教程id + 1);
    } else {
        o->教程id = 0;
        教程.shown = false;
    }
    教程.text = std::string(文字::教程[static_cast<size_t>(o->教程id)]);
}

// ---- Hints ----

void 游戏Panel::提示(const std::string& str, int t) {
    提示条目 h;
    h.text = str;
    if (t != 3) h.life = static_cast<float>(t);
    提示s.push_back(std::move(h));
}

// ---- Speed ----

void 游戏Panel::倍速复位() {
    const int saved = 全局::O && 全局::O->set ? 全局::O->set->倍速级 : 2;
    // A damaged setting must not index past the steps.
    倍速级 = std::clamp(saved, 0, static_cast<int>(倍速s.size()) - 1);
    const float v = 倍速s[static_cast<size_t>(倍速级)];
    Time::timeScale = v;
    倍速显示.text = "倍速×" + Tool::Shortest(v);
    暂停.text = "||";
}

void 游戏Panel::换速(int d) {
    倍速级 = std::clamp(倍速级 + d, 0, static_cast<int>(倍速s.size()) - 1);
    const float v = 倍速s[static_cast<size_t>(倍速级)];
    Time::timeScale = v;
    if (全局::O && 全局::O->set) 全局::O->set->倍速级 = 倍速级;
    倍速显示.text = "倍速X" + Tool::Shortest(v);
    暂停.text = "||";
}

void 游戏Panel::减速() {
    换速(-1);
}

void 游戏Panel::加速() {
    换速(1);
}

void 游戏Panel::暂停b() {
    if (全局::O && 全局::O->set) 全局::O->set->倍速级 = 倍速级;
    if (Time::timeScale == 0) {
        倍速复位();
        return;
    }
    倍速显示.text = "倍速X0";
    暂停.text = ">";
    Time::timeScale = 0;
}

// ---- Dispatch settings ----

void 游戏Panel::亲征标签() {
    const 全局* o = 全局::O;
    if (!o) return;
    const bool on = o->路线模式 ? o->领袖路线亲征 : o->领袖亲征;
    领袖亲征.text = on ? "领袖\r\n亲征" : "领袖\r\n坐镇";
}

void 游戏Panel::路线模式b() {
    全局* o = 全局::O;
    if (!o) return;
    o->路线模式 = !o->路线模式;
    路线模式.text = o->路线模式 ? "路线模式" : "单次模式";
    出兵比例.shown = 撤回出兵.shown = !o->路线模式;
    最低守军.shown = 出兵间隔.shown = o->路线模式;
    亲征标签();
}

void 游戏Panel::出兵比例b() {
    if (!全局::O) return;
    全局::O->出兵比例 = 下一档(全局::O->出兵比例, {1.f, 0.25f, 0.5f, 0.75f}, 1.f);
    派兵标签();
}

void 游戏Panel::最低守军b() {
    if (!全局::O) return;
    全局::O->最低守军 = 下一档(全局::O->最低守军, {0.f, 0.25f, 0.5f, 0.75f}, 0.f);
    派兵标签();
}

void 游戏Panel::出兵间隔b() {
    if (!全局::O) return;
    全局::O->出兵间隔 = 下一档(全局::O->出兵间隔, {3.f, 5.f, 10.f}, 10.f);
    派兵标签();
}

void 游戏Panel::撤回出兵b() {
    全局* o = 全局::O;
    if (!o) return;
    if (兵* b = o->last兵.get()) b->撤退();
}

void 游戏Panel::领袖亲征b() {
    全局* o = 全局::O;
    if (!o) return;
    bool& flag = o->路线模式 ? o->领袖路线亲征 : o->领袖亲征;
    flag = !flag;
    亲征标签();
}

void 游戏Panel::技能按钮显示() {
    const 全局* o = 全局::O;
    技能btn.shown = o && o->player > 0 && 全局::有主动(o->player) > 0;
}

void 游戏Panel::右下按钮调节() {
    const 全局* o = 全局::O;
    if (!o) return;
    右下.shown = 金.shown = !o->观察者;
    技能btn.shown = false;
    if (o->select) {
        路线模式.shown = 出兵比例.shown = 撤回出兵.shown = 领袖亲征.shown = 最低守军.shown = 金.shown =
            出兵间隔.shown = false;
        选择国家.shown = 观察者.shown = true;
        return;
    }
    路线模式.text = o->路线模式 ? "路线模式" : "单次模式";
    技能按钮显示();
    路线模式.shown = 领袖亲征.shown = true;
    最低守军.shown = 出兵间隔.shown = o->路线模式;
    出兵比例.shown = 撤回出兵.shown = !o->路线模式;
    选择国家.shown = 观察者.shown = false;
    亲征标签();
}

void 游戏Panel::mode调节() {
    const 全局* o = 全局::O;
    if (!o) return;
    const bool 禁建 = o->mode && o->mode->禁止建筑;
    建筑花费.shown = 一键开启.shown = 建筑描述.shown = sv建筑.shown = !禁建;
    政策.shown = !(o->mode && o->mode->禁止政策);
}

// ---- Faction choice ----

void 游戏Panel::地图选国(int 所属) {
    const 全局* o = 全局::O;
    if (!o) return;
    选择的国家 = 所属;
    选择国家.text = "选择" + 国名(*o, 所属);
}

void 游戏Panel::选择国家b() {
    全局* o = 全局::O;
    if (!o || 选择的国家 <= 0) return;
    o->切歌();
    o->选择国家(选择的国家);
    右下按钮调节();
    庆典.shown = true;
}

void 游戏Panel::观察者b() {
    全局* o = 全局::O;
    if (!o) return;
    o->切歌();
    o->观察者开局();
    观察者.shown = 选择国家.shown = 右下.shown = 金.shown = false;
}

// ---- Rewards ----

void 游戏Panel::生成奖励() {
    全局* o = 全局::O;
    if (!o) return;
    if (Time::timeScale != 0) 暂停b();
    if (!o->lj || o->lj.Count() != 3) o->lj = 技能池::Get技能总(3);
    for (size_t i = 0; i < 奖励s.size(); ++i) {
        奖励项 item;
        if (o->lj && i < static_cast<size_t>(o->lj.Count())) {
            if (const Ref<技能>& j = (*o->lj)[i]) {
                item.描述 = 描述(*j, true, -1);
                item.图标 = 技能池::GetPic(*j);
            }
        }
        奖励s[i] = std::move(item);
    }
    奖励.shown = true;
}

void 游戏Panel::叠加奖励(int n) {
    全局* o = 全局::O;
    if (!o || !o->lj || n < 0 || n >= o->lj.Count()) return;
    // Held here: the offer list is emptied below.
    const Ref<技能> j = (*o->lj)[static_cast<size_t>(n)];
    国x* g = o->Gx(o->player);
    if (!j || !g) return;
    if (!触发处理1(*j, 54, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0)) {
        设置计数基线(*j, o->player);
        if (Person* p = g->p.get()) {
            if (!p->lj) p->lj = List<Ref<技能>>::New();
            auto& lj = *p->lj;
            const bool 主动 = 主动id(j->id);
            auto it = std::find_if(lj.begin(), lj.end(), [&](const Ref<技能>& h) {
                return h && (主动 ? 主动id(h->id) : h->id == j->id);
            });
            if (it != lj.end()) {
                *it = j;
            } else {
                lj.push_back(j);
                判断属性加成(*p);
            }
            p->mode = 3;
        }
    }
    o->jc->已选奖励 += 1;
    o->jc->已用将印刷新 = 0;
    技能按钮显示();
    o->lj->clear();
    触发处理(62, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
    倍速复位();
}

void 游戏Panel::选奖励(int i) {
    if (i >= 1 && i <= 3) 已选奖励 = i;
}

void 游戏Panel::确定奖励() {
    if (已选奖励 <= 0) return;
    叠加奖励(已选奖励 - 1);
    已选奖励 = 0;
    奖励.shown = false;
}

void 游戏Panel::刷新奖励() {
    全局* o = 全局::O;
    if (!o) return;
    o->st->奖励延迟 += 10;
    if (o->lj) o->lj->clear();
    生成奖励();
}

void 游戏Panel::将印刷新奖励b() {
    全局* o = 全局::O;
    if (!o) return;
    const int price = Tool::SaturateToInt(100 * static_cast<int64_t>(o->jc->已用将印刷新) + 100);
    if (!Item::Remove(1, price)) {
        将印刷新奖励.text = "刷新奖励\r\n将印不足";
        return;
    }
    o->jc->已用将印刷新 += 1;
    if (o->lj) o->lj->clear();
    生成奖励();
    将印刷新奖励.text =
        "刷新奖励\r\n花费" + std::to_string(100 * static_cast<int64_t>(o->jc->已用将印刷新) + 100);
}

// ---- Active skill ----

void 游戏Panel::技能br(技能& j, 城& c, 国x& g) {
    const 全局* o = 全局::O;
    if (!o || !j.效果s || j.效果s.Count() == 0 || !(*j.效果s)[0]) return;
    const 效果& head = *(*j.效果s)[0];
    // A header value that is missing or not a finite number reads as 0.
    auto 头 = [&](int i) {
        const float v = i < head.l.Count() ? (*head.l)[static_cast<size_t>(i)] : 0.f;
        return std::isfinite(v) ? v : 0.f;
    };
    const float 视觉 = head.l.Count() > 0 ? 头(0) : -1.f;
    const float life = 头(1), 间隔 = 头(2), 前摇 = 头(3);
    auto payload = List<Ref<效果>>::New();
    for (int i = 1; i < j.效果s.Count(); ++i)
        if (const Ref<效果>& e = (*j.效果s)[static_cast<size_t>(i)]) payload->push_back(e);
    if (life > 间隔 || 前摇 > 0) {
        c.AddBuff(payload, g.id, life, 间隔, 前摇);
    } else {
        for (const Ref<效果>& e : *payload)
            触发处理2(*e, nullptr, 0, &g, nullptr, &c, nullptr, nullptr, nullptr, 0, 0);
    }
    if (视觉 > -1) {
        int k = 0;
        if (取索引(视觉, static_cast<int>(技能池::特效().size()), k)) {
            float r = 0;
            for (const Ref<效果>& e : *payload)
                if (e->id == 250 && e->l.Count() > 0) r = (*e->l)[0];
            c.Add特效(std::string(技能池::特效()[static_cast<size_t>(k)]), life, r);
        }
    }
    const 技能模板* t = 技能池::模板(j.id);
    提示(国名(*o, g.id) + "释放" + (t ? t->name.str() : std::string()), 3);
}

void 游戏Panel::技能b() {
    全局* o = 全局::O;
    if (!o) return;
    if (!o->st->cd) o->st->cd = List<float>::New();
    if (o->st->cd.Count() == 0) o->st->cd->push_back(0);
    float& cd = (*o->st->cd)[0];
    if (cd > 0) {
        提示("技能正在冷却", 3);
        return;
    }
    if (!o->所选城) {
        提示("需要先选取目标城市", 3);
        return;
    }
    国x* g = o->Gx(o->player);
    const Ref<技能> j = 全局::有主动j(o->player);
    if (!g || !j) return;
    城* c = o->所选城;
    技能br(*j, *c, *g);
    g->sk_num += 1;
    o->jc->技能次数 += 1;
    const float d = 1.2f * 属性x(*g, 3, true) + 100 + 100 * 技能结算xs(42, -1);
    cd = 3000 / std::max(1.f, std::isfinite(d) ? d : 1.f);
    触发处理(61, g, nullptr, c, nullptr, nullptr, 0, 0);
}

// ---- Celebrations and policy ----

int64_t 游戏Panel::庆典花费() {
    const 全局* o = 全局::O;
    const 国x* g = o ? o->Gx(o->player) : nullptr;
    if (!g || !g->p) {
        Log::Debug("玩家人物为空");
        return 1000;
    }
    float add = fh::技能结算add(g, 83);
    float xs = fh::技能结算xs(g, 82);
    if (!std::isfinite(add)) add = 0;
    if (!std::isfinite(xs)) xs = 1;
    const float base = std::clamp(2.f + add, 1.1f, 10.f);
    const float factor = std::clamp(xs, 0.1f, 10.f);
    const float price = 1000.f * std::pow(base, static_cast<float>(o->jc->庆典次数)) * factor;
    const double d = static_cast<double>(price);
    if (!(d < 9223372036854775807.0)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(d);
}

bool 游戏Panel::开始庆典(int x, bool free, float dt) {
    全局* o = 全局::O;
    国x* g = o ? o->Gx(o->player) : nullptr;
    // No kind outside the three, and no celebration for an observer or before the faction choice.
    if (!g || o->player <= 0 || x < 1 || x > 3) return false;
    const int64_t price = free ? 0 : 庆典花费();
    if (g->金 < price) return false;
    g->金 -= price;
    o->jc->庆典次数 += 1;
    o->jc->当前庆典 = x;
    o->jc->操作次数 += 1;
    o->st->庆典t = fh::技能结算(g, 81, dt);
    if (x == 3) {
        for (城* c : o->listC)
            if (c && c->S && c->S->所属 == o->player) c->S->荒废 = std::max(0, c->S->荒废 - 1000);
    }
    o->统计();
    return true;
}

void 游戏Panel::庆典后处理(int x, bool free, float dt) {
    if (!开始庆典(x, free, dt)) return;
    庆典bk.shown = false;
    庆典.text = 庆典名文字(x) + "\r\n剩余" + Tool::Shortest(全局::O->st->庆典t) + "秒";
}

void 游戏Panel::更新庆典() {
    全局* o = 全局::O;
    if (!o) return;
    if (o->st->庆典t <= 0) {
        o->st->庆典t = 0;
        o->jc->当前庆典 = 0;
        庆典.text = "庆典\r\n花费" + Tool::显示(庆典花费()) + "金";
    } else {
        庆典.text = 庆典名文字(o->jc->当前庆典) + "\r\n剩余" + Tool::Shortest(o->st->庆典t) + "秒";
    }
}

void 游戏Panel::庆典b() {
    const 全局* o = 全局::O;
    if (!o) return;
    if (庆典bk.shown)
        庆典bk.shown = false;
    else if (o->st->庆典t <= 0)
        庆典bk.shown = true;
}

void 游戏Panel::政策b() {
    全局* o = 全局::O;
    if (!o || !o->所选城 || o->player == 0 || o->所选城->S->所属 != o->player) return;
    int& p = o->所选城->S->政策;
    if (p >= 0 && p <= 2) p = (p + 1) % 3;
    对应政策();
}

void 游戏Panel::对应政策() {
    const 全局* o = 全局::O;
    if (!o || !o->所选城 || !o->所选城->S) return;
    switch (o->所选城->S->政策) {
        case 0:
            政策.text = "政策——征兵";
            break;
        case 1:
            政策.text = "政策——人口";
            break;
        case 2:
            政策.text = "政策——筑城";
            break;
        default:
            break;
    }
}

float 游戏Panel::技能结算xs(int id, int 所属) {
    return 技能结算P(id, 所属);
}

// ---- Ranking, victory, defeat, trial ----

void 游戏Panel::势力强弱统计() {
    全局* o = 全局::O;
    if (!o) return;
    o->排名重建();
    if (!(o->set && o->set->旧统计)) return;
    svLeft.shown = 左上按钮.shown = true;
    统计s.clear();
    for (const int2& r : o->势力强弱) {
        const 国x* g = o->Gx(r.i1);
        const 国* row = o->G(r.i1);
        if (!g || !g->暴露) continue;
        统计条目 e;
        if (row) {
            e.底色 = row->color;
            e.字色 = row->colorf;
        }
        const std::string name = 国名(*o, r.i1);
        const std::string 宿敌 = g->宿敌 != 0 ? " 宿敌" + 国名(*o, g->宿敌) : std::string();
        switch (统计mode) {
            case 0:
                e.text = name + ": " + Tool::显示(g->兵力) + " +" + Tool::显示(g->征兵) + "/月";
                break;
            case 1:
                e.text = name + ": " + Tool::显示(g->城数) + "城 " + Tool::显示(g->人口) + "人";
                break;
            default:
                if (o->观察者) {
                    e.text = name + "   " + 宿敌;
                } else {
                    const 国x* me = o->Gx(o->player);
                    const int rel = me ? Get关系(*g, o->player) / 100 : 0;
                    const std::string kind = g->id == o->player            ? "自己"
                                             : o->is同盟(g->id, o->player) ? "盟友"
                                                                           : "敌对";
                    e.text = name + ": " + std::to_string(rel) + " " + kind + 宿敌;
                }
                break;
        }
        统计s.push_back(std::move(e));
    }
    const float h = 60.f * static_cast<float>(统计s.size()) + 30.f;
    svLeftsize = Vec2{600, std::min(h, 450.f)};
}

void 游戏Panel::统计b(int mode) {
    统计mode = std::clamp(mode, 0, 2);
    势力强弱统计();
}

void 游戏Panel::结束横幅(const std::string& text, Color c, Color c1, bool won) {
    胜利.text = 胜利1.text = text;
    胜利.color = c;
    胜利1.color = c1;
    胜利.shown = 胜利1.shown = true;
    奖励.shown = false;
    决出(won);
}

void 游戏Panel::胜利处理(const std::string& 势力) {
    const 全局* o = 全局::O;
    if (!o || o->已分胜负()) return;
    教程.shown = false;
    结束横幅(
        势力 + "胜利\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, false),
        k黄, k灰, true);
}

void 游戏Panel::失败处理() {
    const 全局* o = 全局::O;
    if (!o || o->已分胜负()) return;
    if (o->战役模式 == 3) {
        失败处理天道(false);
        return;
    }
    教程.shown = false;
    结束横幅("失败\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, false),
             k灰, k黑, false);
}

void 游戏Panel::胜利处理天道() {
    const 全局* o = 全局::O;
    if (!o || o->t > 0 || o->已分胜负()) return;
    结束横幅(
        "天道试炼胜利\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, true),
        k黄, k灰, true);
}

void 游戏Panel::失败处理天道(bool 超时) {
    const 全局* o = 全局::O;
    if (!o || o->t > 0 || o->已分胜负()) return;
    结束横幅(std::string(超时 ? "天道试炼超时\r\n" : "天道试炼失败\r\n") + o->mapName + "\r\n" + 整秒(*o) +
                 "s  " + 难度等级::难度名(o->难度, true, true),
             k灰, k黑, false);
}

void 游戏Panel::进度更改() {
    const 全局* o = 全局::O;
    if (!o) return;
    const 进度值 v = 计算进度(*o);
    if (v.progress >= 1000) 胜利处理天道();
    if (v.time >= 1000) 失败处理天道(true);
    进度size = Vec2{static_cast<float>(v.progress), 80};
    进度tsize = Vec2{static_cast<float>(v.time), 80};
}

// ---- City information ----

bool 游戏Panel::城市信息显示(const std::string& 兵种label, const std::string* 信息) {
    if (隐藏) return false;
    右上.shown = true;
    兵种.text = 兵种label;
    if (信息) {
        城市信息.text = *信息;
        城市信息size = Vec2{480, 550};
    }
    return true;
}

void 游戏Panel::显示建筑(城& c) {
    建筑s = List<Ref<Building>>::New();
    if (!c.S || !c.S->Bds) return;
    for (const Ref<Building>& bd : *c.S->Bds)
        if (bd) 建筑s->push_back(bd);
}

void 游戏Panel::清空城市信息() {
    右上.shown = false;
    城市信息.text.clear();
    城市信息size = Vec2{0, 0};
}

// ---- The battle's calls ----

namespace hudcall {

namespace {
// The HUD while it is shown: a HUD left for the system menu or the faction screen is not there.
游戏Panel* hud() {
    游戏Panel* h = 全局::O ? 游戏Panel::Current() : nullptr;
    return h && !h->已离开 && h->gameObject().activeInHierarchy() ? h : nullptr;
}
}  // namespace

void 提示(const std::string& s, int t) {
    if (游戏Panel* h = hud()) h->提示(s, t);
}
void 胜利处理(const std::string& name) {
    if (游戏Panel* h = hud())
        h->胜利处理(name);
    else
        决出(true);
}
void 失败处理() {
    if (游戏Panel* h = hud())
        h->失败处理();
    else
        决出(false);
}
void 进度更改() {
    if (游戏Panel* h = hud()) {
        h->进度更改();
        return;
    }
    // Without a screen the trial is still decided by its bars.
    if (全局* o = 全局::O) {
        const 进度值 v = 计算进度(*o);
        if (o->t > 0) return;
        if (v.progress >= 1000)
            决出(true);
        else if (v.time >= 1000)
            决出(false);
    }
}
bool 生成奖励() {
    游戏Panel* h = hud();
    if (!h) return false;
    h->生成奖励();
    return true;
}
bool 奖励隐藏() {
    游戏Panel* h = hud();
    return !h || !h->奖励.shown;
}
void 势力强弱统计() {
    if (游戏Panel* h = hud())
        h->势力强弱统计();
    else if (全局::O)
        全局::O->排名重建();
}
int64_t 庆典花费() {
    return 游戏Panel::庆典花费();
}
void 清理() {
    if (游戏Panel* h = hud()) h->清理();
}
void 退出() {
    if (游戏Panel* h = hud()) h->退出();
}
void 显示() {
    if (HUD显示()) {
        HUD显示()();
        return;
    }
    if (游戏Panel* h = 全局::O ? 游戏Panel::Current() : nullptr) {
        h->已离开 = false;
        h->gameObject().SetActive(true);
    }
}
void 时间label(const std::string& s) {
    if (游戏Panel* h = hud()) h->时间.text = s;
}
void 金label(const std::string& s) {
    if (游戏Panel* h = hud()) h->金.text = s;
}
void 将印刷新label(const std::string& s) {
    if (游戏Panel* h = hud()) h->将印刷新奖励.text = s;
}
void 庆典label(const std::string& s) {
    if (游戏Panel* h = hud()) h->庆典.text = s;
}
void 庆典后处理(int x, bool free, float dt) {
    if (游戏Panel* h = hud())
        h->庆典后处理(x, free, dt);
    else
        游戏Panel::开始庆典(x, free, dt);
}
void 显示结算(bool success, bool fail) {
    游戏Panel* h = hud();
    if (!h) return;
    h->结算.shown = true;
    h->胜利图.shown = success;
    h->失败图.shown = fail;
}
bool 城市信息(const std::string& 兵种label, const std::string* 信息) {
    游戏Panel* h = hud();
    return h && h->城市信息显示(兵种label, 信息);
}
void 显示建筑(城& c) {
    if (游戏Panel* h = hud()) h->显示建筑(c);
}
void 对应政策() {
    if (游戏Panel* h = hud()) h->对应政策();
}
void 隐藏选城框() {
    if (游戏Panel* h = hud()) h->兵种bk.shown = h->一键bk.shown = false;
}
void 清空城市信息() {
    if (游戏Panel* h = hud()) h->清空城市信息();
}
void 更新庆典() {
    if (游戏Panel* h = hud()) h->更新庆典();
}
void 右下按钮调节() {
    if (游戏Panel* h = hud()) h->右下按钮调节();
}
void 判断教程() {
    if (游戏Panel* h = hud()) h->判断教程();
}
void mode调节() {
    if (游戏Panel* h = hud()) h->mode调节();
}
void 地图名label(const std::string& s) {
    if (游戏Panel* h = hud()) h->地图名.text = s;
}

}  // namespace hudcall

}  // namespace fh
