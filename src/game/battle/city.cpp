// The city component: its per-frame update (arrivals, dispatch entry, fog of war), its labels, crown,
// wall bars and model, its timed buffs and effects, and the city lookups.

#include "game/battle/city.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/draw/components.h"
#include "game/battle/art_paths.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_hud.h"
#include "game/battle/global.h"
#include "game/battle/map_effects.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

// Chooses between two sets of widgets, those whose names end in old and those without. It is asked
// on each call, so a changed setting takes effect at the next redraw.
bool 旧界面() {
    return 全局::O && 全局::O->set && 全局::O->set->oldUI;
}

// These small helpers skip a null widget, so callers need not check which parts a city has.
void 设文字(WorldText* t, const std::string& s) {
    if (t) (*t)->text = s;
}

void 设色(WorldText* t, Color c) {
    if (t) (*t)->color = c;
}

void 设色(SpriteRenderer* s, Color c) {
    if (s) (*s)->color = c;
}

void 显隐(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

constexpr Color k石色{0.78f, 0.74f, 0.66f, 1};

// Ignores z, so drawing depth does not affect which city is nearest.
float 平面距离(Vec3 a, Vec3 b) {
    return Vec2::Distance(a.xy(), b.xy());
}

}  // namespace

void 城::Awake() {
    邻城.clear();
}

void 城::Start() {
    变UI();
    显示城防();
}

// The order of the returns decides what still runs: the mark in any state, the newcomers' timer
// while the battle runs, and routes, decisions and fog until it is decided.
void 城::Update(float dt) {
    if (标记文字 != 标记已显) 显示标记();
    全局* o = 全局::O;
    if (!o || !o->gaming || !S) return;
    // Newcomers are held until the timer passes 1; then count and timer are reset together, so the
    // next group starts from 0.
    if (S->新进兵力 >= 1) S->新进t += dt;
    // A saved timer that is not a number would hold the newcomers in the city for good.
    if (S->新进t > 1 || !std::isfinite(S->新进t)) {
        S->新进兵力 = 0;
        S->新进t = 0;
    }
    if (o->已分胜负()) return;
    const 国x* g = o->Gx(S->所属);
    // The player's cities follow their timed routes and the others are handed to the AI once 回合时长
    // has passed 1. Owner 0 gets no AI decisions, and in 战役模式 3 a faction must also be 暴露 first.
    if (S->所属 == o->player) {
        定时路线(dt);
    } else if (o->战役模式 == 3) {
        if (g && g->暴露 && S->所属 >= 1 && o->st->回合时长 > 1) Hooks().城AI->决策(*this, true);
    } else if (S->所属 >= 1 && o->st->回合时长 > 1) {
        Hooks().城AI->决策(*this, false);
    }
    迷雾检测(dt);
}

void 城::迷雾检测(float dt) {
    全局* o = 全局::O;
    if (!o || !o->foging || !o->fog()->生效()) return;
    // Waits out the delay set by the last test, so the distance is not computed each frame.
    if (fogt > 0) {
        fogt -= dt;
        return;
    }
    const FogHooks* fog = o->fog();
    const Vec3 d = position() - fog->视野();
    // Squared distances are compared, which needs no square root.
    const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
    const float R2 = static_cast<float>(fog->r()) * static_cast<float>(fog->r());
    if (d2 < R2) {
        if (!o->showF) {
            显();
            // The first sighting marks the whole faction as exposed, which in 战役模式 3 lets its
            // cities start deciding. With showF set, neither visibility nor exposure changes here.
            if (国x* g = o->Gx(S->所属); g && !g->暴露) {
                g->暴露 = true;
                S->出兵冷却ai = 99;
            }
        }
        // Back in sight, the sum built up outside the disc starts over.
        S->fogX = 0;
    } else {
        if (!o->showF) 隐();
        // For owner 41, fogX adds up the squared distance at each test outside the disc. Past 400
        // the sum is also taken from the garrison. With d2 300 and a large garrison it runs 300,
        // 600, and the third test removes 600 men.
        if (S->所属 == 41) {
            if (o->set && o->set->试炼撤退) {
                放弃城市(true, Random::Range(20, 41) * 100);
                S->fogX = 0;
            } else if (S->fogX > 6000 || S->fogX > static_cast<float>(S->兵力)) {
                变更所属(0);
                // The garrison is topped up to a random round hundred; a larger one is kept. Done
                // after the change of owner, so this value is the one that stands.
                S->兵力 = std::max(Random::Range(20, 41) * 100, S->兵力);
                S->fogX = d2;
            } else {
                if (S->fogX > 400)
                    S->兵力 = Tool::SaturateToInt(int64_t{S->兵力} - Tool::SaturateToInt(S->fogX));
                S->fogX += d2;
            }
        }
    }
    // Cities far from the disc are tested more rarely.
    fogt = R2 > 0 ? std::max(d2 / (1.5f * R2), 1.0f) : 1.0f;
}

