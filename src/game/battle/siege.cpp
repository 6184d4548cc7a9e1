/*
 * Settles a troop's attack on a city in a single call. An empty-city ruse may end it early, and a
 * city without a garrison falls at once. Otherwise the strength ratio h decides: below 1 the
 * attack fails, from 1 on the city falls. Both outcomes write into the city's record and the two
 * factions' records, and gold and critical hits are then booked from the losses noted on the way.
 * A capture that builds a new trial stage is held back to the end, since the steps before it still
 * use the old city and troop.
 */
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "game/battle/troop_detail.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

using troop_detail::势力;

namespace {

// Desolation caused by a siege: factor × (men × per / (people + 10000) + extra), the bracket in 64-bit
// integers so big cities cannot overflow it; the result is capped at 10000.
void 加荒废(城Data& s, float factor, int men, int per, int extra) {
    const int64_t people = std::max<int64_t>(static_cast<int64_t>(s.人口) + 10000, 1);
    // The division drops the fraction before extra is added: 5000 men at per 20000 against 90000
    // people give 100000000 / 100000 = 1000, and with extra 5 the bracket is 1005.
    const int64_t bracket = static_cast<int64_t>(men) * per / people + extra;
    const int add = Tool::SaturateToInt(static_cast<double>(factor) * static_cast<double>(bracket));
    s.荒废 = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(s.荒废) + add, 10000));
}

// Adds a computed gain to a head count; both the gain and the sum are saturated, so a huge skill
// value cannot wrap the int.
int 加(int x, double y) {
    return Tool::SaturateToInt(static_cast<double>(x) + Tool::SaturateToInt(y));
}

}  // namespace

