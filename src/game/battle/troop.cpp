#include "game/battle/troop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/physics/trigger_world.h"
#include "game/battle/troop_detail.h"
#include "game/skills/skill_codes.h"
#include "records/tool.h"

namespace fh {

using troop_detail::势力;
using troop_detail::显示兵力;

void troop_detail::关闭碰撞(兵& b) {
    if (auto* c = b.gameObject().GetComponent<physics::TriggerCollider>()) c->SetEnabled(false);
}

void 兵::Awake() {
    // A saved counter may stand at the top of the range; it stays there instead of overflowing.
    if (全局::O) S->id = 全局::O->jc->maxId = Tool::SaturatingAdd(全局::O->jc->maxId, 1);
}

void 兵::Start() {
    // Replaces whatever life the creator set: a rebuilt or raiding troop starts fresh as well.
    S->life = S->毒圈 ? 0.f : 40.f;
    // A troop made without its template still gets drawn.
    建模();
    兵变化();
}

void 兵::兵变化() {
    const int base = std::max(S->兵力 / 100 + 40, 1);
    const double s = S->兵力 <= 9999 ? std::pow(base, 0.3) * 0.12 : std::pow(base, 0.15) * 0.25;
    const float k = static_cast<float>(0.5 * s);
    gameObject().SetLocalScale({k, k, k});

    if (animator) {
        const bool left = 目标 && 目标->position().x < position().x;
        animator->gameObject().SetLocalScale({left ? -1.f : 1.f, 1, 1});
    }

    const 国* row = 全局::O ? 全局::O->G(S->所属) : nullptr;
    if (row) {
        if (底) (*底)->color = row->color;
        if (兵框) (*兵框)->color = row->color;
        if (环) (*环)->color = row->colorf;
        if (显示) (*显示)->color = row->colorf;
        if (animator) (*animator)->banner = row->color;
    }
    troop_detail::画类型(*this);
    显示兵力(*this);

    float 速度 = 1;
    if (全局::O && S->兵种 >= 0 && S->兵种 < static_cast<int>(全局::O->listBZ.size()))
        速度 = 全局::O->listBZ[static_cast<size_t>(S->兵种)].速度;
    S->speed = (1 + 技能战力(效果码::移动速度, S->所属, 0, this, nullptr, nullptr, nullptr)) * 速度;
    if (全局::O && S->所属 == 全局::O->player && 全局::O->jc->当前庆典 == 2) S->speed *= 1.8f;
}

void 兵::显隐(bool b) {
    if (兵体) (*兵体)->visible = b;
    if (兵框) (*兵框)->visible = b;
    if (animator) (*animator)->visible = b;
}

void 兵::Update(float dt) {
    全局* O = 全局::O;
    if (!O || !O->gaming) return;

    // Half speed for the first 3 s in a terrain; cavalry keeps its pace in snow and sand.
    float k = 1;
    if (S->地形状态 != 0 && S->地形状态t < 3 && !(S->兵种 == 1 && (S->地形状态 == 5 || S->地形状态 == 6)))
        k = 0.5f;
    if (S->atkT > 0) k = 0;

    // The world position is read once and again only after this troop has been moved.
    Vec3 here = position();
    if (目标) {
        const Vec3 t = 目标->position();
        const float dx = t.x - here.x, dy = t.y - here.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        const float step = k * S->speed * dt;
        if (dist <= step) {
            gameObject().SetPosition({t.x, t.y, 0});
            here = position();
        } else if (dist > 0) {
            gameObject().SetPosition({here.x + dx / dist * step, here.y + dy / dist * step, 0});
            here = position();
        }
        const Vec3 d = t - here;
        // Reaching the centre counts as arriving even when no contact was reported.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
            对城碰撞处理(目标);
            here = position();
        }
    }

    S->life -= dt;
    S->地形状态t += dt;
    gameObject().SetLocalRotation(0);

    if (S->life < 0) {
        HurtXby(Tool::SaturateToInt(9 * static_cast<int64_t>(S->兵力) / 10 - 100), nullptr, 2);
        S->life += S->毒圈 ? 0.5f : 3.f;
    }

    // A timer that runs out ends the pose in that frame, also when it lands exactly on 0.
    auto 收势 = [this] {
        S->atkT = 0;
        if (animator) animator->animator().SetBool("attack", false);
    };
    if (S->atkT > 0) {
        S->atkT -= dt;
        if (S->atkT <= 0) 收势();
    } else if (S->atkT < 0) {
        收势();
    }

    if (S->HurtT > 0) {
        S->HurtT -= dt;
        if (S->HurtT <= 0) {
            S->HurtT = 0;
            troop_detail::体色(*this, {1, 1, 1, 1});
        }
    }