// ---- Labels ----

void 城::变兵力() {
    设文字(旧界面() ? 显示兵力old : 显示兵力, std::to_string(S->兵力));
}

void 城::变色() {
    const 国* row = 全局::O ? 全局::O->G(S->所属) : nullptr;
    if (!row) return;
    if (旧界面()) {
        设色(显示兵力old, row->colorf);
        设色(显示城名old, row->colorf);
        设色(框色old, row->colorf);
        设色(底色old, row->color);
    } else {
        设色(旗色, row->color);
        设色(显示首字, row->colorf);
    }
    // The body's own colour leans toward the owner's; its tint stays free for the input and the editor.
    if (城体) (*城体)->baseColor = Color::Lerp(k石色, row->color, 0.45f);
}

// Redraws the whole label from S. Each step writes to the widget set now in use, so it must run
// again after a switch of layout.
void 城::变() {
    变色();
    const bool old = 旧界面();
    变兵力();
    设文字(old ? 显示城名old : 显示城名, S->nameX.str());
    全局* o = 全局::O;
    if (!old) {
        const 国* row = o ? o->G(S->所属) : nullptr;
        设文字(显示首字, row ? std::string(FirstChar(row->nameX)) : std::string());
    }
    const 国x* g = o ? o->Gx(S->所属) : nullptr;
    // The capital of a faction shows crown and bar through 王血变; other cities hide the crown. Owner
    // 0 is excluded first, so a city without a faction gets none.
    if (S->所属 != 0 && g && g->都城 == S->id)
        王血变();
    else
        显隐(old ? 皇冠old : 皇冠, false);
    显隐(选环, o && o->所选城 == this);
}

void 城::变UI() {
    const bool old = 旧界面();
    // One root is shown and the other hidden before the labels are filled, since the set that was
    // out of use may hold old text.
    显隐(城底, old);
    显隐(城横, !old);
    变();
    显示标记();
}

void 城::变更所属局外() {
    变();
}

void 城::显() {
    if (旧界面())
        显隐(城底, true);
    else
        显隐(城横, true);
    显隐(兵线容器, true);
}

void 城::隐() {
    // Both layouts are switched off whichever is in use, and 显 brings back the current one.
    显隐(城横, false);
    显隐(城底, false);
    显隐(兵线容器, false);
}

void 城::王血变() {
    if (S->所属 == 0) return;
    const 国x* g = 全局::O ? 全局::O->Gx(S->所属) : nullptr;
    if (!g) return;
    const bool old = 旧界面();
    GameObject* crown = old ? 皇冠old : 皇冠;
    GameObject* bar = old ? 王血old : 王血;
    显隐(crown, true);
    if (!bar) return;
    // Without a maximum there is no ratio to form, so the bar is scaled to nothing instead of
    // dividing by 0.
    if (g->王血max <= 0) {
        bar->SetLocalScale({0, 0, 0});
        return;
    }
    // The bar's centre moves left by as much as its scale shrinks: full gives 1.4 at x −0.02, half
    // gives 0.7 at −0.72. For a bar two units wide this keeps the left end in place.
    const float w = static_cast<float>(g->王血) * 1.4f / static_cast<float>(g->王血max);
    bar->SetLocalScale({w, 0.8f, 0});
    bar->SetLocalPosition({w - 1.42f, -1.03f, 0});
}

void 城::显示城防() {
    GameObject* 框 = 城防条 ? 城防条->parent() : nullptr;
    GameObject* 框old = 城防条old ? 城防条old->parent() : nullptr;
    // A city without walls shows neither frame, and returning here also keeps the division below
    // from a zero maximum.
    if (S->最大城防 <= 0) {
        显隐(框, false);
        显隐(框old, false);
        return;
    }
    const float q = static_cast<float>(S->城防) / static_cast<float>(S->最大城防);
    const float cap = static_cast<float>(S->最大城防);
    if (旧界面()) {
        显隐(框, false);
        if (!框old) return;
        框old->SetActive(true);
        // The frame widens with the maximum up to a limit: 2000 gives 0.05, 8000 or more gives
        // 0.1.
        const float sx = std::min(0.1f, (cap + 4000) / 120000);
        框old->SetLocalScale({sx, 1, 0});
        框old->SetLocalPosition({sx * 0.5f + 0.5f, 0, 0});
        城防条old->SetLocalScale({1, q, 0});
        // The shift keeps the lower edge at −0.5 for a bar of unit height: at half strength the
        // height is 0.5 and the centre −0.25.
        城防条old->SetLocalPosition({0, q * 0.5f - 0.5f, 0});
    } else {
        显隐(框old, false);
        if (!框) return;
        框->SetActive(true);
        // Here the height follows the maximum: 1000 gives 0.1, 7000 or more gives 0.3.
        框->SetLocalScale({0.12f, std::min(0.3f, (cap + 2000) / 30000), 0});
        城防条->SetLocalScale({q * 3.75f, 0.8f, 0});
        // At full strength the bar is centred at 0; at half its scale is 1.875 and its centre
        // −1.64, so it shrinks toward the left.
        城防条->SetLocalPosition({q * 3.28f - 3.28f, -0.05f, 0});
    }
}

