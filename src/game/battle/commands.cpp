// The player's commands: a drag sends troops at once or sets up timed routes; a tap selects a city.

#include "game/battle/commands.h"

#include <algorithm>
#include <cmath>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/player_data.h"
#include "records/tool.h"

namespace fh {

namespace {

划线输入* g输入 = nullptr;

constexpr float k射程 = 40;  // reach of a single shot and of a new route link

float 平面距(const 城* a, const 城* b) {
    return Vec2::Distance(a->position().xy(), b->position().xy());
}

bool 多兵线(const 全局& o) {
    return o.set && o.set->多兵线;
}

int 索引(const std::vector<城*>& l, const 城* c) {
    const auto it = std::find(l.begin(), l.end(), c);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

bool 有路线(const 城* from, const 城* to) {
    return 索引(from->定时目标s, to) >= 0;
}

// The angle in degrees that turns the up direction onto pos - pos0 (0 for a vanishing vector), negative
// when pos0 lies left of pos: the long side of a line sprite then points along the segment.
float 朝向角(Vec3 pos0, Vec3 pos) {
    const Vec2 v = (pos - pos0).xy();
    const float len = v.Length();
    if (len < 1e-15f) return 0;
    const float deg = std::acos(std::clamp(v.y / len, -1.f, 1.f)) * 57.29578f;
    return pos0.x < pos.x ? -deg : deg;
}

}  // namespace

void 设置划线输入(划线输入* in) {
    g输入 = in;
}

划线输入* 当前划线输入() {
    return g输入;
}

城* 城在(Vec3 world) {
    physics::TriggerWorld* w = physics::TriggerWorld::Current();
    if (!w) return nullptr;
    GameObject* hit = w->ObjectAt(world.xy(), w->layers().Mask({k城层}));
    if (!hit) return nullptr;
    if (城* c = hit->GetComponent<城>()) return c;
    return hit->parent() ? hit->parent()->GetComponent<城>() : nullptr;
}

bool 城显示(const 城* c) {
    if (!c) return false;
    // A city built without its holder (tests, the editor) has nothing the fog could hide.
    return !c->兵线容器 || c->兵线容器->activeInHierarchy();
}

GameObject* 线段(const char* path, GameObject* parent, Vec3 pos0, Vec3 pos, Vec2 size, const Color* color) {
    GameObject* line = nullptr;
    if (Templates::Has(path)) {
        line = Templates::Instantiate(path, parent);
    } else {
        const std::string name(path);
        line = GameObject::Create(name.substr(name.rfind('/') + 1), parent);
    }
    if (!line) return nullptr;
    line->SetPosition((pos0 + pos) * 0.5f);
    line->SetLocalRotation(朝向角(pos0, pos));
    SpriteRenderer* s = line->GetComponent<SpriteRenderer>();
    if (!s) {
        // No art registered for the line: a plain bar at a tenth of the sprite's units.
        s = line->AddComponent<SpriteRenderer>();
        (*s)->shape = gfx::Shape::Rect;
        line->SetLocalScale({0.1f, 0.1f, 1});
    }
    (*s)->size = size;
    if (color) (*s)->color = *color;
    return line;
}

void 全局::划线操作(Vec3 press, Vec3 release) {
    划线输入* in = g输入;
    if (!in) return;
    城* p = in->目标城();
    if (p) {
        const std::vector<城*> 经过 = in->经过城();
        if (!经过.empty()) {
            城* c0 = in->城在屏幕点(press);
            if (c0) {
                // A drag that starts on a city the fog hides does nothing, not even the clean-up.
                if (!城显示(c0)) return;
                if (c0 != p && c0->S->所属 == player && !is同盟(player, p->S->所属)) {
                    jc->操作次数 += 1;
                    if (路线模式) {
                        if (经过.size() == 1) {
                            定时路线处理(c0, p, false);
                        } else {
                            for (size_t i = 0; i + 1 < 经过.size(); ++i)
                                if (经过[i] && 经过[i]->S->所属 == player)
                                    定时路线处理(经过[i], 经过[i + 1], true);
                            if (经过.back() && 经过.back()->S->所属 == player)
                                定时路线处理(经过.back(), p, true);
                        }
                    } else if (c0->S->兵力 >= 2) {
                        for (城* c : 经过) {
                            // A passed city lost while the finger moved is no longer the player's to command.
                            if (!c || c == p || c->S->所属 != player) continue;
                            if (平面距(c, p) > k射程) {
                                hudcall::提示("目标距离太远了!", 3);
                                continue;
                            }
                            const int n = Tool::SaturateToInt(
                                static_cast<double>(出兵比例 * static_cast<float>(c->S->兵力) + 0.9f));
                            if (n >= 1) last兵 = c->出兵(n, p, true);
                        }
                    }
                }
            }
        } else if (p != 所选城 && !in->在UI上()) {
            if (!城显示(p)) return;
            更换选城(p);
        }
    } else if (!in->在UI上()) {
        新 = in->城在屏幕点(release);
        if (新 && 城显示(新))
            更换选城(新);
        else if (!in->在UI上())
            更换选城(nullptr);
    }
    in->clear经过城();
}

void 全局::定时路线处理(城* c0, 城* c, bool 强制) {
    if (!c0 || !c || c0 == c) return;
    if (平面距(c0, c) > k射程) {
        hudcall::提示("目标距离太远了!", 3);
        return;
    }
    if (多兵线(*this)) {
        if (有路线(c0, c)) {
            if (!强制) {
                c0->清空某兵线(c);
            } else {
                c0->S->最低守军 = 最低守军;
                c0->S->出兵间隔 = 出兵间隔;
            }
            return;
        }
        if (有路线(c, c0)) c->清空某兵线(c0);
        if (!强制 && c->S->所属 == c0->S->所属) return;
        画线壳(c0, c, false);
    } else {
        if (有路线(c0, c)) {
            if (!强制)
                c0->清空全兵线();
            else
                画线壳(c0, c, true);
            return;
        }
        if (有路线(c, c0)) c->清空全兵线();
        if (!强制 && c->S->所属 == c0->S->所属) return;
        画线壳(c0, c, true);
    }
}

void 全局::画线壳(城* c0, 城* c, bool 清空) {
    if (!c0 || !c) return;
    if (清空) c0->清空全兵线();
    c0->定时目标s.push_back(c);
    c0->S->最低守军 = 最低守军;
    c0->S->出兵间隔 = 出兵间隔;
    c0->画线Add(c0->position(), c->position());
}

void 全局::更换选城(城* c) {
    if (c == 所选城) return;
    hudcall::隐藏选城框();
    if (所选城 && 所选城->选环) 所选城->选环->SetActive(false);
    if (c) {
        所选城 = c;
        if (c->选环) c->选环->SetActive(true);
        c->信息显示(1);
        hudcall::对应政策();
    } else {
        所选城 = nullptr;
        hudcall::清空城市信息();
    }
}

void 城::画线Add(Vec3 pos0, Vec3 pos) {
    const 国* row = 全局::O ? 全局::O->G(S->所属) : nullptr;
    const Color color = (row ? row->color : Color{}).WithAlpha(0.6f);
    // The lists stay parallel even without a line object.
    lines.push_back(线段("零件/路标", 兵线容器 ? 兵线容器 : &gameObject(), pos0, pos,
                         {5, 10 * Vec2::Distance(pos0.xy(), pos.xy())}, &color));
}

void 城::清空全兵线() {
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i]) Destroy(lines[i]);
    lines.clear();
    定时目标s.clear();
}

void 城::清空某兵线(城* c) {
    const int i = 索引(定时目标s, c);
    if (i >= 0) 清空某兵线(i);
}

void 城::清空某兵线(int i) {
    // A route whose line is missing (a save restored before its lines were drawn) still goes.
    if (i < 0) return;
    if (i < static_cast<int>(lines.size())) {
        if (lines[static_cast<size_t>(i)]) Destroy(lines[static_cast<size_t>(i)]);
        lines.erase(lines.begin() + i);
    }
    if (i < static_cast<int>(定时目标s.size())) 定时目标s.erase(定时目标s.begin() + i);
}

}  // namespace fh
