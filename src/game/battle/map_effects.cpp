#include "game/battle/map_effects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/draw/components.h"
#include "game/battle/global.h"
#include "game/skills/skill_pool.h"

namespace fh {

void 暂停::Start() {
    ps = ComponentRef<Particles>(gameObject().GetComponent<Particles>());
}

void 暂停::Update(float dt) {
    Particles* p = ps.get();
    if (!全局::O || !全局::O->gaming) {
        if (p && p->isPlaying()) p->Pause(true);
        return;
    }
    t += dt;
    if (t > maxT) Destroy(&gameObject());
    if (p && p->isPaused()) p->Play(true);
}

void 涨缩::Start() {
    v = gameObject().localScale();
}

void 涨缩::Update(float dt) {
    t += dt;
    const float k = min + (max - min) * (1 - std::cos(2 * std::numbers::pi_v<float> * t / 周期)) / 2;
    // Depth keeps its own scale: a zero there would make the object's inverse transform divide by 0.
    gameObject().SetLocalScale({k * v.x, k * v.y, v.z});
    if (t > maxT) Destroy(&gameObject());
}

namespace {

constexpr int k特效层序 = 35;  // above cities, troops and lines, under the floating texts

struct 粒子样 {
    Color from, to;
    float rate, life, speed, spread, size0, size1;
    Vec2 gravity;
};

// How each visual looks: fire falls from above, fog lingers, sparks fly, light rises.
粒子样 样子(std::string_view name) {
    if (name == "天火")
        return {{1, 0.55f, 0.1f, 1}, {0.8f, 0.1f, 0, 0}, 60, 0.9f, 2.5f, 40, 0.5f, 0.1f, {0, -6}};
    if (name == "毒雾")
        return {{0.35f, 0.7f, 0.2f, 0.7f}, {0.2f, 0.4f, 0.1f, 0}, 25, 2, 0.4f, 360, 0.6f, 1.2f, {0, 0}};
    if (name == "雷霆") return {{0.85f, 0.9f, 1, 1}, {0.4f, 0.5f, 1, 0}, 80, 0.3f, 4, 360, 0.25f, 0, {0, -2}};
    if (name == "野火")
        return {{1, 0.4f, 0.05f, 1}, {0.6f, 0.1f, 0, 0}, 50, 1, 1, 60, 0.4f, 0.05f, {0, 1.5f}};
    if (name == "治疗")
        return {{0.5f, 1, 0.6f, 0.9f}, {0.8f, 1, 0.8f, 0}, 30, 1.2f, 0.6f, 50, 0.25f, 0.05f, {0, 1}};
    if (name == "橙晕")
        return {{1, 0.7f, 0.3f, 0.8f}, {1, 0.5f, 0.1f, 0}, 40, 0.8f, 1.5f, 360, 0.3f, 0.6f, {0, 0}};
    if (name == "魔球")
        return {{0.7f, 0.35f, 1, 0.9f}, {0.3f, 0.1f, 0.6f, 0}, 45, 0.8f, 1.2f, 360, 0.35f, 0.1f, {0, 0}};
    // The impact of an area strike: a short pale burst.
    return {{1, 0.95f, 0.8f, 1}, {0.9f, 0.6f, 0.3f, 0}, 120, 0.4f, 5, 360, 0.3f, 0, {0, 0}};
}

void 建粒子(GameObject& g, std::string_view name) {
    const 粒子样 k = 样子(name);
    Particles* p = g.AddComponent<Particles>();
    p->r.startColor = k.from;
    p->r.endColor = k.to;
    p->r.rate = k.rate;
    p->r.lifetime = k.life;
    p->r.speed = k.speed;
    p->r.spreadDegrees = k.spread;
    p->r.startSize = k.size0;
    p->r.endSize = k.size1;
    p->r.gravity = k.gravity;
    p->r.sortingOrder = k特效层序;
    g.AddComponent<暂停>();
}

// The shield: a golden ring round the city that pulses.
void 建金盾(GameObject& g) {
    SpriteRenderer* s = g.AddComponent<SpriteRenderer>();
    s->r.shape = gfx::Shape::Ring;
    s->r.size = {2.4f, 2.4f};
    s->r.lineWidth = 0.12f;
    s->r.color = {1, 0.82f, 0.25f, 0.85f};
    s->r.sortingOrder = k特效层序;
    g.AddComponent<涨缩>();
}

void 注册(const std::string& name) {
    const std::string path = "Skill/" + name;
    if (Templates::Has(path)) return;
    if (name == "金盾")
        Templates::Register(path, 建金盾);
    else
        Templates::Register(path, [name](GameObject& g) { 建粒子(g, name); });
}

}  // namespace

void 注册特效模板() {
    注册("冲击");
    for (std::string_view name : 技能池::特效()) 注册(std::string(name));
}

}  // namespace fh