void 城::换模(bool 强制) {
    // Without 强制, just active cities with 类型 0 and 模型 0 go on, because their picture is the one
    // that depends on population.
    if (!强制 && !(active() && S->类型 == 0 && S->模型 == 0)) return;
    const std::string before = 模型图;
    if (S->类型 == 2) {
        模型图 = 资源::k港;
    } else if (S->类型 == 1) {
        // The second pass picture replaces the first at once.
        模型图 = 资源::k关左下;
        if (S->模型 == 3) 模型图 = 资源::k关右下;
    } else if (S->类型 == 0) {
        if (S->模型 == 0) {
            const int p = S->人口;
            // The highest threshold reached wins: 150000 people give level 2, and fewer than 90000
            // give level 0.
            const size_t level = p >= 300000 ? 4 : p >= 210000 ? 3 : p >= 140000 ? 2 : p >= 90000 ? 1 : 0;
            模型图 = 资源::k城模型[level];
        } else if (S->模型 >= 4 && S->模型 <= 8) {
            // 模型 4 to 8 select pictures 0 to 4 directly, whatever the population.
            模型图 = 资源::k城模型[static_cast<size_t>(S->模型 - 4)];
        }
    }
    // Redraws after a real change of picture, so repeated calls with the same level cost little.
    if (模型图 != before) 画模型();
}

std::string 城::信息文字() const {
    全局* o = 全局::O;
    const 国* row = o ? o->G(S->所属) : nullptr;
    std::string s = "城市:" + S->nameX.str();
    s += "\r\n所属:" + (row ? row->nameX : std::string());
    s += "\r\n兵力:" + Tool::显示(S->兵力) + "/" + Tool::显示(S->实际max);
    s += "\r\n人口:" + Tool::显示(S->人口);
    if (o && o->mode && o->mode->人口mode == 1) s += "/" + Tool::显示(S->实际人口上限);
    s += "\r\n征兵:" + std::to_string(S->征兵速率);
    s += "/月\r\n税收:" + std::to_string(S->税金);
    // 荒废 is kept in hundredths of a percent and cut down for display: 2550 shows as 25%.
    s += "/月\r\n荒废:" + std::to_string(S->荒废 / 100) + "%";
    if (S->最大城防 > 0) s += "\r\n城防:" + Tool::显示(S->城防) + "/" + Tool::显示(S->最大城防);
    return s;
}

void 城::信息显示(int mode) {
    全局* o = 全局::O;
    if (!o) return;
    std::string 兵种label;
    // With troop types forbidden there is no camp to name, so the label carries the city's name
    // instead.
    if (o->mode && o->mode->禁止兵种) {
        兵种label = S->nameX.str();
    } else if (S->兵种 >= 0 && S->兵种 < static_cast<int>(文字::兵种.size())) {
        兵种label = std::string(文字::兵种[static_cast<size_t>(S->兵种)]) + "营";
    } else {
        兵种label = "营";
    }
    const bool 隐藏城市 = o->set && o->set->隐藏城市;
    const std::string text = 隐藏城市 ? std::string() : 信息文字();
    // A null text tells the HUD that city details are hidden. The pointer refers to a local
    // string, so it is good for the duration of this call.
    if (!hudcall::城市信息(兵种label, 隐藏城市 ? nullptr : &text)) return;
    if (隐藏城市) return;
    if (mode == 1) {
        // The price is refreshed before the building list is shown, so the panel does not start
        // from an old one.
        Hooks().建筑->建筑花费(*this);
        hudcall::显示建筑(*this);
    }
}

// ---- Effects and timed buffs ----