void 兵::攻城处理(城* c) {
    全局* O = 全局::O;
    if (!O || !c || S->dying) return;
    兵& T = *this;
    城Data& C = *c->S;
    国x* gA = 势力(T.S->所属);
    国x* gD = 势力(C.所属);
    if (!gA || !gD) return;
    // Both strengths are copied before the fight, because C.兵力 is overwritten below while the
    // later sums still need the old numbers.
    const int n = T.S->兵力;
    const int m = C.兵力;
    const int 攻方 = T.S->所属;
    const bool 守方中立 = C.所属 == 0;

    // Empty-city ruse (401): a stronger attacker is sent home unharmed.
    if (O->st->Skill空城 == 0 && m < n) {
        // The list holds a factor, a chance and optionally the value put into Skill空城, which
        // blocks the ruse while it is not 0. With factor 0.5, 10000 attackers can be turned back
        // by a garrison under 5000. The random draw happens only once the strengths qualify.
        const List<float> L = get技能X(效果码::守城退敌, C.所属, true);
        if (L.Count() >= 2 && (*L)[0] * static_cast<float>(n) > static_cast<float>(m) &&
            Random::Value() < (*L)[1]) {
            全局::漂浮文字("空", c->position(), 1.2f, 1.5f);
            撤退();
            O->st->Skill空城 = L.Count() >= 3 ? Tool::SaturateToInt(static_cast<double>((*L)[2])) : 0;
            return;
        }
    }

    // Taking the trial's door city builds the next stage; that must wait until this siege is finished
    // with the old one.
    const bool 换关 = C.doorX == -3 && 攻方 == 41 && O->战役模式 == 3;
    bool 攻暴 = false, 守暴 = false;
    int A_loss = 0, D_loss = 0;
    bool 攻克 = m <= 0;

    // No garrison means no losses and no random draws: all n men move in, and the bounties further
    // down are skipped.
    if (m <= 0) {
        C.新进兵力 = n;
        C.新进t = 0;
        C.兵力 = n;
        if (!换关) c->变更所属(攻方);
        C.荒废t = -10;
    } else {
        const float rD = Random::Value();
        const float rA = Random::Value();
        const int64_t 守墙 = static_cast<int64_t>(m) * (C.类型 == 1 ? 2 : 1);
        // Walls count only as far as the garrison can man them, one point per man or two in a city
        // of 类型 1. With 3000 men and 城防 8000 that is 3000 or 6000; a neutral city gets none.
        const int a = 守方中立 ? 0 : static_cast<int>(std::min<int64_t>(C.城防, 守墙));

        troop_detail::一方 sA, sD;
        sA.所属 = 攻方;
        sA.T = [&](int k) { return 技能战力(k, 攻方, C.所属, &T, nullptr, nullptr, c); };
        sD.所属 = C.所属;
        sD.可查 = !守方中立;
        sD.T = [&](int k) { return 技能战力(k, C.所属, 攻方, nullptr, &T, c, nullptr); };
        auto S0 = [](int k, int a1, int a2) {
            return 技能战力(k, a1, a2, nullptr, nullptr, nullptr, nullptr);
        };
        // The old owner is copied, because lookups after 变更所属 still have to name the defender when
        // C.所属 may have changed.
        const int 守方 = C.所属;

        const float 攻庆 = 攻方 == O->player && O->jc->当前庆典 == 2 ? 0.25f : 0.f;
        const troop_detail::系数 kb = troop_detail::战斗系数(sA, sD, rA, 效果码::攻城战斗力, 攻庆);
        float b = kb.v;
        攻暴 = kb.暴击;

        // The defender; fortification multiplies its own coefficient, not a fixed one.
        const float 守庆 = 守方 == O->player && O->jc->当前庆典 == 3 ? 0.4f : 0.f;
        // Integer division, so the factor moves in whole steps: 坚城 250 gives 3, while 50 still
        // gives 1.
        const float 坚 = C.坚城 != 0 ? static_cast<float>(C.坚城 / 100 + 1) : 1.f;
        const troop_detail::系数 kd = troop_detail::战斗系数(sD, sA, rD, 效果码::守城战斗力, 守庆, 坚);
        const float d = kd.v;
        守暴 = kd.暴击;

        if (!O->mode->禁止兵种 && T.S->兵种 >= 0 && T.S->兵种 < static_cast<int>(O->listBZ.size())) {
            const 兵种& t = O->listBZ[static_cast<size_t>(T.S->兵种)];
            // The bonus grows with the surplus of men relative to the garrison. At 优势 0.25, 8000
            // against 4000 give 0.25 and so a factor of 1.25; an outnumbered attacker keeps 1. The
            // subtraction is done in 64 bits.
            const float adv = t.优势 * static_cast<float>(int64_t{n} - m) / static_cast<float>(std::max(m, 1));
            b *= t.攻城 * (adv >= 0 ? std::min(adv, t.优势max) + 1 : 1.f);
        }
        const double e = std::max(b, 0.01f);
        const double d1 = std::max(d, 0.01f);

        const double w = std::max(
            ((C.类型 == 1 ? 1.4 : 1.0) + sD.T(效果码::城防效果)) * (sA.T(效果码::攻城时城防) + 1.0), 0.0);
        const bool 领A = gA->行在 == T.S->id;
        const bool 都D = gD->都城 == C.id;
        const double G = 领A ? gA->王血 : 0;
        const double H = 都D ? gD->王血 : 0;
        // Attack strength over defence strength, with 王血 as a flat addition for a leader's troop
        // or a capital. For example 6000 men at e 1 against 3000 men and 1000 wall points at d1
        // and w 1 give h 1.5: the city falls, 6000 / 1.5 = 4000 attackers are lost and 2000 move
        // in.
        const double h = (e * n + G) / std::max(d1 * w * a + d1 * m + H, 1e-9);

        // Both outcomes book the losses, the grudge, the loss ratio and the men met the same way.
        auto 记损 = [&](int aLoss, int dLoss) {
            A_loss = aLoss;
            D_loss = dLoss;
            gD->AddKill(aLoss, gA->id);
            gA->AddKill(dLoss, gD->id);
            gA->AddDead(aLoss);
            gD->AddDead(dLoss);
            gD->Add关系(攻方, -200, 10000);
            troop_detail::显示损失比(攻方, 守方, aLoss, dLoss, 攻暴, 守暴,
                                     (c->position() + T.position()) * 0.5f);
            if (!O->mode->禁止兵种 && gD->迎敌 && T.S->兵种 >= 0 && T.S->兵种 < gD->迎敌.Count())
                (*gD->迎敌)[static_cast<size_t>(T.S->兵种)] =
                    Tool::SaturatingAdd((*gD->迎敌)[static_cast<size_t>(T.S->兵种)], n);
        };

        // A failed attack costs the whole troop, while garrison and manned walls lose the share h:
        // at 0.5, half of each.
        if (h < 1) {
            const int q = Tool::SaturateToInt(h * m);
            记损(n, q);
            加荒废(C, S0(效果码::造成荒废, 攻方, 守方) + 1, q, 20000, 5);
            C.荒废t = -5;
            C.城防 = Tool::SaturatingSub(C.城防, Tool::SaturateToInt(h * a));
            C.兵力 = 加(Tool::SaturatingSub(m, q), static_cast<double>(S0(效果码::胜后回复, 守方, 攻方)) * q +
                                   static_cast<double>(S0(效果码::胜后吸收, 守方, 攻方)) * n);
            if (领A) gA->王血 = 0;
            if (都D) {
                gD->王血 = Tool::SaturatingSub(gD->王血, Tool::SaturateToInt(h * gD->王血));
                c->王血变();
            }
        } else {
            攻克 = true;
            const int r = Tool::SaturateToInt(n / h);
            记损(r, m);
            加荒废(C, S0(效果码::造成荒废, 攻方, 守方) + 1, m, 30000, 300);

            // Flight (405): part of the garrison and the people leave before the city falls.
            if (const List<float> L = get技能X(效果码::城破逃亡, 守方, true); L.Count() >= 1) {
                int pop = 0;
                // At least 1000 people stay and at most half leave: of 3000 people with a skill
                // value of 5000, min(2000, 1500, 5000) = 1500 go. Below 1000 people the result is
                // clamped to 0.
                if (L.Count() >= 2 && (*L)[1] > 0)
                    pop = std::max(std::min({C.人口 - 1000, C.人口 / 2, Tool::SaturateToInt((*L)[1])}), 0);
                c->逃(std::max(std::min(m, Tool::SaturateToInt((*L)[0])), 0), pop);
            }
            if (gA->行在 == T.S->id) gA->王血 = Tool::SaturatingSub(gA->王血, Tool::SaturateToInt(gA->王血 / h));
            if (都D) gD->王血 = 0;
            // Both fields take the survivors, but the men regained by skills are then added to 兵力
            // alone.
            C.兵力 = C.新进兵力 = Tool::SaturatingSub(n, r);
            C.新进t = 0;
            C.兵力 = 加(C.兵力, static_cast<double>(S0(效果码::胜后吸收, 攻方, 守方)) * m +
                                    static_cast<double>(S0(效果码::胜后回复, 攻方, 守方)) * r);
            if (!换关) c->变更所属(攻方);
            C.荒废t = -10;
            C.城防 -= std::max(a, 0);
        }

        troop_detail::加金(gD, static_cast<double>(S0(效果码::杀伤换金, 守方, 攻方)) * A_loss);
        troop_detail::加金(gA, static_cast<double>(S0(效果码::杀伤换金, 攻方, 守方)) * D_loss);
        troop_detail::加金(gD, static_cast<double>(S0(效果码::损失换金, 守方, 攻方)) * D_loss);
        troop_detail::加金(gA, static_cast<double>(S0(效果码::损失换金, 攻方, 守方)) * A_loss);
        // A critical hit is counted only when it came with at least 1000 enemy losses.
        if (D_loss >= 1000 && 攻暴) gA->有效暴击 += 1;
        if (A_loss >= 1000 && 守暴) gD->有效暴击 += 1;
    }

    troop_detail::攻击姿态(T);
    c->变兵力();
    c->显示城防();
    troop_detail::关闭碰撞(T);
    if (换关 && 攻克) {
        // The siege is done with the old stage; only now may the capture build the next one. A new stage
        // has swept this troop away with the old map: nothing of the old one is touched again.
        c->变更所属(攻方);
        if (gameObject().destroyed()) {
            S->dying = true;
            return;
        }
    }
    兵消灭事件(0.45f);
    if (C.所属 == 攻方) {
        // A leader who marched with this troop settles in the city: 行在 is cleared to -1 and the
        // city becomes the capital.
        if (gA->行在 == T.S->id) {
            gA->行在 = -1;
            gA->都城 = C.id;
            c->王血变();
            触发处理(条件码::领袖获胜, gA, nullptr, c, &T, nullptr, 0, 0);
        }
    } else {
        寻找新都();
    }
}

}  // namespace fh
