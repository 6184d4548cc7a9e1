/*
 * Runs a battle without a window by owning a scene, its trigger world and the manager component,
 * and hashes the battle's state. The constructor builds the manager and runs one frame, 开局 resets
 * the state and loads a map, and 帧 then advances the battle and takes reward offers. The manager
 * is also published through 全局::O, which the HUD rules read, so they act on the battle built last.
 */
#include "game/battle/headless_battle.h"

#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_check.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/hud_rules.h"
#include "game/battle/terrain_data.h"
#include "game/battle/troop.h"
#include "game/skills/skill_live.h"
#include "records/nrbf/nrbf.h"

namespace fh {

无窗战场::无窗战场() {
    scene_ = std::make_unique<Scene>();
    world_ = std::make_unique<physics::TriggerWorld>();
    scene_->SetTriggerPhase(world_.get());
    城::注册模板();
    兵::注册模板();
    // The reward offers and skill texts read this battle (the app's start-up binds them too).
    绑定战场查询();
    GameObject* go = GameObject::Create("全局");
    o_ = go->AddComponent<全局>();
    全局::O = o_;
    o_->城表 = GameObject::Create("城表");
    o_->兵表 = GameObject::Create("兵表");
    o_->关卡国家兵种初始化();
    // The manager's first frame (its start-up and tables) comes before any battle, as in the game.
    scene_->Frame(0);
}

无窗战场::~无窗战场() {
    // A battle built later may have put its own manager here, and that pointer must stay.
    if (全局::O == o_) 全局::O = nullptr;
    // The scene holds a raw pointer to the trigger world, so it goes first.
    scene_.reset();
    world_.reset();
}

Result<void> 无窗战场::开局(const Ref<战役>& map, int 战役模式, int 难度, bool 选择) {
    if (!map) return Err("没有地图");
    // This check comes before the resets below, so a refused map changes neither mode nor
    // difficulty.
    if (std::string why = 地图错误(*map, static_cast<int>(o_->listG.size())); !why.empty())
        return Err("地图读取失败：" + why, ErrorCode::invalid);
    o_->战役模式 = 战役模式;
    o_->难度 = 难度;
    o_->游戏状态初始化(false, false);
    if (选择) {
        o_->select = true;
        o_->gaming = false;
    }
    o_->当前战役 = map;
    o_->地图初始化(false);
    if (o_->listC.empty()) return Err("地图没有城市：" + std::string(std::string_view(map->name)));
    return Ok();
}

int 无窗战场::建场景地形() {
    return fh::建场景地形(GameObject::Create("地形"));
}

void 无窗战场::帧(float dt) {
    scene_->Frame(dt);
    HudRules* hud = hud_ ? HudRules::Current() : nullptr;
    // 叠加奖励 ignores an empty offer list, so such a panel is neither confirmed nor counted.
    if (hud && hud->奖励.shown && o_->lj && o_->lj.Count() > 0) {
        hud->选奖励(1);
        hud->确定奖励();
        ++领奖_;
    }
}

void 无窗战场::挂HUD() {
    if (hud_) return;
    GameObject::Create("游戏Panel")->AddComponent<HudRules>();
    hud_ = true;
}

namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        bytes(reinterpret_cast<const uint8_t*>(&v), sizeof v);
    }
    void blob(const std::vector<uint8_t>& b) {
        // The length goes in first, so the blobs {1},{2,3} and {1,2},{3} feed different bytes.
        value(static_cast<uint64_t>(b.size()));
        bytes(b.data(), b.size());
    }
};
}  // namespace

uint64_t 状态哈希(const 全局& o) {
    Fnv f;
    // The saved form of each record covers every field, in declaration order.
    for (const 城* c : o.listC) f.blob(c ? nrbf::Write(c->S) : std::vector<uint8_t>{});
    // Null and destroyed troops add nothing, while a null city above still adds an empty blob and
    // so keeps its place.
    for (const 兵* b : o.listB)
        if (b && !b->destroyed()) f.blob(nrbf::Write(b->S));
    f.blob(nrbf::WriteRoot(o.listGx));
    f.blob(nrbf::Write(o.st));
    f.blob(nrbf::Write(o.jc));
    f.value(o.t);
    f.value(o.success);
    f.value(o.fail);
    f.value(o.player);
    for (uint32_t w : Random::rng().state()) f.value(w);
    return f.h;
}

}  // namespace fh