void 城::Add特效(const std::string& path, float life, float r) {
    const std::string full = "Skill/" + path;
    if (!Templates::Has(full)) return;
    // The radius matters for 雷霆 and 天火, which are scaled and raised with it: r 7.2 makes 雷霆 twice
    // as large and lifts it by 16. Other visuals keep scale 1 and ignore r.
    float s = 1, a = 0;
    if (path == "雷霆") {
        s = r / 3.6f;
        a = s * 8;
    } else if (path == "天火") {
        s = r / 2.5f;
        a = s * 21;
    }
    GameObject* parent = 全局::O ? 全局::O->特效 : nullptr;
    GameObject* fx = Templates::Instantiate(full, parent, position() + Vec3{0, a, 0});
    if (!fx) return;
    // Multiplies the template's own scale, so its proportions are kept.
    fx->SetLocalScale({fx->localScale().x * s, fx->localScale().y * s, fx->localScale().z * s});
    // The effect's own timer ends it, so its time runs only while the battle runs.
    if (path == "金盾") {
        if (auto* p = fx->GetComponent<涨缩>()) p->maxT = life;
    } else if (auto* p = fx->GetComponent<暂停>()) {
        p->maxT = life;
    }
}

void 城::AddBuff(const Ref<效果>& xg, int 释放者, float life, float 间隔, float 前摇) {
    AddBuff(List<Ref<效果>>::New({xg}), 释放者, life, 间隔, 前摇);
}

void 城::AddBuff(const List<Ref<效果>>& xgs, int 释放者, float life, float 间隔, float 前摇) {
    if (!S->buffs) S->buffs = List<Ref<城buffX>>::New();
    auto b = New<城buffX>();
    b->xg = xgs;
    b->释放者 = 释放者;
    b->life = life;
    b->间隔 = 间隔;
    b->前摇 = 前摇;
    // Stored in S before it is started, because S is what the save writes; LoadBuffs starts the
    // stored buffs again after a load.
    S->buffs->push_back(b);
    Hooks().区域->启动Buff(*this, b);
}

void 城::LoadBuffs() {
    if (!S->buffs) {
        S->buffs = List<Ref<城buffX>>::New();
        return;
    }
    // A copy: starting a buff may change the list.
    const std::vector<Ref<城buffX>> all = *S->buffs;
    for (const auto& b : all)
        if (b) Hooks().区域->启动Buff(*this, b);
}

// ---- Lookups ----

城* 城::由id(int id) {
    全局* o = 全局::O;
    // A bad id finds nothing instead of reading past the list.
    if (!o || id < 0 || id >= static_cast<int>(o->listC.size())) return nullptr;
    // The id is used as the position in the list and is not compared with S->id.
    return o->listC[static_cast<size_t>(id)];
}

城* 城::找城(std::string_view str) {
    if (!全局::O) return nullptr;
    // With equal names the first active city in list order is returned.
    for (城* c : 全局::O->listC)
        if (c && c->active() && c->S->nameX == str) return c;
    return nullptr;
}

城* 城::随机城(int 所属) {
    if (!全局::O) return nullptr;
    // Takes the first match in list order, so repeated calls return the same city while list and
    // owners stay unchanged.
    for (城* c : 全局::O->listC)
        if (c && c->S->所属 == 所属) return c;
    return nullptr;
}

城* 城::最近城() {
    if (!全局::O) return nullptr;
    城* best = nullptr;
    // A city of the same owner must be nearer than 999; a faction's single city gets null.
    float bestD = 999;
    for (城* c : 全局::O->listC) {
        if (!c || c == this || c->S->所属 != S->所属) continue;
        const float d = 平面距离(position(), c->position());
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

// Mode 0 accepts any active city, 1 those of 势力, 2 those neither its own nor allied and outside
// the poison circle and its warning, 3 those of other factions that are not allied. Modes 2 and 3
// differ on owner 0, which 3 leaves out.
城* 城::最近城市(int 势力, int mode) {
    全局* o = 全局::O;
    if (!o || mode < 0 || mode > 3) return nullptr;
    城* best = nullptr;
    // Sets the search limit: a city at exactly 500 is not returned, and of two equally near ones
    // the earlier in the list stays.
    float bestD = 500;
    for (城* c : o->listC) {
        if (!c || c == this || !c->active()) continue;
        const int own = c->S->所属;
        bool ok = false;
        switch (mode) {
            case 0:
                ok = true;
                break;
            case 1:
                ok = own == 势力;
                break;
            case 2:
                ok = own != 势力 && !o->is同盟(own, 势力) && !c->S->毒圈 && !c->S->毒圈警报;
                break;
            case 3:
                ok = own != 0 && own != 势力 && !o->is同盟(own, 势力);
                break;
        }
        if (!ok) continue;
        const float d = 平面距离(position(), c->position());
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

}  // namespace fh
