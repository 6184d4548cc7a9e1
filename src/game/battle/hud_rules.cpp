/*
 * Keeps the HUD as plain data (texts, shown flags, colours, sizes) and turns button presses into
 * changes of the battle manager 全局::O and of Time::timeScale. Awake makes the new HUD the current
 * one and fills it; Update then runs delayed presses, the skill cooldown and the ageing of hints.
 * A typical handler returns quietly without a manager, changes a setting and rebuilds the label
 * that shows it. A reward offer pauses the battle and taking one resumes it. Victory and defeat
 * both end in 结束横幅, after a check that the battle is still undecided.
 */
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
#include "game/battle/battle_rules.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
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

HudRules* g_current = nullptr;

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
    // A number outside the table takes the nearest end, so -1 gives the first name.
    return std::string(文字::庆典名[static_cast<size_t>(std::clamp(k, 0, n - 1))]);
}

bool 主动id(int id) {
    return id >= 技能id::主动 && id <= 技能id::主动 + 999;
}

// The value after v in a cycle of settings; any value outside the cycle becomes other.
float 下一档(float v, std::initializer_list<float> cycle, float other) {
    // Exact comparison works because the cycles hold values that a float stores exactly. With {3,
    // 5, 10} and other 10, 5 gives 10, 10 wraps to 3, and 7 gives 10.
    for (auto it = cycle.begin(); it != cycle.end(); ++it)
        if (*it == v) return std::next(it) == cycle.end() ? *cycle.begin() : *std::next(it);
    return other;
}

}  // namespace

HudRules* HudRules::Current() {
    return g_current;
}

void HudRules::Awake() {
    g_current = this;
    if (全局::O) 全局::O->hud = this;
    // The step and the hidden celebration controls of a new HUD, before it draws.
    倍速复位();
    庆典bk.shown = false;
    // The set-up shows the HUD before it names the player: a faction choice still holds the last
    // battle's player number.
    if (全局::O && (全局::O->player == 0 || 全局::O->select)) 庆典.shown = false;
    if (全局::O) ShowMe();
}

void HudRules::OnDestroy() {
    // A HUD destroyed without being left (a new scene) does not keep the device awake either.
    if (醒着_) Device::SetSleepTimeout(手机原始睡眠设置);
    // The flag marks that the system's timeout is still owed back; after 退出 has restored it,
    // OnDestroy does not do so again.
    醒着_ = false;
    // A newer HUD may have taken over both pointers in its Awake, so each is cleared only if it
    // still names this one.
    if (g_current == this) g_current = nullptr;
    if (全局::O && 全局::O->hud == this) 全局::O->hud = nullptr;
}

void HudRules::Update(float dt) {
    执行待办();
    // The cooldown stands still while the battle is not running or the skill button is hidden.
    if (全局::O && 全局::O->gaming && 技能btn.shown) 技能按钮帧(dt);
    for (提示条目& h : 提示s) h.t += dt;
    std::erase_if(提示s, [](const 提示条目& h) { return h.t > h.life; });
}