    if (lineATK && S->所属 != O->player && (*lineATK)->visible) {
        if (目标 && 目标->S->所属 == O->player) {
            if ((*lineATK)->points.size() >= 2) (*lineATK)->points[0] = here.xy();
        } else {
            (*lineATK)->visible = false;
        }
    }

    if (O->foging && !S->dying) {
        if (fogt > 0) {
            fogt -= dt;
        } else {
            const FogHooks* fog = O->fog();
            const float r = static_cast<float>(fog->r());
            const Vec3 d = here - fog->视野();
            const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            if (d2 < r * r) {
                if (!O->showF) 显隐(true);
            } else {
                if (!O->showF) 显隐(false);
                if (S->所属 == 41) {
                    if (S->fogX > 5000 || S->fogX > static_cast<float>(S->兵力)) {
                        兵消灭事件(0);
                    } else if (S->fogX > 600) {
                        S->兵力 -= static_cast<int>(S->fogX);
                        显示兵力(*this);
                        // A penalty equal to the strength leaves nobody: the troop goes.
                        if (S->兵力 <= 0) 兵消灭事件(0);
                    }
                    S->fogX += d2;
                }
            }
            // A radius of 0 must not stop the checks for good.
            fogt = std::max(d2 / (3 * std::max(r * r, 1.f)), 0.5f);
        }
    }
}

void 兵::HurtXby(int x, 兵* attacker, int mode) {
    // A troop being removed has already been accounted for.
    if (S->dying) return;
    if (x <= 0) {
        DieXby(attacker, mode);
        return;
    }
    const int64_t loss = static_cast<int64_t>(S->兵力) - x;
    if (attacker)
        if (国x* ga = 势力(attacker->S->所属)) ga->AddKill(loss, S->所属);
    if (国x* g = 势力(S->所属)) g->AddDead(loss);
    S->兵力 = x;
    显示兵力(*this);
    if (mode == 2) {
        S->HurtT = 1;
        troop_detail::体色(*this, {1, 0, 0, 1});
    } else if (mode == 1) {
        troop_detail::攻击姿态(*this);
    }
}

void 兵::DieXby(兵* b, int mode) {
    if (S->dying) return;
    if (b)
        if (国x* gb = 势力(b->S->所属)) gb->AddKill(S->兵力, S->所属);
    if (国x* g = 势力(S->所属)) g->AddDead(S->兵力);
    S->兵力 = 0;
    显示兵力(*this);
    if (mode == 2) {
        troop_detail::体色(*this, {1, 0, 0, 1});
        S->HurtT = 0.5f;
    } else if (mode == 1) {
        troop_detail::攻击姿态(*this);
    }
    兵消灭事件(0.45f);
    寻找新都();
}

void 兵::兵消灭事件(float t) {
    // Once only: a second removal would test the faction's elimination again.
    if (S->dying) return;
    S->dying = true;
    if (全局* O = 全局::O) {
        auto& l = O->listB;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
        O->灭国检测(S->所属);
    }
    Destroy(&gameObject(), t);
}

void 兵::寻找新都() {
    全局* O = 全局::O;
    国x* g = 势力(S->所属);
    if (!O || !g || g->行在 != S->id) return;
    g->行在 = -1;
    if (城* c = O->最近城(position(), S->所属)) {
        g->都城 = c->S->id;
        c->王血变();
        return;
    }
    g->都城 = -1;
    for (兵* b : O->listB) {
        if (b != this && !b->S->dying && b->S->所属 == S->所属 && b->S->兵力 >= 1) {
            g->行在 = b->S->id;
            b->王血变();
            return;
        }
    }
}

void 兵::王血变() {
    if (皇冠) 皇冠->SetActive(true);
    国x* g = 势力(S->所属);
    if (!王血 || !g) return;
    const float w = static_cast<float>(g->王血) * 1.4f / static_cast<float>(std::max(g->王血max, 1));
    王血->SetLocalScale({w, 0.8f, 0});
    王血->SetLocalPosition({w - 1.42f, -1.03f, 0});
}

void 兵::撤退() {
    std::swap(出发, 目标);
    兵变化();
}

bool 兵::is同盟(int id) const {
    return 全局::O && 全局::O->is同盟(S->所属, id);
}

兵* 兵::由id(int id) {
    if (!全局::O) return nullptr;
    for (兵* b : 全局::O->listB)
        if (b->S->id == id) return b;
    return nullptr;
}

void 兵::Face(Vec3 v, float e) {
    const Vec3 p = position();
    const float deg = std::atan2(v.y - p.y, v.x - p.x) * 180.f / 3.14159265358979f;
    gameObject().SetLocalRotation(deg - e - 90);
}

}  // namespace fh