void HudRules::执行待办() {
    // A delayed press waits for a later frame: one made in frame 10 runs at the first Update with
    // frameCount 11 or more. There is one slot, so a newer press replaces a waiting one.
    if (待办_ != 待办::无 && Time::frameCount > 待办帧_) {
        const 待办 d = 待办_;
        待办_ = 待办::无;
        if (d == 待办::兵种关) {
            兵种bk.shown = false;
        } else if (d == 待办::收起) {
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

void HudRules::派兵标签() {
    const 全局* o = 全局::O;
    if (!o) return;
    // The settings are stored as fractions and shown as percentages: 0.25 reads 25%.
    出兵比例.text = "出兵比例 " + Tool::Shortest(o->出兵比例 * 100) + "%";
    最低守军.text = "最低守军 " + Tool::Shortest(o->最低守军 * 100) + "%";
    出兵间隔.text = "出兵间隔 " + Tool::Shortest(o->出兵间隔) + "s";
}

std::string HudRules::时间文字() const {
    const 全局* o = 全局::O;
    if (!o) return std::string();
    // Mode 3 shows its difficulty as a level counted from one, so 0 reads "1重"; other modes use
    // the difficulty's name.
    const std::string 难度 =
        o->战役模式 == 3 ? std::to_string(o->难度 + 1) + "重" : 难度等级::难度名(o->难度, false, false);
    return o->Get时间() + "  " + 难度;
}

void HudRules::ShowMe() {
    全局* o = 全局::O;
    if (!o) return;
    // The system's timeout is read once per stay. A second ShowMe would otherwise read back
    // kNeverSleep as the original value, and leaving would then keep the device awake.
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
    初始一键建筑();
    // A standard exception from the progress, celebration or ranking is logged and the rest of the
    // HUD is still set up. Parts after the failing call keep their former values.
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
    // Exactly one of the two is shown: the city details or the button that unfolds them.
    展开城市.shown = !右上显示.shown;
    // This only hides the old ranking; 势力强弱统计 above is what shows it when the setting is on.
    if (!(o->set && o->set->旧统计)) svLeft.shown = 左上按钮.shown = false;
    对应政策();
    o->金change(0, 0, true);
    mode调节();
    右下按钮调节();
}

void HudRules::PassiveShow() {
    胜利.shown = false;
    胜利1.shown = false;
    胜利图.shown = false;
    失败图.shown = false;
}

void HudRules::清理() {
    PassiveShow();
    清空城市信息();
}

void HudRules::退出() {
    if (醒着_) Device::SetSleepTimeout(手机原始睡眠设置);
    醒着_ = false;
    if (InputX::O && InputX::O->剑标) InputX::O->剑标->SetPosition({100, 100, 0});
    // The time scale is global, so a pause or a fast step left here would carry on after the HUD
    // is gone.
    Time::timeScale = 1;
    // A 离开 callback may leave the object active, so 在场 needs this flag to know that the HUD was
    // left.
    已离开 = true;
    if (离开)
        离开();
    else
        gameObject().SetActive(false);
}

void HudRules::时间b() {
    全局* o = 全局::O;
    if (!o) return;
    // The first press clears the screen around the clock. The second brings back only what
    // applies: the city panel with a city selected, the lower right for a player who is not an
    // observer, and gold and celebrations once no faction choice is open.
    if (!隐藏) {
        隐藏 = true;
        地图按钮.shown = 右上.shown = 右下.shown = 左上.shown = 金.shown = 庆典.shown = false;
        时间pos = Vec2{0, 0};
        return;
    }
    // 城市信息显示 refuses to show anything while this is set, so it is cleared before the city's
    // information is asked for.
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

bool HudRules::地图按钮b() {
    全局* o = 全局::O;
    // While t is above zero the press is refused: nothing changes and the caller gets false.
    if (!o || o->t > 0) return false;
    o->gaming = false;
    if (o->music) o->music->Pause();
    退出();
    return true;
}

bool HudRules::城市势力信息b() {
    全局* o = 全局::O;
    // A city owned by 0 has no faction to show, and during the faction choice the press is refused
    // too.
    if (!o || o->t > 0 || !o->所选城 || o->所选城->S->所属 == 0 || o->select) return false;
    o->gaming = false;
    if (o->music) o->music->Pause();
    退出();
    return true;
}

void HudRules::统计按钮b() {
    // The step in 倍速级 is left alone, so 暂停b can resume at the same speed.
    倍速显示.text = "倍速X0";
    暂停.text = ">";
    Time::timeScale = 0;
}

void HudRules::收起城市b() {
    // The setting changes at once, but the panel itself is switched by 执行待办 in a later frame.
    if (全局::O && 全局::O->set) 全局::O->set->隐藏城市 = true;
    待办_ = 待办::收起;
    待办帧_ = Time::frameCount;
}

void HudRules::展开城市b() {
    if (全局::O && 全局::O->set) 全局::O->set->隐藏城市 = false;
    待办_ = 待办::展开;
    待办帧_ = Time::frameCount;
}

void HudRules::判断教程() {
    const 全局* o = 全局::O;
    if (!o) return;
    // Only the battle with id 101 shows the tutorial, though the page text is filled in for any
    // battle.
    教程.shown = o->当前战役 && o->当前战役->id == 101;
    const int n = static_cast<int>(文字::教程.size());
    教程.text = std::string(文字::教程[static_cast<size_t>(std::clamp(o->教程id, 0, n - 1))]);
}

void HudRules::教程b() {
    全局* o = 全局::O;
    if (!o) return;
    const int n = static_cast<int>(文字::教程.size());
    // Each press turns one page. On the last page the tutorial closes and goes back to page 0,
    // ready to be shown again.
    if (o->教程id < n - 1) {
        o->教程id = std::max(0, o->教程id + 1);
    } else {
        o->教程id = 0;
        教程.shown = false;
    }
    教程.text = std::string(文字::教程[static_cast<size_t>(o->教程id)]);
}

// ---- Hints ----

void HudRules::提示(const std::string& str, int t) {
    提示条目 h;
    h.text = str;
    // A t of 3 leaves the entry's own default life in place; any other value becomes its life in
    // seconds.
    if (t != 3) h.life = static_cast<float>(t);
    提示s.push_back(std::move(h));
}

// ---- Speed ----

void HudRules::倍速复位() {
    // The step comes from the settings, not from this HUD's 倍速级; without settings it is step 2.
    const int saved = 全局::O && 全局::O->set ? 全局::O->set->倍速级 : 2;
    // A damaged setting must not index past the steps.
    倍速级 = std::clamp(saved, 0, static_cast<int>(倍速s.size()) - 1);
    const float v = 倍速s[static_cast<size_t>(倍速级)];
    Time::timeScale = v;
    倍速显示.text = "倍速×" + Tool::Shortest(v);
    暂停.text = "||";
}

void HudRules::换速(int d) {
    // The step stops at both ends. Because the time scale is set from it in any case, either speed
    // button also ends a pause.
    倍速级 = std::clamp(倍速级 + d, 0, static_cast<int>(倍速s.size()) - 1);
    const float v = 倍速s[static_cast<size_t>(倍速级)];
    Time::timeScale = v;
    if (全局::O && 全局::O->set) 全局::O->set->倍速级 = 倍速级;
    倍速显示.text = "倍速X" + Tool::Shortest(v);
    暂停.text = "||";
}

void HudRules::减速() {
    换速(-1);
}

void HudRules::加速() {
    换速(1);
}

void HudRules::暂停b() {
    // 倍速复位 reads the step back from the settings, so it has to be stored before a resume.
    if (全局::O && 全局::O->set) 全局::O->set->倍速级 = 倍速级;
    // Pausing assigns exactly 0, so the comparison is exact.
    if (Time::timeScale == 0) {
        倍速复位();
        return;
    }
    倍速显示.text = "倍速X0";
    暂停.text = ">";
    Time::timeScale = 0;
}

// ---- Dispatch settings ----

void HudRules::亲征标签() {
    const 全局* o = 全局::O;
    if (!o) return;
    // Route mode and single dispatch each have their own flag for the leader, and the label shows
    // that of the mode in use. 领袖亲征b flips the same one.
    const bool on = o->路线模式 ? o->领袖路线亲征 : o->领袖亲征;
    领袖亲征.text = on ? "领袖\r\n亲征" : "领袖\r\n坐镇";
}

void HudRules::路线模式b() {
    全局* o = 全局::O;
    if (!o) return;
    o->路线模式 = !o->路线模式;
    路线模式.text = o->路线模式 ? "路线模式" : "单次模式";
    // The ratio and the recall belong to single dispatch, the minimum garrison and the interval to
    // route mode. 右下按钮调节 follows the same split and must change with this.
    出兵比例.shown = 撤回出兵.shown = !o->路线模式;
    最低守军.shown = 出兵间隔.shown = o->路线模式;
    亲征标签();
}

void HudRules::出兵比例b() {
    if (!全局::O) return;
    // The presses run 100%, 25%, 50%, 75% and back to 100%; an unlisted value returns to 100%.
    全局::O->出兵比例 = 下一档(全局::O->出兵比例, {1.f, 0.25f, 0.5f, 0.75f}, 1.f);
    派兵标签();
}

void HudRules::最低守军b() {
    if (!全局::O) return;
    全局::O->最低守军 = 下一档(全局::O->最低守军, {0.f, 0.25f, 0.5f, 0.75f}, 0.f);
    派兵标签();
}

void HudRules::出兵间隔b() {
    if (!全局::O) return;
    全局::O->出兵间隔 = 下一档(全局::O->出兵间隔, {3.f, 5.f, 10.f}, 10.f);
    派兵标签();
}

void HudRules::撤回出兵b() {
    全局* o = 全局::O;
    if (!o) return;
    if (兵* b = o->last兵.get()) b->撤退();
}

void HudRules::领袖亲征b() {
    全局* o = 全局::O;
    if (!o) return;
    bool& flag = o->路线模式 ? o->领袖路线亲征 : o->领袖亲征;
    flag = !flag;
    亲征标签();
}

void HudRules::技能按钮显示() {
    const 全局* o = 全局::O;
    const int a = o && o->player > 0 ? 全局::有主动(o->player) : 0;
    技能btn.shown = a > 0;
    if (a > 0) 技能按钮显示(a);
}

void HudRules::技能按钮显示(int s) {
    // A negative s keeps the present skill and only rebuilds the icon.
    if (s >= 0) 技能按钮.skill = s;
    const auto& pool = 技能池::主动();
    // The pool index is the id less 3000: id 3004 takes entry 4. An id outside the pool leaves the
    // icon empty.
    const int k = 技能按钮.skill - 3000;
    技能按钮.图标 = k >= 0 && k < static_cast<int>(pool.size())
                        ? "Skill/pic/" + pool[static_cast<size_t>(k)].name.str()
                        : std::string();
}

void HudRules::技能按钮帧(float dt) {
    全局* o = 全局::O;
    if (!o || !o->st) return;
    技能按钮态& b = 技能按钮;
    // The list is made on demand and padded with zeros up to the button's slot, so the index below
    // is in range. For id 2 an empty list grows to three entries.
    if (!o->st->cd) o->st->cd = List<float>::New();
    while (o->st->cd.Count() <= b.id) o->st->cd->push_back(0);
    // This refers into the battle's state record, so the countdown belongs to the battle and not
    // to the button.
    float& c = (*o->st->cd)[static_cast<size_t>(b.id)];
    if (c > 0) {
        c -= dt;
        // Halves go to the even neighbour.
        b.cd = Tool::Shortest(std::nearbyint(c));
        if (c >= 0) {
            // The cover is the share of the cooldown still left: 3 of 12 seconds gives 0.25.
            b.遮挡 = c / b.cooldownTime;
        } else {
            // A frame usually steps past zero, as 0.01 less 0.016 does. Setting exactly 0 lets the
            // test below clear the label.
            c = 0;
            b.遮挡 = 0;
        }
    }
    if (c == 0) {
        b.cd.clear();
        b.遮挡 = 0;
    }
}

void HudRules::右下按钮调节() {
    const 全局* o = 全局::O;
    if (!o) return;
    右下.shown = 金.shown = !o->观察者;
    // Hidden first, so it stays hidden during a faction choice; otherwise 技能按钮显示 below shows it if
    // the player has an active skill.
    技能btn.shown = false;
    // A faction choice shows just its two buttons and returns before the controls that need a
    // chosen player.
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

void HudRules::mode调节() {
    const 全局* o = 全局::O;
    if (!o) return;
    // A battle without mode settings forbids nothing.
    const bool 禁建 = o->mode && o->mode->禁止建筑;
    建筑花费.shown = 一键开启.shown = 建筑描述.shown = sv建筑.shown = !禁建;
    政策.shown = !(o->mode && o->mode->禁止政策);
}

// ---- Faction choice ----

void HudRules::地图选国(int 所属) {
    const 全局* o = 全局::O;
    if (!o) return;
    // A click on the map only notes the faction and names it on the button; 选择国家b makes the
    // choice.
    选择的国家 = 所属;
    选择国家.text = "选择" + 国名(*o, 所属);
}

void HudRules::选择国家b() {
    全局* o = 全局::O;
    if (!o || 选择的国家 <= 0) return;
    o->切歌();
    o->选择国家(选择的国家);
    右下按钮调节();
    庆典.shown = true;
}

void HudRules::观察者b() {
    全局* o = 全局::O;
    if (!o) return;
    o->切歌();
    o->观察者开局();
    观察者.shown = 选择国家.shown = 右下.shown = 金.shown = false;
}

// ---- Rewards ----

void HudRules::生成奖励() {
    全局* o = 全局::O;
    if (!o) return;
    // 暂停b is a toggle, so it is called only while time runs; on a paused battle it would start
    // time again.
    if (Time::timeScale != 0) 暂停b();
    // A full offer of three is kept, so opening the panel again shows the same skills. The refresh
    // methods empty the list first to force a new draw.
    if (!o->lj || o->lj.Count() != 3) o->lj = 技能池::Get技能总(3);
    for (size_t i = 0; i < 奖励s.size(); ++i) {
        奖励项 item;
        if (o->lj && i < static_cast<size_t>(o->lj.Count())) {
            if (const Ref<技能>& j = (*o->lj)[i]) {
                item.描述 = 描述(*j, true, -1);
                item.图标 = 技能池::GetPic(*j);
            }
        }
        // Each slot is overwritten, also with a blank item, so no text or icon of an earlier offer
        // remains.
        奖励s[i] = std::move(item);
    }
    奖励.shown = true;
}

void HudRules::叠加奖励(int n) {
    全局* o = 全局::O;
    if (!o || !o->lj || n < 0 || n >= o->lj.Count()) return;
    // Held here: the offer list is emptied below.
    const Ref<技能> j = (*o->lj)[static_cast<size_t>(n)];
    国x* g = o->Gx(o->player);
    if (!j || !g) return;
    // When this returns true the skill is not added to the person's list; otherwise it is stored
    // below and keeps working from there.
    if (!触发处理1(*j, 条件码::立即奖励, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0)) {
        设置计数基线(*j, o->player);
        if (Person* p = g->p.get()) {
            if (!p->lj) p->lj = List<Ref<技能>>::New();
            auto& lj = *p->lj;
            const bool 主动 = 主动id(j->id);
            auto it = std::find_if(lj.begin(), lj.end(), [&](const Ref<技能>& h) {
                // An active skill replaces whichever active skill is already held, so taking a
                // second one does not add another. Any other skill replaces only an entry with its
                // own id.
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
    // The seal price starts again at 100 for the next offer.
    o->jc->已用将印刷新 = 0;
    技能按钮显示();
    // With the list empty, the next 生成奖励 draws new skills.
    o->lj->clear();
    // Raised after the skill is stored, so that handlers of this event find it in the person's
    // list.
    触发处理(条件码::获得技能, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
    // Ends the pause that 生成奖励 began.
    倍速复位();
}

void HudRules::选奖励(int i) {
    // Choices count from 1, because 0 means that nothing is chosen; 确定奖励 takes one off for the
    // list index.
    if (i >= 1 && i <= 3) 已选奖励 = i;
}

void HudRules::确定奖励() {
    if (已选奖励 <= 0) return;
    叠加奖励(已选奖励 - 1);
    已选奖励 = 0;
    奖励.shown = false;
}

void HudRules::刷新奖励() {
    全局* o = 全局::O;
    if (!o) return;
    // Each of these refreshes adds 10 more to the reward delay, and the additions build up.
    o->st->奖励延迟 += 10;
    if (o->lj) o->lj->clear();
    生成奖励();
}

void HudRules::将印刷新奖励b() {
    全局* o = 全局::O;
    if (!o) return;
    // The price rises by 100 with each refresh of the same offer: after two it is 100 * 2 + 100 =
    // 300. The product is taken in 64 bits and then limited to int, so a huge count cannot wrap to
    // a negative price.
    const int price = Tool::SaturateToInt(100 * static_cast<int64_t>(o->jc->已用将印刷新) + 100);
    // Payment comes before any change, so a player short of seals keeps the present offer and
    // count.
    if (!Item::Remove(1, price)) {
        将印刷新奖励.text = "刷新奖励\r\n将印不足";
        return;
    }
    o->jc->已用将印刷新 += 1;
    if (o->lj) o->lj->clear();
    生成奖励();
    // The count has already gone up, so the label names the price of the next refresh.
    将印刷新奖励.text =
        "刷新奖励\r\n花费" + std::to_string(100 * static_cast<int64_t>(o->jc->已用将印刷新) + 100);
}

// ---- Active skill ----

void HudRules::技能b() {
    if (玩家施放()) 技能按钮显示();
}

// ---- Celebrations and policy ----

void HudRules::庆典后处理(int x, bool free, float dt) {
    // If the celebration does not start, the choice panel stays as it was.
    if (开始庆典(x, free, dt)) 庆典开始(x);
}

void HudRules::庆典开始(int x) {
    庆典bk.shown = false;
    庆典.text = 庆典名文字(x) + "\r\n剩余" + Tool::Shortest(全局::O->st->庆典t) + "秒";
}

void HudRules::更新庆典() {
    全局* o = 全局::O;
    if (!o) return;
    // This also writes to the battle: once the time has run out, the remainder is set to 0 and the
    // current celebration is cleared along with the label.
    if (o->st->庆典t <= 0) {
        o->st->庆典t = 0;
        o->jc->当前庆典 = 0;
        庆典.text = "庆典\r\n花费" + Tool::显示(庆典花费()) + "金";
    } else {
        庆典.text = 庆典名文字(o->jc->当前庆典) + "\r\n剩余" + Tool::Shortest(o->st->庆典t) + "秒";
    }
}

void HudRules::庆典b() {
    const 全局* o = 全局::O;
    if (!o) return;
    // An open panel can be closed at any time, but it opens only when no celebration is running.
    if (庆典bk.shown)
        庆典bk.shown = false;
    else if (o->st->庆典t <= 0)
        庆典bk.shown = true;
}

void HudRules::政策b() {
    全局* o = 全局::O;
    if (!o || !o->所选城 || o->player == 0 || o->所选城->S->所属 != o->player) return;
    int& p = o->所选城->S->政策;
    // The policy runs 0, 1, 2 and back to 0. A value outside that range is left alone, and 对应政策
    // then keeps the old label.
    if (p >= 0 && p <= 2) p = (p + 1) % 3;
    对应政策();
}

void HudRules::对应政策() {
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

// ---- Ranking, victory, defeat, trial ----

void HudRules::势力强弱统计() {
    全局* o = 全局::O;
    if (!o) return;
    // The ranking is rebuilt on every call, even when the old list is switched off and no entries
    // are made.
    o->排名重建();
    if (!(o->set && o->set->旧统计)) return;
    svLeft.shown = 左上按钮.shown = true;
    统计s.clear();
    for (const int2& r : o->势力强弱) {
        const 国x* g = o->Gx(r.i1);
        const 国* row = o->G(r.i1);
        // Factions not yet exposed are left out, so the list can be shorter than the ranking.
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
                    // The relation is shown in whole hundreds, cut towards zero: 250 reads 2 and
                    // -50 reads 0.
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
    // Each row takes 60 and the frame 30: three rows make 210, seven reach 450, and longer lists
    // stay at that height.
    const float h = 60.f * static_cast<float>(统计s.size()) + 30.f;
    svLeftsize = Vec2{600, std::min(h, 450.f)};
}

void HudRules::统计b(int mode) {
    统计mode = std::clamp(mode, 0, 2);
    势力强弱统计();
}

void HudRules::结束横幅(const std::string& text, Color c, Color c1, bool won) {
    胜利.text = 胜利1.text = text;
    胜利.color = c;
    胜利1.color = c1;
    胜利.shown = 胜利1.shown = true;
    // An offer still open is hidden, so it does not cover the result.
    奖励.shown = false;
    决出(won);
}

void HudRules::胜利处理(const std::string& 势力) {
    const 全局* o = 全局::O;
    // The first result stands; a later victory or defeat changes nothing.
    if (!o || o->已分胜负()) return;
    教程.shown = false;
    结束横幅(
        势力 + "胜利\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, false),
        k黄, k灰, true);
}

void HudRules::失败处理() {
    const 全局* o = 全局::O;
    if (!o || o->已分胜负()) return;
    // Trials have their own banner, and that path also does nothing while t is above zero.
    if (o->战役模式 == 3) {
        失败处理天道(false);
        return;
    }
    教程.shown = false;
    结束横幅("失败\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, false),
             k灰, k黑, false);
}

void HudRules::胜利处理天道() {
    const 全局* o = 全局::O;
    // A result that comes while t is above zero is dropped here. 进度更改 computes the bars afresh at
    // each call, so a later one can raise it again.
    if (!o || o->t > 0 || o->已分胜负()) return;
    结束横幅(
        "天道试炼胜利\r\n" + o->mapName + "\r\n" + 整秒(*o) + "s  " + 难度等级::难度名(o->难度, true, true),
        k黄, k灰, true);
}

void HudRules::失败处理天道(bool 超时) {
    const 全局* o = 全局::O;
    if (!o || o->t > 0 || o->已分胜负()) return;
    结束横幅(std::string(超时 ? "天道试炼超时\r\n" : "天道试炼失败\r\n") + o->mapName + "\r\n" + 整秒(*o) +
                 "s  " + 难度等级::难度名(o->难度, true, true),
             k灰, k黑, false);
}

void HudRules::进度更改() {
    const 全局* o = 全局::O;
    if (!o) return;
    const 试炼进度 v = 计算试炼进度(*o);
    // Progress is tested before time, so if both reach 1000 in one call the victory is tried
    // first.
    if (v.progress >= 1000) 胜利处理天道();
    if (v.time >= 1000) 失败处理天道(true);
    进度size = Vec2{static_cast<float>(v.progress), 80};
    进度tsize = Vec2{static_cast<float>(v.time), 80};
}

// ---- City information ----

bool HudRules::城市信息显示(const std::string& 兵种label, const std::string* 信息) {
    // False tells the caller that the HUD is hidden and nothing was shown.
    if (隐藏) return false;
    右上.shown = true;
    兵种.text = 兵种label;
    // Without a text only the camp label changes, and the former city text and size stay.
    if (信息) {
        城市信息.text = *信息;
        城市信息size = Vec2{480, 550};
    }
    return true;
}

void HudRules::显示建筑(城& c) {
    // The new list shares its Building objects with the city. 建筑条目b relies on this when it looks
    // for an entry in the selected city's own list.
    建筑s = List<Ref<Building>>::New();
    if (!c.S) return;
    // A city without buildings gets its first set here, which gives the loop below a list to walk.
    if (!c.S->Bds || c.S->Bds->empty()) 建筑规则::初始(c, 1);
    for (const Ref<Building>& bd : *c.S->Bds)
        if (bd) 建筑s->push_back(bd);
}

// ---- Buildings and camps ----

std::string HudRules::建筑名(int id) {
    return id >= 0 && id < static_cast<int>(文字::building.size()) ? std::string(文字::building[static_cast<size_t>(id)])
                                                                  : std::string();
}

std::string HudRules::建筑说明(int id) {
    const 全局* o = 全局::O;
    // The text of building 2 depends on the mode's population setting; other buildings, and other
    // settings, use the table.
    if (id == 2 && o && o->mode) {
        if (o->mode->人口mode == 0) return "缓慢增加兵力上限和城防";
        if (o->mode->人口mode == 2) return "人口基础增长 +50%";
    }
    return id >= 0 && id < static_cast<int>(文字::building1.size())
               ? std::string(文字::building1[static_cast<size_t>(id)])
               : std::string();
}

void HudRules::建筑条目b(int i) {
    全局* o = 全局::O;
    if (!o || !o->所选城 || !o->所选城->S || o->player <= 0 || o->所选城->S->所属 != o->player) return;
    if (!建筑s || i < 0 || i >= 建筑s.Count()) return;
    城& c = *o->所选城;
    const Ref<Building> bd = (*建筑s)[static_cast<size_t>(i)];
    // An entry left from another city's list buys nothing here.
    if (!bd || !c.S->Bds || std::find(c.S->Bds->begin(), c.S->Bds->end(), bd) == c.S->Bds->end()) return;
    // Only a building still at level 0 can be bought from its entry.
    if (bd->level != 0 || !默认建筑().造建筑(c, *bd, true)) return;
    // The yields are computed before the city is shown, so the panel has the new figures.
    c.产率计算();
    c.信息显示(0);
}

void HudRules::建筑描述b() {
    全局* o = 全局::O;
    if (o && o->set) o->set->建筑描述 = !o->set->建筑描述;
}

void HudRules::初始一键建筑() {
    建筑max = 1;
}

void HudRules::一键开启b() {
    一键bk.shown = !一键bk.shown;
}

void HudRules::建筑max调(int d) {
    建筑max = std::clamp(建筑max + d, 1, 建筑max上限);
}

void HudRules::一键建筑b(int id) {
    // The chosen number counts from 1 while the call takes one less: a 建筑max of 1 passes 0.
    一键建造(id, 建筑max - 1);
}

void HudRules::兵种b() {
    全局* o = 全局::O;
    if (!o || (o->mode && o->mode->禁止兵种)) return;
    城* c = o->所选城;
    if (o->player > 0 && c && c->S && c->S->所属 == o->player) 兵种bk.shown = true;
    // The city is remembered, so selecting another one while the panel is open does not redirect
    // the camp change.
    兵种营城 = c;
}

void HudRules::兵种营b(int n) {
    全局* o = 全局::O;
    // The battle may have dropped the remembered city since then. Its pointer is only compared
    // with the list, and used once it is found there.
    if (!o || !兵种营城 || std::find(o->listC.begin(), o->listC.end(), 兵种营城) == o->listC.end()) return;
    if (!换兵种营(*兵种营城, n)) return;
    // n serves as an index only after 换兵种营 has accepted it.
    兵种.text = std::string(文字::兵种[static_cast<size_t>(n)]) + "营";
}

void HudRules::兵种关b() {
    待办_ = 待办::兵种关;
    待办帧_ = Time::frameCount;
}

void HudRules::清空城市信息() {
    右上.shown = false;
    城市信息.text.clear();
    城市信息size = Vec2{0, 0};
}

// ---- The rest of the battle's calls ----

bool HudRules::在场() const {
    return !已离开 && gameObject().activeInHierarchy();
}

void HudRules::重新显示() {
    // 在场 needs both the cleared flag and an active object, so the two are restored together.
    已离开 = false;
    gameObject().SetActive(true);
}

void HudRules::显示结算(bool success, bool fail) {
    结算.shown = true;
    胜利图.shown = success;
    失败图.shown = fail;
}

}  // namespace fh
